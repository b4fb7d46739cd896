/*
 * Builds a set of radar profiles. Each add creates a baseline or GPS profile, lets it settle the
 * data width when the set is empty, and loads it. The set keeps the profile only when it loads.
 * Baseline sets are re-sorted by distance to the baseline after every add, ascending or
 * descending; GPS profiles keep the order they were added in.
 */
#include "model/KRadarProfileSet.h"

#include <utility>

#include "model/KBaseLineProfile.h"
#include "model/KGPSProfile.h"

namespace tarvix {

bool KRadarProfileSet::AddBaseLineProfile(const std::string& basePath, const point3D& baselineStart,
                                          const point3D& baselineStop, double xLength, double xAngle,
                                          double xDist2Base, std::string* problem) {
  auto profile = std::make_unique<KBaseLineProfile>();
  // Only the first profile of an empty set may switch the application's data width back to 16
  // bits, and it does so before it loads.
  if (profiles.empty()) profile->DetectDataSize(basePath);
  // Given `problem`, the failure text goes there and nothing is shown; without it, Load shows the
  // failure itself.
  if (!(problem ? profile->Load(basePath, *problem) : profile->Load(basePath))) return false;
  profile->baselineStart = baselineStart;
  profile->baselineStop = baselineStop;
  profile->xLength = xLength;
  profile->xAngle = xAngle;
  profile->xDist2Base = xDist2Base;
  profiles.push_back(std::move(profile));
  SortProfiles();
  return true;
}

int KRadarProfileSet::AddGPSProfile(const std::string& basePath, std::string* problem) {
  auto profile = std::make_unique<KGPSProfile>();
  if (profiles.empty()) profile->DetectDataSize(basePath);
  if (!(problem ? profile->Load(basePath, *problem) : profile->Load(basePath))) return 1;
  // A profile whose coordinates do not read is dropped, though its header and data loaded.
  if (!profile->ReadCoordinates(basePath)) return 2;
  profiles.push_back(std::move(profile));
  return 0;
}

void KRadarProfileSet::RemoveProfile(int index) {
  if (index < 0 || index >= static_cast<int>(profiles.size())) return;
  profiles.erase(profiles.begin() + index);
}

void KRadarProfileSet::SortProfiles() {
  if (profiles.empty() || profiles.front()->IsGPSProfile()) return;
  auto distance = [this](std::size_t i) {
    return static_cast<const KBaseLineProfile&>(*profiles[i]).xDist2Base;
  };
  // An exchange sort, as the stored order of equal distances depends on it.
  for (std::size_t i = 0; i + 1 < profiles.size(); ++i)
    for (std::size_t j = i + 1; j < profiles.size(); ++j)
      if ((!descending && distance(i) > distance(j)) || (descending && distance(j) > distance(i)))
        std::swap(profiles[i], profiles[j]);
}

}  // namespace tarvix
