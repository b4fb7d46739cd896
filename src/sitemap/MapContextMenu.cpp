/*
 * Builds the map's pop-up menu from the project and the display state; the enabled flag of each
 * entry is decided here, and the window opens the menu at the given point.
 */
#include "sitemap/MapContextMenu.h"

#include "model/KTarvixProject.h"
#include "viewstate/DisplayState.h"

namespace tarvix {

MapContextMenu BuildMapContextMenu(const KTarvixProject& project, const DisplayState& state, Point at) {
  const auto* set = state.CurrentSet(project);
  const bool hasProfiles = set && !set->profiles.empty();
  const bool gps = project.IsGPSProject();
  // Export is enabled only when the current set has profiles; Trelwin joins its submenu in GPS
  // projects alone.
  MenuItem exports{"Export", {{mapmenu::kExportDxf, "DXF"}, {mapmenu::kExportAscii, "ASCII"}}, hasProfiles};
  if (gps) exports.submenu.push_back({mapmenu::kExportTrelwin, "Trelwin"});
  exports.submenu.push_back({mapmenu::kExportGis, "GIS layers..."});
  MapContextMenu menu;
  menu.at = at;
  menu.items = {{mapmenu::kEditMarker, "Edit marker", state.selectedMarker != -1},
                {mapmenu::kProperties, "Properties", hasProfiles && !gps},
                MenuItem::Separator(),
                exports};
  return menu;
}

}  // namespace tarvix
