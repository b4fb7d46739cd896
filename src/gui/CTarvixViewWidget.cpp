/*
 * Connects a CTarvixView to a Qt window. The constructor gives the view's interaction the remote
 * control and the SEG-Y export, gives the view this window and a task runner, and attaches the
 * view to the document; the destructor undoes the attachment and the window. Input goes to the
 * interaction, and Apply carries out the ViewResponse it returns. Painting keeps the view's
 * radargram in radargram_ and repaints it only when stale_ is set or the size has changed; each
 * frame copies it and draws the overlay and the highlight on top.
 */
#include "gui/CTarvixViewWidget.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include "document/CTarvixDoc.h"
#include "gui/QtInput.h"
#include "qtplatform/QtCanvas.h"

namespace tarvix {

CTarvixViewWidget::CTarvixViewWidget(CTarvixDoc& document, MarkerListModel& markerList,
                                     RemoteControlTarget* remote, QWidget* parent)
    : InputWidget(parent), doc_(document), view_(document, markerList) {
  setMinimumSize(200, 150);
  Interaction().SetRemoteControl(remote);
  Interaction().SetProfileExport(&segyExport_);
  view_.SetWindow(this);
  view_.SetTaskRunner(traceLoading_);
  // The view is attached last, once it has its window and its task runner.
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

void CTarvixViewWidget::EndHighlightAfter(int milliseconds) {
  // A later highlight restarts the time; the last one ends it.
  const int highlight = ++highlights_;
  // With this as the context, the timer's function is not called if the widget is destroyed first.
  QTimer::singleShot(milliseconds, this, [this, highlight] {
    if (highlight != highlights_) return;
    view_.EndHighlight();
    update();
  });
}

void CTarvixViewWidget::ShowScrollPosition() {
  ShowScrollPositions(doc_.state.firstColumn, doc_.state.firstSample);
}

void CTarvixViewWidget::Apply(const ViewResponse& response) {
  if (response.scrolled) ShowScrollPosition();
  // capture is optional: when it is absent the mouse grab stays as it was, true grabs the mouse
  // and false releases it.
  if (response.capture) {
    if (*response.capture)
      grabMouse();
    else
      releaseMouse();
  }
  setCursor(CursorOf(response.cursor));
  if (response.overlay) update();
  // The message is shown only when the top-level window is a QMainWindow.
  if (!response.statusMessage.empty())
    if (auto* main = qobject_cast<QMainWindow*>(window()))
      main->statusBar()->showMessage(QString::fromStdString(response.statusMessage),
                                     kStatusMessageMilliseconds);
}

void CTarvixViewWidget::Input(const InputEvent& event) {
  const ViewResponse response = Interaction().Handle(event);
  Apply(response);
  // A bar shows the position the view takes, not its own step.
  if (event.gesture == Gesture::Scroll) ShowScrollPosition();
  // When an item of the response's menu is chosen, its id goes back to the interaction, and that
  // response is applied too.
  if (const auto chosen = ChooseFromMenu(response.menu, event.at))
    Apply(Interaction().OnMenuCommand(*chosen));
}

void CTarvixViewWidget::PaintFrame(QImage& frame) {
  if (stale_ || radargram_.size() != frame.size()) {
    // A new image is made only when the size changes; the size test above also forces the
    // radargram to be painted into it.
    if (radargram_.size() != frame.size()) radargram_ = QImage(frame.size(), QImage::Format_RGB32);
    QtCanvas canvas(radargram_);
    view_.OnDraw(canvas);
    stale_ = false;
    ++radargramPaints_;
  }
  // The overlay is drawn on a copy, so radargram_ stays without lines for the next frame.
  frame = radargram_.copy();
  QtCanvas canvas(frame);
  Interaction().DrawOverlay(canvas);
  view_.DrawHighlight(canvas);
}

// No stale flag is set here: the next PaintFrame repaints the radargram because its size no longer
// matches the frame.
void CTarvixViewWidget::resizeEvent(QResizeEvent*) { view_.OnSize(width(), height()); }

}  // namespace tarvix
