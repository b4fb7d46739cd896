/*
 * Runs the site map window. The plan is drawn through a MapTransform built from zoom, the scroll
 * offsets, the client height, the print margin and an axis swap. Each window event returns a
 * MapResponse telling the window to repaint, reset scroll bars, change the cursor, set the zoom
 * box text or show a menu. Fitting sets zoom and scroll from the project extent, and the scroll
 * bars are recomputed from that extent after each zoom. Clicks select in the document and move the
 * profile views. Document notifications push their responses through Tell instead of returning
 * them.
 */
#include "sitemap/CMapView.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "document/CTarvixDoc.h"
#include "platform/UserInterface.h"
#include "settings/AppContext.h"
#include "sitemap/MapAxes.h"
#include "sitemap/MapCommands.h"
#include "sitemap/MapExtent.h"
#include "sitemap/MapPainter.h"
#include "sitemap/MapPicking.h"
#include "sitemap/MapStatusText.h"
#include "sitemap/MapViewWindow.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

// The frame around the plot and the fitted project.
constexpr int kMargin = 50;
constexpr int kWheelNotch = 120;
constexpr std::size_t kLongestErrorText = 100;
constexpr Colour kWhite = Rgb(255, 255, 255);

// Clamps before narrowing, so scroll arithmetic done in 64 bits saturates at the int limits
// instead of wrapping.
int ToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

void ShowWarning(const std::string& text) {
  App().ui.ShowMessage({text, "Warning", MessageIcon::Warning, MessageButtons::Ok});
}

MapResponse Repaint(bool scrollBars = false, bool repaint = true) {
  MapResponse response;
  response.repaint = repaint;
  response.scrollBars = scrollBars;
  return response;
}

MapResponse Showing(Cursor cursor) {
  MapResponse response;
  response.cursor = cursor;
  return response;
}

// After a fit: no zoom tool, and the box back at the factor 1.
MapResponse Fitted() {
  MapResponse response = Repaint(true);
  response.cursor = Cursor::Arrow;
  response.zoomBoxText = ZoomBoxText(1.0f);
  return response;
}

Cursor ToolCursor(int toolMode) {
  if (toolMode == 1) return Cursor::ZoomIn;
  if (toolMode == 2) return Cursor::ZoomOut;
  return Cursor::Arrow;
}

}  // namespace

CMapView::CMapView(CTarvixDoc& document, MarkerListModel& markerList)
    : doc_(document), markers_(markerList) {}

MapTransform CMapView::Transform() const {
  // Local projects with Orientation 0 swap axes; GPS projects never swap, whatever the setting.
  const bool swap = !doc_.project.IsGPSProject() && App().settings.Orientation == 0;
  return {zoom, scrollX, scrollY, client_.cy, printMargin, swap};
}

Rect CMapView::ComputeExtents(bool setScroll) {
  const Rect extent = ComputeMapExtent(doc_.project, Transform().swapAxes);
  if (setScroll) {
    scrollX = extent.left;
    scrollY = extent.top;
  }
  return extent;
}

void CMapView::FitTo(Fit fit) {
  toolMode = 0;
  const Rect extent = ComputeExtents(true);
  // A window no larger than its margins still gets a usable, positive zoom.
  const float width =
      static_cast<float>(std::max(client_.cx - 2 * kMargin, 1)) / static_cast<float>(extent.Width());
  const float height =
      static_cast<float>(std::max(client_.cy - 2 * kMargin, 1)) / static_cast<float>(extent.Height());
  // For a 700×500 client and a 200×100 extent, the width fit is (700-100)/200 = 3 and the height
  // fit is (500-100)/100 = 4; Both takes 3, so the whole project fits.
  zoom = fit == Fit::Width ? width : fit == Fit::Height ? height : std::min(width, height);
  // ZoomAt reports zoom relative to this value, so the box reads 1 right after a fit.
  referenceZoom = zoom;
  // scrollX held the extent's left edge in world units; it becomes pixels less the margin, so the
  // extent's corner lands kMargin inside the window.
  scrollX = ToInt(static_cast<long long>(TruncToInt(scrollX * zoom)) - kMargin);
  scrollY = ToInt(static_cast<long long>(TruncToInt(scrollY * zoom)) - kMargin);
}

void CMapView::FitAll() { FitTo(Fit::Both); }

void CMapView::UpdateScrollBars() {
  const Rect e = ComputeMapExtent(doc_.project, Transform().swapAxes);
  ScrollBarState& h = bars_.horizontal;
  ScrollBarState& v = bars_.vertical;
  if (!doc_.project.IsGPSProject()) {
    // For local projects, the range runs from one margin before the extent to three margins past
    // it, with page 30. The vertical position is mirrored because scrollY grows upward while the
    // bar grows downward.
    h = {TruncToInt(e.left * zoom - kMargin), TruncToInt(e.right * zoom + 3 * kMargin), 30, scrollX, h.place};
    v = {TruncToInt(e.top * zoom - kMargin), TruncToInt(e.bottom * zoom + 3 * kMargin), 30, 0, v.place};
    v.position = ToInt(static_cast<long long>(v.min) + v.max - scrollY);
  } else {
    // For GPS projects, the range is the zoomed extent size from 0 and the page is a fifth of it;
    // positions are measured from the extent's left and top.
    h.min = 0;
    h.max = TruncToInt(e.Width() * zoom);
    h.page = h.max / 5;
    h.position = TruncToInt(scrollX - e.left * zoom);
    v.min = 0;
    v.max = TruncToInt(e.Height() * zoom);
    v.page = v.max / 5;
    v.position = TruncToInt(v.max - (scrollY - e.top * zoom));
  }
}

void CMapView::Tell(const MapResponse& response) const {
  // With no window attached, the response is dropped.
  if (window_) window_->Apply(response);
}

void CMapView::OnUpdate(ViewHint) {
  // Document changes drop the cached hover index and painted paths, so the next hover and paint
  // rebuild them.
  hoverIndex_.Invalidate();
  paths_.Invalidate();
  Tell(Repaint());
}

void CMapView::OnInitialUpdate() {
  hoverIndex_.Invalidate();
  paths_.Invalidate();
  PlaceScrollBars(bars_.horizontal, bars_.vertical, client_);
  FitAll();
  UpdateScrollBars();
  // A fit again after a zoom must not leave the old factor in the box.
  Tell(Fitted());
}

void CMapView::RepaintNow() {
  hoverIndex_.Invalidate();
  paths_.Invalidate();
  Tell(Repaint());
}

void CMapView::OnDestroy() { doc_.MapFrameDestroyed(); }

// The placement is stored only while the document's loaded value is nonzero.
bool CMapView::StoresPlacement() const { return doc_.loaded != 0; }

MapResponse CMapView::OnSize(int cx, int cy) {
  // A zero width or height is ignored, so the last nonempty client size stays in use.
  if (cx == 0 || cy == 0) return {};
  client_ = {cx, cy};
  PlaceScrollBars(bars_.horizontal, bars_.vertical, client_);
  UpdateScrollBars();
  return Repaint(true);
}

bool CMapView::HasProfiles() const {
  return std::any_of(doc_.project.sets.begin(), doc_.project.sets.end(),
                     [](const auto& set) { return !set->profiles.empty(); });
}

void CMapView::OnDraw(Canvas& canvas) {
  // Screen painting uses no print margin, and the transform built next reads it.
  printMargin = 0;
  canvas.FillRect({0, 0, client_.cx, client_.cy}, kWhite);
  MapScene scene{doc_.project, doc_.state, markers_, Transform(), App().settings.MaxProfile};
  scene.paths = &paths_;
  PaintMapPlan(canvas, scene);
  if (showScales && HasProfiles()) DrawAxes(canvas);
}

void CMapView::DrawAxes(Canvas& canvas) {
  // Inflate(-kMargin) takes 50 from each side: an 800×600 window gets a plot from (50,50) to
  // (750,550).
  const Rect plot = Rect{0, 0, client_.cx, client_.cy}.Inflate(-kMargin);
  // The plan shows only inside the plot; the scales take the white frame around it.
  canvas.FillRect({0, 0, client_.cx, plot.top}, kWhite);
  canvas.FillRect({0, plot.bottom, client_.cx, client_.cy}, kWhite);
  canvas.FillRect({0, plot.top, plot.left, plot.bottom}, kWhite);
  canvas.FillRect({plot.right, plot.top, client_.cx, plot.bottom}, kWhite);
  DrawScales(canvas, plot, scrollY, 1.0);
}

void CMapView::DrawScales(Canvas& canvas, const Rect& plot, int dataOffsetY, double scaleFactor) {
  MapAxesSetup setup;
  setup.plot = plot;
  setup.dataOffsetX = scrollX;
  setup.dataOffsetY = dataOffsetY;
  setup.zoom = zoom;
  setup.gpsProject = doc_.project.IsGPSProject();
  setup.utmDisplay = utmDisplay;
  setup.showGrid = showGrid;
  setup.scaleFactor = scaleFactor;
  // The multiplier found while configuring the axes is kept in axisMultiplier.
  axisMultiplier = ConfigureMapAxes(axes, setup);
  axes.Draw(canvas, AxisSide::All);
  axes.DrawGrid(canvas);
}

void CMapView::DrawToolTip(Canvas& canvas) const {
  if (toolTip_) DrawMapToolTip(canvas, *toolTip_);
}

CommandState CMapView::StateOf(int id) const {
  using namespace mapcommand;
  switch (id) {
    case kZoomIn:
      // Every command is enabled; the second value marks the tool or toggle that is on.
      return {true, toolMode == 1};
    case kZoomOut:
      return {true, toolMode == 2};
    case kShowScales:
      return {true, showScales};
    case kShowGrid:
      return {true, showGrid};
    case kUtmDisplay:
      return {true, utmDisplay};
    default:
      return {true, false};
  }
}

MapResponse CMapView::Refit(Fit fit) {
  FitTo(fit);
  UpdateScrollBars();
  return Fitted();
}

MapResponse CMapView::OnCommand(int id) {
  using namespace mapcommand;
  switch (id) {
    case kDefaultView:
      return Refit(Fit::Both);
    case kHorizontalFit:
      return Refit(Fit::Width);
    case kVerticalFit:
      return Refit(Fit::Height);
    case kZoomIn:
      // Choosing the active zoom tool again turns it off; choosing the other tool switches to it.
      toolMode = toolMode == 1 ? 0 : 1;
      return {};
    case kZoomOut:
      toolMode = toolMode == 2 ? 0 : 2;
      return {};
    case kShowScales:
      showScales = !showScales;
      return Repaint();
    case kShowGrid:
      // The grid toggle does nothing while the scales are hidden, since the grid is drawn only
      // with them.
      if (!showScales) return {};
      showGrid = !showGrid;
      return Repaint();
    case kUtmDisplay:
      utmDisplay = !utmDisplay;
      return Repaint();
    case kMoveLeft:
      return ScrollBy(true, ScrollAction::LineBack, 0);
    case kMoveRight:
      return ScrollBy(true, ScrollAction::LineForward, 0);
    case kMoveUp:
      return ScrollBy(false, ScrollAction::LineBack, 0);
    case kMoveDown:
      return ScrollBy(false, ScrollAction::LineForward, 0);
    default:
      return {};
  }
}

MapResponse CMapView::ScrollBy(bool horizontal, ScrollAction action, int thumb) {
  ScrollBarState& bar = horizontal ? bars_.horizontal : bars_.vertical;
  const auto target = horizontal ? HorizontalMapScrollTarget(bar, action, thumb)
                                 : VerticalMapScrollTarget(bar, action, thumb);
  // An empty target changes nothing and asks for no repaint.
  if (!target) return {};
  // If the horizontal bar moves from 200 to 230, scrollX grows by 30; if the vertical bar moves
  // down 30, scrollY drops by 30.
  const long long moved = static_cast<long long>(*target) - bar.position;
  // The world goes up as the vertical bar goes down the window.
  if (horizontal)
    scrollX = ToInt(scrollX + moved);
  else
    scrollY = ToInt(scrollY - moved);
  bar.position = *target;
  return Repaint(true);
}

MapResponse CMapView::OnHScroll(ScrollAction action, int thumb) { return ScrollBy(true, action, thumb); }

MapResponse CMapView::OnVScroll(ScrollAction action, int thumb) { return ScrollBy(false, action, thumb); }

bool CMapView::OutsidePlot(Point point) const {
  // With scales shown, the 50-pixel frame belongs to the axes, so clicks and hovers there are
  // ignored; without scales, the whole client counts.
  return showScales && !Rect{0, 0, client_.cx, client_.cy}.Inflate(-kMargin).Contains(point);
}

MapResponse CMapView::ZoomAt(Point point) {
  const float old = static_cast<float>(zoom);
  // Each click multiplies or divides zoom by 1.2, and the box shows the ratio to referenceZoom:
  // two zoom-in clicks after a fit give 1.44.
  zoom = toolMode == 1 ? old * 1.2 : old / 1.2;
  const float factor = static_cast<float>(zoom / referenceZoom);
  // The clicked point comes to the middle of the window.
  scrollX = TruncToInt((static_cast<double>(scrollX) + point.x) * zoom / old - client_.cx / 2);
  scrollY = TruncToInt((static_cast<double>(scrollY) + client_.cy - point.y) * zoom / old - client_.cy / 2);
  UpdateScrollBars();
  MapResponse response = Repaint(true);
  response.zoomBoxText = ZoomBoxText(factor);
  return response;
}

MapResponse CMapView::Select(Point point, bool keepSelection, bool leftButton) {
  const bool hit = SelectAt(doc_.project, doc_.state, markers_, Transform(), point, keepSelection);
  // The hit is remembered only for the left button, so a following double click edits the marker.
  if (leftButton && hit) lastClickHitMarker = true;
  // The radargram goes where the user clicked, rather than staying where it was.
  if (const auto place =
          ClickedPlace(doc_.project, doc_.state, Transform(), point, hit, App().settings.MaxProfile))
    doc_.ShowInProfileViews(*place);
  else
    doc_.RefreshProfileViews();
  return Repaint();
}

MapResponse CMapView::OnLButtonDown(Point point, Modifiers modifiers) {
  lastClickHitMarker = false;
  // lastClickHitMarker is cleared first, so a click outside the plot or a zoom click leaves no
  // earlier hit for a double click.
  if (OutsidePlot(point)) return {};
  if (toolMode == 1 || toolMode == 2) return ZoomAt(point);
  return Select(point, modifiers.ctrl, true);
}

MapResponse CMapView::OnLButtonUp(Point point) {
  if (OutsidePlot(point) || (toolMode != 1 && toolMode != 2)) return {};
  // Releasing inside the plot sets the zoom tool's cursor again.
  return Showing(ToolCursor(toolMode));
}

MapResponse CMapView::OnLButtonDblClk(Point point) {
  if (OutsidePlot(point) || toolMode == 1 || toolMode == 2) return {};
  if (lastClickHitMarker) {
    doc_.EditSelectedMarker();
  } else if (!doc_.project.IsGPSProject() && doc_.CurrentSetHasProfiles()) {
    doc_.EditProfileProperties();
  }
  lastClickHitMarker = false;
  return Repaint();
}

MapResponse CMapView::OnRButtonDown(Point point, Modifiers modifiers) {
  if (OutsidePlot(point)) return {};
  MapResponse response = Select(point, modifiers.ctrl, false);
  // The previous menu is dropped. A new one is built only when there is a current set, and it is
  // kept so OnContextMenuCommand can check its items.
  menu_.reset();
  if (doc_.state.CurrentSet(doc_.project)) {
    menu_ = BuildMapContextMenu(doc_.project, doc_.state, point);
    response.contextMenu = menu_;
  }
  return response;
}

MapResponse CMapView::OnContextMenuCommand(int id) {
  const MenuItem* item = menu_ ? FindMenuItem(menu_->items, id) : nullptr;
  // Ids that are absent from the last built menu, or disabled there, are ignored.
  if (!item || !item->enabled) return {};
  switch (id) {
    case mapmenu::kEditMarker:
      doc_.EditSelectedMarker();
      break;
    case mapmenu::kProperties:
      doc_.EditProfileProperties();
      break;
    case mapmenu::kExportDxf:
      doc_.Commands().Run(command::kExportDxf);
      break;
    case mapmenu::kExportAscii:
      doc_.Commands().Run(command::kExportAscii);
      break;
    case mapmenu::kExportTrelwin:
      doc_.Commands().Run(command::kExportTrelwin);
      break;
    case mapmenu::kExportGis:
      doc_.Commands().Run(command::kExportGis);
      break;
    default:
      break;
  }
  return Repaint();
}

MapResponse CMapView::OnMouseMove(Point point) {
  lastMousePoint = point;
  mouseLeft_ = false;
  MapResponse response = Showing(Cursor::Arrow);
  if (OutsidePlot(point)) return response;
  response.cursor = ToolCursor(toolMode);
  // A hover error becomes a warning cut to 100 characters instead of leaving the move handler.
  try {
    response.Merge(Hover(point));
  } catch (const std::exception& error) {
    ShowWarning(std::string(error.what()).substr(0, kLongestErrorText));
  }
  return response;
}

MapResponse CMapView::OnMouseLeave() {
  mouseLeft_ = true;
  const bool tipShown = toolTip_.has_value();
  toolTip_.reset();
  hoveredMarker = -1;
  // Repaints only when a tooltip was showing.
  return Repaint(false, tipShown);
}

MapResponse CMapView::Hover(Point point) {
  const int previous = hoveredMarker;
  hoveredMarker = -1;
  const MapTransform transform = Transform();
  const Rect box = ReachOf(point, 5);
  const auto hits = hoverIndex_.ProfilesIn(doc_.project, transform, box);
  // A later profile wins; the profile stays hovered when the mouse moves off it.
  if (!hits.empty()) {
    hoveredSet = hits.back().set;
    hoveredProfile = hits.back().profile;
  }
  toolTip_ = ToolTipIn(doc_.project, transform, box);
  if (toolTip_) {
    hoveredMarker = toolTip_->marker;
    // Repaints when the hovered marker changed; with no tooltip, it repaints only when a marker
    // was hovered before, to clear it.
    return Repaint(false, hoveredMarker != previous);
  }
  return Repaint(false, previous >= 0);
}

MapResponse CMapView::MoveFirstProfile(int step) {
  auto& state = doc_.state;
  const auto* set = state.CurrentSet(doc_.project);
  const int last = set ? static_cast<int>(set->profiles.size()) - 1 : -1;
  // Shift+Left stops at the first profile and Shift+Right at the last; with no current set, only
  // moving back, down to 0, is possible.
  if (step < 0 ? state.firstProfile <= 0 : (!set || state.firstProfile >= last)) return {};
  state.firstProfile += step;
  doc_.RefreshProfileViews();
  return Repaint();
}

MapResponse CMapView::OnKeyDown(Key key, Modifiers modifiers) {
  using namespace mapcommand;
  switch (key) {
    case Key::Escape:
      return OnCommand(kDefaultView);
    case Key::Left:
      return modifiers.shift ? MoveFirstProfile(-1) : OnCommand(kMoveLeft);
    case Key::Right:
      return modifiers.shift ? MoveFirstProfile(1) : OnCommand(kMoveRight);
    case Key::Up:
      return OnCommand(kMoveUp);
    case Key::Down:
      return OnCommand(kMoveDown);
    case Key::KeypadMultiply:
      return OnCommand(kZoomIn);
    case Key::KeypadDivide:
      return OnCommand(kZoomOut);
    case Key::Delete:
    case Key::Other:
      return {};
  }
  return {};
}

MapResponse CMapView::OnMouseWheel(int delta, Modifiers modifiers) {
  // Each 120 of delta is one line step, with at least one: a delta of 360 scrolls three lines and
  // 60 scrolls one. Shift picks the horizontal bar.
  const int notches = std::max(1, std::abs(delta) / kWheelNotch);
  MapResponse response;
  if (delta == 0) return response;
  const ScrollAction action = delta > 0 ? ScrollAction::LineBack : ScrollAction::LineForward;
  for (int n = 0; n < notches; ++n) response.Merge(ScrollBy(modifiers.shift, action, 0));
  return response;
}

const KRadarProfile* CMapView::HoveredProfile() const {
  const auto& sets = doc_.project.sets;
  // Indexes are checked against the current sets, so a hover remembered before the project changed
  // gives null.
  if (hoveredSet < 0 || hoveredSet >= static_cast<int>(sets.size())) return nullptr;
  const auto& profiles = sets[static_cast<std::size_t>(hoveredSet)]->profiles;
  if (hoveredProfile < 0 || hoveredProfile >= static_cast<int>(profiles.size())) return nullptr;
  return profiles[static_cast<std::size_t>(hoveredProfile)].get();
}

std::string CMapView::PaneText(int pane) const {
  // After the mouse leaves the map, every pane shows a single space.
  if (mouseLeft_) return " ";
  const KRadarProfile* hovered = HoveredProfile();
  if (pane == kMapProfilePane) return hovered ? ProfileFileText(*hovered) : " ";
  if (pane != kMapPositionPane) return " ";
  // Without scales, the position pane shows the hovered profile's size instead of coordinates.
  if (!showScales) return hovered ? ProfileSizeText(*hovered) : " ";
  const point3D world = ScreenToWorld(lastMousePoint);
  if (!doc_.project.IsGPSProject()) return LocalPositionText(world);
  // GPS positions show as UTM or geographic by the UTM toggle; local projects always use local
  // coordinates.
  return utmDisplay ? UtmPositionText(world) : GeographicPositionText(world);
}

}  // namespace tarvix
