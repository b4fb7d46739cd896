/*
 * Converts a marker's sample index to depth, from the header's sampling frequency and the
 * application's velocity and zero level.
 */
#include "model/MarkerDepth.h"

#include "model/KMarker.h"
#include "model/KRadarProfile.h"
#include "settings/AppContext.h"

namespace tarvix {

double MarkerDepth(const KRadarProfile& profile, const KMarker& marker) {
  const auto& settings = App().settings;
  const double frequency = profile.header.GetFrequency();  // samples per microsecond
  if (!(frequency > 0)) return 0;
  // Halved for two-way travel: velocity 0.1, frequency 10, sample 110 and ZeroLevel 10 give 0.5.
  return settings.Velocity * 0.5 / frequency * (marker.sample - settings.ZeroLevel);
}

}  // namespace tarvix
