/*
 * Turns the profile header and the shared settings into what the radargram axes show: titles
 * chosen by the distance flag and VertScale, and the size of one trace and one sample in axis
 * units.
 */
#include "profileview/AxisTitles.h"

#include "axis/AxisFrame.h"
#include "model/KHeaderInfo.h"
#include "settings/AppContext.h"

namespace tarvix {

void SetAxisTitles(AxisFrame& axes, bool distanceBased) {
  axes.xTitle = distanceBased ? "Distance [" + UnitLabel() + "]" : "Time [s]";
  axes.yTitle = App().settings.VertScale == 1 ? "Depth [" + UnitLabel() + "]" : "Time [ns]";
}

UnitsPerPixel RadargramUnits(const KHeaderInfo& header) {
  const auto& settings = App().settings;
  double unitX = header.GetTraceInterval();
  if (header.distanceFlag != 0) unitX = MetresToDisplay(unitX);
  // Depth per sample uses half the velocity, converted to the display unit, over the header's
  // frequency.
  const double unitY = settings.VertScale == 1
                           ? MetresToDisplay(settings.Velocity * 0.5) / header.GetFrequency()
                           : 1000.0 / header.GetFrequency();
  return {unitX, unitY};
}

}  // namespace tarvix
