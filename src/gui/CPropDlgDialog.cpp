/*
 * Edits a CPropDlg: the place where a profile crosses its baseline and the baseline's end points
 * go in number fields, and two check boxes set the profile directions. The model's
 * AlternationEnabled decides whether the "every second" box can be used, and this is checked again
 * each time the recalculate box changes. OK fills a copy of the model from the fields and lets
 * OnOK judge it; only a copy that passes replaces the model.
 */
#include "gui/CPropDlgDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/CPropDlg.h"
#include "gui/NumberField.h"

namespace tarvix {

namespace {

// The object name lets a label be found by name.
QLabel* Text(const std::string& text, const char* name) {
  auto* label = new QLabel(QString::fromStdString(text));
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

CPropDlgDialog::CPropDlgDialog(CPropDlg& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      // Lengths come rounded to a thousandth and read back as the same numbers.
      distanceToStart_(NumberField(model.distanceToStart, "distanceToStart", 3)),
      angle_(NumberField(model.angle, "angle", 3)),
      crossingDistance_(NumberField(model.crossingDistance, "crossingDistance", 3)),
      startX_(NumberField(model.startX, "startX", 3)),
      startY_(NumberField(model.startY, "startY", 3)),
      endX_(NumberField(model.endX, "endX", 3)),
      endY_(NumberField(model.endY, "endY", 3)),
      everySecondOpposite_(new QCheckBox(QStringLiteral("Every second profile has opposite direction"))),
      recalculateDirections_(new QCheckBox(QStringLiteral("Recalculate directions for profiles"))) {
  setWindowTitle(QString::fromLatin1(CPropDlg::kTitle));
  const QString unit = QString::fromStdString(model.unitLabel);
  everySecondOpposite_->setObjectName(QStringLiteral("everySecondOpposite"));
  everySecondOpposite_->setChecked(model.everySecondOpposite);
  recalculateDirections_->setObjectName(QStringLiteral("recalculateDirections"));
  recalculateDirections_->setChecked(model.recalculateDirections);
  // The alternation box starts enabled or disabled according to the model's state on entry.
  everySecondOpposite_->setEnabled(model.AlternationEnabled());
  connect(recalculateDirections_, &QCheckBox::toggled, this, [this](bool checked) {
    // The box's state is written into the model at once, because AlternationEnabled reads the
    // model rather than the check box.
    model_.recalculateDirections = checked;
    everySecondOpposite_->setEnabled(model_.AlternationEnabled());
  });

  auto* profile = new QGridLayout;
  // The profile rows appear in this order, one grid row each.
  const std::pair<const char*, QLineEdit*> rows[] = {{"Distance to baseline start point:", distanceToStart_},
                                                     {"Angle between profile and baseline:", angle_},
                                                     {"Distance to baseline crossing:", crossingDistance_}};
  int row = 0;
  for (const auto& [caption, field] : rows) {
    profile->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
    profile->addWidget(field, row, 1);
    // The angle is in degrees; the two distances in the display unit.
    profile->addWidget(new QLabel(field == angle_ ? QStringLiteral("\u00B0") : unit), row, 2);
    ++row;
  }
  // The header line has the profile label at the left, with the sample and trace counts pushed to
  // the right by the stretch.
  auto* about = new QHBoxLayout;
  about->addWidget(Text(model.profileLabel, "profileLabel"));
  about->addStretch();
  about->addWidget(Text(model.samplesText, "samples"));
  about->addWidget(Text(model.tracesText, "traces"));
  auto* baseline = new QGroupBox(QStringLiteral("BASELINE"));
  auto* points = new QHBoxLayout(baseline);
  points->addWidget(PointGroup("Start Point", startX_, startY_));
  points->addWidget(PointGroup("End Point", endX_, endY_));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(about);
  layout->addLayout(profile);
  layout->addWidget(baseline);
  layout->addWidget(recalculateDirections_);
  layout->addWidget(everySecondOpposite_);
  layout->addWidget(buttons);
  // A fixed size constraint holds the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A titled box with X on the first row and Y on the second, each followed by the model's unit
// label.
QWidget* CPropDlgDialog::PointGroup(const char* title, QLineEdit* x, QLineEdit* y) {
  auto* group = new QGroupBox(QString::fromLatin1(title));
  auto* grid = new QGridLayout(group);
  const QString unit = QString::fromStdString(model_.unitLabel);
  grid->addWidget(new QLabel(QStringLiteral("X")), 0, 0);
  grid->addWidget(x, 0, 1);
  grid->addWidget(new QLabel(unit), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Y")), 1, 0);
  grid->addWidget(y, 1, 1);
  grid->addWidget(new QLabel(unit), 1, 2);
  return group;
}

void CPropDlgDialog::accept() {
  // What is refused is not written back: the dialog stays open with the user's values.
  CPropDlg values = model_;
  // The three profile values are narrowed to float, while the baseline coordinates keep the type
  // NumberIn returns.
  values.distanceToStart = static_cast<float>(NumberIn(distanceToStart_));
  values.angle = static_cast<float>(NumberIn(angle_));
  values.crossingDistance = static_cast<float>(NumberIn(crossingDistance_));
  values.startX = NumberIn(startX_);
  values.startY = NumberIn(startY_);
  values.endX = NumberIn(endX_);
  values.endY = NumberIn(endY_);
  values.everySecondOpposite = everySecondOpposite_->isChecked();
  values.recalculateDirections = recalculateDirections_->isChecked();
  // If OnOK refuses, the dialog returns here with the model still unchanged.
  if (!values.OnOK()) return;
  model_ = values;
  QDialog::accept();
}

}  // namespace tarvix
