/*
 * Builds the site map's status texts: a world position as local units, as UTM or as degrees, plus
 * a profile's file name and size. Geographic world coordinates hold degrees times 100000, so the
 * UTM and degree texts divide by kDegreeScale first.
 */
#include "sitemap/MapStatusText.h"

#include <cmath>
#include <cstdlib>

#include "geodesy/Geodesy.h"
#include "model/KRadarProfile.h"
#include "model/TextLines.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "sitemap/MapTransform.h"

namespace tarvix {

namespace {

constexpr double kDegreeScale = 100000.0;

}  // namespace

// The sign is taken from degrees, not from whole, because whole is 0 below one degree. For
// example, -0.5 degrees gives whole 0, seconds -1800, minutes -30 and rest 0, which reads
// "-0°30'00''".
std::string DegreeText(double value) {
  const double degrees = value / kDegreeScale;
  const int whole = TruncToInt(degrees);
  // The seconds are truncated after the subtraction, so 13.2 degrees reads 13°11'59''.
  const int seconds = TruncToInt((degrees - whole) * 3600);
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  const std::string text = Format("%d\u00B0%02d'%02d''", std::abs(whole), std::abs(minutes), std::abs(rest));
  return degrees < 0 ? "-" + text : text;
}

std::string LocalPositionText(const point3D& world) {
  const std::string unit = UnitLabel();
  return Format("x = %4.1f %s : y = %4.1f %s", MetresToDisplay(world.x), unit.c_str(), MetresToDisplay(world.y),
                unit.c_str());
}

std::string UtmPositionText(const point3D& world) {
  double northing = world.y / kDegreeScale;
  double easting = world.x / kDegreeScale;
  const std::string zone = ToUtmWgs84(northing, easting);
  // The printed northing and easting are whatever the variables hold after ToUtmWgs84, truncated
  // toward zero.
  return Format("Zone: %s | Northing: %d | Easting: %d", zone.c_str(), TruncToInt(northing), TruncToInt(easting));
}

std::string GeographicPositionText(const point3D& world) {
  return "Longitude = " + DegreeText(world.x) + " : Latitude = " + DegreeText(world.y);
}

std::string ProfileFileText(const KRadarProfile& profile) {
  // The bit width comes from the application-wide setting, not from the profile.
  return "Profile: " + FileNameOfPath(profile.GetDataPath()) + (App().is32BitData ? " (32 bits)" : " (16 bits)");
}

std::string ProfileSizeText(const KRadarProfile& profile) {
  // The trace count shown is header.lastTrace.
  return Format("Samples [%d] : Traces [%d]", profile.header.samples, profile.header.lastTrace);
}

}  // namespace tarvix
