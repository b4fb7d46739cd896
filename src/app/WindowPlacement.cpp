/*
 * Turns a WindowPlacement into its 44-byte record and back, and stores it under a name in the
 * settings store. Encode writes eleven 32-bit values with the length first. Decode checks the size
 * and the length field before it reads the values in the same order, so Read gives nothing for a
 * missing, foreign or damaged record.
 */
#include "app/WindowPlacement.h"

#include "app/LittleEndianInts.h"
#include "platform/SettingsStore.h"

namespace tarvix {

std::vector<std::uint8_t> WindowPlacement::Encode() const {
  LittleEndianWriter out;
  // The record's first value is its own length, which Decode checks.
  out.Put(static_cast<std::int32_t>(kBytes));
  out.Put(static_cast<std::int32_t>(flags));
  out.Put(static_cast<std::int32_t>(showCmd));
  out.Put(minPosition.x);
  out.Put(minPosition.y);
  out.Put(maxPosition.x);
  out.Put(maxPosition.y);
  out.Put(normalPosition);
  return out.bytes;
}

std::optional<WindowPlacement> WindowPlacement::Decode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != kBytes) return std::nullopt;
  LittleEndianReader in(bytes);
  if (in.Int() != static_cast<std::int32_t>(kBytes)) return std::nullopt;
  WindowPlacement placement;
  placement.flags = static_cast<std::uint32_t>(in.Int());
  placement.showCmd = static_cast<std::uint32_t>(in.Int());
  placement.minPosition = {in.Int(), in.Int()};
  placement.maxPosition = {in.Int(), in.Int()};
  placement.normalPosition = in.Rectangle();
  // This rejects a rectangle such as left 100, right 100.
  if (placement.normalPosition.Width() <= 0 || placement.normalPosition.Height() <= 0) return std::nullopt;
  return placement;
}

std::optional<WindowPlacement> WindowPlacement::Read(const SettingsStore& store, const std::string& name) {
  const auto bytes = store.ReadBinary(name);
  if (!bytes) return std::nullopt;
  return Decode(*bytes);
}

void WindowPlacement::Write(SettingsStore& store, const std::string& name) const {
  store.WriteBinary(name, Encode());
}

}  // namespace tarvix
