#pragma once
#include <functional>

#include "gui/InputWidget.h"
#include "sitemap/CMapView.h"
#include "sitemap/MapViewWindow.h"

namespace tarvix {

class CTarvixDoc;
class MarkerListModel;

// The window of the site map: it hands sizes, paints and input to the map's core and carries
// out what the core answers.
class CMapViewWidget : public InputWidget, public MapViewWindow {
  Q_OBJECT
 public:
  CMapViewWidget(CTarvixDoc& document, MarkerListModel& markerList, QWidget* parent = nullptr);
  ~CMapViewWidget() override;

  CMapView& View() { return view_; }
  // Told the zoom box's new text.
  void SetZoomBoxHandler(std::function<void(const QString&)> handler) { zoomBox_ = std::move(handler); }

  void Apply(const MapResponse& response) override;

 protected:
  void Input(const InputEvent& event) override;
  // The map, with the marker tool tip over it.
  void PaintFrame(QImage& frame) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  MapResponse Answer(const InputEvent& event);
  void ApplyScrollBars();

  CTarvixDoc& doc_;
  CMapView view_;
  std::function<void(const QString&)> zoomBox_;
};

}  // namespace tarvix
