/*
 * One writer state lives for the run behind a pointer; ScopedDxfWriterState points it at its own
 * state and restores the old pointer, so nested scopes unwind in reverse order.
 */
#include "dxf/CDXFWriterState.h"

namespace tarvix {

namespace {

CDXFWriterState runState;
CDXFWriterState* current = &runState;

}  // namespace

CDXFWriterState::CDXFWriterState() {
  layers[kBaseLineLayer] = {"BaseLine", 1};
  layers[kProfilesLayer] = {"Profiles", 5};
}

// For example, slot 8 at the surface lies on layer 16 + 2 + 1 = 19.
int CDXFWriterState::MarkerLayer(int slot, int depth) {
  if (slot < kClassicSlots) return slot + (depth == 1 ? 2 : 9);
  return 2 + 2 * kClassicSlots + 2 * (slot - kClassicSlots) + (depth == 1 ? 0 : 1);
}

CDXFWriterState& DxfWriterState() { return *current; }

ScopedDxfWriterState::ScopedDxfWriterState() : previous_(current) { current = &state_; }

ScopedDxfWriterState::~ScopedDxfWriterState() { current = previous_; }

}  // namespace tarvix
