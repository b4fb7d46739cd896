/*
 * Puts latitude and longitude in degrees into the northing and easting fields before calling
 * ToUtmWgs84, whose result becomes the zone.
 */
#include "model/GpsPosition.h"

namespace tarvix {

UtmCoordinate UtmOf(const point3D& gpsPosition) {
  UtmCoordinate utm;
  utm.northing = LatitudeOf(gpsPosition);
  utm.easting = LongitudeOf(gpsPosition);
  utm.zone = ToUtmWgs84(utm.northing, utm.easting);
  return utm;
}

}  // namespace tarvix
