#include "profileview/ProfileViewInteraction.h"

#include <algorithm>

#include "document/CTarvixDoc.h"
#include "profileview/CTarvixView.h"
#include "profileview/ProfileExportTarget.h"
#include "profileview/ProfileScrolling.h"
#include "profileview/ProfileStatusTexts.h"
#include "profileview/RadargramMenu.h"
#include "settings/AppContext.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

constexpr int kKeyStep = 10;

ViewResponse Showing(Cursor cursor, bool overlay = false) {
  ViewResponse response;
  response.cursor = cursor;
  response.overlay = overlay;
  return response;
}

ViewResponse Capturing(Cursor cursor, bool capture) {
  ViewResponse response = Showing(cursor);
  response.capture = capture;
  return response;
}

ViewResponse Overlay(bool overlay) { return Showing(Cursor::Arrow, overlay); }

ViewResponse Scrolled() {
  ViewResponse response;
  response.scrolled = true;
  return response;
}

ViewResponse Offering(PopupMenu menu) {
  ViewResponse response;
  response.menu = std::move(menu);
  return response;
}

}  // namespace

ProfileViewInteraction::ProfileViewInteraction(CTarvixDoc& document, CTarvixView& view,
                                               MarkerListModel& markerList)
    : doc_(document), view_(view), list_(markerList) {}

int ProfileViewInteraction::ArmedMarkerType() const {
  const auto* tool = std::get_if<MarkerTool>(&tool_);
  return tool ? tool->type + 1 : 0;
}

RemoteMode ProfileViewInteraction::HyperbolaParameter() const {
  const auto* tool = std::get_if<HyperbolaTool>(&tool_);
  return tool ? tool->parameter : RemoteMode::Hidden;
}

const Hyperbola* ProfileViewInteraction::CurrentHyperbola() const {
  const auto* tool = std::get_if<HyperbolaTool>(&tool_);
  return tool ? &tool->hyperbola : nullptr;
}

ViewResponse ProfileViewInteraction::Handle(const InputEvent& event) {
  const BandLayout layout = view_.Layout();
  switch (event.gesture) {
    case Gesture::Press:
      return layout.Empty() ? ViewResponse{} : Press(layout, event);
    case Gesture::Move:
      return layout.Empty() ? ViewResponse{} : Move(layout, event.at);
    case Gesture::Release:
      return Release(layout, event.at);
    case Gesture::DoubleClick:
      if (hover_ == Hover::SelectedMarker) doc_.EditSelectedMarker();
      return {};
    case Gesture::ContextMenu:
      return layout.Empty() ? ViewResponse{} : ContextMenu(layout, event);
    case Gesture::Wheel: {
      const auto& bar = view_.HorizontalBar();
      return ScrollColumnTo(
          HorizontalMoveTarget({bar.min, bar.max, doc_.state.firstColumn}, bar.page, event.wheelDelta));
    }
    case Gesture::KeyPress:
      return KeyPress(event);
    case Gesture::Scroll:
      return Scroll(event);
    case Gesture::Leave:
      // Nothing is under the mouse any more; a drag goes on until the button comes up.
      underMouse_ = {};
      if (std::holds_alternative<std::monostate>(drag_)) hover_ = Hover::Nothing;
      return {};
  }
  return {};
}

ViewResponse ProfileViewInteraction::Press(const BandLayout& layout, const InputEvent& event) {
  if (hover_ == Hover::FirstArrival) {
    drag_ = FirstArrivalDrag{App().settings.ZeroLevel, event.at, std::nullopt};
    return Capturing(Cursor::SizeNorthSouth, true);
  }
  if (auto* tool = std::get_if<MarkerTool>(&tool_)) {
    if (!layout.image.Contains(event.at)) return {};
    StartInserting(*tool, layout, event.at);
    return {};
  }
  // A press on a selected marker drags the selection as it is; elsewhere it selects first.
  if (hover_ != Hover::SelectedMarker) {
    ClearSelection(event.modifiers);
    const bool hit = SelectHits(layout, event.at);
    doc_.UpdateAllViews(ViewHint::Repaint);
    if (!hit) return {};
  }
  drag_ = MarkerDrag{event.at, event.at};
  return Capturing(Cursor::Move, true);
}

ViewResponse ProfileViewInteraction::Move(const BandLayout& layout, Point point) {
  if (auto* tool = std::get_if<MarkerTool>(&tool_)) {
    TrackMouse(layout, point);
    if (tool->inserting) InsertAlong(*tool, layout, point);
    return Showing(CursorFor(layout, point));
  }
  if (auto* drag = std::get_if<FirstArrivalDrag>(&drag_)) {
    drag->MoveTo(point);
    return Showing(Cursor::SizeNorthSouth, true);
  }
  if (auto* drag = std::get_if<MarkerDrag>(&drag_)) {
    drag->last = point;
    return Showing(Cursor::Move, true);
  }

  const int zeroLevel = App().settings.ZeroLevel;
  hover_ = FirstArrivalDrag::Reaches(layout, point, zeroLevel) ? Hover::FirstArrival : Hover::Nothing;
  TrackMouse(layout, point);
  if (hover_ == Hover::Nothing && HoverSelectedMarker(layout, point)) hover_ = Hover::SelectedMarker;
  ViewResponse response = Showing(CursorFor(layout, point));
  if (auto* hyperbola = std::get_if<HyperbolaTool>(&tool_))
    response.overlay = hyperbola->MoveApex(point, layout.bandHeight, zeroLevel);
  return response;
}

ViewResponse ProfileViewInteraction::Release(const BandLayout& layout, Point point) {
  if (std::holds_alternative<MarkerTool>(tool_)) {
    StopInserting();
    return Showing(CursorFor(layout, point));
  }
  if (std::holds_alternative<FirstArrivalDrag>(drag_)) {
    const int level = std::get<FirstArrivalDrag>(drag_).level;
    drag_ = std::monostate{};
    // The views repaint with the axes at the new first arrival; the feedback lines go with the
    // overlay.
    doc_.SetFirstArrival(level);
    ViewResponse response = Capturing(Cursor::SizeNorthSouth, false);
    response.overlay = true;
    return response;
  }
  if (std::holds_alternative<MarkerDrag>(drag_)) {
    const MarkerDrag drag = std::get<MarkerDrag>(drag_);
    drag_ = std::monostate{};
    FinishMarkerDrag(layout, drag);
    return Capturing(Cursor::Arrow, false);
  }
  return Showing(CursorFor(layout, point));
}

ViewResponse ProfileViewInteraction::ContextMenu(const BandLayout& layout, const InputEvent& event) {
  if (const auto* hyperbola = std::get_if<HyperbolaTool>(&tool_)) return Offering(hyperbola->Menu());
  if (hover_ != Hover::SelectedMarker) {
    ClearSelection(event.modifiers);
    SelectHits(layout, event.at);
    doc_.UpdateAllViews(ViewHint::Repaint);
  }
  if (!layout.image.Contains(event.at)) return {};
  menuPlace_ = layout.PlaceAt(event.at, doc_.state.firstColumn, doc_.state.firstSample);
  menuProfile_ = layout.bands[static_cast<std::size_t>(menuPlace_.band)].profile;
  return Offering(RadargramMenu(doc_, menuPlace_, export_ != nullptr));
}

ViewResponse ProfileViewInteraction::OnMenuCommand(int id) {
  if (auto* hyperbola = std::get_if<HyperbolaTool>(&tool_)) {
    if (id == HyperbolaTool::kSetVelocity) {
      doc_.TakeGroundVelocity(hyperbola->hyperbola.velocity);
      ViewResponse response;
      response.statusMessage = GroundVelocityMessage(hyperbola->hyperbola.velocity);
      return response;
    }
    const bool redraw = hyperbola->OnMenuCommand(id, remote_);
    ShowHyperbolaNumbers();
    return Overlay(redraw);
  }
  if (id == radargrammenu::kExportProfile) {
    if (export_ && menuProfile_) export_->ExportProfile(*menuProfile_, view_.CurrentReading());
    return {};
  }
  RunRadargramCommand(doc_, view_, id, menuPlace_);
  return {};
}

ViewResponse ProfileViewInteraction::KeyPress(const InputEvent& event) {
  const auto& bar = view_.HorizontalBar();
  const auto& vbar = view_.VerticalBar();
  switch (event.key) {
    case Key::Left:
    case Key::Right:
      if (auto* hyperbola = std::get_if<HyperbolaTool>(&tool_)) {
        hyperbola->OnArrowKey(event.key, event.modifiers);
        ShowHyperbolaNumbers();
        return Overlay(true);
      }
      return ScrollColumnTo(HorizontalMoveTarget({bar.min, bar.max, doc_.state.firstColumn}, bar.page,
                                                 event.key == Key::Left ? -kKeyStep : kKeyStep));
    case Key::Up:
    case Key::Down:
      return ScrollSampleTo(VerticalMoveTarget({vbar.min, vbar.max, doc_.state.firstSample}, vbar.page,
                                               event.key == Key::Up ? -kKeyStep : kKeyStep));
    case Key::Delete:
      if (doc_.state.selectedMarker != -1) doc_.DeleteSelectedMarkers();
      return {};
    default:
      return {};
  }
}

void ProfileViewInteraction::TrackMouse(const BandLayout& layout, Point point) {
  // Outside the bands (the margins, the axes) the panes have nothing to show.
  underMouse_ = {};
  for (int k = 0; k < layout.Count(); ++k) {
    const Rect band = layout.Band(k);
    if (!band.Contains(point)) continue;
    const DisplayedProfile& shown = layout[k];
    underMouse_ = {shown.profile, shown.forward,
                   shown.shift + doc_.state.firstColumn + (point.x - layout.image.left),
                   (point.y - layout.image.top) % layout.bandHeight + doc_.state.firstSample};
    if (auto* hyperbola = std::get_if<HyperbolaTool>(&tool_)) hyperbola->Track(band, shown.profile);
  }
}

Cursor ProfileViewInteraction::CursorFor(const BandLayout& layout, Point point) const {
  if (std::holds_alternative<MarkerTool>(tool_))
    return layout.image.Contains(point) ? Cursor::Insert : Cursor::Arrow;
  if (hover_ == Hover::SelectedMarker || DraggingMarker()) return Cursor::Move;
  if (hover_ == Hover::FirstArrival || DraggingFirstArrival()) return Cursor::SizeNorthSouth;
  return Cursor::Arrow;
}

ViewResponse ProfileViewInteraction::ScrollColumnTo(int column) {
  if (column == doc_.state.firstColumn) return {};
  doc_.state.firstColumn = column;
  doc_.UpdateAllViews(ViewHint::Repaint);
  return Scrolled();
}

ViewResponse ProfileViewInteraction::ScrollSampleTo(int sample) {
  if (sample == doc_.state.firstSample) return {};
  doc_.state.firstSample = sample;
  view_.OnUpdate(ViewHint::Repaint);
  return Scrolled();
}

ViewResponse ProfileViewInteraction::Scroll(const InputEvent& event) {
  if (event.verticalBar) {
    const auto& bar = view_.VerticalBar();
    return ScrollSampleTo(VerticalScrollTarget({bar.min, bar.max, doc_.state.firstSample},
                                               bar.page * view_.DisplayedCount(), bar.page, event.scroll,
                                               event.thumb));
  }
  const auto& bar = view_.HorizontalBar();
  return ScrollColumnTo(HorizontalScrollTarget({bar.min, bar.max, doc_.state.firstColumn}, bar.page,
                                               event.scroll, event.thumb));
}

void ProfileViewInteraction::OnMarkerTool(int tool) {
  if (tool < 1 || tool > kMarkerTools) return;
  StopInserting();
  const bool disarm = ArmedMarkerType() == tool;
  if (HyperbolaMode()) HyperbolaOff();
  // A tool starts with the mouse over nothing: what it was over belonged to the other tool.
  hover_ = Hover::Nothing;
  drag_ = std::monostate{};
  if (disarm)
    tool_ = SelectTool{};
  else
    tool_ = MarkerTool{tool - 1};
}

void ProfileViewInteraction::HyperbolaOff() {
  tool_ = SelectTool{};
  if (remote_) remote_->SetRemoteMode(0, RemoteMode::Hidden);
  view_.OnUpdate(ViewHint::Repaint);
}

void ProfileViewInteraction::OnHyperbolaTool() {
  if (HyperbolaMode()) {
    HyperbolaOff();
    return;
  }
  StopInserting();
  hover_ = Hover::Nothing;
  drag_ = std::monostate{};
  tool_ = HyperbolaTool(static_cast<float>(App().settings.Velocity));
}

void ProfileViewInteraction::Reset() {
  StopInserting();
  if (!HyperbolaMode()) tool_ = SelectTool{};
  hover_ = Hover::Nothing;
  drag_ = std::monostate{};
}

void ProfileViewInteraction::OnGoTo() {
  const auto* set = doc_.state.CurrentSet(doc_.project);
  if (!set || set->profiles.empty()) return;
  // A header without a trace interval has no place ten kilometres in.
  const double interval = set->profiles.front()->header.GetTraceInterval();
  if (!(interval > 0)) return;
  doc_.state.firstColumn = static_cast<int>(std::min(10000.0 / interval, 2.0e9));
  view_.SetupScrollBars();
  doc_.UpdateAllViews(ViewHint::Repaint);
}

ViewResponse ProfileViewInteraction::OnRemotePosition(const RemoteControlModel& remote, int position) {
  auto* hyperbola = std::get_if<HyperbolaTool>(&tool_);
  const bool changed = hyperbola && hyperbola->OnRemotePosition(remote, position);
  if (changed) ShowHyperbolaNumbers();
  return Overlay(changed);
}

void ProfileViewInteraction::ShowHyperbolaNumbers() {
  const Hyperbola* hyperbola = CurrentHyperbola();
  if (remote_ && hyperbola)
    remote_->ShowHyperbola({hyperbola->velocity, hyperbola->radius, hyperbola->angle});
}

void ProfileViewInteraction::DrawOverlay(Canvas& canvas) {
  const BandLayout layout = view_.Layout();
  if (layout.Empty()) return;
  const auto& state = doc_.state;
  if (auto* hyperbola = std::get_if<HyperbolaTool>(&tool_))
    hyperbola->Draw(canvas, layout, state.firstSample, App().settings.ZeroLevel);
  if (const auto* drag = std::get_if<FirstArrivalDrag>(&drag_)) drag->DrawFeedback(canvas, layout);
  if (const auto* drag = std::get_if<MarkerDrag>(&drag_); drag && state.selectedMarkerRef)
    for (int k = 0; k < layout.Count(); ++k)
      if (layout[k].indexInSet == state.selectedProfile)
        drag->DrawBox(canvas, *state.selectedMarkerRef, k, layout, state.firstColumn, state.firstSample);
}

const DisplayedProfile* ProfileViewInteraction::BandUnderMouse(const BandLayout& layout) const {
  const int k = layout.BandOf(underMouse_.profile);
  return k >= 0 ? &layout[k] : nullptr;
}

std::string ProfileViewInteraction::ProfilePaneText() const {
  const BandLayout layout = view_.Layout();
  const DisplayedProfile* band = BandUnderMouse(layout);
  return ProfileStatusText(CurrentHyperbola(), band ? band->profile : nullptr, App().is32BitData);
}

std::string ProfileViewInteraction::TracePaneText() const {
  const BandLayout layout = view_.Layout();
  const DisplayedProfile* band = BandUnderMouse(layout);
  return TraceStatusText(band ? band->profile : nullptr, band ? band->forward : true, underMouse_.trace,
                         underMouse_.sample);
}

}  // namespace tarvix
