#pragma once
#include <cstdint>
#include <string>

#include "platform/UserInterface.h"

namespace tarvix {

// "Convert baseline project to GPS project": the latitude and longitude of the first baseline's
// start and end points, each as degrees, minutes and seconds.
class CConvertDlg : public DialogModel {
 public:
  static constexpr const char* kName = "CConvertDlg";
  static constexpr const char* kTitle = "Convert baseline project to GPS project";
  static constexpr const char* kOutOfRange = "Minutes and seconds can't have value more than 60!";
  std::string DialogName() const override { return kName; }

  // One latitude or longitude as typed. Each part carries its own sign, so a southern or western
  // position needs the minus on every part.
  struct Angle {
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    double seconds = 0;

    // The parts added as they are: -3 degrees 30 minutes is -2.5 degrees.
    double Decimal() const { return degrees + minutes / 60.0 + seconds / 3600.0; }
    // Minutes and seconds each of a size below 60.
    bool InRange() const;
    // The parts of a decimal angle, each with the angle's sign.
    static Angle FromDecimal(double degrees);
  };

  // In the order of the dialog's fields.
  Angle startLatitude;
  Angle endLatitude;
  Angle startLongitude;
  Angle endLongitude;

  bool InRange() const;
  // OK pressed: false, after telling the user, while a minutes or seconds value is 60 or more.
  bool OnOK() const;
};

}  // namespace tarvix
