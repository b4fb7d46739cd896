// The ".cor" coordinate reader and the positions interpolated from its fixes.
#include <vector>

#include "FuzzSupport.h"
#include "model/KGPSProfile.h"

using namespace tarvix;

// Reads the input as track.cor, then asks for positions over ranges and at single traces,
// including negative ones and 1 << 30, and writes the coordinates back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzApp app;
  const std::string base = fuzz::ScratchFolder() + "/track";
  fuzz::WriteScratch("track.cor", fuzz::AsText(data, size));
  KGPSProfile profile;
  if (!profile.ReadCoordinates(base)) return 0;
  // lastTrace is set directly because no header is read, giving the position queries a 64-trace
  // profile.
  profile.header.lastTrace = 64;
  std::vector<point3D> points;
  profile.GetTracePositions(points, 0, 64);
  profile.GetTracePositions(points, 1, 64);
  profile.GetTracePositions(points, -5, 1);
  for (int trace : {-1, 0, 1, 7, 63, 1 << 30}) {
    profile.GetPositionAtTrace(true, trace);
    profile.GetPositionAtTrace(false, trace);
  }
  profile.DistanceToPoint({1.0, 2.0, 0.0});
  profile.WriteCoordinates(base);
  return 0;
}
