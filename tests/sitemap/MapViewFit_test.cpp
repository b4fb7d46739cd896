/*
 * Checks ComputeMapExtent and how the map view fits a window: the extent for baseline and GPS
 * projects, the fit-all zoom with its 50-pixel margins, the one-direction fits, the scroll bar
 * state, the document's repaints and refits reaching an attached window, and what closing does.
 * Each test adds a site or GPS tracks to a MapFixture and calls Show before reading the view.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "sitemap/MapExtent.h"
#include "sitemap/MapViewWindow.h"

namespace tarvix {
namespace {

using testing::MapFixture;

// A baseline from (-10, -20) to (30, 40) with one short profile near its middle: the extent is
// set by the baseline's ends.
void AddSite(MapFixture& f) { f.AddBaseline(0, {-10, -20, 0}, {30, 40, 0}, 30, 90, 1, 21); }

// Fixes on exact binary fractions of a degree, so the scaled box is exact.
void AddTracks(MapFixture& f) {
  // Longitudes 15.25 to 15.5 and latitudes 52.125 to 52.375, scaled by 100000, give the GPS box
  // 1525000 to 1550000 by 5212500 to 5237500 before it is grown by 2. The second track lies inside
  // the first.
  f.AddGps(10, {{1, 52.125, 15.25}, {10, 52.375, 15.5}});
  f.AddGps(10, {{1, 52.25, 15.375}, {10, 52.3125, 15.4375}});
}

TEST(MapExtentTest, CoversBaselinesProfilesOrFixesGrownByTwo) {
  struct Case {
    const char* name;
    int version;
    int orientation;
    bool filled;
    Rect expected;
  };
  const Case cases[] = {
      {"right-handed baseline", 1, 1, true, {-12, -22, 32, 42}},
      {"left-handed baseline, drawn with x and y exchanged", 1, 0, true, {-22, -12, 42, 32}},
      {"GPS, 1/100000 degree", 2, 0, true, {1524998, 5212498, 1550002, 5237502}},
      {"no points", 1, 1, false, {-2, -2, 2, 2}},
  };
  for (const auto& c : cases) {
    MapFixture f(c.version);
    f.app.settings().Orientation = c.orientation;
    if (c.filled) c.version == 2 ? AddTracks(f) : AddSite(f);
    // Exchanged axes are requested only for a version-1 project with orientation 0. The empty
    // project still gets a box grown by 2 around the origin.
    EXPECT_EQ(ComputeMapExtent(f.doc.project, c.orientation == 0 && c.version == 1), c.expected) << c.name;
  }
}

TEST(MapExtentTest, GpsProjectsCountOnlyTheFirstSet) {
  MapFixture f(2);
  AddTracks(f);
  // Set 1's fix at (10, 10) lies far outside the first set's box, so an unchanged result shows
  // that the fix is ignored.
  f.Set(1).profiles.push_back(std::make_unique<KGPSProfile>());
  static_cast<KGPSProfile&>(*f.Set(1).profiles.back())
      .coords.push_back(std::make_unique<CCoord>(CCoord{1, 10, 10, 0}));
  EXPECT_EQ(ComputeMapExtent(f.doc.project, false), (Rect{1524998, 5212498, 1550002, 5237502}));
}

TEST(MapViewFitTest, FitAllPutsTheExtent50PixelsInFromTheLowerLeft) {
  struct Case {
    const char* name;
    int version;
    int orientation;
    int width, height;
  };
  const Case cases[] = {
      {"baseline, height-limited", 1, 1, 600, 400},
      {"baseline, width-limited", 1, 1, 300, 900},
      {"left-handed baseline", 1, 0, 600, 400},
      {"GPS", 2, 0, 700, 500},
  };
  for (const auto& c : cases) {
    MapFixture f(c.version);
    f.app.settings().Orientation = c.orientation;
    c.version == 2 ? AddTracks(f) : AddSite(f);
    // A zoom tool is chosen before the fit, so the last check can show that fitting puts the tool
    // away.
    f.view.toolMode = 2;
    f.Show(c.width, c.height);
    const Rect e = ComputeMapExtent(f.doc.project, f.view.Transform().swapAxes);
    const MapTransform t = f.view.Transform();
    // The corner's pixel is only truncated, so it may fall one pixel short.
    EXPECT_NEAR(t.PixelX(e.left), 50, 1) << c.name;
    EXPECT_NEAR(t.PixelY(e.top), c.height - 50, 1) << c.name;
    // The limiting direction fills the window up to 50 pixels from the other edge.
    const float zx = static_cast<float>(c.width - 100) / static_cast<float>(e.Width());
    const float zy = static_cast<float>(c.height - 100) / static_cast<float>(e.Height());
    EXPECT_EQ(f.view.zoom, static_cast<double>(std::min(zx, zy))) << c.name;
    // For the 44 × 64 right-handed extent, 600 × 400 gives 500 / 44 ≈ 11.4 against 300 / 64 ≈
    // 4.69, so height limits. 300 × 900 gives 200 / 44 ≈ 4.55 against 12.5, so width limits and
    // the right edge is checked.
    if (zx < zy)
      EXPECT_NEAR(t.PixelX(e.right), c.width - 50, 1) << c.name;
    else
      EXPECT_NEAR(t.PixelY(e.bottom), 50, 1) << c.name;
    EXPECT_EQ(f.view.referenceZoom, f.view.zoom) << c.name;
    EXPECT_EQ(f.view.toolMode, 0) << c.name;
  }
}

TEST(MapViewFitTest, AWindowNoLargerThanItsMarginsStillGetsAPositiveZoom) {
  MapFixture f;
  AddSite(f);
  // The 100 pixels of margins exceed this 80 × 60 window, yet the zoom stays positive and screen
  // points still map to finite world points.
  f.Show(80, 60);
  EXPECT_GT(f.view.zoom, 0.0);
  const point3D world = f.view.ScreenToWorld({10, 10});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

TEST(MapViewFitTest, HorizontalAndVerticalFitsUseOneDirectionEach) {
  MapFixture f;
  f.app.settings().Orientation = 1;
  AddSite(f);
  f.Show(600, 400);  // extent 44 × 64
  struct Case {
    int command;
    double zoom;
  };
  for (const auto& c :
       {Case{mapcommand::kHorizontalFit, 500.0f / 44}, Case{mapcommand::kVerticalFit, 300.0f / 64}}) {
    // Zooming in first makes each fit a real change. The box returning to 100% shows that the fit
    // becomes the new reference.
    f.view.OnCommand(mapcommand::kZoomIn);
    const auto response = f.view.OnCommand(c.command);
    EXPECT_DOUBLE_EQ(f.view.zoom, c.zoom);
    EXPECT_EQ(f.view.referenceZoom, f.view.zoom);
    EXPECT_EQ(f.view.toolMode, 0);
    EXPECT_EQ(response.zoomBoxText, "100%");
    EXPECT_TRUE(response.repaint && response.scrollBars);
  }
}

TEST(MapViewFitTest, ScrollBarsFollowTheProjectKind) {
  MapFixture baseline;
  baseline.app.settings().Orientation = 1;
  AddSite(baseline);
  baseline.Show(600, 400);  // zoom 4.6875, scroll (-106, -153)
  const auto& b = baseline.view.ScrollBars();
  // The fields are min, max, page, position and the bar's rectangle. The rectangles are 16-pixel
  // strips along the bottom and right that stop short of the shared corner. The horizontal thumb
  // sits at scrollX, while the vertical one starts at its maximum.
  EXPECT_EQ(b.horizontal, (ScrollBarState{-106, 300, 30, -106, {0, 384, 584, 400}}));
  EXPECT_EQ(b.vertical, (ScrollBarState{-153, 346, 30, 346, {584, 0, 600, 384}}));
  EXPECT_TRUE(b.horizontal.CanScroll() && b.vertical.CanScroll());

  MapFixture gps(2);
  AddTracks(gps);
  gps.Show(700, 500);  // extent 25004 × 25004 at zoom 400 / 25004
  const auto& g = gps.view.ScrollBars();
  // At zoom 400 / 25004 the GPS extent spans 400 pixels, so the bars run from 0 to about 400 with
  // a page of a fifth. The thumbs sit the 50-pixel margin beyond the range's ends.
  EXPECT_EQ(g.horizontal.min, 0);
  EXPECT_NEAR(g.horizontal.max, 400, 1);
  EXPECT_EQ(g.horizontal.page, g.horizontal.max / 5);
  EXPECT_NEAR(g.horizontal.position, -50, 1);
  EXPECT_NEAR(g.vertical.max, 400, 1);
  EXPECT_NEAR(g.vertical.position, g.vertical.max + 50, 1);
}

class RecordingWindow : public MapViewWindow {
 public:
  std::vector<MapResponse> responses;
  void Apply(const MapResponse& response) override { responses.push_back(response); }
};

TEST(MapViewFitTest, TheDocumentsRepaintsAndRefitsReachTheWindow) {
  MapFixture f;
  AddSite(f);
  f.Show();
  RecordingWindow window;
  f.view.SetWindow(&window);
  f.doc.AttachView(f.view);
  f.view.OnCommand(mapcommand::kZoomIn);
  f.view.OnLButtonDown({300, 200}, {});
  ASSERT_NE(f.view.zoom, f.view.referenceZoom);

  f.doc.UpdateAllViews(ViewHint::Repaint);
  ASSERT_EQ(window.responses.size(), 1u);
  EXPECT_TRUE(window.responses[0].repaint);
  EXPECT_FALSE(window.responses[0].zoomBoxText.has_value());

  // A refit starts again from the whole project, and the box says so.
  f.doc.RepaintMapViews(true);
  // The refit arrives as two responses: first the zoom box, scroll bars and arrow cursor, then the
  // repaint.
  ASSERT_EQ(window.responses.size(), 3u);
  EXPECT_EQ(window.responses[1].zoomBoxText, "100%");
  EXPECT_TRUE(window.responses[1].scrollBars);
  EXPECT_EQ(window.responses[1].cursor, Cursor::Arrow);
  EXPECT_TRUE(window.responses[2].repaint);
  EXPECT_EQ(f.view.zoom, f.view.referenceZoom);
  EXPECT_EQ(f.view.toolMode, 0);
  f.doc.DetachView(f.view);
}

TEST(MapViewFitTest, ClosingTellsTheDocumentAndKeepsThePlacementOnlyOfALoadedProject) {
  MapFixture f;
  f.doc.mapShown = 1;
  // The placement is kept only once loaded is set, whatever mapShown says. Closing clears mapShown
  // and mapFrame on the document.
  EXPECT_FALSE(f.view.StoresPlacement());
  f.doc.loaded = 1;
  EXPECT_TRUE(f.view.StoresPlacement());
  f.view.OnDestroy();
  EXPECT_EQ(f.doc.mapShown, 0);
  EXPECT_EQ(f.doc.mapFrame, nullptr);
}

}  // namespace
}  // namespace tarvix
