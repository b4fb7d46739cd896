/*
 * Checks map scrolling and the zoom tools. HorizontalMapScrollTarget and VerticalMapScrollTarget
 * turn a bar state and a ScrollAction into a new position, or none. Commands, arrow keys, bars and
 * the wheel move the view's scroll and bars together. A click with a zoom tool zooms, recentres
 * the map and shows the factor against the last fit. Keypad keys pick or drop the tools.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"

namespace tarvix {
namespace {

using testing::MapFixture;

TEST(MapScrollTest, HorizontalStepsLandOnTheEndsWithinOneStep) {
  struct Case {
    const char* name;
    ScrollBarState bar;
    ScrollAction code;
    int thumb;
    std::optional<int> expected;
  };
  const ScrollBarState bar{-20, 200, 30, 100, {}};
  auto at = [&](int position) { return ScrollBarState{bar.min, bar.max, bar.page, position, {}}; };
  // On a bar from -20 to 200 with page 30, line steps move 10 and page steps 50. A step that would
  // stop less than one step short of the maximum lands on it: 185 and 140 reach 200, while 180
  // stops at 190, exactly one step short. ToStart and ToEnd move one page. Thumb actions treat the
  // move from the current position as the step, so 150 stays while 160 snaps. EndScroll gives no
  // target.
  const Case cases[] = {
      {"line right 15 short of the maximum", at(185), ScrollAction::LineForward, 0, 200},
      {"line right 20 short", at(180), ScrollAction::LineForward, 0, 190},
      {"line left near the minimum", at(-15), ScrollAction::LineBack, 0, -20},
      {"page right", at(100), ScrollAction::PageForward, 0, 150},
      {"page right 60 short", at(140), ScrollAction::PageForward, 0, 200},
      {"far left steps one page back", at(100), ScrollAction::ToStart, 0, 50},
      {"far right steps one page on", at(100), ScrollAction::ToEnd, 0, 150},
      {"thumb moved by 50", at(100), ScrollAction::ThumbTrack, 150, 150},
      {"thumb moved by 60, within one move of the end", at(100), ScrollAction::ThumbPosition, 160, 200},
      {"end of scroll", at(100), ScrollAction::EndScroll, 0, std::nullopt},
      {"no maximum to stop at", ScrollBarState{-20, -5, 30, -10, {}}, ScrollAction::LineForward, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HorizontalMapScrollTarget(c.bar, c.code, c.thumb), c.expected) << c.name;
}

TEST(MapScrollTest, VerticalStepsStopAtTheMinimumGoingUpAndTheMaximumGoingDown) {
  struct Case {
    const char* name;
    int position;
    ScrollAction code;
    int thumb;
    std::optional<int> expected;
  };
  // The vertical targets stay within -20 to 200, so line steps, ToStart from 10, ToEnd from 180
  // and thumb positions past either end stop at the minimum or maximum.
  const Case cases[] = {
      {"line up", 100, ScrollAction::LineBack, 0, 90},
      {"line up at the top", -15, ScrollAction::LineBack, 0, -20},
      {"line down at the bottom", 195, ScrollAction::LineForward, 0, 200},
      {"page up", 100, ScrollAction::PageBack, 0, 50},
      {"top", 10, ScrollAction::ToStart, 0, -20},
      {"page down", 100, ScrollAction::PageForward, 0, 150},
      {"bottom", 180, ScrollAction::ToEnd, 0, 200},
      {"thumb up past the minimum", 100, ScrollAction::ThumbTrack, -50, -20},
      {"thumb down past the maximum", 100, ScrollAction::ThumbPosition, 250, 200},
      {"end of scroll", 100, ScrollAction::EndScroll, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerticalMapScrollTarget({-20, 200, 30, c.position, {}}, c.code, c.thumb), c.expected) << c.name;
}

TEST(MapScrollTest, TheBarsAndMoveCommandsScrollTheMap) {
  MapFixture f;
  f.AddBaseline(0, {0, 0, 0}, {100, 0, 0}, 50, 90, 10, 201);
  f.Show();
  struct Case {
    const char* name;
    std::function<MapResponse(CMapView&)> act;
    int dx, dy;
  };
  // Move commands and arrow keys step 10, page actions step 50 and each 120-unit wheel notch steps
  // 10. Shift turns the wheel sideways, so a downward notch then scrolls right.
  const Case cases[] = {
      {"move right", [](CMapView& v) { return v.OnCommand(mapcommand::kMoveRight); }, 10, 0},
      {"move left", [](CMapView& v) { return v.OnCommand(mapcommand::kMoveLeft); }, -10, 0},
      {"right arrow", [](CMapView& v) { return v.OnKeyDown(Key::Right, {}); }, 10, 0},
      // The world goes up as the vertical bar goes up.
      {"move up", [](CMapView& v) { return v.OnCommand(mapcommand::kMoveUp); }, 0, 10},
      {"down arrow", [](CMapView& v) { return v.OnKeyDown(Key::Down, {}); }, 0, -10},
      // The vertical bar starts at its maximum, showing the lowest part of the project.
      {"page up", [](CMapView& v) { return v.OnVScroll(ScrollAction::PageBack, 0); }, 0, 50},
      {"page down", [](CMapView& v) { return v.OnVScroll(ScrollAction::PageForward, 0); }, 0, -50},
      {"wheel up two notches", [](CMapView& v) { return v.OnMouseWheel(240, {}); }, 0, 20},
      {"wheel down with Shift", [](CMapView& v) { return v.OnMouseWheel(-120, {.shift = true}); }, 10, 0},
      {"horizontal thumb",
       [](CMapView& v) {
         return v.OnHScroll(ScrollAction::ThumbTrack, v.ScrollBars().horizontal.position + 7);
       },
       7, 0},
  };
  for (const auto& c : cases) {
    const int x = f.view.scrollX;
    const int y = f.view.scrollY;
    const int hBar = f.view.ScrollBars().horizontal.position;
    const int vBar = f.view.ScrollBars().vertical.position;
    const auto response = c.act(f.view);
    EXPECT_EQ(f.view.scrollX - x, c.dx) << c.name;
    EXPECT_EQ(f.view.scrollY - y, c.dy) << c.name;
    // The horizontal bar moves with scrollX, and the vertical bar moves against scrollY.
    EXPECT_EQ(f.view.ScrollBars().horizontal.position - hBar, c.dx) << c.name;
    EXPECT_EQ(f.view.ScrollBars().vertical.position - vBar, -c.dy) << c.name;
    EXPECT_TRUE(response.repaint && response.scrollBars) << c.name;
  }
}

TEST(MapZoomToolTest, TheZoomBoxReadsTheFactorAgainstTheLastFit) {
  struct Case {
    int tool;
    int clicks;
    const char* text;
  };
  // Each click multiplies or divides the zoom by 1.2: 1.2² = 1.44 reads 144%, 1 / 1.2 ≈ 0.833
  // reads 83% and 1 / 1.44 ≈ 0.694 reads 69%, padded to three characters.
  const Case cases[] = {{mapcommand::kZoomIn, 1, "120%"},
                        {mapcommand::kZoomIn, 2, "144%"},
                        {mapcommand::kZoomOut, 1, " 83%"},
                        {mapcommand::kZoomOut, 2, " 69%"}};
  // Several window sizes give several fitted zooms, each with its own rounding.
  for (const Size window : {Size{600, 400}, Size{517, 389}, Size{1200, 900}, Size{333, 777}})
    for (const auto& c : cases) {
      MapFixture f;
      f.AddBaseline(0, {0, 0, 0}, {100, 0, 0}, 50, 90, 10, 201);
      f.Show(window.cx, window.cy);
      f.view.OnCommand(c.tool);
      EXPECT_TRUE(f.view.StateOf(c.tool).checked);
      MapResponse response;
      for (int i = 0; i < c.clicks; ++i) response = f.view.OnLButtonDown({200, 180}, {});
      EXPECT_EQ(response.zoomBoxText, c.text) << window.cx << " " << c.clicks;
      EXPECT_TRUE(response.repaint && response.scrollBars);
      // Releasing the button keeps the tool's cursor. The default view then refits, resets the box
      // to 100% and unchecks the tool.
      EXPECT_EQ(f.view.OnLButtonUp({200, 180}).cursor,
                c.tool == mapcommand::kZoomIn ? Cursor::ZoomIn : Cursor::ZoomOut);
      EXPECT_EQ(f.view.OnCommand(mapcommand::kDefaultView).zoomBoxText, "100%");
      EXPECT_FALSE(f.view.StateOf(c.tool).checked);
    }
}

TEST(MapZoomToolTest, TheClickedPointComesToTheMiddle) {
  MapFixture f;
  f.AddBaseline(0, {0, 0, 0}, {100, 0, 0}, 50, 90, 10, 201);
  f.Show(600, 400);
  const point3D clicked = f.view.ScreenToWorld({420, 130});
  f.view.OnKeyDown(Key::KeypadMultiply, {});
  // In the 600 × 400 window, the clicked world point moves to pixel (300, 200).
  f.view.OnLButtonDown({420, 130}, {});
  const Point now = f.view.WorldToScreen(clicked);
  EXPECT_NEAR(now.x, 300, 1);
  EXPECT_NEAR(now.y, 200, 1);
  // The same key again puts the tool away; the other key takes the zoom-out tool.
  f.view.OnKeyDown(Key::KeypadMultiply, {});
  EXPECT_EQ(f.view.toolMode, 0);
  f.view.OnKeyDown(Key::KeypadDivide, {});
  EXPECT_EQ(f.view.toolMode, 2);
  f.view.OnKeyDown(Key::Escape, {});
  EXPECT_EQ(f.view.toolMode, 0);
  // By the end, after the tool was put away and Escape pressed, the zoom is back at the fitted
  // reference.
  EXPECT_EQ(f.view.zoom, f.view.referenceZoom);
}

}  // namespace
}  // namespace tarvix
