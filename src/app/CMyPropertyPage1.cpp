/*
 * Shows the profile page's velocity in the user's unit and checks it. OnSetActive converts the
 * stored metre value for display. OnKillActive refuses bad input, and in feet it converts the
 * value back only when the page may be left.
 */
#include "app/CMyPropertyPage1.h"

#include <algorithm>

#include "model/TextLines.h"
#include "platform/UserInterface.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

bool InFeet() { return App().settings.Units == 1; }

void ShowInputError(const std::string& text) {
  App().ui.ShowMessage({text, "ERROR", MessageIcon::Error, MessageButtons::Ok});
}

}  // namespace

void CMyPropertyPage1::OnSetActive() {
  velocityUnit = UnitLabel() + "/µs";
  velocity = MetresToDisplay(velocity);
  // In feet the value is rounded with RoundToFraction at 100, as it is again on the way back.
  if (InFeet()) velocity = RoundToFraction(velocity, 100);
}

bool CMyPropertyPage1::OnKillActive() {
  const double fastest = MetresToDisplay(kFastestVelocity);
  // The limit is compared in display units, so the message quotes it in the unit the user sees.
  // Zero and negative velocities are refused.
  if (velocity <= 0 || velocity > fastest) {
    ShowInputError(Format("Wrong velocity! Correct value is <= %5.1f", fastest));
    return false;
  }
  if (maxProfile < kFewestProfiles || maxProfile > kMostProfiles) {
    ShowInputError("Wrong maximum number of profiles! \nCorrect value is 1 - 10");
    return false;
  }
  // Only a page that may be left goes back to metres, so a refused page keeps showing its unit.
  if (InFeet()) velocity = RoundToFraction(DisplayToMetres(velocity), 100);
  return true;
}

// A step past either end stops at the bound; for example, +1 at kMostProfiles stays put.
void CMyPropertyPage1::StepMaxProfile(int steps) {
  maxProfile = std::clamp(maxProfile + steps, kFewestProfiles, kMostProfiles);
}

}  // namespace tarvix
