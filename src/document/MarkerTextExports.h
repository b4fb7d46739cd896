#pragma once
#include <string>

#include "viewstate/MarkerSelection.h"

namespace tarvix {

class KTarvixProject;

// How the table of a GPS project gives marker positions.
enum class GpsTableCoordinates { LatitudeLongitude, Utm };

// The tab-separated table of the selected markers: profile, type, trace, sample, position and
// depth, in the display unit for a baseline project and in metres for a GPS project. False, and
// nothing written, when the file cannot be written.
bool WriteMarkerTable(const std::string& path, const KTarvixProject& project, const MarkerSelection& selected,
                      GpsTableCoordinates gps);

// Whether any marker of the project, selected or not, is of this type (0-based).
bool HasMarkerOfType(const KTarvixProject& project, int type);

// The point list of Trelwin, the GPS mapping program: latitude, longitude and depth of the
// selected markers of one type (0-based), no header. False, and nothing written, when the file
// cannot be written.
bool WriteTrelwinPoints(const std::string& path, const KTarvixProject& project,
                        const MarkerSelection& selected, int type);

}  // namespace tarvix
