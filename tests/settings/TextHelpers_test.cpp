/*
 * Checks the text and unit helpers: rounding to a fraction, short number text, a path's last
 * component, and metre/foot conversion that follows the Units setting.
 */
#include "settings/TextHelpers.h"

#include <gtest/gtest.h>

#include "settings/AppContext.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

TEST(TextHelpersTest, RoundToFractionRoundsHalfUpAndTruncatesNegatives) {
  struct Case {
    double x;
    int n;
    double expected;
  } cases[] = {{0.124, 100, 0.12}, {0.125, 100, 0.13},     {-0.126, 100, -0.12},
               {2.0, 100, 2.0},    {1.23456, 1000, 1.235}, {-5.5, 1, -5.0}};
  // Positives round half up (0.125 at 100 gives 0.13), but negatives go toward zero (-0.126 gives
  // -0.12, and -5.5 at 1 gives -5.0).
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundToFraction(c.x, c.n), c.expected) << c.x;
}

TEST(TextHelpersTest, ShortNumberDropsTrailingZeros) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{166.0, 2, "166"}, {0.5, 2, "0.5"}, {2.567, 2, "2.57"}, {100.0, 0, "100"},
               {-0.001, 2, "0"},  {1e-9, 1, "0"},  {-3.26, 1, "-3.3"}, {10.0, 2, "10"}};
  // Values that round to zero print as "0" with no sign, as -0.001 at two decimals and 1e-9 at one
  // decimal show.
  for (const auto& c : cases) EXPECT_EQ(ShortNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(TextHelpersTest, FileNameOfPathTakesTheLastComponent) {
  EXPECT_EQ(FileNameOfPath("/survey/line01.rd3"), "line01.rd3");
  EXPECT_EQ(FileNameOfPath("line01"), "line01");
  EXPECT_EQ(FileNameOfPath("/survey/"), "");
}

TEST(TextHelpersTest, LengthsFollowTheDisplayUnit) {
  // The unit helpers take no settings argument, so they read the settings held by this TestApp.
  // Units 1 switches to feet at 0.3048 m each.
  testing::TestApp app;
  EXPECT_EQ(UnitLabel(), "m");
  EXPECT_DOUBLE_EQ(MetresToDisplay(0.3048), 0.3048);
  app.settings().Units = 1;
  EXPECT_EQ(UnitLabel(), "ft");
  EXPECT_DOUBLE_EQ(MetresToDisplay(0.3048), 1.0);
  EXPECT_DOUBLE_EQ(DisplayToMetres(1.0), 0.3048);
}

}  // namespace
}  // namespace tarvix
