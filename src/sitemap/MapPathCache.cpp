#include "sitemap/MapPathCache.h"

#include <cmath>
#include <utility>

#include "model/KRadarProfile.h"

namespace tarvix {

namespace {

// Thinning works on whole pixels of the unscrolled map, which a scroll by whole pixels moves
// without changing their shape; a pixel's deviation is what the eye cannot tell from the pen's
// two-pixel width, and it leaves the wide pen's joins (costly to draw) at a few per track.
constexpr double kTolerance = 1.0;

// The square of the distance of p from the segment a-b.
double SquaredDistance(const GridPoint& p, const GridPoint& a, const GridPoint& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double px = p.x - a.x;
  const double py = p.y - a.y;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? (px * dx + py * dy) / length : 0.0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double ex = px - t * dx;
  const double ey = py - t * dy;
  return ex * ex + ey * ey;
}

}  // namespace

std::vector<std::size_t> ThinnedPolyline(const std::vector<GridPoint>& points, double tolerance) {
  if (points.size() <= 2) {
    std::vector<std::size_t> all(points.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
  }
  std::vector<bool> keep(points.size(), false);
  keep.front() = keep.back() = true;
  const double limit = tolerance * tolerance;
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    double farthest = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double d = SquaredDistance(points[i], points[first], points[last]);
      if (d > farthest) {
        farthest = d;
        at = i;
      }
    }
    if (farthest <= limit) continue;
    keep[at] = true;
    spans.push_back({first, at});
    spans.push_back({at, last});
  }
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < keep.size(); ++i)
    if (keep[i]) kept.push_back(i);
  return kept;
}

void MapPathCache::Build(const KRadarProfile& profile, const MapTransform& transform, Track& track) {
  track.traces = profile.header.lastTrace;
  track.zoom = transform.zoom;
  track.swapAxes = transform.swapAxes;
  track.kept.clear();
  profile.GetTracePositions(points_, 0, track.traces);
  // Zoomed as the transform zooms; the grid pixel of y counts downward, as the screen does.
  std::vector<Zoomed> zoomed;
  std::vector<GridPoint> grid;
  zoomed.reserve(points_.size());
  grid.reserve(points_.size());
  for (const auto& world : points_) {
    const point3D drawn = transform.Drawn(world);
    const Zoomed z{transform.zoom * drawn.x, transform.zoom * drawn.y};
    const GridPoint pixel{std::floor(z.x), std::floor(-z.y)};
    if (!grid.empty() && grid.back() == pixel) continue;
    zoomed.push_back(z);
    grid.push_back(pixel);
  }
  for (const std::size_t i : ThinnedPolyline(grid, kTolerance)) track.kept.push_back(zoomed[i]);
}

void MapPathCache::ScreenPath(const KRadarProfile& profile, const MapTransform& transform,
                              std::vector<Point>& line) {
  Track& track = tracks_[&profile];
  if (track.traces != profile.header.lastTrace || track.zoom != transform.zoom ||
      track.swapAxes != transform.swapAxes || track.kept.empty())
    Build(profile, transform, track);
  line.clear();
  line.reserve(track.kept.size());
  // The same arithmetic as the transform's own, on the zoomed values it would compute.
  for (const Zoomed& z : track.kept) {
    const Point p{ToMapPixel(z.x - transform.scrollX),
                  ToMapPixel(transform.height - (z.y - transform.scrollY + transform.printMargin))};
    if (line.empty() || !(line.back() == p)) line.push_back(p);
  }
}

}  // namespace tarvix
