// The interaction's marker work: inserting with a marker tool, selecting by clicks, the selected
// marker under the mouse, and where a dragged marker lands.
#include <cstdlib>

#include "document/CTarvixDoc.h"
#include "platform/UserInterface.h"
#include "profileview/MarkerHits.h"
#include "profileview/ProfileViewInteraction.h"
#include "settings/AppContext.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

constexpr int kInsertEvery = 20;

}  // namespace

void ProfileViewInteraction::StartInserting(MarkerTool& tool, const BandLayout& layout, Point point) {
  tool.inserting = true;
  tool.last = point;
  tool.inserted.clear();
  // The run of markers one drag inserts undoes as one step.
  doc_.BeginEditRun("Insert Markers");
  const BandPlace place = layout.PlaceAt(point, doc_.state.firstColumn, doc_.state.firstSample);
  if (place.insideProfile)
    InsertOnce(tool, layout, place);
  else
    App().ui.Beep();
}

void ProfileViewInteraction::InsertAlong(MarkerTool& tool, const BandLayout& layout, Point to) {
  const auto& state = doc_.state;
  const Point from = tool.last;
  tool.last = to;
  // The column the mouse came from had its turn at the last event; a move straight up or down
  // only has the column it ends in.
  const int columns = std::abs(to.x - from.x);
  const int step = to.x < from.x ? -1 : 1;
  for (int i = columns == 0 ? 0 : 1; i <= columns; ++i) {
    const Point at{from.x + step * i, columns == 0 ? to.y : from.y + (to.y - from.y) * i / columns};
    const BandPlace place = layout.PlaceAt(at, state.firstColumn, state.firstSample);
    if (place.insideProfile && place.g % kInsertEvery == 0) InsertOnce(tool, layout, place);
  }
  if (!layout.PlaceAt(to, state.firstColumn, state.firstSample).insideProfile) App().ui.Beep();
}

void ProfileViewInteraction::InsertOnce(MarkerTool& tool, const BandLayout& layout, const BandPlace& place) {
  if (!tool.inserted.insert({layout[place.band].profile, place.g}).second) return;
  doc_.InsertMarker(tool.type, place.band, {place.g, place.sample});
  list_.SelectMarker(doc_.state.selectedMarker, false);
}

void ProfileViewInteraction::ClearSelection(Modifiers modifiers) {
  if (modifiers.ctrl) return;
  doc_.state.ClearMarkerSelection();
  list_.SelectMarker(-1, false);
}

bool ProfileViewInteraction::SelectHits(const BandLayout& layout, Point point) {
  bool hit = false;
  int lastBand = -1;
  for (const MarkerHit& h : MarkerHits(doc_.project, layout, doc_.state)) {
    if (h.band == lastBand || !h.box.Contains(point)) continue;
    lastBand = h.band;
    hit = true;
    list_.SelectMarker(h.global, false);
    doc_.state.selectedMarker = h.global;
    doc_.state.selectedMarkerRef = h.marker;
    doc_.state.selectedProfile = layout[h.band].indexInSet;
  }
  return hit;
}

bool ProfileViewInteraction::HoverSelectedMarker(const BandLayout& layout, Point point) {
  auto& state = doc_.state;
  for (const MarkerHit& h : MarkerHits(doc_.project, layout, state)) {
    if (!list_.IsMarkerSelected(h.global) || !h.box.Contains(point)) continue;
    state.selectedMarkerRef = h.marker;
    state.selectedMarker = h.global;
    // The drag moves the marker within its own profile, whichever was selected last.
    state.selectedProfile = layout[h.band].indexInSet;
    return true;
  }
  return false;
}

void ProfileViewInteraction::FinishMarkerDrag(const BandLayout& layout, const MarkerDrag& drag) {
  const auto& state = doc_.state;
  if (const KMarker* marker = state.selectedMarkerRef)
    for (const auto& band : layout.bands)
      if (band.indexInSet == state.selectedProfile)
        if (const auto landing = drag.Land(*marker, band, layout, state.firstColumn, state.firstSample))
          doc_.MoveMarker(*marker, landing->trace, landing->sample);
  // The box goes, whether the marker moved or stayed.
  doc_.UpdateAllViews(ViewHint::Repaint);
}

void ProfileViewInteraction::StopInserting() {
  auto* tool = std::get_if<MarkerTool>(&tool_);
  if (!tool || !tool->inserting) return;
  tool->inserting = false;
  doc_.EndEditRun();
}

}  // namespace tarvix
