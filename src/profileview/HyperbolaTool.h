#pragma once
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "profileview/Hyperbola.h"
#include "profileview/RemoteControlTarget.h"

namespace tarvix {

class RemoteControlModel;
struct BandLayout;

// The hyperbola tool: the curve the interpreter fits over a buried object, the parameter handed
// to the remote-control slider, and where its apex stands. While no parameter is handed over the
// apex follows the mouse below the first arrival.
class HyperbolaTool {
 public:
  enum MenuId { kChangeColour = 1, kChangeVelocity, kChangeRadius, kChangeAngle, kSetVelocity };

  explicit HyperbolaTool(float velocity) { hyperbola.velocity = velocity; }

  bool FollowsMouse() const { return parameter == RemoteMode::Hidden; }
  // The mouse is over band `band` of the layout.
  void Track(const Rect& band, const KRadarProfile* profile);
  // The apex moves to the point when it lies below the band's first arrival; true when it moved.
  bool MoveApex(Point point, int bandHeight, int zeroLevel);

  PopupMenu Menu() const;
  // A choice from the menu; true when the curve looks different. "Set current velocity" is the
  // caller's, who takes the velocity as the ground velocity.
  bool OnMenuCommand(int id, RemoteControlTarget* remote);
  // Left and Right change the velocity, with Shift the radius; true when handled.
  bool OnArrowKey(Key key, Modifiers modifiers);
  // The slider moved; true when the parameter changed.
  bool OnRemotePosition(const RemoteControlModel& remote, int position);

  // The curve at its apex, clipped to the band it was last drawn in; none for a profile that the
  // layout no longer shows.
  void Draw(Canvas& canvas, const BandLayout& layout, int firstSample, int zeroLevel);

  Hyperbola hyperbola;
  RemoteMode parameter = RemoteMode::Hidden;
  Rect clip;  // the band the apex was last drawn in

 private:
  void Hand(RemoteMode mode, float value, RemoteControlTarget* remote);

  Rect bandUnderMouse_;  // the clip the apex takes when it next moves
};

}  // namespace tarvix
