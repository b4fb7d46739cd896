#pragma once
#include <optional>
#include <string>
#include <vector>

#include "viewstate/MarkerSelection.h"

namespace tarvix {

class KTarvixProject;

// What the GIS layers hold, in the coordinates they are written in.
struct GisContent {
  struct Position {
    double x = 0;
    double y = 0;
  };
  // Where a marker of a GPS project lies, whatever the layers' coordinates.
  struct GpsPlace {
    double longitude = 0, latitude = 0;
    double altitude = 0;  // metres, at the ground below the antenna
    double easting = 0, northing = 0;
    std::string zone;  // the marker's own UTM zone
  };
  struct Marker {
    std::string profile;
    int type = 1;  // 1-based, as the user counts types
    std::string typeName;
    int trace = 0;
    int sample = 0;
    double depth = 0;  // metres
    std::string comment;
    Position at;
    std::optional<GpsPlace> gps;
  };
  struct Profile {
    std::string name;
    int set = 1;  // 1-based
    int traces = 0;
    std::vector<Position> line;
  };

  // The EPSG code of the coordinates: 4326 (longitude, latitude), 326xx or 327xx (WGS 84 / UTM);
  // none for a baseline project's local metres.
  std::optional<int> epsg;
  std::vector<Marker> markers;
  std::vector<Profile> profiles;
};

// The selected markers and every profile with two positions or more: a GPS profile through every
// trace, a baseline profile from its first trace to its last. A GPS project is given in
// longitude and latitude, or with `utm` in the UTM zone and hemisphere of its first fix.
GisContent CollectGisContent(const KTarvixProject& project, const MarkerSelection& selected, bool utm);

}  // namespace tarvix
