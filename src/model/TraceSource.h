#pragma once
#include <cstdint>
#include <memory>

#include "sievex32.h"

namespace tarvix {

class CFilterList;

// A profile's traces held by value, as a reader on another thread needs them: the sample layout,
// the filter library's description of the profile, the chain to filter through and a share of the
// data file's mapping, so the profile may change or close while the reader works.
struct TraceSource {
  int samples = 0;
  // Traces in the data; 0 when nothing is mapped.
  int traces = 0;
  SievexDataDescription description{};
  CFilterList* filters = nullptr;
  std::shared_ptr<const std::uint8_t> mapping;
  const std::int16_t* samples16 = nullptr;
  const std::int32_t* samples32 = nullptr;

  // Fills `buffer` (count × samples elements) with traces first … first + count − 1; traces
  // outside the data read as zeros.
  void Read16(std::int16_t* buffer, int firstTrace, int count, bool filtered) const;
  void Read32(std::int32_t* buffer, int firstTrace, int count, bool filtered) const;
};

}  // namespace tarvix
