#pragma once
#include <string>

#include "platform/UserInterface.h"

namespace tarvix {

class KBaseLineProfile;
class KRadarProfileSet;

// "Advanced properties": the end points of a baseline and where one of its profiles crosses it,
// in the display unit.
class CPropDlg : public DialogModel {
 public:
  static constexpr const char* kName = "CPropDlg";
  static constexpr const char* kTitle = "Advanced properties";
  static constexpr const char* kTooLarge = "Coordinates value has to be less than 1,000,000,000!";
  std::string DialogName() const override { return kName; }

  // In the dialog's order; lengths in the display unit.
  float distanceToStart = 0;
  float angle = 0;
  float crossingDistance = 0;
  std::string profileLabel;
  std::string samplesText;
  std::string tracesText;
  std::string unitLabel = "m";
  double startY = 0;
  double startX = 0;
  double endY = 0;
  double endX = 0;
  bool everySecondOpposite = false;
  bool recalculateDirections = false;
  // The distance to the baseline start as first shown, to tell whether it was changed.
  float shownDistanceToStart = 0;

  // Alternation only means something while the directions are recalculated.
  bool AlternationEnabled() const { return recalculateDirections; }

  // Shows the profile and its baseline, every length rounded to a thousandth of the display unit.
  void Fill(const KBaseLineProfile& profile);
  bool DistanceChanged() const { return distanceToStart != shownDistanceToStart; }
  // OK pressed: false, after telling the user, while a coordinate is 1e9 or more in size.
  bool OnOK() const;
  // Writes the values into profile `index` of the set and the baseline into every profile; the
  // profiles after it move `shift` (display unit) along the baseline. With recalculated
  // directions every profile takes the first one's direction, every second one reversed when
  // alternating.
  void ApplyTo(KRadarProfileSet& set, int index, double shift) const;
};

}  // namespace tarvix
