#pragma once
#include <optional>

#include "platform/Canvas.h"

namespace tarvix {

class KMarker;
struct BandLayout;
struct DisplayedProfile;

// A selected marker dragged with the mouse: a box follows the mouse, and the marker lands when
// the button comes up.
struct MarkerDrag {
  Point press;
  Point last;

  struct Landing {
    int trace = 0;
    int sample = 0;
  };
  // Where the marker lands in its band: its trace moved with the mouse and kept within the
  // profile and, unless it went more than the image's width past the right edge (then it stays:
  // none), not before the first visible trace; its sample within the band's rows.
  std::optional<Landing> Land(const KMarker& marker, const DisplayedProfile& band, const BandLayout& layout,
                              int firstColumn, int firstSample) const;
  // The marker's hit box, moved as far as the mouse has moved.
  void DrawBox(Canvas& canvas, const KMarker& marker, int band, const BandLayout& layout, int firstColumn,
               int firstSample) const;
};

}  // namespace tarvix
