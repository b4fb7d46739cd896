#pragma once
#include <optional>
#include <string>

#include "platform/Input.h"
#include "sitemap/MapContextMenu.h"

namespace tarvix {

// What the window is to do after the map handled an event.
struct MapResponse {
  bool repaint = false;     // repaint the map at once
  bool scrollBars = false;  // show the view's scroll bars again
  std::optional<Cursor> cursor;
  std::optional<std::string> zoomBoxText;
  std::optional<MapContextMenu> contextMenu;  // open it and hand the choice back

  // Adds what a later step asks for.
  void Merge(const MapResponse& later);
};

}  // namespace tarvix
