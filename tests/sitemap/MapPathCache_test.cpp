#include "sitemap/MapPathCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "MapFixture.h"
#include "sitemap/MapPainter.h"

namespace tarvix {
namespace {

using testing::MapFixture;
using Op = testing::RecordingCanvas::Op;

TEST(MapPathCacheTest, ThinningKeepsTheCornersAndDropsWhatLiesWithinTheTolerance) {
  const struct {
    std::vector<GridPoint> points;
    std::vector<std::size_t> kept;
  } cases[] = {
      {{}, {}},
      {{{0, 0}}, {0}},
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 3}},                 // a straight run
      {{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, {0, 2, 4}},  // a corner
      {{{0, 0}, {4, 0}, {8, 1}, {12, 0}, {16, 0}}, {0, 2, 4}},    // a bump of one pixel
      {{{0, 0}, {10, 0}, {0, 0}}, {0, 1, 2}},                     // back over itself
      {{{0, 0}, {6, 0}, {3, 0}, {9, 0}}, {0, 3}},  // back and forth along the line covers its pixels
  };
  for (const auto& c : cases) EXPECT_EQ(ThinnedPolyline(c.points, 0.5), c.kept) << c.points.size();
}

// The distance of p from the polyline.
double DistanceTo(Point p, const std::vector<Point>& line) {
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const double dx = line[i + 1].x - line[i].x, dy = line[i + 1].y - line[i].y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((p.x - line[i].x) * dx + (p.y - line[i].y) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - line[i].x - t * dx, p.y - line[i].y - t * dy));
  }
  if (line.size() == 1) best = std::hypot(p.x - line[0].x, p.y - line[0].y);
  return best;
}

std::vector<testing::RecordingCanvas::Call> Tracks(const MapFixture& f, MapPathCache* paths) {
  testing::RecordingCanvas canvas;
  MapScene scene{f.doc.project, f.doc.state, f.host.markerList, f.view.Transform(), 4};
  scene.paths = paths;
  PaintMapPlan(canvas, scene);
  return canvas.CallsOf(Op::Polyline);
}

// The cached tracks against every trace drawn, after the first paint, a scroll, a zoom, a resize
// and a track that grew: the cached pixels are pixels of the full track, in its order, and every
// pixel of the full track lies within a pixel of the cached line.
TEST(MapPathCacheTest, CachedTracksMatchEveryTraceDrawnWithinAPixel) {
  MapFixture f(2);
  std::mt19937 random(7);
  std::normal_distribution<double> wobble(0.0, 2e-7);
  for (int p = 0; p < 3; ++p) {
    std::vector<MapFixture::Fix> fixes;
    double latitude = 52.0 + p * 2e-4, longitude = 15.0;
    for (int t = 1; t <= 3000; t += 7) {
      latitude += wobble(random) + (p == 1 ? 1e-6 : 0);
      longitude += 5e-6 + wobble(random);
      fixes.push_back({t, latitude, longitude});
    }
    f.AddGps(3000, fixes);
  }
  f.Show(800, 600);
  MapPathCache cache;
  const std::function<void()> steps[] = {
      [] {},
      [&] { f.view.scrollX += 37, f.view.scrollY -= 11; },
      [&] {
        f.view.zoom *= 3.7, f.view.scrollX = int(f.view.scrollX * 3.7) + 500,
                            f.view.scrollY = int(f.view.scrollY * 3.7) - 200;
      },
      [&] { f.view.OnSize(640, 480); },
      [&] {
        f.view.scrollX += 900, f.view.scrollY -= 700;
      },  // the tracks partly left of and above the window
  };
  for (std::size_t step = 0; step < std::size(steps); ++step) {
    steps[step]();
    const auto full = Tracks(f, nullptr);
    const auto cached = Tracks(f, &cache);
    ASSERT_EQ(cached.size(), full.size());
    for (std::size_t track = 0; track < full.size(); ++track) {
      const auto& all = full[track].points;
      const auto& thin = cached[track].points;
      EXPECT_LT(thin.size() * 2, all.size()) << "step " << step;
      std::size_t at = 0;
      for (const Point& p : thin) {
        while (at < all.size() && !(all[at] == p)) ++at;
        ASSERT_LT(at, all.size()) << "step " << step << ": a cached pixel not on the full track";
      }
      EXPECT_EQ(thin.front(), all.front());
      EXPECT_EQ(thin.back(), all.back());
      for (const Point& p : all) ASSERT_LE(DistanceTo(p, thin), 1.0) << "step " << step;
    }
  }
}

// The cache goes by the track's trace count and the zoom; a changed track is seen at once.
TEST(MapPathCacheTest, AChangedTrackIsDrawnAnew) {
  MapFixture f(2);
  auto& track = f.AddGps(100, {{1, 52.0, 15.0}, {100, 52.0, 15.001}});
  f.Show(600, 400);
  MapPathCache cache;
  const auto before = Tracks(f, &cache);
  track.coords.push_back(std::make_unique<CCoord>(CCoord{200, 52.001, 15.001, 0}));
  track.header.lastTrace = 200;
  const auto after = Tracks(f, &cache);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].points, Tracks(f, nullptr)[0].points);
  EXPECT_NE(after[0].points, before[0].points);
}

}  // namespace
}  // namespace tarvix
