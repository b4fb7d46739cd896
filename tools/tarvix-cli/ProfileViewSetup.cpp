/*
 * Reads the optional filters file, points the document's state at the chosen set and start
 * position, then sizes the view and gives it its initial update, in that order.
 */
#include "ProfileViewSetup.h"

#include <iostream>

#include "CliSession.h"
#include "document/CTarvixDoc.h"
#include "profileview/CTarvixView.h"

namespace tarvix::cli {

bool ShowProfileSet(CTarvixDoc& document, CTarvixView& view, const CommandLine& line, Size window,
                    const ViewStart& start) {
  if (!LoadFiltersOption(line, view.filtersEnabled)) return false;
  auto& state = document.state;
  state.currentSet = line.setIndex.value_or(0);
  // Checked after currentSet is assigned, so --set 3 in a project of two sets fails here.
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
