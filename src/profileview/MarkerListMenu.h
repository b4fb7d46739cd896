#pragma once
#include "platform/Input.h"
#include "platform/Menu.h"

namespace tarvix {

class CTarvixDoc;
class MarkerListModel;

// The marker list's context menu: empty while no marker is selected, else the edit, delete,
// hide, show and select items. Opening it points the selected reference at the selected row.
PopupMenu MarkerListMenu(CTarvixDoc& document);
void RunMarkerListCommand(CTarvixDoc& document, int id);

// A key pressed in the list: Delete asks, then removes the selected rows' markers, as in the
// profile view. False for the keys the list leaves to its own handling.
bool OnMarkerListKey(CTarvixDoc& document, const MarkerListModel& list, Key key);

}  // namespace tarvix
