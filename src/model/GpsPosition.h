#pragma once
#include "geodesy/Geodesy.h"
#include "model/Point3D.h"

namespace tarvix {

// GPS profiles hand out plan positions in 1/100000 degree.
constexpr double kDegreeScale = 100000.0;

inline double LongitudeOf(const point3D& gpsPosition) { return gpsPosition.x / kDegreeScale; }
inline double LatitudeOf(const point3D& gpsPosition) { return gpsPosition.y / kDegreeScale; }

// The WGS-84 UTM position of a GPS plan position, in its own zone (Norway and Svalbard included).
UtmCoordinate UtmOf(const point3D& gpsPosition);

}  // namespace tarvix
