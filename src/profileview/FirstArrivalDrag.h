#pragma once
#include <optional>

#include "platform/Canvas.h"

namespace tarvix {

struct BandLayout;

// The first-arrival line dragged up or down from a side margin. The level follows the mouse
// without limits; while it moves, one inverted line per band shows where it stood before the
// last move.
struct FirstArrivalDrag {
  int level = 0;
  Point last;
  std::optional<int> shownLevel;  // where the feedback lines stand, once the drag has moved

  // Whether a point lies in a side margin within 5 pixels of a band's first-arrival row.
  static bool Reaches(const BandLayout& layout, Point point, int zeroLevel);

  void MoveTo(Point point);
  void DrawFeedback(Canvas& canvas, const BandLayout& layout) const;
};

}  // namespace tarvix
