#pragma once
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "profileview/PrintLayout.h"
#include "viewstate/DisplayedProfiles.h"

namespace tarvix {

struct DisplayState;

// What a printed page of the radargram is made from: the profile view's bands and state at the
// time of printing.
struct RadargramPrintSource {
  const DisplayState& state;
  const std::vector<DisplayedProfile>& bands;
  int crossingColumn = 0;  // of the shown set
  bool filtered = true;
  std::string documentPath;
};

// Draws page `page` (from 1): the bands' traces of the page's display columns, read for this page
// alone (through the filters and migration as on screen) and stretched onto the page, the axes,
// the markers in their paper symbols with their comments, the profile names, dotted band
// separators, the page number and the header. Nothing for a source without bands.
void PrintRadargramPage(Canvas& canvas, const PaperPage& paper, const PrintLayout& layout,
                        const RadargramPrintSource& source, int page);

}  // namespace tarvix
