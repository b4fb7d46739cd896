#pragma once
#include <string>

#include "platform/UserInterface.h"

namespace tarvix {

class KRadarProfileSet;

// "General": lays out every profile of one baseline at once, at equal intervals, on one side of
// the baseline, optionally with every second profile walked the other way.
class CAdvDlg : public DialogModel {
 public:
  static constexpr const char* kName = "CAdvDlg";
  static constexpr const char* kTitle = "General";
  std::string DialogName() const override { return kName; }

  double interval = 1.0;  // in the display unit
  std::string unitLabel = "m";
  bool equalInterval = true;
  bool right = true;  // of the baseline start
  bool left = false;
  bool everySecondOpposite = false;
  // The side and the alternation can be chosen (a project that had no baselines yet).
  bool directionsEnabled = true;

  // The two sides are a pair: choosing one clears the other.
  void ChooseRight();
  void ChooseLeft();

  // The four boxes as the "AdvState" setting keeps them: bit 0 equal interval, bit 1 right,
  // bit 2 left, bit 3 every second profile opposite.
  int State() const;
  void SetState(int state);

  // Places the set's profiles as chosen: from the first profile's distance on at the interval,
  // each profile leaving the baseline on the chosen side, the baseline as long as the row.
  void LayOut(KRadarProfileSet& set) const;
};

}  // namespace tarvix
