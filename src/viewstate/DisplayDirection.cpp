/*
 * Decides from a baseline profile's xAngle which way round it is drawn.
 */
#include "viewstate/DisplayDirection.h"

#include "model/KBaseLineProfile.h"

namespace tarvix {

bool IsDisplayedForward(const KRadarProfile& profile, bool baselineOrderFromEnd) {
  if (profile.IsGPSProfile()) return true;
  // Non-GPS profiles are treated as baseline profiles.
  const double angle = static_cast<const KBaseLineProfile&>(profile).xAngle;
  return baselineOrderFromEnd ? angle <= 180 : angle > 180;
}

}  // namespace tarvix
