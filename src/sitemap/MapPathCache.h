#pragma once
#include <unordered_map>
#include <vector>

#include "model/Point3D.h"
#include "platform/Geometry.h"
#include "sitemap/MapTransform.h"

namespace tarvix {

class KRadarProfile;

// The GPS tracks of the map at the current zoom, each thinned to the positions its shape needs
// within a pixel, so that a paint draws a few dozen points per track instead of every
// trace. A track is kept in zoomed world units, which a scroll or a resize only translates; it is
// made again when the zoom, the axes or the profile's trace count change, and for everything
// else when the map calls Invalidate.
class MapPathCache {
 public:
  void Invalidate() { tracks_.clear(); }
  // The profile's track in pixels of the transform, repeated pixels left out: the pixels of the
  // kept positions exactly as the transform gives them.
  void ScreenPath(const KRadarProfile& profile, const MapTransform& transform, std::vector<Point>& line);

 private:
  struct Zoomed {
    double x = 0;
    double y = 0;
  };
  struct Track {
    int traces = 0;
    double zoom = 0;
    bool swapAxes = false;
    std::vector<Zoomed> kept;
  };

  void Build(const KRadarProfile& profile, const MapTransform& transform, Track& track);

  std::unordered_map<const KRadarProfile*, Track> tracks_;
  std::vector<point3D> points_;
};

// A whole pixel of the unscrolled map, where zoomed positions may lie far beyond an int's range.
struct GridPoint {
  double x = 0;
  double y = 0;
  bool operator==(const GridPoint&) const = default;
};

// The indices of the points a polyline needs so that no point left out lies more than
// `tolerance` from the line through the kept ones (Douglas and Peucker's thinning); the first and
// the last point are always kept.
std::vector<std::size_t> ThinnedPolyline(const std::vector<GridPoint>& points, double tolerance);

}  // namespace tarvix
