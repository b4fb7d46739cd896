#pragma once
#include <optional>
#include <string>

#include "axis/AxisFrame.h"
#include "document/Commands.h"
#include "document/MapDocumentView.h"
#include "platform/Canvas.h"
#include "platform/Printing.h"
#include "sitemap/MapEvents.h"
#include "sitemap/MapHoverIndex.h"
#include "sitemap/MapPathCache.h"
#include "sitemap/MapScrollBars.h"
#include "sitemap/MapToolTip.h"
#include "sitemap/MapTransform.h"

namespace tarvix {

class CTarvixDoc;
class MapViewWindow;
class MarkerListModel;

// The site map of the open project: every baseline, profile and visible marker in plan, the
// stretch of each profile the profile view shows, and optional scales and grid. The view keeps
// only its own drawing state; every paint reads the project and the document's display state.
// The window around it (or tarvix-cli) feeds it the events and carries out its responses.
class CMapView : public MapDocumentView, public PrintableView {
 public:
  CMapView(CTarvixDoc& document, MarkerListModel& markerList);

  // The window told about changes that come from the document; none is fine.
  void SetWindow(MapViewWindow* window) { window_ = window; }

  // The view's state.
  int scrollX = 0;
  int scrollY = 0;
  Point lastMousePoint;
  double zoom = 1.0;           // pixels per world unit
  double referenceZoom = 1.0;  // the zoom of the last fit
  int hoveredProfile = -1;
  int hoveredSet = -1;
  bool showScales = true;
  bool showGrid = false;
  bool utmDisplay = false;
  bool lastClickHitMarker = false;
  int hoveredMarker = -1;
  int toolMode = 0;  // 0 select, 1 zoom-in tool, 2 zoom-out tool
  int printMargin = 0;
  int axisMultiplier = 1;
  AxisFrame axes;

  Size ClientSize() const { return client_; }
  MapTransform Transform() const;
  Point WorldToScreen(const point3D& world) const { return Transform().WorldToScreen(world); }
  point3D ScreenToWorld(Point pixel) const { return Transform().ScreenToWorld(pixel); }
  // The project's extent; with setScroll the scroll offsets move to its left and top.
  Rect ComputeExtents(bool setScroll);
  // Fits the whole project into the window, 50 pixels in from every edge.
  void FitAll();
  void UpdateScrollBars();
  const MapScrollBars& ScrollBars() const { return bars_; }

  // The document's calls.
  void OnUpdate(ViewHint hint) override;
  void OnInitialUpdate() override;
  void RepaintNow() override;
  bool ShowsUtm() const override { return utmDisplay; }
  // The window goes: the document forgets its map. Its placement is kept only for a project
  // that was opened or created.
  void OnDestroy();
  bool StoresPlacement() const;

  MapResponse OnSize(int cx, int cy);
  // Paints the whole client area on the canvas (white first, then the plan, then the axes).
  void OnDraw(Canvas& canvas);
  // The map on one page: the part shown on screen scaled onto the page inside its margins, drawn
  // plainly with the paper marker symbols, the scales at the printer's scale and the title in
  // the one-inch band at the top.
  int OnPreparePrinting(const PaperPage&) override { return 1; }
  void OnPrint(Canvas& canvas, const PaperPage& paper, int page) override;
  // The printout's title: the one set in the options, or "Site Map: " and the project's name.
  std::string PrintTitle() const;
  // The marker tool tip, when one is up, over what OnDraw painted.
  void DrawToolTip(Canvas& canvas) const;
  const std::optional<MapToolTip>& ToolTip() const { return toolTip_; }

  // Tool bar and keyboard commands (mapcommand ids).
  CommandState StateOf(int id) const;
  MapResponse OnCommand(int id);

  MapResponse OnLButtonDown(Point point, Modifiers modifiers);
  MapResponse OnLButtonUp(Point point);
  MapResponse OnLButtonDblClk(Point point);
  MapResponse OnRButtonDown(Point point, Modifiers modifiers);
  // The entry chosen from the last context menu (mapmenu ids).
  MapResponse OnContextMenuCommand(int id);
  MapResponse OnMouseMove(Point point);
  // The mouse left the map: its tool tip goes and the panes have nothing to show.
  MapResponse OnMouseLeave();
  MapResponse OnKeyDown(Key key, Modifiers modifiers);
  // One line step per notch (120 units): up and down, or left and right with Shift.
  MapResponse OnMouseWheel(int delta, Modifiers modifiers);
  MapResponse OnHScroll(ScrollAction action, int thumb);
  MapResponse OnVScroll(ScrollAction action, int thumb);

  // The texts of the status bar panes kMapProfilePane and kMapPositionPane; " " when nothing applies,
  // as when the mouse is not over the map.
  std::string PaneText(int pane) const;

 private:
  enum class Fit { Both, Width, Height };
  void FitTo(Fit fit);
  MapResponse Refit(Fit fit);
  bool OutsidePlot(Point point) const;
  bool HasProfiles() const;
  MapResponse ZoomAt(Point point);
  MapResponse Select(Point point, bool keepSelection, bool leftButton);
  MapResponse Hover(Point point);
  MapResponse ScrollBy(bool horizontal, ScrollAction action, int thumb);
  MapResponse MoveFirstProfile(int step);
  void DrawAxes(Canvas& canvas);
  // The axes and grid around `plot`, whose data rectangle is the plot moved by (scrollX, dataOffsetY).
  void DrawScales(Canvas& canvas, const Rect& plot, int dataOffsetY, double scaleFactor);
  const KRadarProfile* HoveredProfile() const;
  void Tell(const MapResponse& response) const;

  CTarvixDoc& doc_;
  MarkerListModel& markers_;
  MapViewWindow* window_ = nullptr;
  Size client_;
  MapScrollBars bars_;
  MapHoverIndex hoverIndex_;
  MapPathCache paths_;
  std::optional<MapToolTip> toolTip_;
  bool mouseLeft_ = false;
  std::optional<MapContextMenu> menu_;
};

}  // namespace tarvix
