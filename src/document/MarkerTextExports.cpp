/*
 * Writes a project's selected markers to text files, either as a tab-separated table or as a
 * Trelwin point list, through a SafeFileWriter that is committed only after the last line.
 * ForEachMarker walks every marker with its global index, and the selection is asked about that
 * index. The project's GPS flag decides the units and columns; for a GPS table the caller picks
 * UTM or latitude and longitude.
 */
#include "document/MarkerTextExports.h"

#include "model/GpsPosition.h"
#include "model/KTarvixProject.h"
#include "model/MarkerDepth.h"
#include "model/SafeFileWriter.h"
#include "model/TextLines.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix {

namespace {

// The column titles; each %s is a unit. The spaces line the titles up over the numbers.
constexpr const char* kBaselineHeader =
    "Profile\t\t                      Type\t\tTrace\t\tSample\t\t    X [%s]\t\t     Y [%s]\t\t     Z [%s]";
constexpr const char* kUtmHeader =
    "Profile\t\t              Type\t\tTrace\t\tSample\t\t  Easting\t   Northing\t     Depth [%s]\t GPS "
    "altitude [%s]";
constexpr const char* kLatLongHeader =
    "Profile\t\t              Type\t\tTrace\t\tSample\t\t Longitude\t  Latitude\t   Depth [%s]\t GPS "
    "altitude [%s]";

// The type column: the type's name, or its number (1-based) when it has none.
std::string TypeText(int type) {
  // Both forms begin with a space; type 0 without a stored name shows as " 1".
  const std::string& name = App().settings.StoredTypeName(type);
  return name.empty() ? Format(" %d", type + 1) : " " + name;
}

std::string TableHeader(const KTarvixProject& project, GpsTableCoordinates gps) {
  if (!project.IsGPSProject()) {
    const std::string unit = UnitLabel();
    // The same display unit fills all three %s.
    return Format(kBaselineHeader, unit.c_str(), unit.c_str(), unit.c_str());
  }
  // Depth and altitude of GPS projects are metres whatever the display unit.
  return Format(gps == GpsTableCoordinates::Utm ? kUtmHeader : kLatLongHeader, "m", "m");
}

std::string TableLine(const KTarvixProject& project, GpsTableCoordinates gps, const KRadarProfile& profile,
                      const KMarker& marker) {
  const std::string name = FileNameOfPath(profile.GetDataPath());
  const std::string type = TypeText(marker.type);
  const point3D at = profile.GetTracePosition(marker.trace);
  const double depth = MarkerDepth(profile, marker);
  // Baseline rows convert position and depth to the display unit; the GPS rows below keep depth in
  // metres, as their header says.
  if (!project.IsGPSProject())
    return Format("%12s\t\t%11s\t\t%5d\t\t%5d\t\t%10.3f\t\t%10.3f\t\t%10.3f", name.c_str(), type.c_str(),
                  marker.trace, marker.sample, MetresToDisplay(at.x), MetresToDisplay(at.y),
                  MetresToDisplay(depth));
  // The altitude is the trace's z less the header's gpsHeight.
  const double altitude = at.z - profile.header.gpsHeight;
  if (gps == GpsTableCoordinates::Utm) {
    const UtmCoordinate utm = UtmOf(at);
    return Format("%12s\t\t%11s\t\t%5d\t\t%5d\t\t%12.3f\t%12.3f\t%10.3f\t%10.3f", name.c_str(), type.c_str(),
                  marker.trace, marker.sample, utm.easting, utm.northing, depth, altitude);
  }
  // Latitude and longitude get six decimals, against three for UTM.
  return Format("%12s\t\t%11s\t\t%5d\t\t%5d\t\t%10.6f\t%10.6f\t%10.3f\t%10.3f", name.c_str(), type.c_str(),
                marker.trace, marker.sample, LongitudeOf(at), LatitudeOf(at), depth, altitude);
}

}  // namespace

bool WriteMarkerTable(const std::string& path, const KTarvixProject& project, const MarkerSelection& selected,
                      GpsTableCoordinates gps) {
  SafeFileWriter file(path);
  if (!file.IsOpen()) return false;
  file.WriteLine(TableHeader(project, gps));
  // An empty line separates the header from the rows.
  file.WriteLine("");
  ForEachMarker(project, [&](const KRadarProfile& profile, const KMarker& marker, int global) {
    if (selected(global)) file.WriteLine(TableLine(project, gps, profile, marker));
  });
  // Commit's result is returned, so a failure at the very end also gives false.
  return file.Commit();
}

bool HasMarkerOfType(const KTarvixProject& project, int type) {
  bool found = false;
  ForEachMarker(project, [&](const KRadarProfile&, const KMarker& marker, int) {
    // The walk does not stop at the first match; found stays true once set.
    found = found || marker.type == type;
  });
  return found;
}

bool WriteTrelwinPoints(const std::string& path, const KTarvixProject& project,
                        const MarkerSelection& selected, int type) {
  SafeFileWriter file(path);
  if (!file.IsOpen()) return false;
  ForEachMarker(project, [&](const KRadarProfile& profile, const KMarker& marker, int global) {
    // Markers of other types are skipped before the selection is asked.
    if (marker.type != type || !selected(global)) return;
    const point3D at = profile.GetTracePosition(marker.trace);
    // Latitude comes before longitude here, the reverse of the table, and depth is in the display
    // unit, unlike the GPS table's metres.
    file.WriteLine(Format("%12.6f\t%12.6f\t%9.2f", LatitudeOf(at), LongitudeOf(at),
                          MetresToDisplay(MarkerDepth(profile, marker))));
  });
  return file.Commit();
}

}  // namespace tarvix
