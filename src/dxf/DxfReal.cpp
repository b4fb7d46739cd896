#include "dxf/DxfReal.h"

#include <cstdio>
#include <cstring>

namespace tarvix {

std::string FormatDxfReal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12e", value);
  std::string result = text;
  const auto e = result.find('e');
  if (e == std::string::npos) return result;  // inf and nan have no exponent to widen
  // "e", the sign, then at least three digits.
  const std::size_t digits = result.size() - e - 2;
  if (digits < 3) result.insert(e + 2, 3 - digits, '0');
  return result;
}

}  // namespace tarvix
