#pragma once

namespace tarvix {

// Which hyperbola parameter the remote-control slider edits; the numbers are those the bar's
// message carries.
enum class RemoteMode { Hidden = 0, Velocity = 1, Radius = 2, Angle = 3 };

// The remote-control bar as the profile view reaches it.
class RemoteControlTarget {
 public:
  virtual ~RemoteControlTarget() = default;
  // Shows the parameter at `value`; Hidden hides the bar.
  virtual void SetRemoteMode(int value, RemoteMode mode) = 0;
};

}  // namespace tarvix
