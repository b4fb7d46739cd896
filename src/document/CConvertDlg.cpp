#include "document/CConvertDlg.h"

#include <cmath>

#include "settings/AppContext.h"

namespace tarvix {

bool CConvertDlg::Angle::InRange() const {
  // Negative parts are how southern and western positions are typed, so the size counts; a
  // seconds value that is not a number is refused too.
  return minutes > -60 && minutes < 60 && std::fabs(seconds) < 60.0;
}

CConvertDlg::Angle CConvertDlg::Angle::FromDecimal(double degrees) {
  Angle angle;
  const double whole = std::trunc(degrees);
  const double minutes = (degrees - whole) * 60.0;
  angle.degrees = static_cast<std::int32_t>(whole);
  angle.minutes = static_cast<std::int32_t>(std::trunc(minutes));
  angle.seconds = (minutes - std::trunc(minutes)) * 60.0;
  return angle;
}

bool CConvertDlg::InRange() const {
  return startLatitude.InRange() && endLatitude.InRange() && startLongitude.InRange() &&
         endLongitude.InRange();
}

bool CConvertDlg::OnOK() const {
  if (InRange()) return true;
  App().ui.ShowMessage({kOutOfRange, "Tarvix", MessageIcon::None, MessageButtons::Ok});
  return false;
}

}  // namespace tarvix
