/*
 * Connects the remote-control slider's integer positions to the hyperbola parameters.
 * SetRemoteMode picks the caption, range and slider position for one parameter, and ApplyPosition
 * writes a slider position back into that parameter. The radius moves on the slider in tenths, so
 * both directions scale it by ten.
 */
#include "profileview/RemoteControlModel.h"

#include "settings/TextHelpers.h"

namespace tarvix {

std::string HyperbolaNumbers(const HyperbolaParameters& hyperbola) {
  return "Velocity: " + ShortNumber(hyperbola.velocity, 2) +
         " m/\u00b5s   Radius: " + ShortNumber(hyperbola.radius, 2) +
         " m   Angle: " + ShortNumber(hyperbola.angle, 1) + "\u00b0";
}

void RemoteControlModel::SetRemoteMode(int value, RemoteMode mode) {
  mode_ = mode;
  switch (mode) {
    case RemoteMode::Velocity:
      caption_ = "VELOCITY";
      minimum_ = 10;
      maximum_ = 300;
      position_ = value;
      break;
    case RemoteMode::Radius:
      caption_ = "RADIUS";
      minimum_ = 0;
      maximum_ = 100;
      // Radius value 3 places the slider at 30 of its 0…100 range.
      position_ = value * 10;
      break;
    case RemoteMode::Angle:
      caption_ = "ANGLE";
      minimum_ = 0;
      maximum_ = 90;
      position_ = value;
      break;
    case RemoteMode::Hidden:
      caption_.clear();
      // Returns before the clamp, so the range and position of the last shown parameter stay as
      // they were.
      return;
  }
  // The slider clamps what it is given; the model says what it shows.
  if (position_ < minimum_) position_ = minimum_;
  if (position_ > maximum_) position_ = maximum_;
}

bool RemoteControlModel::ApplyPosition(int position, HyperbolaParameters& hyperbola) const {
  float* target = nullptr;
  float value = static_cast<float>(position);
  switch (mode_) {
    case RemoteMode::Velocity:
      target = &hyperbola.velocity;
      break;
    case RemoteMode::Radius:
      target = &hyperbola.radius;
      // Undoes the tenths: position 5 gives radius 0.5.
      value = static_cast<float>(position) / 10;
      break;
    case RemoteMode::Angle:
      target = &hyperbola.angle;
      break;
    case RemoteMode::Hidden:
      return false;
  }
  // An exact float comparison: only a position equal to the stored value counts as no change.
  if (*target == value) return false;
  *target = value;
  return true;
}

}  // namespace tarvix
