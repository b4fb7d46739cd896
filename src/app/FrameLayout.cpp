/*
 * Splits the client area: the map takes the left third (a width of 1000 gives 333) and the profile
 * takes the rest.
 */
#include "app/FrameLayout.h"

namespace tarvix {

FrameLayout SideBySideFrames(Size client) {
  const int mapWidth = client.cx / 3;
  return {{0, 0, mapWidth, client.cy}, {mapWidth, 0, client.cx, client.cy}};
}

}  // namespace tarvix
