#pragma once
#include <functional>

namespace tarvix {

// Whether the marker with this global index is selected: the exports write only those.
using MarkerSelection = std::function<bool(int globalIndex)>;

}  // namespace tarvix
