#pragma once
#include "model/KTarvixProject.h"

namespace tarvix {

// Calls f(profile, marker, globalIndex) for every marker of the project, hidden ones included:
// set by set, profile by profile, in stored order. The global index is the marker's row in the
// marker list.
template <typename Project, typename F>
void ForEachMarker(Project& project, F&& f) {
  int global = 0;
  for (auto& set : project.sets)
    for (auto& profile : set->profiles)
      for (auto& marker : profile->markers.items) f(*profile, marker, global++);
}

// A marker of the project: its profile, its index in the profile's markers and its global index.
struct MarkerPlace {
  KRadarProfile* profile = nullptr;
  KMarker* marker = nullptr;
  std::size_t index = 0;
  int global = -1;
};
// The marker with this global index, or nulls.
MarkerPlace FindMarker(KTarvixProject& project, int global);
// Where a marker of the project stands, or nulls when it is none of the project's.
MarkerPlace LocateMarker(KTarvixProject& project, const KMarker* marker);

}  // namespace tarvix
