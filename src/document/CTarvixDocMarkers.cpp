// The document's marker operations behind the profile view, the site map and the marker list.
#include "document/CMrkDlg.h"
#include "document/CTarvixDoc.h"
#include "document/DocumentHost.h"
#include "document/MarkerCoordinate.h"
#include "platform/UserInterface.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "viewstate/DisplayDirection.h"
#include "viewstate/DisplayedProfiles.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

// A replace edit holds the marker both as it is and as it becomes, at its profile and index.
MarkerEdit Replacing(const MarkerPlace& place, const KMarker& after) {
  return {MarkerEdit::Kind::Replace, place.profile, place.index, *place.marker, after};
}

// The place of a marker met while walking the project.
MarkerPlace PlaceOf(KRadarProfile& profile, KMarker& marker, int global) {
  // The index comes from the marker's distance from the start of its profile's marker array, so
  // `marker` must be an element of `profile.markers.items`.
  return {&profile, &marker, static_cast<std::size_t>(&marker - profile.markers.items.data()), global};
}

}  // namespace

void CTarvixDoc::InsertMarker(int type, int band, Point point) {
  auto* set = state.CurrentSet(project);
  if (!set) return;
  // `band` counts from the first displayed profile of the current set.
  const int index = FirstDisplayedIndex(project, state) + band;
  if (index < 0 || index >= static_cast<int>(set->profiles.size())) return;
  KRadarProfile& profile = *set->profiles[static_cast<std::size_t>(index)];
  const int traces = profile.header.lastTrace;
  KMarker marker;
  // A profile displayed backwards mirrors the trace: with lastTrace 500, x = 10 becomes 489.
  marker.trace = IsDisplayedForward(profile, state.baselineOrderFromEnd) ? point.x : traces - point.x - 1;
  marker.sample = point.y;
  // Only the low 8 bits of the type are kept.
  marker.type = static_cast<std::int16_t>(type & 0xff);
  marker.visible = 1;
  // The new marker is appended, so its index is the count before insertion; the pointer to it is
  // taken only after Apply has inserted it.
  const std::size_t at = profile.markers.items.size();
  Apply({"Insert Marker", {{MarkerEdit::Kind::Insert, &profile, at, {}, marker}}, std::nullopt});
  state.selectedMarkerRef = &profile.markers.items[at];
  state.selectedMarker = LocateMarker(project, state.selectedMarkerRef).global;
}

void CTarvixDoc::MoveMarker(const KMarker& marker, int trace, int sample) {
  const MarkerPlace place = LocateMarker(project, &marker);
  // A marker that cannot be found, or one that does not move, produces no edit.
  if (!place.marker || (marker.trace == trace && marker.sample == sample)) return;
  KMarker moved = marker;
  moved.trace = trace;
  moved.sample = sample;
  Apply({"Move Marker", {Replacing(place, moved)}, std::nullopt});
}

void CTarvixDoc::EditSelectedMarker() {
  const auto& list = host_.MarkerList();
  int edited = 0;
  ForEachMarker(project, [&](KRadarProfile&, KMarker&, int global) {
    if (list.IsMarkerSelected(global)) ++edited;
  });
  // The dialog shows the current marker, whatever the number of selected rows.
  const MarkerPlace place = FindMarker(project, state.selectedMarker);
  if (!place.marker) return;
  KRadarProfile& profile = *place.profile;
  KMarker& marker = *place.marker;

  CMrkDlg dialog;
  dialog.profile = FileNameOfPath(profile.GetDataPath());
  dialog.trace = marker.trace;
  dialog.sample = marker.sample;
  dialog.type = marker.type;
  dialog.comment = marker.comment;
  dialog.traceCount = profile.header.lastTrace;
  dialog.sampleCount = profile.header.GetSamples();
  dialog.markersEdited = edited;
  dialog.coordinate = MarkerCoordinate(profile, marker);
  if (!App().ui.RunModal(dialog)) return;
  const std::string comment = KMarker::OneLine(dialog.comment);

  ProjectEdit edit;
  // With several markers selected, only the comment is given to each; the trace, sample and type
  // from the dialog are ignored.
  if (edited > 1) {
    edit.name = "Edit Markers";
    ForEachMarker(project, [&](KRadarProfile& each, KMarker& selected, int global) {
      if (!list.IsMarkerSelected(global)) return;
      KMarker after = selected;
      after.comment = comment;
      edit.markers.push_back(Replacing(PlaceOf(each, selected, global), after));
    });
  } else {
    edit.name = "Edit Marker";
    KMarker after = marker;
    after.trace = dialog.trace;
    after.sample = dialog.sample;
    after.type = static_cast<std::int16_t>(dialog.type);
    after.comment = comment;
    edit.markers.push_back(Replacing(place, after));
  }
  // The edited marker stays the current one.
  state.selectedMarkerRef = &marker;
  state.selectedMarker = place.global;
  // Several markers edited at once refill the list.
  Apply(edit, edited > 1 ? ListUpdate::Rebuild : ListUpdate::Rows);
}

void CTarvixDoc::DeleteSelectedMarkers() {
  // -1 means there is no current marker.
  if (state.selectedMarker == -1) return;
  const auto& list = host_.MarkerList();
  int selected = 0;
  ForEachMarker(project, [&](const KRadarProfile&, const KMarker&, int global) {
    if (list.IsMarkerSelected(global)) ++selected;
  });
  // With no selected rows the current marker is cleared and nothing is removed.
  if (selected == 0) {
    state.ClearMarkerSelection();
    return;
  }
  // Several markers: the question says how many, as some may be out of sight.
  const std::string question =
      selected == 1 ? "Do you want to delete the marker?"
                    : "Do you want to delete the " + std::to_string(selected) + " selected markers?";
  if (App().ui.ShowMessage({question, "Warning", MessageIcon::Question, MessageButtons::YesNo}) !=
      MessageAnswer::Yes)
    return;

  // Global indices are those of the list, counted before anything is removed; each profile's
  // markers go from the last, so the indices of the others stay as they were.
  ProjectEdit edit{selected == 1 ? "Delete Marker" : "Delete Markers", {}, std::nullopt};
  std::vector<MarkerEdit> fromProfile;
  KRadarProfile* current = nullptr;
  ForEachMarker(project, [&](KRadarProfile& profile, KMarker& marker, int global) {
    // On reaching a new profile, the removals gathered for the previous one are appended last
    // first.
    if (&profile != current) {
      edit.markers.insert(edit.markers.end(), fromProfile.rbegin(), fromProfile.rend());
      fromProfile.clear();
      current = &profile;
    }
    // The check comes after the profile switch, so an unselected marker can still close a
    // profile's batch.
    if (!list.IsMarkerSelected(global)) return;
    fromProfile.push_back(
        {MarkerEdit::Kind::Remove, &profile, PlaceOf(profile, marker, global).index, marker, {}});
  });
  // The last profile's removals are appended after the walk.
  edit.markers.insert(edit.markers.end(), fromProfile.rbegin(), fromProfile.rend());
  Apply(edit);
}

void CTarvixDoc::SetMarkersVisible(MarkerScope scope, bool visible) {
  auto& list = host_.MarkerList();
  const KMarker* selected = state.selectedMarkerRef;
  // The type scope takes its type from the current marker, so it needs one.
  if (scope == MarkerScope::Type && !selected) return;
  const int type = selected ? selected->type : 0;
  ProjectEdit edit{visible ? "Show Markers" : "Hide Markers", {}, std::nullopt};
  ForEachMarker(project, [&](KRadarProfile& profile, KMarker& marker, int global) {
    const bool hit = scope == MarkerScope::All ||
                     (scope == MarkerScope::Selected && list.IsMarkerSelected(global)) ||
                     (scope == MarkerScope::Type && marker.type == type);
    // Markers already in the wanted state are left out, so the edit holds only real changes.
    if (!hit || marker.visible == (visible ? 1 : 0)) return;
    KMarker after = marker;
    after.visible = visible ? 1 : 0;
    edit.markers.push_back(Replacing(PlaceOf(profile, marker, global), after));
  });
  // The rows keep their texts and their selection; their colours follow.
  Apply(edit, ListUpdate::Rows);
}

void CTarvixDoc::SetFirstArrival(int level) {
  const int before = App().settings.ZeroLevel;
  if (level == before) return;
  // The edit changes no marker, only the level from its old value to the new one.
  Apply({"Move First Arrival", {}, LevelChange{before, level}});
}

void CTarvixDoc::SelectMarkersOfType(bool all) {
  auto& list = host_.MarkerList();
  const KMarker* selected = state.selectedMarkerRef;
  // With `all` set every marker is selected; otherwise those of the current marker's type. Rows
  // are only added, never deselected.
  if (!all && !selected) return;
  const int type = selected ? selected->type : 0;
  std::vector<int> rows;
  ForEachMarker(project, [&](KRadarProfile&, KMarker& marker, int global) {
    if (all || marker.type == type) rows.push_back(global);
  });
  for (int row : rows) list.SelectMarker(row, true);
}

}  // namespace tarvix
