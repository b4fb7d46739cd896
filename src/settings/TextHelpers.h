#pragma once
#include <string>

namespace tarvix {

// n·x rounded half up for positive values; negative values are truncated toward zero.
double RoundToFraction(double x, int n);

// The number with at most `decimals` decimals and no trailing zeros: 166, 0.5, 2.57.
std::string ShortNumber(double value, int decimals);

// The part of a path after its last separator, or the whole path when it has none.
std::string FileNameOfPath(const std::string& path);

// The path made absolute against the current folder and free of "." and ".." (the path itself
// when that fails). Opening or saving a project makes its folder the current one, so a relative
// name is made absolute before that.
std::string AbsolutePath(const std::string& path);

}  // namespace tarvix
