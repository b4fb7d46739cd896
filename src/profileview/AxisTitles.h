#pragma once
#include "axis/AxisTicks.h"

namespace tarvix {

class AxisFrame;
class KHeaderInfo;

// The radargram's axis titles, on screen and on paper: distance or time along the profile, depth
// or time down the trace, in the display unit.
void SetAxisTitles(AxisFrame& axes, bool distanceBased);

// What one trace and one sample of this profile stand for on the axes: the trace interval (in
// the display unit for distance-based profiles), and the depth in the display unit or the time
// in nanoseconds by the vertical scale setting.
UnitsPerPixel RadargramUnits(const KHeaderInfo& header);

}  // namespace tarvix
