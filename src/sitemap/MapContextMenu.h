#pragma once
#include "platform/Geometry.h"
#include "platform/Menu.h"

namespace tarvix {

class KTarvixProject;
struct DisplayState;

// The pop-up menu to open at a client point; the window hands the chosen id back to the view.
struct MapContextMenu {
  Point at;
  PopupMenu items;
};

namespace mapmenu {
inline constexpr int kEditMarker = 1;
inline constexpr int kProperties = 2;
inline constexpr int kExportDxf = 3;
inline constexpr int kExportAscii = 4;
inline constexpr int kExportTrelwin = 5;
inline constexpr int kExportGis = 6;
}  // namespace mapmenu

// "Edit marker", "Properties", a separator and "Export" with "DXF", "ASCII", in GPS projects
// "Trelwin", and "GIS layers...". Marker editing needs a selected marker, the rest profiles in the current
// set; GPS profiles have no properties to edit here.
MapContextMenu BuildMapContextMenu(const KTarvixProject& project, const DisplayState& state, Point at);

}  // namespace tarvix
