#include "profileview/MigrationTile.h"

#include <cstring>
#include <utility>

namespace tarvix {

#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
namespace {

typedef float Floats __attribute__((vector_size(kTileSide * sizeof(float))));
typedef int Indices __attribute__((vector_size(kTileSide * sizeof(int))));

// Interleaving the first half of the rows with the second, row by row, moves every element's
// address (row, column) one bit to the left, cyclically; four times over, the row's four bits
// and the column's have changed places.
constexpr Indices kLowHalves = {0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23};
constexpr Indices kHighHalves = {8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31};

}  // namespace

// A vector permute per half row where the processor has 512-bit vectors.
[[gnu::target_clones("avx512f", "default")]] void TransposeTile(float (&tile)[kTileSide][kTileSide]) {
  Floats rows[kTileSide];
  std::memcpy(rows, tile, sizeof rows);
  for (int stage = 0; stage < 4; ++stage) {
    Floats next[kTileSide];
    for (int i = 0; i < kTileSide / 2; ++i) {
      next[2 * i] = __builtin_shuffle(rows[i], rows[i + kTileSide / 2], kLowHalves);
      next[2 * i + 1] = __builtin_shuffle(rows[i], rows[i + kTileSide / 2], kHighHalves);
    }
    std::memcpy(rows, next, sizeof rows);
  }
  std::memcpy(tile, rows, sizeof rows);
}
#else
void TransposeTile(float (&tile)[kTileSide][kTileSide]) {
  for (int a = 0; a < kTileSide; ++a)
    for (int b = a + 1; b < kTileSide; ++b) std::swap(tile[a][b], tile[b][a]);
}
#endif

}  // namespace tarvix
