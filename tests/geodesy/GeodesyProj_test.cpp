// The conversions checked against PROJ's UTM, an independent implementation.
#include <proj.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "geodesy/Ellipsoids.h"
#include "geodesy/Geodesy.h"

namespace tarvix {
namespace {

// One PROJ pipeline per zone and hemisphere, taking degrees (longitude first).
class ProjUtmZones {
 public:
  // Defaults to WGS84; another ellipsoid passes its own PROJ parameters, such as "+a=... +es=...".
  explicit ProjUtmZones(std::string ellipsoid = "+datum=WGS84")
      : context_(proj_context_create()), ellipsoid_(std::move(ellipsoid)) {}
  ~ProjUtmZones() {
    for (PJ* projection : projections_) proj_destroy(projection);
    proj_context_destroy(context_);
  }
  // Copying is deleted because the destructor frees the context and projections, which a copy
  // would free a second time.
  ProjUtmZones(const ProjUtmZones&) = delete;
  ProjUtmZones& operator=(const ProjUtmZones&) = delete;

  // PROJ takes longitude as x and returns easting as x and northing as y; the zone is left empty.
  UtmCoordinate Forward(int zone, bool south, double latitude, double longitude) {
    const PJ_COORD out = proj_trans(Get(zone, south), PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    return {out.xy.y, out.xy.x, {}};
  }

 private:
  PJ* Get(int zone, bool south) {
    // The slot is (zone - 1) * 2, plus 1 for south, so zone 33 south is slot 65. Sixty zones in
    // two hemispheres fill the 120 slots, and each pipeline is created on first use and kept.
    PJ*& projection = projections_[static_cast<std::size_t>((zone - 1) * 2 + (south ? 1 : 0))];
    if (projection == nullptr) {
      const std::string definition =
          "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=utm +zone=" +
          std::to_string(zone) + (south ? " +south " : " ") + ellipsoid_;
      projection = proj_create(context_, definition.c_str());
    }
    return projection;
  }

  PJ_CONTEXT* context_;
  std::string ellipsoid_;
  std::array<PJ*, 120> projections_{};
};

// Within a zone's regular half-width of 3 degrees the series stay within 2 cm of PROJ. The
// Norway and Svalbard zones reach 6 degrees from their central meridians, where the inverse
// series drifts further (measured: under 5 cm); the forward series still holds 2 cm there.
constexpr double kTolerance = 0.02;
// Applies only when the zone LatLongToUtm chose differs from the grid zone being walked.
constexpr double kWidenedInverseTolerance = 0.05;

TEST(GeodesyProj, ForwardAndInverseAgreeWithProjInEveryZoneAndBothHemispheres) {
  ProjUtmZones proj;
  for (int gridZone = 1; gridZone <= 60; ++gridZone) {
    // Grid zone n is centred at 6n - 183 degrees, so zone 1 is at -177 and zone 33 at 15.
    const double centralMeridian = 6.0 * gridZone - 183.0;
    for (double latitude = -80.0; latitude <= 84.0; latitude += 2.0) {
      for (double offset : {-3.0, -2.25, -1.5, -0.5, 0.0, 0.75, 1.5, 2.5, 2.999999}) {
        const double longitude = centralMeridian + offset;
        const UtmCoordinate ours = LatLongToUtm(kWgs84EllipsoidId, latitude, longitude);
        // PROJ is asked for the zone our conversion chose, so the two grids agree even where that
        // zone is not gridZone.
        const int zone = std::stoi(ours.zone);
        const bool south = latitude < 0.0;
        const UtmCoordinate expected = proj.Forward(zone, south, latitude, longitude);
        EXPECT_NEAR(ours.easting, expected.easting, kTolerance) << latitude << ' ' << longitude;
        EXPECT_NEAR(ours.northing, expected.northing, kTolerance) << latitude << ' ' << longitude;

        // PROJ's grid position through our inverse must name the same ground point.
        const GeoCoordinate back =
            UtmToLatLong(kWgs84EllipsoidId, expected.northing, expected.easting, ours.zone);
        const UtmCoordinate again = proj.Forward(zone, south, back.latitude, back.longitude);
        const double inverseTolerance = zone == gridZone ? kTolerance : kWidenedInverseTolerance;
        EXPECT_NEAR(again.easting, expected.easting, inverseTolerance) << latitude << ' ' << longitude;
        EXPECT_NEAR(again.northing, expected.northing, inverseTolerance) << latitude << ' ' << longitude;
      }
    }
  }
}

TEST(GeodesyProj, AChosenZoneAndHemisphereHoldBeyondThePointsOwn) {
  ProjUtmZones proj;
  struct Case {
    double latitude, longitude;
    int zone;
    bool south;
  };
  // A survey crossing a zone border or the equator stays on the grid of its first fix.
  const Case cases[] = {{55.7, 13.2, 33, false}, {55.7, 18.4, 33, false},  {55.7, 11.6, 33, false},
                        {60.5, 5.2, 32, false},  {-0.01, 15.0, 33, false}, {0.01, 15.0, 33, true},
                        {-33.9, 18.5, 34, true}};
  for (const auto& c : cases) {
    // Each point is forced onto the case's zone and hemisphere. For example, 18.4 east would fall
    // in zone 34 but is projected in 33, and latitude -0.01 stays on the northern grid.
    const UtmCoordinate ours =
        LatLongToUtmInZone(kWgs84EllipsoidId, c.latitude, c.longitude, c.zone, c.south);
    const UtmCoordinate expected = proj.Forward(c.zone, c.south, c.latitude, c.longitude);
    // The zone text must name the chosen zone, not the one the point lies in.
    EXPECT_EQ(ours.zone, std::to_string(c.zone));
    EXPECT_NEAR(ours.easting, expected.easting, kTolerance) << c.latitude << ' ' << c.longitude;
    EXPECT_NEAR(ours.northing, expected.northing, kTolerance) << c.latitude << ' ' << c.longitude;
  }
}

TEST(GeodesyProj, EveryEllipsoidRowAgreesWithProjOnTheSameAxisAndEccentricity) {
  for (const Ellipsoid& ellipsoid : EllipsoidTable()) {
    // Rows with an id below 1 are skipped.
    if (ellipsoid.id < 1) continue;
    char definition[96];
    // %.17g keeps every digit of the doubles, so PROJ gets exactly the table's axis and squared
    // eccentricity.
    std::snprintf(definition, sizeof definition, "+a=%.17g +es=%.17g", ellipsoid.equatorialRadius,
                  ellipsoid.eccentricitySquared);
    ProjUtmZones proj(definition);
    for (double latitude : {-75.0, -41.5, -8.0, 0.0, 23.0, 51.0, 66.6, 83.0}) {
      for (double longitude : {-177.5, -60.25, 0.5, 13.2, 101.0, 179.9}) {
        SCOPED_TRACE(testing::Message() << ellipsoid.name << ' ' << latitude << ' ' << longitude);
        const UtmCoordinate ours = LatLongToUtmRegular(ellipsoid.id, latitude, longitude);
        const int zone = std::stoi(ours.zone);
        // Latitude 0 counts as north; only negative latitudes use the southern grid.
        const UtmCoordinate expected = proj.Forward(zone, latitude < 0.0, latitude, longitude);
        EXPECT_NEAR(ours.easting, expected.easting, kTolerance);
        EXPECT_NEAR(ours.northing, expected.northing, kTolerance);
        const GeoCoordinate back = UtmToLatLong(ellipsoid.id, ours.northing, ours.easting, ours.zone);
        // The round trip through our own forward and inverse must come back within 1e-8 degrees.
        EXPECT_NEAR(back.latitude, latitude, 1e-8);
        EXPECT_NEAR(back.longitude, longitude, 1e-8);
      }
    }
  }
}

}  // namespace
}  // namespace tarvix
