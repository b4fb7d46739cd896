/*
 * Carries one baseline profile's geometry between the model, which stores metres, and the
 * "Advanced properties" dialog, which shows the display unit. Fill copies a profile's baseline end
 * points, crossing distance, angle and crossing length into the fields and records the distance as
 * shown, so DistanceChanged is only meaningful after Fill. OnOK checks the coordinates before
 * ApplyTo writes the fields back into a profile set.
 */
#include "document/CPropDlg.h"

#include <cmath>

#include "model/KBaseLineProfile.h"
#include "model/KRadarProfileSet.h"
#include "model/TextLines.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

// Converts metres to the display unit, then rounds to a thousandth, so the fields show at most
// three decimals.
double Shown(double metres) { return RoundToFraction(MetresToDisplay(metres), 1000); }

}  // namespace

void CPropDlg::Fill(const KBaseLineProfile& profile) {
  startX = Shown(profile.baselineStart.x);
  startY = Shown(profile.baselineStart.y);
  endX = Shown(profile.baselineStop.x);
  endY = Shown(profile.baselineStop.y);
  distanceToStart = static_cast<float>(Shown(profile.xDist2Base));
  angle = static_cast<float>(profile.xAngle);
  crossingDistance = static_cast<float>(Shown(profile.xLength));
  unitLabel = UnitLabel();
  profileLabel = "PROFILE: " + FileNameOfPath(profile.GetDataPath());
  samplesText = Format("Samples: %d", profile.header.samples);
  tracesText = Format("Traces: %d", profile.header.lastTrace);
  // Copied from the already rounded field, so DistanceChanged is false until the user edits the
  // value.
  shownDistanceToStart = distanceToStart;
}

bool CPropDlg::OnOK() const {
  for (const double coordinate : {startX, startY, endX, endY})
    if (!(std::fabs(coordinate) < 1e9)) {
      App().ui.ShowMessage({kTooLarge, "ERROR", MessageIcon::Error, MessageButtons::Ok});
      return false;
    }
  return true;
}

void CPropDlg::ApplyTo(KRadarProfileSet& set, int index, double shift) const {
  // at() throws for an index outside the set; the cast takes every profile of the set to be a
  // KBaseLineProfile.
  auto& edited = static_cast<KBaseLineProfile&>(*set.profiles.at(static_cast<std::size_t>(index)));
  edited.xDist2Base = DisplayToMetres(distanceToStart);
  edited.xAngle = angle;
  edited.xLength = DisplayToMetres(crossingDistance);
  const double shiftMetres = DisplayToMetres(shift);
  double firstAngle = 0;
  double firstLength = 0;
  for (std::size_t i = 0; i < set.profiles.size(); ++i) {
    auto& profile = static_cast<KBaseLineProfile&>(*set.profiles[i]);
    profile.baselineStart.x = DisplayToMetres(startX);
    profile.baselineStart.y = DisplayToMetres(startY);
    profile.baselineStop.x = DisplayToMetres(endX);
    profile.baselineStop.y = DisplayToMetres(endY);
    // Only profiles after `index` move. For example, with index 2, profiles 3, 4 and so on gain
    // the shift.
    if (static_cast<int>(i) > index) profile.xDist2Base += shiftMetres;
    if (!recalculateDirections) continue;
    // Profile 0 is visited first, so its angle and length, including any edit just made when index
    // is 0, set the reference for the rest.
    if (i == 0) {
      firstAngle = profile.xAngle;
      firstLength = profile.xLength;
    } else if (i % 2 == 1 && everySecondOpposite) {
      // Reverses the direction within [0, 360): 200 becomes 20 and 90 becomes 270.
      profile.xAngle = firstAngle + 180 >= 360 ? firstAngle - 180 : firstAngle + 180;
      // Measures the crossing from the other end of the profile. For example, an interval of 0.05
      // × 400 traces = 20, minus a first length of 3, gives 17.
      profile.xLength = profile.header.GetTraceInterval() * profile.header.lastTrace - firstLength;
    } else {
      profile.xAngle = firstAngle;
      profile.xLength = firstLength;
    }
  }
}

}  // namespace tarvix
