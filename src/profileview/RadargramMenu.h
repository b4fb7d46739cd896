#pragma once
#include "platform/Menu.h"
#include "profileview/BandLayout.h"

namespace tarvix {

class CTarvixDoc;
class CTarvixView;

namespace radargrammenu {
inline constexpr int kEditMarker = 2;
inline constexpr int kDeleteMarker = 3;
inline constexpr int kFilters = 4;
inline constexpr int kInsertMarkerFirst = 10;  // then one id for each of the 7 tool types
inline constexpr int kHorizontalProjection = 21;
inline constexpr int kVerticalProjection = 22;
inline constexpr int kAlignLeft = 23;
inline constexpr int kAlignRight = 24;
inline constexpr int kFromBaselineStart = 25;
inline constexpr int kFromBaselineEnd = 26;
inline constexpr int kExportProfile = 27;
}  // namespace radargrammenu

// The radargram's context menu for a click at `place`: insert a marker of a tool type there, edit
// or delete the selection, the filters, and the order (baseline projects) or the direction and
// alignment (GPS projects) of the profiles; with `offerExport`, the export of the profile there.
PopupMenu RadargramMenu(const CTarvixDoc& document, const BandPlace& place, bool offerExport);
void RunRadargramCommand(CTarvixDoc& document, CTarvixView& view, int id, const BandPlace& place);

}  // namespace tarvix
