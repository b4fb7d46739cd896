/*
 * Turns a scroll-bar action into the map's new horizontal or vertical position, or none when a
 * scroll ends. Both functions do their arithmetic in long long so that a far-off thumb cannot
 * overflow, and ToInt narrows the result back to int. The horizontal bar caps by looking one step
 * ahead. The vertical bar clamps only in the direction it is moving. ToStart and ToEnd move by one
 * page, the same as PageBack and PageForward.
 */
#include "sitemap/MapScrollBars.h"

#include <algorithm>
#include <climits>

namespace tarvix {

namespace {

constexpr long long kLine = 10;
constexpr long long kPage = 50;

// Clamping before the cast means a sum past the int range ends at INT_MIN or INT_MAX rather than
// wrapping.
int ToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

std::optional<int> HorizontalMapScrollTarget(const ScrollBarState& bar, ScrollAction action, int thumb) {
  const long long old = bar.position;
  long long step = 0;
  switch (action) {
    case ScrollAction::LineBack:
      step = -kLine;
      break;
    case ScrollAction::LineForward:
      step = kLine;
      break;
    case ScrollAction::PageBack:
    case ScrollAction::ToStart:
      step = -kPage;
      break;
    case ScrollAction::PageForward:
    case ScrollAction::ToEnd:
      step = kPage;
      break;
    case ScrollAction::ThumbPosition:
    case ScrollAction::ThumbTrack:
      // With this step the target before capping is exactly the thumb position.
      step = thumb - old;
      break;
    case ScrollAction::EndScroll:
      return std::nullopt;
  }
  long long target = std::max<long long>(old + step, bar.min);
  // The cap looks one step ahead. With max 100, paging forward from 45 gives 95, and 95 + 50 = 145
  // exceeds 100, so the result is 100. A negative max means no cap.
  if (bar.max >= 0 && target + step > bar.max) target = bar.max;
  return ToInt(target);
}

std::optional<int> VerticalMapScrollTarget(const ScrollBarState& bar, ScrollAction action, int thumb) {
  const long long old = bar.position;
  long long target = old;
  switch (action) {
    case ScrollAction::LineBack:
      target = std::max<long long>(old - kLine, bar.min);
      break;
    case ScrollAction::LineForward:
      target = old + kLine;
      break;
    case ScrollAction::PageBack:
    case ScrollAction::ToStart:
      target = std::max<long long>(old - kPage, bar.min);
      break;
    case ScrollAction::PageForward:
    case ScrollAction::ToEnd:
      target = old + kPage;
      break;
    case ScrollAction::ThumbPosition:
    case ScrollAction::ThumbTrack:
      target = thumb;
      // A thumb dragged back is held at the minimum; a thumb dragged forward is capped below.
      if (target < old) target = std::max<long long>(target, bar.min);
      break;
    case ScrollAction::EndScroll:
      return std::nullopt;
  }
  // The cap applies only when moving down with a non-negative max. For example, a line forward
  // from 30 with max 35 gives 35.
  if (target >= old && bar.max >= 0) target = std::min<long long>(target, bar.max);
  return ToInt(target);
}

}  // namespace tarvix
