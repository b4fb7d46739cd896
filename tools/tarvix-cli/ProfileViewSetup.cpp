#include "ProfileViewSetup.h"

#include <iostream>

#include "document/CTarvixDoc.h"
#include "filters/ScopedFilterList.h"
#include "profileview/CTarvixView.h"

namespace tarvix::cli {

bool ShowProfileSet(CTarvixDoc& document, CTarvixView& view, const CommandLine& line, Size window,
                    const ViewStart& start) {
  // Without a filters file nothing is filtered, whatever filter settings the folder holds.
  view.filtersEnabled = line.options.count("filters") != 0;
  if (view.filtersEnabled && FilterList().Load(line.options.at("filters")) == 0) {
    std::cerr << "tarvix-cli: cannot read the filters file " << line.options.at("filters") << "\n";
    return false;
  }
  auto& state = document.state;
  state.currentSet = line.setIndex.value_or(0);
  if (!state.CurrentSet(document.project)) {
    std::cerr << "tarvix-cli: the project has no profile set " << state.currentSet << "\n";
    return false;
  }
  state.firstProfile = start.firstProfile;
  state.firstColumn = start.firstColumn;
  state.firstSample = start.firstSample;
  state.migrationOn = line.flags.count("migrate") != 0;
  view.OnSize(window.cx, window.cy);
  view.OnInitialUpdate();
  return true;
}

}  // namespace tarvix::cli
