#include "profileview/MigrationTile.h"

#include "profileview/WidestVectors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace tarvix {
namespace {

template <typename Sample>
constexpr float kFullScale = sizeof(Sample) == 2 ? 32767.0f : 2147483647.0f;  // the latter is 2^31

// A value scaled to the sample range, truncated toward zero. The largest positive 32-bit value
// reaches 2^31 and must not wrap to the most negative.
template <typename Sample>
Sample Truncate(float scaled) {
  if constexpr (sizeof(Sample) == 2)
    return static_cast<Sample>(static_cast<int>(scaled));
  else
    return scaled >= 2147483648.0f ? std::numeric_limits<Sample>::max() : static_cast<Sample>(scaled);
}

#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))

typedef float Floats __attribute__((vector_size(kTileSide * sizeof(float))));
typedef std::int32_t Ints __attribute__((vector_size(kTileSide * sizeof(std::int32_t))));
typedef std::int16_t Shorts __attribute__((vector_size(kTileSide * sizeof(std::int16_t))));
template <typename Sample>
using Samples = std::conditional_t<sizeof(Sample) == 2, Shorts, Ints>;

// Interleaving the first half of the tile's rows with the second, row by row, moves every
// element's address (row, column) one bit to the left, cyclically; four times over, the row's
// four bits and the column's have changed places.
[[gnu::always_inline]] inline void Transpose(Floats (&rows)[kTileSide]) {
  constexpr Ints kLowHalves = {0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23};
  constexpr Ints kHighHalves = {8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31};
  for (int stage = 0; stage < 4; ++stage) {
    Floats next[kTileSide];
    for (int i = 0; i < kTileSide / 2; ++i) {
      next[2 * i] = __builtin_shuffle(rows[i], rows[i + kTileSide / 2], kLowHalves);
      next[2 * i + 1] = __builtin_shuffle(rows[i], rows[i + kTileSide / 2], kHighHalves);
    }
    std::memcpy(rows, next, sizeof next);
  }
}

// One tile of depths k0 .. k0 + rows - 1. A whole tile (rows known to be 16) moves each trace's
// piece with a single load or store, unlike a copy of any length.
template <bool Whole, typename Sample>
[[gnu::always_inline]] inline void ToRowsTile(const Sample* const (&traces)[kTileSide], int k0, int rows,
                                              float* row, std::ptrdiff_t stride) {
  if constexpr (Whole) rows = kTileSide;
  Floats tile[kTileSide];
  for (int s = 0; s < kTileSide; ++s) {
    Samples<Sample> samples{};
    if (traces[s]) {
      if constexpr (Whole)
        std::memcpy(&samples, traces[s] + k0, sizeof samples);
      else
        for (int r = 0; r < rows; ++r) samples[r] = traces[s][k0 + r];
    }
    tile[s] = __builtin_convertvector(samples, Floats);
  }
  Transpose(tile);
  for (int r = 0; r < rows; ++r) std::memcpy(row + (k0 + r) * stride, &tile[r], sizeof tile[r]);
}

template <bool Whole, typename Sample>
[[gnu::always_inline]] inline void ToTracesTile(const float* row, std::ptrdiff_t stride, int k0, int rows,
                                                float largest, Sample* const (&traces)[kTileSide]) {
  if constexpr (Whole) rows = kTileSide;
  Floats tile[kTileSide] = {};
  for (int r = 0; r < rows; ++r) {
    std::memcpy(&tile[r], row + (k0 + r) * stride, sizeof tile[r]);
    tile[r] = largest == 0.0f ? Floats{} : tile[r] / largest * kFullScale<Sample>;
  }
  Transpose(tile);
  for (int s = 0; s < kTileSide; ++s) {
    if (!traces[s]) continue;
    Samples<Sample> samples;
    if constexpr (sizeof(Sample) == 2) {
      samples = __builtin_convertvector(__builtin_convertvector(tile[s], Ints), Shorts);
    } else {
      const auto below = tile[s] < 2147483648.0f;
      samples = below ? __builtin_convertvector(below ? tile[s] : Floats{}, Ints)
                      : std::numeric_limits<Sample>::max();
    }
    if constexpr (Whole)
      std::memcpy(traces[s] + k0, &samples, sizeof samples);
    else
      for (int r = 0; r < rows; ++r) traces[s][k0 + r] = samples[r];
  }
}

template <typename Sample>
[[gnu::always_inline]] inline void ToRows(const Sample* const (&traces)[kTileSide], int depths, float* row,
                                          std::ptrdiff_t stride) {
  int k0 = 0;
  for (; k0 + kTileSide <= depths; k0 += kTileSide) ToRowsTile<true>(traces, k0, kTileSide, row, stride);
  if (k0 < depths) ToRowsTile<false>(traces, k0, depths - k0, row, stride);
}

template <typename Sample>
[[gnu::always_inline]] inline void ToTraces(const float* row, std::ptrdiff_t stride, int depths,
                                            float largest, Sample* const (&traces)[kTileSide]) {
  int k0 = 0;
  for (; k0 + kTileSide <= depths; k0 += kTileSide)
    ToTracesTile<true>(row, stride, k0, kTileSide, largest, traces);
  if (k0 < depths) ToTracesTile<false>(row, stride, k0, depths - k0, largest, traces);
}

#else

// Elsewhere element by element.
template <typename Sample>
void ToRows(const Sample* const (&traces)[kTileSide], int depths, float* row, std::ptrdiff_t stride) {
  for (int k = 0; k < depths; ++k)
    for (int s = 0; s < kTileSide; ++s)
      row[k * stride + s] = traces[s] ? static_cast<float>(traces[s][k]) : 0.0f;
}

template <typename Sample>
void ToTraces(const float* row, std::ptrdiff_t stride, int depths, float largest,
              Sample* const (&traces)[kTileSide]) {
  for (int s = 0; s < kTileSide; ++s)
    for (int k = 0; traces[s] && k < depths; ++k)
      traces[s][k] =
          largest == 0.0f ? Sample{0} : Truncate<Sample>(row[k * stride + s] / largest * kFullScale<Sample>);
}

#endif

}  // namespace

TARVIX_WIDEST_VECTORS void TracesToRows(const std::int16_t* const (&traces)[kTileSide], int depths,
                                        float* row, std::ptrdiff_t stride) {
  ToRows(traces, depths, row, stride);
}

TARVIX_WIDEST_VECTORS void TracesToRows(const std::int32_t* const (&traces)[kTileSide], int depths,
                                        float* row, std::ptrdiff_t stride) {
  ToRows(traces, depths, row, stride);
}

TARVIX_WIDEST_VECTORS void RowsToTraces(const float* row, std::ptrdiff_t stride, int depths, float largest,
                                        std::int16_t* const (&traces)[kTileSide]) {
  ToTraces(row, stride, depths, largest, traces);
}

TARVIX_WIDEST_VECTORS void RowsToTraces(const float* row, std::ptrdiff_t stride, int depths, float largest,
                                        std::int32_t* const (&traces)[kTileSide]) {
  ToTraces(row, stride, depths, largest, traces);
}

}  // namespace tarvix
