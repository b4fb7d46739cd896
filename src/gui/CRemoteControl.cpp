/*
 * A floating bar with a slider for one hyperbola parameter above a line showing all three
 * parameters as numbers. SetRemoteMode takes its caption, range, position and visibility from
 * RemoteControlModel, and each slider move goes to handler_ together with the model.
 */
#include "gui/CRemoteControl.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace tarvix {

CRemoteControl::CRemoteControl(QWidget* parent) : QDockWidget(parent) {
  setObjectName(QStringLiteral("remoteControl"));
  // With no dock area allowed and no close feature, the bar can only float and move.
  setAllowedAreas(Qt::NoDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable);
  auto* body = new QWidget;
  body->setFixedSize(290, 72);
  slider_ = new QSlider(Qt::Horizontal, body);
  slider_->setGeometry(90, 5, 190, 40);
  // Under the slider, all three parameters as numbers.
  numbers_ = new QLabel(body);
  numbers_->setObjectName(QStringLiteral("hyperbolaNumbers"));
  numbers_->setGeometry(6, 48, 278, 20);
  numbers_->setAlignment(Qt::AlignCenter);
  slider_->setTickPosition(QSlider::TicksBothSides);
  slider_->setTickInterval(RemoteControlModel::kTickFrequency);
  setWidget(body);
  setFloating(true);
  // The bar stays hidden until a mode makes the model visible.
  hide();
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    // Nothing happens while no handler is set.
    if (handler_) handler_(model_, position);
  });
}

void CRemoteControl::SetRemoteMode(int value, RemoteMode mode) {
  model_.SetRemoteMode(value, mode);
  setWindowTitle(QString::fromStdString(model_.Caption()));
  if (model_.Visible()) {
    // The blocker stops the range and value changes from firing valueChanged, so the handler does
    // not treat them as a user move.
    const QSignalBlocker blocker(slider_);
    slider_->setRange(model_.Minimum(), model_.Maximum());
    slider_->setValue(model_.Position());
  }
  setVisible(model_.Visible());
  // The slider takes the focus so that the keys move it straight away.
  if (model_.Visible()) slider_->setFocus();
}

void CRemoteControl::ShowHyperbola(const HyperbolaParameters& hyperbola) {
  numbers_->setText(QString::fromStdString(HyperbolaNumbers(hyperbola)));
}

}  // namespace tarvix
