/*
 * Places the project's local plan on the UTM grid by one turn and shift. The constructor converts
 * both baseline end points to WGS84 UTM in their regular zones and takes the angle between the
 * grid baseline and the local one. ToGrid turns any local point by that angle about the local
 * start, then adds the start's easting and northing.
 */
#include "document/UtmBaseline.h"

#include <cmath>
#include <cstdlib>

namespace tarvix {

namespace {

// The decimal degrees go in and, converted in place, come back as northing and easting; the zone
// text is the return value.
UtmCoordinate ToGridRegular(const CConvertDlg::Angle& latitude, const CConvertDlg::Angle& longitude) {
  double northing = latitude.Decimal();
  double easting = longitude.Decimal();
  UtmCoordinate grid;
  grid.zone = ToUtmRegularWgs84(northing, easting);
  grid.northing = northing;
  grid.easting = easting;
  return grid;
}

// The zone number and hemisphere a zone string stands for, as the inverse conversion reads it.
struct GridZone {
  long number;
  bool north;
  // strtol reads the leading digits, and the character after them decides the hemisphere. "33T"
  // and "33U" therefore count as one zone, "33M" does not, and a string with no letter counts as
  // south.
  explicit GridZone(const std::string& zone) {
    char* letter = nullptr;
    number = std::strtol(zone.c_str(), &letter, 10);
    north = *letter >= 'N';
  }
  bool operator==(const GridZone&) const = default;
};

double PlanLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

UtmBaseline::UtmBaseline(const CConvertDlg& positions, const point3D& localStart, const point3D& localStop)
    : start(ToGridRegular(positions.startLatitude, positions.startLongitude)),
      end(ToGridRegular(positions.endLatitude, positions.endLongitude)),
      localStart_(localStart),
      localStop_(localStop) {
  // The turn is the grid bearing minus the local bearing. A local baseline along +x and a grid
  // baseline due north give a quarter turn, so local (10, 0) from the start lands 10 m north of
  // it.
  const double turn = std::atan2(end.northing - start.northing, end.easting - start.easting) -
                      std::atan2(localStop.y - localStart.y, localStop.x - localStart.x);
  cosine_ = std::cos(turn);
  sine_ = std::sin(turn);
}

double UtmBaseline::GridLength() const {
  return PlanLength(start.northing - end.northing, start.easting - end.easting);
}

double UtmBaseline::LocalLength() const {
  return PlanLength(localStart_.x - localStop_.x, localStart_.y - localStop_.y);
}

bool UtmBaseline::LengthsDisagree() const {
  const double difference = GridLength() - LocalLength();
  // Squaring avoids a sign test: 0.8 m apart gives 0.64 and passes, while 1.5 m gives 2.25 and
  // disagrees.
  return difference * difference > 1;
}

bool UtmBaseline::ZonesDiffer() const { return !(GridZone(start.zone) == GridZone(end.zone)); }

point3D UtmBaseline::ToGrid(const point3D& local) const {
  const double dx = local.x - localStart_.x;
  const double dy = local.y - localStart_.y;
  return {start.easting + cosine_ * dx - sine_ * dy, start.northing + sine_ * dx + cosine_ * dy, local.z};
}

}  // namespace tarvix
