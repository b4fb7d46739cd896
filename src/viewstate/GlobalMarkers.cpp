/*
 * Maps between a marker's global index, its row in the marker list, and where it is stored. Both
 * lookups walk sets and profiles in the same order as ForEachMarker.
 */
#include "viewstate/GlobalMarkers.h"

namespace tarvix {

MarkerPlace FindMarker(KTarvixProject& project, int global) {
  if (global < 0) return {};
  int first = 0;  // the global index of the profile's first marker
  for (auto& set : project.sets)
    for (auto& profile : set->profiles) {
      auto& items = profile->markers.items;
      const int count = static_cast<int>(items.size());
      // Example: profiles with 3 and 2 markers, global 4. The first profile fails 4 < 3, so first
      // becomes 3; then 4 < 5 holds and the index in the profile is 1.
      if (global < first + count) {
        const auto index = static_cast<std::size_t>(global - first);
        return {profile.get(), &items[index], index, global};
      }
      first += count;
    }
  return {};
}

MarkerPlace LocateMarker(KTarvixProject& project, const KMarker* marker) {
  MarkerPlace place;
  if (!marker) return place;
  int first = 0;
  for (auto& set : project.sets)
    for (auto& profile : set->profiles) {
      auto& items = profile->markers.items;
      for (std::size_t i = 0; i < items.size(); ++i)
        if (&items[i] == marker) return {profile.get(), &items[i], i, first + static_cast<int>(i)};
      first += static_cast<int>(items.size());
    }
  return place;
}

}  // namespace tarvix
