/*
 * Computes, for each set from fromSet on, the common crossing column and each profile's shift to
 * it, and stores both in DisplayState for DisplayedProfiles. Each profile's column is its crossing
 * trace, mirrored for profiles drawn reversed. The set's crossing is the largest such column, and
 * every shift is column minus crossing, so shifts are zero or negative.
 */
#include "viewstate/ProfileAlignment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/KBaseLineProfile.h"
#include "model/KTarvixProject.h"
#include "viewstate/DisplayDirection.h"
#include "viewstate/DisplayState.h"

namespace tarvix {

namespace {

// The crossing's trace: a header without a trace interval (or a length too large for a column)
// gives trace 0 rather than an undefined conversion.
int CrossingTrace(double xLength, double traceInterval) {
  // Example: xLength 12.5 and interval 0.5 give trace 25. An interval of 0 gives infinity or NaN,
  // and so trace 0.
  const double traces = xLength / traceInterval;
  if (!std::isfinite(traces)) return 0;
  const double limit = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(traces, -limit, limit));
}

}  // namespace

bool ComputeAlignment(DisplayState& state, const KTarvixProject& project, int fromSet) {
  const std::size_t count = project.sets.size();
  // Resizing keeps the values of sets before fromSet; new sets start at 0 and empty.
  state.crossingColumn.resize(count, 0);
  state.profileShift.resize(count);
  for (std::size_t i = static_cast<std::size_t>(std::max(fromSet, 0)); i < count; ++i) {
    auto& crossing = state.crossingColumn[i];
    auto& shifts = state.profileShift[i];
    crossing = 0;
    shifts.clear();
    const auto& profiles = project.sets[i]->profiles;
    if (profiles.empty()) continue;
    // The first profile's trace interval serves the whole set.
    const double interval = profiles.front()->header.GetTraceInterval();
    for (const auto& profile : profiles) {
      const int traces = profile->header.lastTrace;
      int column = 0;
      if (profile->IsGPSProfile()) {
        // A GPS profile crosses at its first trace, or at its last trace when aligned right.
        column = state.gpsAlignRight ? traces : 0;
      } else {
        // Returning here leaves the later sets with their previous values.
        if (profile->GetDataPath().empty()) return false;
        column = CrossingTrace(static_cast<const KBaseLineProfile&>(*profile).xLength, interval);
        // A reversed profile mirrors its column. With 100 traces, crossing trace 25 becomes column
        // 75.
        if (!IsDisplayedForward(*profile, state.baselineOrderFromEnd)) column = traces - column;
      }
      crossing = std::max(crossing, column);
      shifts.push_back(column);
    }
    // Example: columns 25 and 40 give crossing 40 and shifts -15 and 0.
    for (auto& shift : shifts) shift -= crossing;
  }
  return true;
}

}  // namespace tarvix
