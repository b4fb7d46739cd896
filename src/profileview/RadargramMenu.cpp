/*
 * Builds the radargram's context menu for the place that was clicked, and later carries out the
 * chosen item's id. RadargramMenu fills the menu from the document state: a submenu of marker
 * types, enabled only inside a profile; edit and delete, enabled only with a selected marker; the
 * filters; an optional export; then radio groups that depend on the project version.
 * RunRadargramCommand takes the same place back, so the marker lands where the menu opened.
 */
#include "profileview/RadargramMenu.h"

#include "document/CTarvixDoc.h"
#include "profileview/CTarvixView.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

// Ids 10 to 16 stay below kHorizontalProjection (21), so the insert range tested in
// RunRadargramCommand catches no other item; type 6 gets id 16.
constexpr int kMarkerTools = 7;

}  // namespace

PopupMenu RadargramMenu(const CTarvixDoc& document, const BandPlace& place, bool offerExport) {
  using namespace radargrammenu;
  const auto& state = document.state;
  MenuItem insert{"Insert marker", {}, place.insideProfile};
  const auto& names = App().settings.markerTypeNames;
  for (int type = 0; type < kMarkerTools; ++type) {
    // An empty name in the settings falls back to a number counted from 1, so type 6 shows as
    // "Marker 7".
    const auto& name = names[static_cast<std::size_t>(type)];
    insert.submenu.push_back(
        {kInsertMarkerFirst + type, name.empty() ? "Marker " + std::to_string(type + 1) : name});
  }
  // A selectedMarker of -1 means no marker is selected.
  const bool selected = state.selectedMarker != -1;
  PopupMenu menu{insert,
                 {kEditMarker, "Edit marker", selected},
                 {kDeleteMarker, "Delete marker", selected},
                 MenuItem::Separator(),
                 {kFilters, "Filters"}};
  if (offerExport) menu.push_back({kExportProfile, "Export profile as SEG-Y..."});
  // Version 1 projects get the baseline order group; any other version gets both GPS groups. Each
  // radio item is checked from the state flag it sets.
  if (document.project.version == 1) {
    menu.push_back({"Order for baseline profiles",
                    {{kFromBaselineStart, "From baseline start", true, !state.baselineOrderFromEnd},
                     {kFromBaselineEnd, "From baseline end", true, state.baselineOrderFromEnd}}});
  } else {
    menu.push_back({"Direction for GPS profiles",
                    {{kHorizontalProjection, "Horizontal projection", true, !state.gpsVerticalProjection},
                     {kVerticalProjection, "Vertical projection", true, state.gpsVerticalProjection}}});
    menu.push_back({"Horizontal alignment for GPS profiles",
                    {{kAlignLeft, "Left", true, !state.gpsAlignRight},
                     {kAlignRight, "Right", true, state.gpsAlignRight}}});
  }
  return menu;
}

void RunRadargramCommand(CTarvixDoc& document, CTarvixView& view, int id, const BandPlace& place) {
  using namespace radargrammenu;
  auto& state = document.state;
  // An id of 12 inserts type 2. The place is tested again, and an insert outside a profile does
  // nothing.
  if (id >= kInsertMarkerFirst && id < kInsertMarkerFirst + kMarkerTools) {
    if (place.insideProfile)
      document.InsertMarker(id - kInsertMarkerFirst, place.band, {place.g, place.sample});
    return;
  }
  // The order, direction and alignment change how the profiles stand in the view.
  const auto realign = [&](bool alignment) {
    if (alignment) document.ComputeAlignment(0);
    view.ReloadTraceWindow();
    document.UpdateAllViews(ViewHint::Repaint);
  };
  switch (id) {
    case kEditMarker:
      document.EditSelectedMarker();
      break;
    case kDeleteMarker:
      document.DeleteSelectedMarkers();
      break;
    case kFilters:
      document.OnEditFilterList();
      break;
    case kFromBaselineStart:
    case kFromBaselineEnd:
      state.baselineOrderFromEnd = id == kFromBaselineEnd;
      realign(true);
      break;
    case kHorizontalProjection:
    case kVerticalProjection:
      state.gpsVerticalProjection = id == kVerticalProjection;
      // Changing the projection reloads and repaints without recomputing the alignment.
      realign(false);
      break;
    case kAlignLeft:
    case kAlignRight:
      state.gpsAlignRight = id == kAlignRight;
      realign(true);
      break;
    // Ids not listed here, such as kExportProfile, do nothing in this function.
    default:
      break;
  }
}

}  // namespace tarvix
