#pragma once
#include <vector>

#include "platform/Geometry.h"

namespace tarvix {

class KMarker;
class KTarvixProject;
struct BandLayout;
struct DisplayState;

// A marker the paint draws, with the box a click selects it in: 8 pixels around it, left and top
// edges in, right and bottom edges out.
struct MarkerHit {
  KMarker* marker = nullptr;
  int global = 0;  // its row in the marker list
  int band = 0;
  Rect box;
};

// Every drawn marker of the shown bands, in marker order.
std::vector<MarkerHit> MarkerHits(KTarvixProject& project, const BandLayout& layout,
                                  const DisplayState& state);

}  // namespace tarvix
