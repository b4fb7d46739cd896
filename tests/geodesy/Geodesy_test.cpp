/*
 * Checks the UTM conversions on WGS-84 against fixed worked examples. It also compares the forms
 * that return a struct with the in-place forms, which overwrite latitude and longitude with
 * northing and easting and return the zone. Further tests pin the band-letter edges and the Norway
 * and Svalbard zone exceptions that only the exception-aware form applies. Others cover longitude
 * wrapping, how the inverse reads a zone string for its number and hemisphere, a round trip across
 * all 60 zones, and lookup in the ellipsoid table by id.
 */
#include "geodesy/Geodesy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "geodesy/Ellipsoids.h"

namespace tarvix {
namespace {

// Tolerance in metres for worked grid values that are given to three decimals.
constexpr double kMillimetre = 0.001;
constexpr double kPiRadians = 3.14159265358979323846;

// Chooses which forward conversion Convert calls: the one that applies the zone exceptions, or the
// one that uses plain 6-degree zones.
enum class Zones { WithExceptions, Regular };

UtmCoordinate Convert(Zones zones, double latitude, double longitude) {
  return zones == Zones::WithExceptions ? LatLongToUtm(kWgs84EllipsoidId, latitude, longitude)
                                        : LatLongToUtmRegular(kWgs84EllipsoidId, latitude, longitude);
}

// One forward case. An empty northing or easting skips that check, so a case can pin the zone
// alone, as 78 N 10 E does in regular zones, where the tolerance then goes unused.
struct WorkedExample {
  double latitude;
  double longitude;
  Zones zones;
  const char* zone;
  std::optional<double> northing;
  std::optional<double> easting;
  double tolerance;
};

TEST(Geodesy, WorkedExamplesOnWgs84ByCoreAndInPlaceForms) {
  // Where the two zone rules disagree, a point appears under both: 60 N 5 E is 32V with the
  // exceptions and 31V without, with a different easting. At 0 N 3 E both rules agree, and the
  // point lies on zone 31's central meridian, so the easting is exactly the 500000 m false
  // easting.
  const WorkedExample examples[] = {
      {0.0, 3.0, Zones::WithExceptions, "31N", 0.0, 500000.0, kMillimetre},
      {0.0, 3.0, Zones::Regular, "31N", 0.0, 500000.0, kMillimetre},
      {60.0, 5.0, Zones::WithExceptions, "32V", 6658157.195, 276979.926, kMillimetre},
      {60.0, 5.0, Zones::Regular, "31V", 6653097.428, 611544.042, kMillimetre},
      {78.0, 10.0, Zones::WithExceptions, "33X", std::nullopt, 384085.474, kMillimetre},
      {78.0, 10.0, Zones::Regular, "32X", std::nullopt, std::nullopt, 0.0},
      {-33.9, 18.4, Zones::WithExceptions, "34H", 6245888.050, 259583.222, kMillimetre},
      {-33.9, 18.4, Zones::Regular, "34H", 6245888.050, 259583.222, kMillimetre},
      // 55 42' N 13 12' E, a baseline start point in southern Sweden.
      {55.7, 13.2, Zones::Regular, "33U", 6174159.3, 386876.7, 0.1},
      // Just south of the equator the false northing applies: 1e-6 degree is 0.1105 m of arc.
      {-1e-6, 3.0, Zones::WithExceptions, "31M", 10000000.0 - 0.1105, 500000.0, kMillimetre},
  };
  for (const WorkedExample& example : examples) {
    SCOPED_TRACE(testing::Message() << example.latitude << ' ' << example.longitude << ' ' << example.zone);
    const UtmCoordinate utm = Convert(example.zones, example.latitude, example.longitude);
    EXPECT_EQ(utm.zone, example.zone);
    if (example.northing) {
      EXPECT_NEAR(utm.northing, *example.northing, example.tolerance);
    }
    if (example.easting) {
      EXPECT_NEAR(utm.easting, *example.easting, example.tolerance);
    }

    // The in-place form takes latitude and longitude in these variables and must leave them
    // holding northing and easting exactly equal to the core form's, since EXPECT_EQ allows no
    // tolerance.
    double first = example.latitude;
    double second = example.longitude;
    const std::string zone = example.zones == Zones::WithExceptions ? ToUtmWgs84(first, second)
                                                                    : ToUtmRegularWgs84(first, second);
    EXPECT_EQ(zone, utm.zone);
    EXPECT_EQ(first, utm.northing);
    EXPECT_EQ(second, utm.easting);
  }
}

// Inverts the Cape Town example in place. The southern band letter H must bring the point back
// south of the equator to 1e-8 degree.
TEST(Geodesy, CapeTownConvertsBackInPlace) {
  double first = 6245888.050;
  double second = 259583.222;
  FromUtmWgs84(first, second, "34H");
  EXPECT_NEAR(first, -33.9, 1e-8);
  EXPECT_NEAR(second, 18.4, 1e-8);
}

TEST(Geodesy, BandLettersAreClosedBelowAndOpenAbove) {
  // Bands rise in 8-degree steps from C at -80. Each bottom edge belongs to its own band, and the
  // next double below it belongs to the band beneath, or to 'Z' below -80. For band 3, the bottom
  // is -80 + 24 = -56 and the letter is F.
  constexpr const char* kBands = "CDEFGHJKLMNPQRSTUVWX";
  for (int band = 0; band < 20; ++band) {
    const double bottom = -80.0 + 8.0 * band;
    const char below = band == 0 ? 'Z' : kBands[band - 1];
    SCOPED_TRACE(bottom);
    EXPECT_EQ(UtmZoneLetter(bottom), kBands[band]);
    EXPECT_EQ(UtmZoneLetter(bottom + 4.0), kBands[band]);
    EXPECT_EQ(UtmZoneLetter(std::nextafter(bottom, -1000.0)), below);
  }
  const struct {
    double latitude;
    char letter;
  } top[] = {{80.0, 'X'},  {84.0, 'X'},  {std::nextafter(84.0, 1000.0), 'Z'}, {84.0001, 'Z'},
             {90.0, 'Z'},  {-80.0001, 'Z'}, {-90.0, 'Z'}, {std::numeric_limits<double>::quiet_NaN(), 'Z'}};
  for (const auto& [latitude, letter] : top) EXPECT_EQ(UtmZoneLetter(latitude), letter) << latitude;
}

TEST(Geodesy, NorwayAndSvalbardZonesOnlyWithExceptions) {
  const struct {
    double latitude;
    double longitude;
    const char* withExceptions;
    const char* regular;
  } cases[] = {
      // South-western Norway widens 32V over 3..12 E between 56 and 64 N.
      {56.0, 3.0, "32V", "31V"},
      {63.9999, 5.0, "32V", "31V"},
      {55.9999, 5.0, "31U", "31U"},
      {64.0, 5.0, "31W", "31W"},
      {60.0, 2.9999, "31V", "31V"},
      {60.0, 11.9999, "32V", "32V"},
      {60.0, 12.0, "33V", "33V"},
      // Svalbard has four wide zones between 72 and 84 N.
      {72.0, 0.0, "31X", "31X"},
      {72.0, 8.9999, "31X", "32X"},
      {72.0, 9.0, "33X", "32X"},
      {78.0, 20.9999, "33X", "34X"},
      {78.0, 21.0, "35X", "34X"},
      {83.9999, 32.9999, "35X", "36X"},
      {80.0, 33.0, "37X", "36X"},
      {80.0, 41.9999, "37X", "37X"},
      {80.0, 42.0, "38X", "38X"},
      {80.0, -0.0001, "30X", "30X"},
      {84.0, 10.0, "32X", "32X"},
      {71.9999, 10.0, "32W", "32W"},
  };
  // Each edge is tried with both forms. 72 N 9 E moves to 33X only with the exceptions, while 12 E
  // and 42 E agree in both because they are ordinary zone edges.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude << ' ' << c.longitude);
    EXPECT_EQ(LatLongToUtm(kWgs84EllipsoidId, c.latitude, c.longitude).zone, c.withExceptions);
    EXPECT_EQ(LatLongToUtmRegular(kWgs84EllipsoidId, c.latitude, c.longitude).zone, c.regular);
  }
}

TEST(Geodesy, LongitudesWrapOntoMinus180To180) {
  const struct {
    double longitude;
    double same;
    const char* zone;
  } cases[] = {
      {180.0, -180.0, "1P"}, {-180.0, -180.0, "1P"}, {183.0, -177.0, "1P"}, {359.0, -1.0, "30P"},
      {539.0, 179.0, "60P"}, {720.5, 0.5, "31P"},
      // Below -180 too: a zone 0 or below does not exist.
      {-183.0, 177.0, "60P"}, {-540.0, -180.0, "1P"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    // Each longitude is converted both as given and as its equivalent in [-180, 180), and both
    // must give the same zone and grid values to 1e-6 m. So 180 falls in zone 1 as -180, and -183
    // falls in zone 60 as 177.
    const UtmCoordinate wrapped = LatLongToUtmRegular(kWgs84EllipsoidId, 10.0, c.longitude);
    const UtmCoordinate direct = LatLongToUtmRegular(kWgs84EllipsoidId, 10.0, c.same);
    EXPECT_EQ(wrapped.zone, c.zone);
    EXPECT_EQ(direct.zone, c.zone);
    EXPECT_NEAR(wrapped.easting, direct.easting, 1e-6);
    EXPECT_NEAR(wrapped.northing, direct.northing, 1e-6);
  }
}

TEST(Geodesy, InverseReadsZoneNumberAsLeadingDigits) {
  // On the central meridian the longitude is the zone's central meridian, unnormalised.
  const struct {
    const char* zone;
    double longitude;
  } cases[] = {
      {"31N", 3.0}, {"007N", -141.0}, {"60X", 177.0}, {"61N", 183.0},
      {"N", -183.0}, {"", -183.0}, {"-5N", -183.0}, {"99999999999999999999N", -183.0},
  };
  // Easting 500000 puts the point on its zone's central meridian, 6 * zone - 183, so the longitude
  // reveals the zone number that was read. "007N" gives 7 and -141, "61N" gives 183 with no
  // wrapping, and strings with no usable leading number all give -183, the value for zone 0.
  for (const auto& c : cases) {
    const GeoCoordinate geo = UtmToLatLong(kWgs84EllipsoidId, 1000000.0, 500000.0, c.zone);
    EXPECT_NEAR(geo.longitude, c.longitude, 1e-12) << '"' << c.zone << '"';
  }
}

TEST(Geodesy, InverseHemisphereFollowsBandLetter) {
  const struct {
    double latitude;
    double longitude;
    const char* zone;  // given to the inverse
  } cases[] = {
      {-33.9, 18.4, "34H"}, {-33.9, 18.4, "34"},  {-33.9, 18.4, "34C"},
      {-33.9, 18.4, "34M"}, {-33.9, 18.4, "34h"}, {-0.5, 3.0, "31m"},
      {45.0, 18.4, "34T"},  {45.0, 18.4, "34t"},  {0.0, 3.0, "31N"},
      {45.0, 18.4, "34X"},
      // Beyond the bands both poles carry Z; the northing tells them apart.
      {-85.0, 10.0, "32Z"}, {-89.5, -100.0, "14Z"}, {86.0, 10.0, "32Z"}, {89.5, 10.0, "32z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude << ' ' << c.longitude << ' ' << c.zone);
    const UtmCoordinate utm = LatLongToUtmRegular(kWgs84EllipsoidId, c.latitude, c.longitude);
    // Only the zone number of the forward result is compared, because the inverse is given the
    // case's own string. The cases expect C to M, in either letter case, and a missing letter to
    // read as southern, N to X as northern, and Z to be settled by the northing.
    ASSERT_EQ(std::stoi(utm.zone), std::stoi(c.zone));
    const GeoCoordinate geo = UtmToLatLong(kWgs84EllipsoidId, utm.northing, utm.easting, c.zone);
    EXPECT_NEAR(geo.latitude, c.latitude, 1e-8);
    EXPECT_NEAR(geo.longitude, c.longitude, 1e-8);
  }
}

TEST(Geodesy, RoundTripReturnsInputWithinEveryZone) {
  // A degree of longitude shrinks with the latitude, so longitudes are compared as arc.
  for (int zone = 1; zone <= 60; ++zone) {
    for (double latitude = -80.0; latitude <= 84.0; latitude += 1.0) {
      for (double offset = -3.0; offset < 3.0; offset += 0.25) {
        // Offsets from -3 to 2.75 cover each zone from its western edge up to just short of its
        // eastern edge, so zone 1 is tried from -180 to -174.25.
        const double longitude = 6.0 * zone - 183.0 + offset;
        const UtmCoordinate utm = LatLongToUtmRegular(kWgs84EllipsoidId, latitude, longitude);
        const GeoCoordinate geo = UtmToLatLong(kWgs84EllipsoidId, utm.northing, utm.easting, utm.zone);
        EXPECT_NEAR(geo.latitude, latitude, 1e-8) << latitude << ' ' << longitude;
        // Multiplying by cos(latitude) turns the longitude error into something proportional to
        // arc. At 80 degrees the same longitude error counts about a sixth as much as at the
        // equator.
        EXPECT_NEAR((geo.longitude - longitude) * std::cos(latitude * kPiRadians / 180.0), 0.0, 1e-8)
            << latitude << ' ' << longitude;
      }
    }
  }
}

TEST(Geodesy, EllipsoidChoiceChangesTheGrid) {
  // International and WGS-84 differ by about 200 m in northing in central Europe.
  const UtmCoordinate wgs84 = LatLongToUtm(kWgs84EllipsoidId, 50.0, 10.0);
  // Id 14 is the ellipsoid the comment above calls International. The zone stays 32U, the grid
  // values differ from WGS-84 by more than 100 m, and the inverse with the same id recovers the
  // input.
  const UtmCoordinate international = LatLongToUtm(14, 50.0, 10.0);
  EXPECT_EQ(international.zone, "32U");
  EXPECT_GT(std::abs(international.northing - wgs84.northing), 100.0);
  const GeoCoordinate back = UtmToLatLong(14, international.northing, international.easting, "32U");
  EXPECT_NEAR(back.latitude, 50.0, 1e-8);
  EXPECT_NEAR(back.longitude, 10.0, 1e-8);
}

TEST(Ellipsoids, RowsAreIndexedByIdAndUnknownIdsGiveThePlaceholder) {
  const auto& table = EllipsoidTable();
  // From row 1 on, row i must carry id i, so a lookup can index by id; row 0 is not checked.
  for (std::size_t row = 1; row < table.size(); ++row) EXPECT_EQ(table[row].id, static_cast<int>(row));
  const Ellipsoid& wgs84 = EllipsoidById(kWgs84EllipsoidId);
  EXPECT_STREQ(wgs84.name, "WGS-84");
  EXPECT_EQ(wgs84.equatorialRadius, 6378137.0);
  EXPECT_EQ(wgs84.eccentricitySquared, 0.00669438);
  // Negative ids, 0, 24 and 1000 all give the placeholder row, whose id is -1.
  for (int id : {-1, 0, 24, 1000}) EXPECT_EQ(EllipsoidById(id).id, -1) << id;
}

}  // namespace
}  // namespace tarvix
