#pragma once
#include <array>
#include <string>

namespace tarvix {

// What the DXF writer keeps for the whole run: the handle counter, which every export continues,
// the layer table, whose marker layers every export names again, and the coordinate order.
struct CDXFWriterState {
  struct Layer {
    std::string name;  // empty: not in this export
    int colour = 0;    // AutoCAD colour number
  };
  // Two layers per exported marker type: seven types on layers 2..8 and 9..15, as drawings
  // have always had them, and the other seven of the fourteen types on layers 16..29.
  static constexpr int kBaseLineLayer = 0;
  static constexpr int kProfilesLayer = 1;
  static constexpr int kClassicSlots = 7;
  static constexpr int kSlots = 14;
  static constexpr int kLayers = 2 + 2 * kSlots;

  CDXFWriterState();

  unsigned handle = 1;
  std::array<Layer, kLayers> layers;
  int coordOrder = 0;  // 0: easting first, 1: northing first

  unsigned NextHandle() { return handle++; }
  // The layer of a marker type slot at its depth (1) or at the surface (2).
  static int MarkerLayer(int slot, int depth);
};

// The writer state of the run; there is always one.
CDXFWriterState& DxfWriterState();

// Makes a fresh writer state current for its lifetime, then restores the previous one.
class ScopedDxfWriterState {
 public:
  ScopedDxfWriterState();
  ~ScopedDxfWriterState();
  ScopedDxfWriterState(const ScopedDxfWriterState&) = delete;
  ScopedDxfWriterState& operator=(const ScopedDxfWriterState&) = delete;

 private:
  CDXFWriterState state_;
  CDXFWriterState* previous_;
};

}  // namespace tarvix
