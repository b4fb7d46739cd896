/*
 * Formats numbers for display, and takes apart or resolves paths.
 */
#include "settings/TextHelpers.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace tarvix {

double RoundToFraction(double x, int n) {
  const double y = n * x;
  // The cast truncates toward zero, so a negative y leaves a negative remainder below 0.5: x =
  // -0.3 and n = 4 give y = -1.2, c = -1 and a result of -0.25; x = 0.4 gives 2/4 = 0.5.
  const auto c = static_cast<std::int64_t>(y);
  if (y - static_cast<double>(c) < 0.5) return static_cast<double>(c) / n;
  return static_cast<double>(c + 1) / n;
}

std::string ShortNumber(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number = text;
  if (number.find('.') != std::string::npos) {
    // Zeros are cut only after a decimal point, so "100" stays while "2.500" becomes "2.5" and
    // "3.000" becomes "3".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
  }
  // A small negative value prints as "-0.00", which trims to "-0" and is shown as "0".
  return number == "-0" ? "0" : number;
}

std::string FileNameOfPath(const std::string& path) {
#ifdef _WIN32
  const auto cut = path.find_last_of("\\/");
#else
  const auto cut = path.find_last_of('/');
#endif
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace tarvix
