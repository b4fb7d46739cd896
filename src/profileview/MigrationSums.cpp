#include "profileview/MigrationSums.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TARVIX_AVX_SUMS 1
#include <immintrin.h>
#endif

namespace tarvix {
namespace {

// Unless fused, each product is rounded before it is added, as a plain walk does it.

constexpr int kPortableLanes = 32;

#if defined(__GNUC__)
typedef float Float4 __attribute__((vector_size(16)));
typedef float Float8 __attribute__((vector_size(32)));
typedef float Float16 __attribute__((vector_size(64)));

// Written with explicit vectors: the sums must stay in registers while the terms stream past,
// which the optimiser's own rearrangements of the plain loop do not keep.
template <typename Vector, int Registers>
[[gnu::always_inline]] inline void SumVectors(const MigrationTerm* terms, std::size_t count,
                                              const float* base, float* out) {
  constexpr int kWidth = sizeof(Vector) / sizeof(float);
  Vector sum[Registers] = {};
  for (std::size_t t = 0; t < count; ++t) {
    const float* row = base + terms[t].offset;
    const Vector w = terms[t].weight - Vector{};  // the weight in every lane
    for (int r = 0; r < Registers; ++r) {
      Vector x;
      std::memcpy(&x, row + r * kWidth, sizeof x);
      sum[r] += x * w;
    }
  }
  std::memcpy(out, sum, sizeof sum);
}

void SumPortable(const MigrationTerm* terms, std::size_t count, const float* base, float* sum) {
  SumVectors<Float4, 8>(terms, count, base, sum);
}
#else
void SumPortable(const MigrationTerm* terms, std::size_t count, const float* base, float* out) {
  float sum[kPortableLanes] = {};
  for (std::size_t t = 0; t < count; ++t) {
    const float* row = base + terms[t].offset;
    for (int v = 0; v < kPortableLanes; ++v) sum[v] += row[v] * terms[t].weight;
  }
  std::memcpy(out, sum, sizeof sum);
}
#endif

#ifdef TARVIX_AVX_SUMS
[[gnu::target("avx")]] void SumAvx(const MigrationTerm* terms, std::size_t count, const float* base,
                                   float* sum) {
  SumVectors<Float8, 8>(terms, count, base, sum);
}

[[gnu::target("avx512f")]] void SumAvx512(const MigrationTerm* terms, std::size_t count, const float* base,
                                          float* sum) {
  SumVectors<Float16, 8>(terms, count, base, sum);
}

// With fused multiply-adds each product is not rounded on its own, which may move a migrated
// sample by one; they are twice as fast. Eight sums in flight hide the multiply-add's latency.
[[gnu::target("avx2,fma")]] void SumFma256(const MigrationTerm* terms, std::size_t count, const float* base,
                                           float* out) {
  __m256 sum[8];
  for (auto& s : sum) s = _mm256_setzero_ps();
  for (std::size_t t = 0; t < count; ++t) {
    const float* row = base + terms[t].offset;
    const __m256 w = _mm256_set1_ps(terms[t].weight);
    for (int r = 0; r < 8; ++r) sum[r] = _mm256_fmadd_ps(_mm256_loadu_ps(row + 8 * r), w, sum[r]);
  }
  for (int r = 0; r < 8; ++r) _mm256_storeu_ps(out + 8 * r, sum[r]);
}

[[gnu::target("avx512f")]] void SumFma512(const MigrationTerm* terms, std::size_t count, const float* base,
                                          float* out) {
  __m512 sum[8];
  for (auto& s : sum) s = _mm512_setzero_ps();
  for (std::size_t t = 0; t < count; ++t) {
    const float* row = base + terms[t].offset;
    const __m512 w = _mm512_set1_ps(terms[t].weight);
    for (int r = 0; r < 8; ++r) sum[r] = _mm512_fmadd_ps(_mm512_loadu_ps(row + 16 * r), w, sum[r]);
  }
  for (int r = 0; r < 8; ++r) _mm512_storeu_ps(out + 16 * r, sum[r]);
}
#endif

}  // namespace

const LaneSums& FastestLaneSums(bool fusedAllowed) {
  static const std::vector<LaneSums> sums = AvailableLaneSums();
  auto fastest = sums.rbegin();
  while (!fusedAllowed && fastest->fused) ++fastest;  // the portable summation is never fused
  return *fastest;
}

std::vector<LaneSums> AvailableLaneSums() {
  std::vector<LaneSums> sums{{kPortableLanes, SumPortable, false}};
#ifdef TARVIX_AVX_SUMS
  if (__builtin_cpu_supports("avx")) sums.push_back({64, SumAvx, false});
  if (__builtin_cpu_supports("avx512f")) sums.push_back({128, SumAvx512, false});
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) sums.push_back({64, SumFma256, true});
  if (__builtin_cpu_supports("avx512f")) sums.push_back({128, SumFma512, true});
#endif
  return sums;
}

#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#define TARVIX_WIDEST_VECTORS [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define TARVIX_WIDEST_VECTORS
#endif

TARVIX_WIDEST_VECTORS void DivideSums(const float* __restrict sum, float terms, const float* __restrict live,
                                      int lanes, float* __restrict out) {
  for (int v = 0; v < lanes; ++v) out[v] = sum[v] / terms * live[v];
}

TARVIX_WIDEST_VECTORS void KeepLargestMagnitudes(const float* __restrict values, int lanes,
                                                 float* __restrict peaks) {
  for (int v = 0; v < lanes; ++v) peaks[v] = std::max(peaks[v], std::fabs(values[v]));
}

}  // namespace tarvix
