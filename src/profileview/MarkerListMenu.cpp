#include "profileview/MarkerListMenu.h"

#include "document/CTarvixDoc.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

enum MenuId {
  kEdit = 1,
  kDelete,
  kHide,
  kHideType,
  kHideAll,
  kShow,
  kShowType,
  kShowAll,
  kSelectType,
  kSelectAll
};

}  // namespace

PopupMenu MarkerListMenu(CTarvixDoc& document) {
  auto& state = document.state;
  if (state.selectedMarker < 0) return {};
  state.selectedMarkerRef = FindMarker(document.project, state.selectedMarker).marker;
  return {{kEdit, "Edit marker"},
          {kDelete, "Delete marker"},
          MenuItem::Separator(),
          {kHide, "Hide marker"},
          {kHideType, "Hide marker by type"},
          {kHideAll, "Hide all markers"},
          MenuItem::Separator(),
          {kShow, "Show marker"},
          {kShowType, "Show marker by type"},
          {kShowAll, "Show all markers"},
          MenuItem::Separator(),
          {kSelectType, "Select marker by type"},
          {kSelectAll, "Select all markers"}};
}

void RunMarkerListCommand(CTarvixDoc& document, int id) {
  using Scope = CTarvixDoc::MarkerScope;
  switch (id) {
    case kEdit:
      document.EditSelectedMarker();
      break;
    case kDelete:
      document.DeleteSelectedMarkers();
      break;
    case kHide:
    case kShow:
      document.SetMarkersVisible(Scope::Selected, id == kShow);
      break;
    case kHideType:
    case kShowType:
      document.SetMarkersVisible(Scope::Type, id == kShowType);
      break;
    case kHideAll:
    case kShowAll:
      document.SetMarkersVisible(Scope::All, id == kShowAll);
      break;
    case kSelectType:
    case kSelectAll:
      document.SelectMarkersOfType(id == kSelectAll);
      break;
    default:
      break;
  }
}

bool OnMarkerListKey(CTarvixDoc& document, const MarkerListModel& list, Key key) {
  if (key != Key::Delete) return false;
  auto& state = document.state;
  // A row unselected last leaves no selected marker behind while other rows stay selected; the
  // deletion goes by the rows.
  if (state.selectedMarker < 0 || !list.IsMarkerSelected(state.selectedMarker))
    for (int row = 0; row < list.RowCount(); ++row)
      if (list.IsMarkerSelected(row)) {
        state.selectedMarker = row;
        break;
      }
  document.DeleteSelectedMarkers();
  return true;
}

}  // namespace tarvix
