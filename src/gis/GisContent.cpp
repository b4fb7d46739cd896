/*
 * Turns a project into the points and lines of the GIS layers. CollectGisContent builds one
 * Placer, which fixes the coordinate system once (the EPSG code and, for UTM, the grid of the
 * first GPS fix) and then maps every position into it. TracePositions chooses the positions that
 * make a profile's line. Markers are counted over all sets and profiles in order, so the selection
 * index is global, and a GPS project's markers also carry their own degrees, altitude and UTM
 * zone.
 */
#include "gis/GisContent.h"

#include "geodesy/Ellipsoids.h"
#include "model/GpsPosition.h"
#include "model/KGPSProfile.h"
#include "model/KTarvixProject.h"
#include "model/MarkerDepth.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

constexpr int kWgs84 = 4326;
constexpr int kUtmNorth = 32600;
constexpr int kUtmSouth = 32700;

// The grid a GPS project is written on: the UTM zone and hemisphere of its first fix.
struct UtmGrid {
  // Zone 31 north is kept when no GPS profile has a fix.
  int zone = 31;
  bool south = false;
};

UtmGrid GridOfFirstFix(const KTarvixProject& project) {
  for (const auto& set : project.sets)
    for (const auto& profile : set->profiles)
      if (const auto* gps = dynamic_cast<const KGPSProfile*>(profile.get()); gps && !gps->coords.empty()) {
        const CCoord& fix = *gps->coords.front();
        double northing = fix.latitude;
        double easting = fix.longitude;
        // ToUtmWgs84 returns the zone text, e.g. "33U", and stoi reads the number 33, stopping at
        // the letter; the hemisphere is south when the fix's latitude is negative.
        return {std::stoi(ToUtmWgs84(northing, easting)), fix.latitude < 0};
      }
  return {};
}

class Placer {
 public:
  Placer(const KTarvixProject& project, bool utm)
      : gps_(project.IsGPSProject()), utm_(utm), grid_(utm ? GridOfFirstFix(project) : UtmGrid{}) {}

  std::optional<int> Epsg() const {
    if (!gps_) return std::nullopt;
    if (!utm_) return kWgs84;
    // E.g. zone 33 north gives 32600 + 33 = 32633, and zone 33 south gives 32733.
    return (grid_.south ? kUtmSouth : kUtmNorth) + grid_.zone;
  }

  GisContent::Position operator()(const point3D& position) const {
    if (!gps_) return {position.x, position.y};
    if (!utm_) return {LongitudeOf(position), LatitudeOf(position)};
    // Every point goes into the one grid of the first fix, even when it lies in another zone, so
    // that all lines share one coordinate system.
    const UtmCoordinate utm = LatLongToUtmInZone(kWgs84EllipsoidId, LatitudeOf(position),
                                                 LongitudeOf(position), grid_.zone, grid_.south);
    return {utm.easting, utm.northing};
  }

 private:
  bool gps_;
  bool utm_;
  UtmGrid grid_;
};

std::vector<point3D> TracePositions(const KRadarProfile& profile) {
  const int traces = profile.header.lastTrace;
  if (traces < 1) return {};
  // A baseline profile is drawn straight, from its first trace to trace lastTrace - 1.
  if (!profile.IsGPSProfile()) return {profile.GetTracePosition(0), profile.GetTracePosition(traces - 1)};
  // Every trace, interpolated between the fixes (asked from trace 1: from trace 0 the profile
  // would hand out its fixes instead).
  std::vector<point3D> rest;
  if (traces > 1) profile.GetTracePositions(rest, 1, traces - 1);
  std::vector<point3D> all = {profile.GetTracePosition(0)};
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

}  // namespace

GisContent CollectGisContent(const KTarvixProject& project, const MarkerSelection& selected, bool utm) {
  const Placer place(project, utm);
  const auto& settings = App().settings;
  GisContent content;
  content.epsg = place.Epsg();
  // Running index over every marker of every profile; it advances before the selection test, so
  // unselected markers still count.
  int global = 0;
  for (std::size_t set = 0; set < project.sets.size(); ++set)
    for (const auto& profile : project.sets[set]->profiles) {
      const std::string name = FileNameOfPath(profile->GetDataPath());
      GisContent::Profile line{name, static_cast<int>(set) + 1, profile->header.lastTrace, {}};
      for (const point3D& position : TracePositions(*profile)) line.line.push_back(place(position));
      // A profile with fewer than two positions makes no line, but its markers are still collected
      // below.
      if (line.line.size() >= 2) content.profiles.push_back(std::move(line));

      for (const auto& marker : profile->markers.items) {
        if (!selected(global++)) continue;
        const point3D at = profile->GetTracePosition(marker.trace);
        GisContent::Marker item{name,           marker.type + 1, settings.MarkerTypeName(marker.type),
                                marker.trace,   marker.sample,   MarkerDepth(*profile, marker),
                                marker.comment, place(at),       std::nullopt};
        if (project.IsGPSProject()) {
          // UtmOf is asked for each marker, so its easting, northing and zone can differ from the
          // layer position in the first fix's grid; the altitude subtracts the header's antenna
          // height.
          const UtmCoordinate utmHere = UtmOf(at);
          item.gps = GisContent::GpsPlace{LongitudeOf(at), LatitudeOf(at),   at.z - profile->header.gpsHeight,
                                          utmHere.easting, utmHere.northing, utmHere.zone};
        }
        content.markers.push_back(std::move(item));
      }
    }
  return content;
}

}  // namespace tarvix
