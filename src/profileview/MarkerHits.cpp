#include "profileview/MarkerHits.h"

#include "profileview/BandLayout.h"
#include "viewstate/DisplayState.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix {

namespace {
constexpr int kHitRadius = 8;
}  // namespace

std::vector<MarkerHit> MarkerHits(KTarvixProject& project, const BandLayout& layout,
                                  const DisplayState& state) {
  std::vector<MarkerHit> hits;
  ForEachMarker(project, [&](KRadarProfile& profile, KMarker& marker, int global) {
    const int k = layout.BandOf(&profile);
    if (k < 0) return;
    const auto at = layout.MarkerPoint(k, marker, state.firstColumn, state.firstSample);
    if (!at) return;
    hits.push_back({&marker, global, k, Rect{at->x, at->y, at->x, at->y}.Inflate(kHitRadius)});
  });
  return hits;
}

}  // namespace tarvix
