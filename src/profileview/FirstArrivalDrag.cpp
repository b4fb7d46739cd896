#include "profileview/FirstArrivalDrag.h"

#include <cstdlib>

#include "profileview/BandLayout.h"

namespace tarvix {

namespace {
constexpr int kReach = 5;
}  // namespace

bool FirstArrivalDrag::Reaches(const BandLayout& layout, Point point, int zeroLevel) {
  if (point.x >= layout.image.left && point.x < layout.image.right) return false;
  for (int k = 0; k < layout.Count(); ++k)
    if (std::abs(point.y - (layout.Top(k) + zeroLevel)) < kReach) return true;
  return false;
}

void FirstArrivalDrag::MoveTo(Point point) {
  shownLevel = level;
  level += point.y - last.y;
  last = point;
}

void FirstArrivalDrag::DrawFeedback(Canvas& canvas, const BandLayout& layout) const {
  if (!shownLevel) return;
  for (int k = 0; k < layout.Count(); ++k) {
    const int row = layout.Top(k) + *shownLevel;
    canvas.InvertRect({layout.image.left, row, layout.image.right, row + 1});
  }
}

}  // namespace tarvix
