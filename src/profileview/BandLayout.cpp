/*
 * Cuts the image rectangle into equal bands, one per displayed profile, and maps between client
 * pixels and trace and sample places in them; Of builds the layout and every other method only
 * reads it.
 */
#include "profileview/BandLayout.h"

#include "model/KMarker.h"

namespace tarvix {

BandLayout BandLayout::Of(std::vector<DisplayedProfile> shown, const Rect& image) {
  BandLayout layout;
  if (shown.empty()) return layout;
  layout.image = image;
  // Integer division: 400 rows for 3 profiles gives 133-row bands and leaves the last row unused.
  layout.bandHeight = image.Height() / static_cast<int>(shown.size());
  // Fewer rows than profiles makes bandHeight 0; the bands then stay empty, so callers see
  // Empty().
  if (layout.bandHeight > 0) layout.bands = std::move(shown);
  return layout;
}

Rect BandLayout::Band(int k) const {
  const int top = Top(k);
  return {image.left, top, image.right, top + bandHeight - 2};
}

int BandLayout::BandOf(const KRadarProfile* profile) const {
  for (int k = 0; k < Count(); ++k)
    if ((*this)[k].profile == profile) return k;
  return -1;
}

std::optional<Point> BandLayout::MarkerPoint(int k, const KMarker& marker, int firstColumn,
                                             int firstSample) const {
  if (marker.visible == 0) return std::nullopt;
  const int x = (*this)[k].ColumnOfTrace(marker.trace) - firstColumn;
  const int y = marker.sample - firstSample;
  // x may equal Width(), one past the last drawn column; y stops at bandHeight − 2, the band's
  // last drawn row.
  if (x < 0 || x > image.Width() || y < 0 || y > bandHeight - 2) return std::nullopt;
  return Point{image.left + x, Top(k) + y};
}

BandPlace BandLayout::PlaceAt(Point point, int firstColumn, int firstSample) const {
  int k = 0;
  while (k < Count() - 1 && point.y >= Top(k + 1)) ++k;
  const DisplayedProfile& band = (*this)[k];
  BandPlace place;
  place.band = k;
  place.g = firstColumn + point.x - image.left + band.shift;
  place.sample = firstSample + point.y - Top(k);
  place.insideProfile = place.g >= 0 && place.g < band.traces;
  return place;
}

}  // namespace tarvix
