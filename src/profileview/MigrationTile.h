#pragma once
#include <cstddef>
#include <cstdint>

namespace tarvix {

// Migration turns trace-major samples into rows of one depth, a tile of 16 traces × 16 depths at
// a time, and back.
constexpr int kTileSide = 16;

// Row r (r < rows) of the tile, at rows + r × stride, gets sample r of each trace as a float, in
// the order of the traces (0 for a missing trace, a null pointer).
void TracesToRows(const std::int16_t* const (&traces)[kTileSide], int rows, float* row,
                  std::ptrdiff_t stride);
void TracesToRows(const std::int32_t* const (&traces)[kTileSide], int rows, float* row,
                  std::ptrdiff_t stride);

// The way back for migrated values: sample r of each trace (none for a null pointer) becomes the
// tile's value value / largest × the top of the sample range, truncated toward zero; zero when
// largest is zero.
void RowsToTraces(const float* row, std::ptrdiff_t stride, int rows, float largest,
                  std::int16_t* const (&traces)[kTileSide]);
void RowsToTraces(const float* row, std::ptrdiff_t stride, int rows, float largest,
                  std::int32_t* const (&traces)[kTileSide]);

}  // namespace tarvix
