// The interaction's marker work: inserting with a marker tool, selecting by clicks, the selected
// marker under the mouse, and where a dragged marker lands.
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

void ProfileViewInteraction::InsertOrBeep(const MarkerTool& tool, const BandPlace& place,
                                          bool onlyEveryTwentieth) {
  if (!place.insideProfile) {
    App().ui.Beep();
    return;
  }
  if (onlyEveryTwentieth && place.g % kInsertEvery != 0) return;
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
