/*
 * Builds the profile frame's tool bar: seven checkable marker-tool buttons, the filter and
 * hyperbola buttons, and a gain slider with a label beside it. Each button reports its command id
 * through the run callback given to the constructor, and buttons_ maps each id to its action.
 * Slider moves go to gainMoved and then refresh the label from GainSlider::Text. ShowGain moves
 * the slider from outside without calling back. RefreshToolTips reads the marker type names from
 * the application settings, so it needs the marker buttons to be added first.
 */
#include "gui/CSlideToolBar.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "document/Commands.h"
#include "profileview/GainSlider.h"
#include "settings/AppContext.h"

namespace tarvix {

CSlideToolBar::CSlideToolBar(QWidget* parent, std::function<void(int)> run,
                             std::function<void(int)> gainMoved)
    : QToolBar(parent), run_(std::move(run)) {
  setObjectName(QStringLiteral("slideToolBar"));
  setMovable(true);
  for (int type = 0; type < 7; ++type)
    AddButton(kMarkerTools[type], QStringLiteral(":/icons/marker%1.svg").arg(type), QString());
  addSeparator();
  AddButton(command::kToggleFilters, QStringLiteral(":/icons/filters.svg"), QStringLiteral("Filters on/off"));
  AddButton(kHyperbolaTool, QStringLiteral(":/icons/hyperbola.svg"), QStringLiteral("Insert hyperbola"));
  addSeparator();
  // The slider sits inside a fixed-width place, 2 pixels in from its edges.
  auto* place = new QWidget(this);
  place->setFixedSize(kSliderWidth, 28);
  slider_ = new QSlider(Qt::Horizontal, place);
  slider_->setObjectName(QStringLiteral("gainSlider"));
  // With the place 240 by 28 pixels, the slider gets 236 by 24 pixels at (2, 2).
  slider_->setGeometry(place->rect().adjusted(2, 2, -2, -2));
  slider_->setRange(GainSlider::kMin, GainSlider::kMax);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(GainSlider::kTickFrequency);
  slider_->setPageStep(GainSlider::kPageSize);
  slider_->setValue(GainSlider::Position());
  slider_->setToolTip(QStringLiteral("Contrast"));
  // The label is read after gainMoved has handled the new position, so it shows the gain that
  // results from the move.
  connect(slider_, &QSlider::valueChanged, this, [this, gainMoved = std::move(gainMoved)](int position) {
    gainMoved(position);
    gainValue_->setText(QString::fromStdString(GainSlider::Text()));
  });
  addWidget(place);
  gainValue_ = new QLabel(QString::fromStdString(GainSlider::Text()), this);
  gainValue_->setObjectName(QStringLiteral("gainValue"));
  // Wide enough for "Gain: 80.00", so that the bar does not shift as the value changes.
  gainValue_->setMinimumWidth(gainValue_->fontMetrics().horizontalAdvance(QStringLiteral("Gain: 80.00")) + 6);
  gainValue_->setContentsMargins(4, 0, 2, 0);
  addWidget(gainValue_);
  RefreshToolTips();
}

QAction* CSlideToolBar::AddButton(int id, const QString& icon, const QString& tip) {
  QAction* action = addAction(QIcon(icon), tip);
  action->setCheckable(true);
  action->setToolTip(tip);
  action->setStatusTip(tip);
  // The id is captured by value, so each action runs its own command. An id added twice would
  // replace the earlier map entry.
  connect(action, &QAction::triggered, this, [this, id] { run_(id); });
  buttons_[id] = action;
  return action;
}

void CSlideToolBar::RefreshToolTips() {
  for (int type = 0; type < 7; ++type) {
    const QString name = QString::fromStdString(App().settings.MarkerTypeName(type));
    // at() throws for an id that is not in the map; the constructor adds all seven marker ids
    // before it calls this.
    QAction* button = buttons_.at(kMarkerTools[type]);
    // A button whose tip already equals the name is skipped, so names that have not changed cause
    // no updates.
    if (button->toolTip() == name) continue;
    button->setText(name);
    button->setToolTip(name);
    button->setStatusTip(name);
  }
}

void CSlideToolBar::ShowGain(int position) {
  // The label is updated even when the slider already stands at the position.
  gainValue_->setText(QString::fromStdString(GainSlider::Text()));
  if (slider_->value() == position) return;
  // With the slider's signals blocked, valueChanged does not reach gainMoved, so showing a gain
  // does not set it again.
  const QSignalBlocker blocker(slider_);
  slider_->setValue(position);
}

}  // namespace tarvix
