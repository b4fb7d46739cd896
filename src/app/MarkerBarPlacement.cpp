/*
 * Loads and saves the floating marker bar's visibility as an int, and its rectangle as a 16-byte
 * record. Save moves the bar's left-top out by kFrameOffset and Load moves it back in, so a save
 * followed by a load gives back the same position. A missing value reads as hidden.
 */
#include "app/MarkerBarPlacement.h"

#include "app/LittleEndianInts.h"
#include "platform/SettingsStore.h"

namespace tarvix {

namespace {
constexpr const char* kVisibleValue = "MarkVis";
constexpr const char* kRectValue = "MarkerList";
constexpr std::size_t kRectBytes = 16;
}  // namespace

MarkerBarPlacement MarkerBarPlacement::Load(const SettingsStore& store) {
  MarkerBarPlacement placement;
  placement.visible = store.ReadInt(kVisibleValue).value_or(0) != 0;
  Point frame = kDefaultFramePosition;
  const auto bytes = store.ReadBinary(kRectValue);
  // A missing or wrongly sized record keeps the default corner and leaves the size unknown.
  if (bytes && bytes->size() == kRectBytes) {
    const Rect stored = LittleEndianReader(*bytes).Rectangle();
    frame = {stored.left, stored.top};
    // Right and bottom were stored unshifted, so this gives back the width: a bar from 100 to 300
    // is stored as 98 to 300, and 300 - 98 - 2 = 200.
    const Size size{stored.right - stored.left - kFrameOffset.x, stored.bottom - stored.top - kFrameOffset.y};
    if (size.cx > 0 && size.cy > 0) placement.size = size;
  }
  // The bar goes back inside the frame at the corner it was stored with.
  placement.position = {frame.x + kFrameOffset.x, frame.y + kFrameOffset.y};
  return placement;
}

void MarkerBarPlacement::Save(SettingsStore& store, const Rect& barWindowRect, bool visible) {
  LittleEndianWriter out;
  out.Put(Rect{barWindowRect.left - kFrameOffset.x, barWindowRect.top - kFrameOffset.y, barWindowRect.right,
               barWindowRect.bottom});
  store.WriteBinary(kRectValue, out.bytes);
  store.WriteInt(kVisibleValue, visible ? 1 : 0);
}

}  // namespace tarvix
