#pragma once
#include "CommandLine.h"
#include "platform/Geometry.h"

namespace tarvix {
class CTarvixDoc;
class CTarvixView;
}  // namespace tarvix

namespace tarvix::cli {

// Where the profile view starts before it lays itself out.
struct ViewStart {
  int firstProfile = 0;
  int firstColumn = 0;
  int firstSample = 0;
};

// Shows profile set --set N (default 0) of the document in the view, as in a window of this
// size: read through the chain of --filters FILE (unfiltered without it) and migrated with
// --migrate. False, said on standard error, when the filters file cannot be read or the project
// has no such set.
bool ShowProfileSet(CTarvixDoc& document, CTarvixView& view, const CommandLine& line, Size window,
                    const ViewStart& start = {});

}  // namespace tarvix::cli
