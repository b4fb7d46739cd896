#pragma once
#include <QImage>

#include "gui/InputWidget.h"
#include "profileview/CTarvixView.h"
#include "profileview/ProfileViewWindow.h"
#include "qtplatform/QtTaskRunner.h"
#include "segyexport/SegyExportCommand.h"

namespace tarvix {

class CTarvixDoc;
class MarkerListModel;
class RemoteControlTarget;

// The window of the profile view: it hands sizes, paints and input to the view's core and shows
// the off-screen image the core paints, with the interaction's lines over it.
class CTarvixViewWidget : public InputWidget, public ProfileViewWindow {
  Q_OBJECT
 public:
  CTarvixViewWidget(CTarvixDoc& document, MarkerListModel& markerList, RemoteControlTarget* remote,
                    QWidget* parent = nullptr);
  ~CTarvixViewWidget() override;

  CTarvixView& View() { return view_; }
  ProfileViewInteraction& Interaction() { return view_.Interaction(); }
  // How often the radargram itself was painted; lines drawn over it alone do not count.
  int RadargramPaints() const { return radargramPaints_; }
  // Carries out what the interaction asked for after an event.
  void Apply(const ViewResponse& response);

  void Invalidate() override {
    stale_ = true;
    update();
  }
  void UpdateNow() override {
    stale_ = true;
    repaint();
  }
  void ApplyScrollBars(const ScrollBarState& horizontal, const ScrollBarState& vertical) override;
  void EndHighlightAfter(int milliseconds) override;
  // How long a note of the view stays in the status bar.
  static constexpr int kStatusMessageMilliseconds = 5000;

 protected:
  void Input(const InputEvent& event) override;
  // The radargram as last painted, with the interaction's lines over it.
  void PaintFrame(QImage& frame) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowScrollPosition();

  CTarvixDoc& doc_;
  // Reads the view's trace windows off this thread; it outlives the view it serves.
  QtTaskRunner traceLoading_;
  CTarvixView view_;
  SegyExportCommand segyExport_;
  // The view's paint, kept so that the interaction's lines are drawn over it without painting it again.
  QImage radargram_;
  bool stale_ = true;
  int radargramPaints_ = 0;
  int highlights_ = 0;
};

}  // namespace tarvix
