/*
 * Checks the DXF export dialog and the DXF number text. The dialog's three check boxes and the
 * project version decide the content flags. The markers box alone enables the radius field. The
 * spin moves the value against its arrows. Real numbers are written with twelve decimals and a
 * three-digit exponent.
 */
#include <gtest/gtest.h>

#include "dxf/CDXFObject.h"
#include "dxf/CExportDlg.h"
#include "dxf/DxfReal.h"

namespace tarvix {
namespace {

TEST(CExportDlgTest, ContentFollowsTheBoxesAndTheProjectKind) {
  struct Case {
    int version;
    bool baseLine, profiles, markers;
    std::uint8_t flags;
  };
  // Each row gives the project version, the three box states and the flags ContentFlags must then
  // return.
  const Case cases[] = {
      {1, true, true, true, CDXFObject::kBaselines | CDXFObject::kProfiles | CDXFObject::kMarkers},
      {1, true, false, false, CDXFObject::kBaselines},
      {1, false, false, false, 0},
      // A GPS project shows no "Base Line"; the box stays checked and exports nothing.
      {2, true, true, false, CDXFObject::kProfiles},
      {2, true, false, false, 0},
  };
  for (const auto& c : cases) {
    // Every case uses 3 of 12, so the count text must read "(3 / 12)" whatever the boxes and the
    // version are.
    CExportDlg dialog(3, 12, c.version);
    EXPECT_EQ(dialog.BaseLineShown(), c.version == 1);
    dialog.baseLine = c.baseLine;
    dialog.profiles = c.profiles;
    dialog.markers = c.markers;
    EXPECT_EQ(dialog.ContentFlags(), c.flags);
    // The radius field follows the markers box alone, in both project versions.
    EXPECT_EQ(dialog.RadiusEnabled(), c.markers);
    EXPECT_EQ(dialog.CountText(), "(3 / 12)");
  }
  // A new dialog starts with all three boxes checked and a radius of 1.
  const CExportDlg fresh(0, 0, 1);
  EXPECT_TRUE(fresh.baseLine && fresh.profiles && fresh.markers);
  EXPECT_EQ(fresh.radius, 1);
}

TEST(CExportDlgTest, TheSpinRunsUpsideDownWithinOneToAThousand) {
  struct Case {
    int value, upSteps, expected;
  };
  // Spin subtracts the up steps and clamps to 1..1000. For example, 20 with fifty up steps gives
  // -30, clamped to 1, and 990 with twenty down steps gives 1010, clamped to 1000.
  for (const auto& c : {Case{5, 1, 4}, Case{5, -1, 6}, Case{1, 1, 1}, Case{1000, -1, 1000}, Case{20, 50, 1},
                        Case{990, -20, 1000}})
    EXPECT_EQ(CExportDlg::Spin(c.value, c.upSteps), c.expected) << c.value << " " << c.upSteps;
}

TEST(DxfRealTest, TwelveDecimalsAndAThreeDigitExponent) {
  struct Case {
    double value;
    const char* text;
  };
  // 1/0.3048 is 3.28083989501312..., which rounds to twelve decimals as 3.280839895013e+000;
  // values near 1e-300 and 1e120 show that the exponent keeps three digits.
  for (const auto& c : {Case{123.4567890123, "1.234567890123e+002"}, Case{-0.5, "-5.000000000000e-001"},
                        Case{0.0, "0.000000000000e+000"}, Case{1.0 / 0.3048, "3.280839895013e+000"},
                        Case{6174175.6941, "6.174175694100e+006"}, Case{1e-300, "1.000000000000e-300"},
                        Case{2.5e120, "2.500000000000e+120"}})
    EXPECT_EQ(FormatDxfReal(c.value), c.text);
}

}  // namespace
}  // namespace tarvix
