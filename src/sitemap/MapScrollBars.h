#pragma once
#include <optional>

#include "platform/ScrollBar.h"

namespace tarvix {

// The map's two bars; a bar without anything to scroll is hidden.
struct MapScrollBars {
  ScrollBarState horizontal;
  ScrollBarState vertical;
};

// The position a horizontal bar moves to, or none when nothing moves: lines of 10 and pages of
// 50. A step that comes within one step of the maximum lands on it.
std::optional<int> HorizontalMapScrollTarget(const ScrollBarState& bar, ScrollAction action, int thumb);

// The same for the vertical bar, which is never taken above its minimum and, moving down, never
// past its maximum.
std::optional<int> VerticalMapScrollTarget(const ScrollBarState& bar, ScrollAction action, int thumb);

}  // namespace tarvix
