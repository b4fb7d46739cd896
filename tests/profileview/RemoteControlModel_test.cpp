/*
 * Tests RemoteControlModel, which sets the slider's caption, range and position from a hyperbola
 * parameter. It writes slider positions back only into the parameter being edited, and formats the
 * three parameter values as text.
 */
#include "profileview/RemoteControlModel.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace {

TEST(RemoteControlModel, EachModeSetsCaptionRangeAndPosition) {
  struct Case {
    int value;
    RemoteMode mode;
    const char* caption;
    int minimum, maximum, position;
    bool visible;
  };
  // Radius positions are tenths of a metre, so a handed value of 2 becomes position 20. A velocity
  // of 500 is clamped to the maximum of 300. Hidden mode makes the slider invisible, so its range
  // is not checked.
  const Case cases[] = {
      {120, RemoteMode::Velocity, "VELOCITY", 10, 300, 120, true},
      {2, RemoteMode::Radius, "RADIUS", 0, 100, 20, true},  // a radius of 2.57 m is handed over as 2
      {45, RemoteMode::Angle, "ANGLE", 0, 90, 45, true},
      {500, RemoteMode::Velocity, "VELOCITY", 10, 300, 300, true},
      {7, RemoteMode::Hidden, "", 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    RemoteControlModel remote;
    remote.SetRemoteMode(c.value, c.mode);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(remote.Caption(), c.caption);
    EXPECT_EQ(remote.Visible(), c.visible);
    if (!c.visible) continue;
    EXPECT_EQ(remote.Minimum(), c.minimum);
    EXPECT_EQ(remote.Maximum(), c.maximum);
    EXPECT_EQ(remote.Position(), c.position);
  }
}

TEST(RemoteControlModel, SliderPositionsSetOnlyTheEditedParameter) {
  RemoteControlModel remote;
  HyperbolaParameters hyperbola{100.0f, 2.57f, 90.0f};
  remote.SetRemoteMode(static_cast<int>(hyperbola.radius), RemoteMode::Radius);
  // Position 25 becomes a radius of 25 / 10 = 2.5.
  EXPECT_TRUE(remote.ApplyPosition(25, hyperbola));
  EXPECT_FLOAT_EQ(hyperbola.radius, 2.5f);
  // ApplyPosition returns true only when the value changes; in hidden mode it changes nothing.
  EXPECT_FALSE(remote.ApplyPosition(25, hyperbola));  // unchanged: nothing to redraw
  EXPECT_FLOAT_EQ(hyperbola.velocity, 100.0f);
  EXPECT_FLOAT_EQ(hyperbola.angle, 90.0f);

  remote.SetRemoteMode(90, RemoteMode::Angle);
  EXPECT_TRUE(remote.ApplyPosition(30, hyperbola));
  EXPECT_FLOAT_EQ(hyperbola.angle, 30.0f);
  remote.SetRemoteMode(0, RemoteMode::Hidden);
  EXPECT_FALSE(remote.ApplyPosition(60, hyperbola));
  EXPECT_FLOAT_EQ(hyperbola.angle, 30.0f);
}

TEST(RemoteControlModel, NumbersShowAllThreeParametersWithoutTrailingZeros) {
  const struct {
    HyperbolaParameters hyperbola;
    const char* text;
  } cases[] = {
      {{166.0f, 0.5f, 90.0f}, "Velocity: 166 m/\u00b5s   Radius: 0.5 m   Angle: 90\u00b0"},
      {{100.5f, 2.57f, 12.5f}, "Velocity: 100.5 m/\u00b5s   Radius: 2.57 m   Angle: 12.5\u00b0"},
      {{0.0f, 0.0f, 0.0f}, "Velocity: 0 m/\u00b5s   Radius: 0 m   Angle: 0\u00b0"},
  };
  // Each value is printed without trailing zeros, including 0.
  for (const auto& c : cases) EXPECT_EQ(HyperbolaNumbers(c.hyperbola), c.text);
}

}  // namespace
}  // namespace tarvix
