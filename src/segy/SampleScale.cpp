/*
 * Chooses the factor between SEG-Y values and stored samples, and writes that factor into header
 * text and finds it there in one fixed phrase.
 */
#include "segy/SampleScale.h"

#include <cmath>
#include <cstdlib>

#include "model/TextLines.h"

namespace tarvix {

namespace {
constexpr const char* kWords = "sample = value x ";
}  // namespace

double SampleScale::For(double largestMagnitude, bool wholeNumbers, std::int32_t largestSample,
                        std::optional<double> recorded) {
  if (largestMagnitude == 0.0) return recorded.value_or(1.0);
  if (recorded && std::round(largestMagnitude * *recorded) <= largestSample) return *recorded;
  const double filling = largestSample / largestMagnitude;
  // For example, a largest magnitude of 1000 and a largest sample of 32767 give a filling of
  // 32.767; whole numbers get 2^floor(log2 32.767) = 32, other values get 32.767.
  return wholeNumbers ? std::exp2(std::floor(std::log2(filling))) : filling;
}

std::string SampleScale::Text(double scale) { return kWords + Format("%.9g", scale); }

std::optional<double> SampleScale::In(const std::string& text) {
  const auto at = text.find(kWords);
  if (at == std::string::npos) return std::nullopt;
  const char* start = text.c_str() + at + std::char_traits<char>::length(kWords);
  char* end = nullptr;
  const double scale = std::strtod(start, &end);
  // strtod skips leading blanks; a missing, infinite or non-positive factor counts as none.
  if (end == start || !std::isfinite(scale) || scale <= 0.0) return std::nullopt;
  return scale;
}

}  // namespace tarvix
