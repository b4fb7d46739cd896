#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tarvix {

// The factor by which an imported profile's samples are its SEG-Y values: sample = value × scale.
// The header's comment of an imported profile and the textual header of an exported file both
// carry it, in the words of Text, so an export gives back the values imported and an import
// of an export gives back the samples exported.
class SampleScale {
 public:
  // The factor that fits values of this largest magnitude into samples up to `largestSample`
  // without clipping. A factor recorded in the file is kept when it fits; whole numbers are
  // multiplied by a power of two, so they stay exact; other values fill the range.
  static double For(double largestMagnitude, bool wholeNumbers, std::int32_t largestSample,
                    std::optional<double> recorded);

  // "sample = value x 327.67"
  static std::string Text(double scale);
  // The factor of the first such words in `text`; nothing when there is none or it is not a
  // positive number.
  static std::optional<double> In(const std::string& text);
};

}  // namespace tarvix
