// "filters.dat" through the filter library's functions, as the program loads and applies it.
#include <vector>

#include "FuzzSupport.h"
#include "filters/CFilterList.h"

using namespace tarvix;

// Only a list that Load accepts with a nonzero result is run, through both the 16-bit and the
// 32-bit paths over the same 64 by 8 block, and then saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("filters.dat", fuzz::AsText(data, size));
  CFilterList list;
  if (list.Load(path) == 0) return 0;
  SievexDataDescription description{};
  description.samplesPerTrace = 64;
  description.traceCount = 8;
  description.samplingFrequency = 5000.0;
  description.antennaFrequency = 500.0;
  description.antennaSeparation = 0.1;
  description.traceInterval = 0.02;
  std::vector<std::int16_t> source(64 * 8);
  // A fixed pattern within -1000..1000; for example, i = 1 gives 7919 % 2001 = 916, minus 1000,
  // which is -84.
  for (std::size_t i = 0; i < source.size(); ++i)
    source[i] = static_cast<std::int16_t>((i * 7919) % 2001 - 1000);
  std::vector<std::int16_t> out16(source.size());
  list.Apply(source.data(), out16.data(), description);
  std::vector<std::int32_t> source32(source.begin(), source.end());
  std::vector<std::int32_t> out32(source.size());
  list.Apply32(source32.data(), out32.data(), description);
  list.Save(fuzz::ScratchFolder() + "/saved.dat");
  return 0;
}
