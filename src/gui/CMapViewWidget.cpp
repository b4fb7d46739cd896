/*
 * Passes Qt's sizes, paints and input to the site map's core and carries out each MapResponse the
 * core returns. The constructor attaches the core to the document and gives it this widget as its
 * window, and the destructor undoes both in the reverse order. Apply is the single place where
 * responses take effect, including those that come back from a context menu choice.
 */
#include "gui/CMapViewWidget.h"

#include "document/CTarvixDoc.h"
#include "gui/QtInput.h"
#include "qtplatform/QtCanvas.h"

namespace tarvix {

CMapViewWidget::CMapViewWidget(CTarvixDoc& document, MarkerListModel& markerList, QWidget* parent)
    : InputWidget(parent), doc_(document), view_(document, markerList) {
  setMinimumSize(160, 120);
  view_.SetWindow(this);
  doc_.AttachView(view_);
}

CMapViewWidget::~CMapViewWidget() {
  doc_.DetachView(view_);
  view_.SetWindow(nullptr);
}

// Steps run in a fixed order: scroll bars, cursor, zoom text, repaint, and last the context menu.
// A chosen menu item gives a new response that is applied in turn, and a cancelled menu ends the
// chain.
void CMapViewWidget::Apply(const MapResponse& response) {
  if (response.scrollBars) ApplyScrollBars();
  if (response.cursor) setCursor(CursorOf(*response.cursor));
  // Without a handler, the zoom text is dropped.
  if (response.zoomBoxText && zoomBox_) zoomBox_(QString::fromStdString(*response.zoomBoxText));
  if (response.repaint) repaint();
  if (response.contextMenu)
    if (const auto chosen = ChooseFromMenu(response.contextMenu->items, response.contextMenu->at))
      Apply(view_.OnContextMenuCommand(*chosen));
}

void CMapViewWidget::ApplyScrollBars() {
  const auto& bars = view_.ScrollBars();
  // The core decides which bars show; any bar that has nothing to scroll is hidden.
  ShowScrollBars(bars.horizontal, bars.vertical, IdleScrollBar::Hidden);
}

// Press, Release and DoubleClick go to the core's left-button handlers and ContextMenu goes to its
// right-button one; Scroll picks the vertical or the horizontal handler by verticalBar.
MapResponse CMapViewWidget::Answer(const InputEvent& event) {
  switch (event.gesture) {
    case Gesture::Press:
      return view_.OnLButtonDown(event.at, event.modifiers);
    case Gesture::Move:
      return view_.OnMouseMove(event.at);
    case Gesture::Release:
      return view_.OnLButtonUp(event.at);
    case Gesture::DoubleClick:
      return view_.OnLButtonDblClk(event.at);
    case Gesture::ContextMenu:
      return view_.OnRButtonDown(event.at, event.modifiers);
    case Gesture::Wheel:
      return view_.OnMouseWheel(event.wheelDelta, event.modifiers);
    case Gesture::KeyPress:
      return view_.OnKeyDown(event.key, event.modifiers);
    case Gesture::Scroll:
      return event.verticalBar ? view_.OnVScroll(event.scroll, event.thumb)
                               : view_.OnHScroll(event.scroll, event.thumb);
    case Gesture::Leave:
      return view_.OnMouseLeave();
  }
  // A gesture outside the switch gets a default MapResponse.
  return {};
}

void CMapViewWidget::Input(const InputEvent& event) {
  Apply(Answer(event));
  // Keys, the wheel and the bars scroll without asking for the bars.
  if (event.gesture == Gesture::Wheel || event.gesture == Gesture::KeyPress ||
      event.gesture == Gesture::Scroll)
    ApplyScrollBars();
}

// The tool tip is drawn after the map so that it lies on top.
void CMapViewWidget::PaintFrame(QImage& frame) {
  QtCanvas canvas(frame);
  view_.OnDraw(canvas);
  view_.DrawToolTip(canvas);
}

void CMapViewWidget::resizeEvent(QResizeEvent*) {
  // The core takes the new size first, and the bars are refreshed afterwards whatever it answers.
  Apply(view_.OnSize(width(), height()));
  ApplyScrollBars();
}

}  // namespace tarvix
