#include "document/CAdvDlg.h"

#include "model/KBaseLineProfile.h"
#include "model/KRadarProfileSet.h"
#include "settings/AppContext.h"

namespace tarvix {

void CAdvDlg::ChooseRight() {
  right = true;
  left = false;
}

void CAdvDlg::ChooseLeft() {
  left = true;
  right = false;
}

int CAdvDlg::State() const {
  return (equalInterval ? 1 : 0) + (right ? 2 : 0) + (left ? 4 : 0) + (everySecondOpposite ? 8 : 0);
}

void CAdvDlg::SetState(int state) {
  equalInterval = (state & 1) != 0;
  right = (state & 2) != 0;
  left = (state & 4) != 0;
  everySecondOpposite = (state & 8) != 0;
}

void CAdvDlg::LayOut(KRadarProfileSet& set) const {
  const double s = DisplayToMetres(interval);
  const std::size_t n = set.profiles.size();
  const double length = n < 2 ? static_cast<float>(s) : static_cast<float>(s * static_cast<double>(n - 1));
  double distance = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto& profile = static_cast<KBaseLineProfile&>(*set.profiles[i]);
    if (equalInterval) {
      if (i == 0)
        distance = profile.xDist2Base;
      else
        profile.xDist2Base = distance += s;
    }
    if (!right && !left) continue;
    // The first profile walks away from the baseline on the chosen side (the left one when both
    // are somehow set); with alternation every second one walks back and ends on the baseline.
    const bool walksBack = everySecondOpposite && i % 2 == 1;
    profile.xAngle = left == walksBack ? 270.0 : 90.0;
    profile.xLength = walksBack ? profile.header.GetTraceInterval() * profile.header.lastTrace : 0;
    profile.baselineStart = {0, 0, 0};
    profile.baselineStop = {left ? -length : length, 0, 0};
  }
}

}  // namespace tarvix
