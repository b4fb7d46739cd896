#pragma once
#include <cstddef>
#include <vector>

namespace tarvix {

// One weighted term of a depth's migration: the input row, shifted by the trace offset, as a
// distance in floats from a sum's base.
struct MigrationTerm {
  std::ptrdiff_t offset;
  float weight;
};

constexpr int kMaxLanes = 128;

// Sums a depth's terms for `lanes` consecutive floats of the layout (a multiple of 16) starting
// at base: sum[v] = the terms' row[v] × weight, added in the order of the terms.
struct LaneSums {
  int lanes;
  void (*run)(const MigrationTerm* terms, std::size_t count, const float* base, float* sum);
  // Fused multiply-adds round each product with its sum, so a sum may differ in its last bit.
  bool fused;
};

// Every summation the processor runs, the fastest last (the widest vectors, fused where the
// processor has it); the unfused ones give the same sums as a plain walk.
std::vector<LaneSums> AvailableLaneSums();
// The fastest of them, unfused unless fused sums are allowed.
const LaneSums& FastestLaneSums(bool fusedAllowed);

// The means of `lanes` sums of `terms` terms each: out[v] = sum[v] / terms × live[v], live being 1
// or 0. With the widest vectors the processor has, like the two below.
void DivideSums(const float* sum, float terms, const float* live, int lanes, float* out);
// peaks[v] becomes the larger of itself and the magnitude of values[v], for `lanes` values.
void KeepLargestMagnitudes(const float* values, int lanes, float* peaks);

}  // namespace tarvix
