#pragma once
#include "platform/Geometry.h"

namespace tarvix {

// Where a project's frames stand when no stored placement says otherwise: the site map on the
// left, a third of the client area wide, and the profile frame beside it.
struct FrameLayout {
  Rect map;
  Rect profile;
};

FrameLayout SideBySideFrames(Size client);

}  // namespace tarvix
