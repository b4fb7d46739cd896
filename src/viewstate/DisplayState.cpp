/*
 * Resolves the shown set from its index and forgets the marker selection.
 */
#include "viewstate/DisplayState.h"

#include "model/KTarvixProject.h"

namespace tarvix {

const KRadarProfileSet* DisplayState::CurrentSet(const KTarvixProject& project) const {
  // A negative or past-the-end index gives null, so a stale currentSet reads as no set.
  if (currentSet < 0 || currentSet >= static_cast<int>(project.sets.size())) return nullptr;
  return project.sets[static_cast<std::size_t>(currentSet)].get();
}

void DisplayState::ClearMarkerSelection() {
  selectedMarker = -1;
  // The index and the pointer are cleared together so they never name different markers.
  selectedMarkerRef = nullptr;
}

}  // namespace tarvix
