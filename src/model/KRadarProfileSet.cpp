#include "model/KRadarProfileSet.h"

#include <cmath>

#include <utility>

#include "model/KBaseLineProfile.h"
#include "model/KGPSProfile.h"

namespace tarvix {

bool KRadarProfileSet::AddBaseLineProfile(const std::string& basePath, const point3D& baselineStart,
                                          const point3D& baselineStop, double xLength, double xAngle,
                                          double xDist2Base, std::string* problem) {
  auto profile = std::make_unique<KBaseLineProfile>();
  if (profiles.empty()) profile->DetectDataSize(basePath);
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
  auto outOfOrder = [&](std::size_t i, std::size_t j) {
    return descending ? distance(j) > distance(i) : distance(i) > distance(j);
  };
  // An exchange sort, as the stored order of equal distances depends on it. When all but the
  // last profile are in order (a profile was just added), its passes only ever exchange with the
  // last place, so one pass over that place gives the same order without the square of the count.
  const std::size_t last = profiles.size() - 1;
  bool orderedBeforeLast = true;
  // (A distance that is not a number compares with nothing, so it leaves the order to the full sort.)
  for (std::size_t i = 0; i < last && orderedBeforeLast; ++i)
    orderedBeforeLast = !std::isnan(distance(i)) && (i + 1 == last || !outOfOrder(i, i + 1));
  if (orderedBeforeLast) {
    for (std::size_t i = 0; i < last; ++i)
      if (outOfOrder(i, last)) std::swap(profiles[i], profiles[last]);
    return;
  }
  for (std::size_t i = 0; i + 1 < profiles.size(); ++i)
    for (std::size_t j = i + 1; j < profiles.size(); ++j)
      if (outOfOrder(i, j)) std::swap(profiles[i], profiles[j]);
}

}  // namespace tarvix
