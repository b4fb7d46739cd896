#include "profileview/HyperbolaTool.h"

#include <algorithm>

#include "platform/UserInterface.h"
#include "profileview/BandLayout.h"
#include "profileview/RemoteControlModel.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

constexpr float kMaxVelocity = 300;
constexpr float kRadiusStep = 0.1f;

}  // namespace

void HyperbolaTool::Track(const Rect& band, const KRadarProfile* profile) {
  if (!FollowsMouse()) return;
  hyperbola.profile = profile;
  bandUnderMouse_ = band;
}

bool HyperbolaTool::MoveApex(Point point, int bandHeight, int zeroLevel) {
  if (!FollowsMouse() || bandHeight <= 0 || (point.y - bandUnderMouse_.top) % bandHeight < zeroLevel)
    return false;
  hyperbola.apex = point;
  clip = bandUnderMouse_;
  return true;
}

PopupMenu HyperbolaTool::Menu() const {
  return {{kChangeColour, "Change color"},
          {kChangeVelocity, "Change velocity", true, parameter == RemoteMode::Velocity},
          {kChangeRadius, "Change raduis", true, parameter == RemoteMode::Radius},
          {kChangeAngle, "Change angle (0-90)", true, parameter == RemoteMode::Angle},
          MenuItem::Separator(),
          {kSetVelocity, "Set current velocity"}};
}

void HyperbolaTool::Hand(RemoteMode mode, float value, RemoteControlTarget* remote) {
  // The same item again takes the parameter back from the slider.
  parameter = parameter == mode ? RemoteMode::Hidden : mode;
  if (remote) remote->SetRemoteMode(static_cast<int>(value), parameter);
}

bool HyperbolaTool::OnMenuCommand(int id, RemoteControlTarget* remote) {
  switch (id) {
    case kChangeColour:
      if (const auto colour = App().ui.AskColour(Rgb(0, 0, 0))) hyperbola.colour = *colour;
      return true;
    case kChangeVelocity:
      Hand(RemoteMode::Velocity, hyperbola.velocity, remote);
      return false;
    case kChangeRadius:
      Hand(RemoteMode::Radius, hyperbola.radius, remote);
      return false;
    case kChangeAngle:
      Hand(RemoteMode::Angle, hyperbola.angle, remote);
      return false;
    default:
      return false;
  }
}

bool HyperbolaTool::OnArrowKey(Key key, Modifiers modifiers) {
  if (key != Key::Left && key != Key::Right) return false;
  const float sign = key == Key::Left ? -1.0f : 1.0f;
  if (modifiers.shift)
    hyperbola.radius = std::max(0.0f, hyperbola.radius + sign * kRadiusStep);
  else
    hyperbola.velocity = std::clamp(hyperbola.velocity + sign, 0.0f, kMaxVelocity);
  return true;
}

bool HyperbolaTool::OnRemotePosition(const RemoteControlModel& remote, int position) {
  HyperbolaParameters parameters{hyperbola.velocity, hyperbola.radius, hyperbola.angle};
  if (!remote.ApplyPosition(position, parameters)) return false;
  hyperbola.velocity = parameters.velocity;
  hyperbola.radius = parameters.radius;
  hyperbola.angle = parameters.angle;
  return true;
}

void HyperbolaTool::Draw(Canvas& canvas, const BandLayout& layout, int firstSample, int zeroLevel) {
  // A profile that is no longer shown has no header to draw from.
  if (layout.BandOf(hyperbola.profile) < 0) hyperbola.profile = nullptr;
  const auto points = HyperbolaPoints(hyperbola, hyperbola.apex, clip, firstSample, zeroLevel);
  if (points.size() < 2) return;
  canvas.SetPen({hyperbola.colour, 1, PenStyle::Solid});
  canvas.Polyline(points);
}

}  // namespace tarvix
