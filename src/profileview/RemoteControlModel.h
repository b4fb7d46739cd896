#pragma once
#include <string>

#include "profileview/RemoteControlTarget.h"

namespace tarvix {

// The parameters as the bar shows them: "Velocity: 166 m/µs   Radius: 0.5 m   Angle: 90°".
std::string HyperbolaNumbers(const HyperbolaParameters& hyperbola);

// The remote-control bar: one slider for the hyperbola parameter being edited.
class RemoteControlModel {
 public:
  static constexpr int kTickFrequency = 10;

  // Shows parameter `mode` at `value` (a whole number; the radius in metres, shown in tenths);
  // Hidden hides the bar.
  void SetRemoteMode(int value, RemoteMode mode);
  // The slider moved: the parameter takes the position's value; false when it had it already.
  bool ApplyPosition(int position, HyperbolaParameters& hyperbola) const;

  RemoteMode Mode() const { return mode_; }
  const std::string& Caption() const { return caption_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Position() const { return position_; }
  bool Visible() const { return mode_ != RemoteMode::Hidden; }

 private:
  RemoteMode mode_ = RemoteMode::Hidden;
  std::string caption_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace tarvix
