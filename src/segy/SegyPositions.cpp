/*
 * Collects where the traces were recorded. Add is called once per trace, in trace order; it picks
 * the source or group coordinates, applies the scalar and the units, and keeps a Place only when
 * the position changes, while last_ follows every trace with coordinates. The first trace with
 * coordinates fixes whether they are geographic. Kept joins both, TraceInterval divides the path
 * length by the span of traces, and Fixes turns geographic places into CCoords.
 */
#include "segy/SegyPositions.h"

#include <cmath>

#include "geodesy/Ellipsoids.h"
#include "geodesy/Geodesy.h"

namespace tarvix {

namespace {

constexpr double kFoot = 0.3048;

// The SEG-Y scalar rule: a positive scalar multiplies, a negative one divides, 0 means 1.
double Scaled(std::int32_t value, int scalar) {
  // For example, 123456 with scalar -100 gives 1234.56, and with scalar 10 gives 1234560.
  if (scalar > 0) return double(value) * scalar;
  if (scalar < 0) return double(value) / -scalar;
  return value;
}

}  // namespace

void SegyPositions::Add(int trace, const SegyTraceHeader& header) {
  // The source position, or the receiver's when the source has none.
  const bool source = header.sourceX != 0 || header.sourceY != 0;
  const std::int32_t rawX = source ? header.sourceX : header.groupX;
  const std::int32_t rawY = source ? header.sourceY : header.groupY;
  // A trace with neither position is skipped entirely and does not even become last_.
  if (rawX == 0 && rawY == 0) return;
  double x = Scaled(rawX, header.coordinateScalar);
  double y = Scaled(rawY, header.coordinateScalar);
  bool geographic = false;
  switch (header.coordinateUnits) {
    case 0:
    case 1:
      if (feet_) {
        x *= kFoot;
        y *= kFoot;
      }
      break;
    case 2:
      // Seconds of arc become degrees, then fall through to the range check of case 3.
      x /= 3600.0;
      y /= 3600.0;
      [[fallthrough]];
    case 3:
      // Out-of-range longitude or latitude is dropped rather than clamped.
      if (std::fabs(x) > 180.0 || std::fabs(y) > 90.0) return;
      geographic = true;
      break;
    // Unit codes other than 0 to 3 give no position.
    default:
      return;
  }
  // Set only once, by the first trace accepted, so a later trace of the other kind is dropped.
  if (!geographic_) geographic_ = geographic;
  if (*geographic_ != geographic) return;

  const Place place{trace, x, y, Scaled(header.groupElevation, header.elevationScalar)};
  // Only the first trace of a run at one point is kept: traces 0–4 at one point and trace 5
  // elsewhere keep 0 and 5.
  if (places_.empty() || places_.back().x != x || places_.back().y != y) places_.push_back(place);
  last_ = place;
}

std::vector<SegyPositions::Place> SegyPositions::Kept() const {
  std::vector<Place> kept = places_;
  // The last trace with coordinates is added when it is not already the last place, so a run
  // standing still at the end still counts in the span.
  if (last_ && last_->trace != kept.back().trace) kept.push_back(*last_);
  return kept;
}

double SegyPositions::TraceInterval() const {
  if (places_.empty()) return 0.0;
  std::vector<Place> kept = Kept();
  // Kept traces 0 and 100 along a 50 m path give 0.5 m between traces.
  const int span = kept.back().trace - kept.front().trace;
  if (span <= 0) return 0.0;
  if (Geographic()) {
    // Distances on the UTM grid of the first place: the line is short beside a zone.
    const Place& first = kept.front();
    // Zone from the first longitude: 10.5° gives floor(190.5 / 6) = 31, so zone 32. The first
    // latitude below 0 chooses the southern grid.
    const int zone = static_cast<int>(std::floor((first.x + 180.0) / 6.0)) % 60 + 1;
    for (Place& place : kept) {
      const UtmCoordinate grid = LatLongToUtmInZone(kWgs84EllipsoidId, place.y, place.x, zone, first.y < 0);
      place.x = grid.easting;
      place.y = grid.northing;
    }
  }
  double length = 0.0;
  // The path is the sum of the straight segments between successive places.
  for (std::size_t i = 1; i < kept.size(); ++i)
    length += std::hypot(kept[i].x - kept[i - 1].x, kept[i].y - kept[i - 1].y);
  return length / span;
}

std::vector<CCoord> SegyPositions::Fixes() const {
  std::vector<CCoord> fixes;
  if (!Geographic()) return fixes;
  // Latitude (y) is passed before longitude (x), with the trace number and the scaled elevation.
  for (const Place& place : Kept()) fixes.push_back({place.trace, place.y, place.x, place.altitude});
  return fixes;
}

}  // namespace tarvix
