#pragma once

namespace tarvix {

class KMarker;
class KRadarProfile;

// Metres below the first arrival ("ZeroLevel") at the ground velocity, negative above it. A
// header without a sampling step has no depth scale, and every marker of it lies at 0.
double MarkerDepth(const KRadarProfile& profile, const KMarker& marker);

}  // namespace tarvix
