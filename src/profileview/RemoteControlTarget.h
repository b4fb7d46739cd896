#pragma once

namespace tarvix {

// The hyperbola parameters the remote-control bar edits and shows.
struct HyperbolaParameters {
  float velocity = 0;  // metres per microsecond
  float radius = 0;    // metres
  float angle = 0;     // degrees
};

// Which hyperbola parameter the remote-control slider edits; the numbers are those the bar's
// message carries.
enum class RemoteMode { Hidden = 0, Velocity = 1, Radius = 2, Angle = 3 };

// The remote-control bar as the profile view reaches it.
class RemoteControlTarget {
 public:
  virtual ~RemoteControlTarget() = default;
  // Shows the parameter at `value`; Hidden hides the bar.
  virtual void SetRemoteMode(int value, RemoteMode mode) = 0;
  // The hyperbola's parameters changed: the bar shows them as numbers.
  virtual void ShowHyperbola(const HyperbolaParameters& hyperbola) = 0;
};

}  // namespace tarvix
