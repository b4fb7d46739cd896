/*
 * Converts single coordinates between WGS84 latitude/longitude and UTM and prints the result as
 * JSON. utm takes LAT LON, where --regular picks the other zone function; latlon takes ZONE
 * NORTHING EASTING.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "ModelJson.h"
#include "geodesy/Geodesy.h"

namespace tarvix::cli {

int RunUtm(const std::vector<std::string>& words) {
  std::string error;
  // Positionals::Values keeps the numbers from being made into absolute file paths.
  auto line = CommandLine::Parse(words, {}, {"regular"}, error, CommandLine::Positionals::Values);
  if (!line) return UsageError(error);
  double latitude = 0;
  double longitude = 0;
  if (line->positional.size() != 2 || !ParseDouble(line->positional[0], latitude) ||
      !ParseDouble(line->positional[1], longitude))
    return UsageError("utm takes LAT LON in decimal degrees");
  if (latitude < -90 || latitude > 90 || longitude < -180 || longitude > 180)
    return UsageError("LAT must lie in -90..90 and LON in -180..180");
  // The printed northing and easting are read from the latitude and longitude variables after this
  // call.
  const std::string zone = line->flags.count("regular") ? ToUtmRegularWgs84(latitude, longitude)
                                                        : ToUtmWgs84(latitude, longitude);
  PrintJson({{"zone", zone}, {"northing", latitude}, {"easting", longitude}});
  return kOk;
}

int RunLatLon(const std::vector<std::string>& words) {
  std::string error;
  auto line = CommandLine::Parse(words, {}, {}, error, CommandLine::Positionals::Values);
  if (!line) return UsageError(error);
  double northing = 0;
  double easting = 0;
  if (line->positional.size() != 3 || !ParseDouble(line->positional[1], northing) ||
      !ParseDouble(line->positional[2], easting))
    return UsageError("latlon takes ZONE NORTHING EASTING");
  // The zone text is passed on unchecked. Latitude and longitude are printed from the northing and
  // easting variables after the call.
  FromUtmWgs84(northing, easting, line->positional[0]);
  PrintJson({{"latitude", northing}, {"longitude", easting}});
  return kOk;
}

}  // namespace tarvix::cli
