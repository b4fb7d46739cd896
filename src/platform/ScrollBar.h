#pragma once
#include "platform/Geometry.h"

namespace tarvix {

// What a scroll bar reports: a step toward its start or end, a page, a jump to either end, the
// thumb released or dragged at a position, or the end of a scroll.
enum class ScrollAction {
  LineBack,
  LineForward,
  PageBack,
  PageForward,
  ToStart,
  ToEnd,
  ThumbPosition,
  ThumbTrack,
  EndScroll
};

// One scroll bar as a view sets it: the range min..max with both ends counted, as window scroll
// bars count them, the page that sizes the thumb, the position, and its place in the client area.
struct ScrollBarState {
  int min = 0;
  int max = 0;
  int page = 0;
  int position = 0;
  Rect place;

  // The furthest position the thumb's start reaches.
  int LastPosition() const { return max - (page > 1 ? page - 1 : 0); }
  // A bar with nothing to scroll is shown disabled or not at all.
  bool CanScroll() const { return LastPosition() > min; }

  friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

// The views' bars are 16 pixels thick along the bottom and the right edge of the client area.
constexpr int kScrollBarThickness = 16;

inline void PlaceScrollBars(ScrollBarState& horizontal, ScrollBarState& vertical, Size client) {
  const int t = kScrollBarThickness;
  horizontal.place = {0, client.cy - t, client.cx - t, client.cy};
  vertical.place = {client.cx - t, 0, client.cx, client.cy - t};
}

}  // namespace tarvix
