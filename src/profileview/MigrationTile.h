#pragma once

namespace tarvix {

constexpr int kTileSide = 16;

// Transposes a square tile in place: tile[a][b] and tile[b][a] change places. Migration turns
// trace-major samples into rows of one depth with it, a tile at a time, and back.
void TransposeTile(float (&tile)[kTileSide][kTileSide]);

}  // namespace tarvix
