// A data file against its header: loading the profile, reading traces in and around it, its
// positions and the profile view's trace window (migrated when the input asks).
// Input: a flags byte (1: 32-bit data, 2: migrate), the header text, a NUL byte, the data bytes.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "model/KBaseLineProfile.h"
#include "model/KRadarProfileSet.h"
#include "profileview/TraceWindow.h"

using namespace tarvix;

namespace {

template <typename Sample, typename Read>
void ReadAround(const KRadarProfile& profile, Read read) {
  const int traces = profile.header.lastTrace;
  const std::size_t samples = static_cast<std::size_t>(profile.header.samples);
  for (const auto& [first, count] : {std::pair{-3, 10}, std::pair{0, traces}, std::pair{traces - 2, 5}}) {
    const int bounded = std::clamp(count, 0, 16);
    std::vector<Sample> buffer(samples * static_cast<std::size_t>(bounded));
    (profile.*read)(buffer.data(), first, bounded, false);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view rest = fuzz::AsText(data + 1, size - 1);
  const std::size_t split = std::min(rest.find('\0'), rest.size());
  const bool wide = (flags & 1) != 0;

  fuzz::FuzzApp app;
  app.context.settings.ProfSize = wide ? 2 : 1;
  app.context.ResetDataWidth();
  fuzz::WriteScratch("line.rad", rest.substr(0, split));
  fuzz::WriteScratch(wide ? "line.rd7" : "line.rd3", rest.substr(std::min(split + 1, rest.size())));

  KRadarProfileSet set;
  std::string problem;
  if (!set.AddBaseLineProfile(fuzz::ScratchFolder() + "/line", {0, 0, 0}, {10, 0, 0}, 1, 90, 2, &problem))
    return 0;
  const KRadarProfile& profile = *set.profiles.front();
  if (wide)
    ReadAround<std::int32_t>(profile, &KRadarProfile::ReadTraces32);
  else
    ReadAround<std::int16_t>(profile, &KRadarProfile::ReadTraces16);
  std::vector<point3D> points;
  profile.GetTracePositions(points, 0, std::min(profile.header.lastTrace, 1000));
  profile.DistanceToPoint({1, 1, 0});

  DisplayedProfile band;
  band.profile = &profile;
  band.traces = profile.header.lastTrace;
  band.samples = profile.header.samples;
  TraceReading reading;
  reading.wide = wide;
  reading.filtered = false;
  reading.migrate = (flags & 2) != 0;
  reading.velocity = 100;
  TraceWindow window;
  window.start = -2;
  window.Load(std::span<const DisplayedProfile>(&band, 1), reading);
  return 0;
}
