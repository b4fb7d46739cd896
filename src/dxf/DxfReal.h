#pragma once
#include <string>

namespace tarvix {

// A DXF real: scientific notation with 12 decimals and a signed three-digit exponent, as the
// files have always been written (1.234567890123e+002), whatever the C library's own width.
std::string FormatDxfReal(double value);

}  // namespace tarvix
