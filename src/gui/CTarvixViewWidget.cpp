#include "gui/CTarvixViewWidget.h"

#include <QPainter>

#include "document/CTarvixDoc.h"
#include "gui/QtInput.h"
#include "qtplatform/QtCanvas.h"

namespace tarvix {

CTarvixViewWidget::CTarvixViewWidget(CTarvixDoc& document, MarkerListModel& markerList,
                                     RemoteControlTarget* remote, QWidget* parent)
    : InputWidget(parent), doc_(document), view_(document, markerList) {
  setMinimumSize(200, 150);
  Interaction().SetRemoteControl(remote);
  view_.SetWindow(this);
  doc_.AttachView(view_);
}

CTarvixViewWidget::~CTarvixViewWidget() {
  doc_.DetachView(view_);
  view_.SetWindow(nullptr);
}

void CTarvixViewWidget::ApplyScrollBars(const ScrollBarState& horizontal, const ScrollBarState& vertical) {
  // New bars follow a new layout or position: the radargram is painted again.
  stale_ = true;
  ShowScrollBars(horizontal, vertical, IdleScrollBar::Disabled);
}

void CTarvixViewWidget::ShowScrollPosition() {
  ShowScrollPositions(doc_.state.firstColumn, doc_.state.firstSample);
}

void CTarvixViewWidget::Apply(const ViewResponse& response) {
  if (response.scrolled) ShowScrollPosition();
  if (response.capture) {
    if (*response.capture)
      grabMouse();
    else
      releaseMouse();
  }
  setCursor(CursorOf(response.cursor));
  if (response.overlay) update();
}

void CTarvixViewWidget::Input(const InputEvent& event) {
  const ViewResponse response = Interaction().Handle(event);
  Apply(response);
  if (const auto chosen = ChooseFromMenu(response.menu, event.at))
    Apply(Interaction().OnMenuCommand(*chosen));
}

void CTarvixViewWidget::Scroll(Qt::Orientation orientation, ScrollAction action, int position) {
  Apply(orientation == Qt::Horizontal ? Interaction().OnHScroll(action, position)
                                      : Interaction().OnVScroll(action, position));
  ShowScrollPosition();
}

void CTarvixViewWidget::paintEvent(QPaintEvent*) {
  const QSize client = size();
  if (stale_ || radargram_.size() != client) {
    if (radargram_.size() != client) radargram_ = QImage(client, QImage::Format_RGB32);
    QtCanvas canvas(radargram_);
    view_.OnDraw(canvas);
    stale_ = false;
    ++radargramPaints_;
  }
  frame_ = radargram_.copy();
  {
    QtCanvas canvas(frame_);
    Interaction().DrawOverlay(canvas);
  }
  QPainter painter(this);
  const int t = kScrollBarThickness;
  painter.drawImage(QPoint(0, 0), frame_, QRect(0, 0, client.width() - t, client.height() - t));
  painter.fillRect(QRect(client.width() - t, client.height() - t, t, t),
                   palette().color(QPalette::Inactive, QPalette::Window));
}

void CTarvixViewWidget::resizeEvent(QResizeEvent*) { view_.OnSize(width(), height()); }

}  // namespace tarvix
