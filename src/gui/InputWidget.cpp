/*
 * Turns Qt's mouse, wheel, key and scroll-bar events into InputEvents for the subclass's Input,
 * and shows the frame the subclass paints. The widget owns the two scroll bars; their actions
 * become scroll inputs, and ShowScrollPositions sets their positions with their signals blocked.
 * paintEvent keeps one image the size of the widget, has PaintFrame fill it, draws it, and fills
 * the corner between the bars when both are visible.
 */
#include "gui/InputWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "gui/QtInput.h"

namespace tarvix {

namespace {

// A local overload of MouseInput that takes a QMouseEvent; the qualified call inside it reaches
// the other overload.
InputEvent MouseInput(Gesture gesture, const QMouseEvent& event) {
  return tarvix::MouseInput(gesture, PointOf(event.position()), ModifiersOf(event.modifiers()));
}

}  // namespace

InputWidget::InputWidget(QWidget* parent)
    : QWidget(parent),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
  // The frame covers the whole widget, so Qt need not clear the background before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // With mouse tracking on, Move events arrive even when no button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  for (QScrollBar* bar : {horizontal_, vertical_})
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
      // The position the action aimed at is read before the thumb is put back, and it goes with
      // the scroll input.
      const int position = bar->sliderPosition();
      // The bar shows the position the view takes, not its own step.
      bar->setSliderPosition(bar->value());
      Input(ScrollInput(bar->orientation() == Qt::Vertical, ScrollActionOf(action), position));
    });
}

void InputWidget::ShowScrollBars(const ScrollBarState& horizontal, const ScrollBarState& vertical,
                                 IdleScrollBar idle) {
  ShowScrollBar(*horizontal_, horizontal, idle);
  ShowScrollBar(*vertical_, vertical, idle);
}

void InputWidget::ShowScrollPositions(int horizontal, int vertical) {
  // While the positions are set, no signal of either bar reaches anyone.
  const QSignalBlocker blockHorizontal(horizontal_);
  const QSignalBlocker blockVertical(vertical_);
  horizontal_->setValue(horizontal);
  vertical_->setValue(vertical);
}

std::optional<int> InputWidget::ChooseFromMenu(const PopupMenu& items, Point at) {
  // The client point is mapped to screen coordinates for the menu.
  return tarvix::ChooseFromMenu(*this, items, mapToGlobal(QPoint(at.x, at.y)));
}

void InputWidget::paintEvent(QPaintEvent*) {
  // A new image is made only on a size change; otherwise the same frame is handed to PaintFrame
  // again.
  if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
  PaintFrame(frame_);
  QPainter painter(this);
  painter.drawImage(0, 0, frame_);
  // The corner between two bars belongs to neither.
  if (horizontal_->isVisible() && vertical_->isVisible()) {
    const int t = kScrollBarThickness;
    painter.fillRect(QRect(width() - t, height() - t, t, t),
                     palette().color(QPalette::Inactive, QPalette::Window));
  }
}

void InputWidget::mousePressEvent(QMouseEvent* event) {
  // Only the left and right buttons give input; other buttons are ignored.
  if (event->button() == Qt::LeftButton) Input(MouseInput(Gesture::Press, *event));
  if (event->button() == Qt::RightButton) Input(MouseInput(Gesture::ContextMenu, *event));
}

void InputWidget::mouseMoveEvent(QMouseEvent* event) { Input(MouseInput(Gesture::Move, *event)); }

void InputWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Input(MouseInput(Gesture::Release, *event));
}

void InputWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Input(MouseInput(Gesture::DoubleClick, *event));
}

void InputWidget::wheelEvent(QWheelEvent* event) {
  Input(WheelInput(event->angleDelta().y(), PointOf(event->position()), ModifiersOf(event->modifiers())));
  // Accepting the event keeps the wheel from also reaching the parent widget.
  event->accept();
}

// Leave carries no position, only a default point.
void InputWidget::leaveEvent(QEvent*) { Input(tarvix::MouseInput(Gesture::Leave, {})); }

void InputWidget::keyPressEvent(QKeyEvent* event) {
  const Key key = KeyOf(*event);
  if (key == Key::Other) {
    QWidget::keyPressEvent(event);
    return;
  }
  Input(KeyInput(key, ModifiersOf(event->modifiers())));
}

}  // namespace tarvix
