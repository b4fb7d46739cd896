#include "model/TextLines.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

namespace tarvix {

namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  return text.substr(i);
}

// The length of a sign and the decimal digits after it; `digits` counts the digits.
std::size_t SignAndDigits(std::string_view text, std::size_t& digits) {
  std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t first = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  digits = i - first;
  return i;
}

template <typename T>
std::optional<T> ExtractByStream(std::string_view text) {
  std::istringstream in{std::string(text)};
  T value{};
  if (in >> value) return value;
  return std::nullopt;
}

// from_chars takes a minus sign but no plus sign.
std::string_view WithoutPlus(std::string_view text) {
  return !text.empty() && text[0] == '+' ? text.substr(1) : text;
}

}  // namespace

std::optional<std::string_view> TextLineReader::ReadLine(std::size_t maxLength) {
  std::string_view block = file_.Available();
  if (block.empty()) return std::nullopt;
  spanning_.clear();
  bool spans = false;
  for (;;) {
    const auto end = block.find('\n');
    const std::size_t length = end == std::string_view::npos ? block.size() : end;
    if (end != std::string_view::npos && !spans) {
      file_.Take(length + 1);
      return WithoutCarriageReturn(block.substr(0, std::min(length, maxLength)));
    }
    // The line goes on in the next block: keep what the limit lets through.
    if (spanning_.size() < maxLength)
      spanning_.append(block.substr(0, std::min(length, maxLength - spanning_.size())));
    spans = true;
    file_.Take(end == std::string_view::npos ? length : length + 1);
    if (end != std::string_view::npos) break;
    block = file_.Available();
    if (block.empty()) break;  // the last line has no line end
  }
  return WithoutCarriageReturn(spanning_);
}

std::optional<int> ExtractInt(std::string_view text) {
  text = SkipSpace(text);
  std::size_t digits = 0;
  const std::size_t end = SignAndDigits(text, digits);
  // Up to nine digits always fit; anything longer is left to the stream's own overflow rules.
  if (digits == 0 || digits > 9) return ExtractByStream<int>(text);
  int value = 0;
  for (std::size_t i = end - digits; i < end; ++i) value = value * 10 + (text[i] - '0');
  return text[0] == '-' ? -value : value;
}

std::optional<double> ExtractDouble(std::string_view text) {
  text = SkipSpace(text);
  std::size_t digits = 0;
  std::size_t end = SignAndDigits(text, digits);
  if (end < text.size() && text[end] == '.') {
    std::size_t i = end + 1;
    while (i < text.size() && IsDigit(text[i])) ++i;
    digits += i - end - 1;
    end = i;
  }
  // Plain decimals are read here; exponents and what is not a number take the stream's way.
  const bool exponent = end < text.size() && (text[end] == 'e' || text[end] == 'E');
  const std::string_view number = WithoutPlus(text.substr(0, end));
  double value = 0;
  if (digits > 0 && !exponent &&
      std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
    return value;
  return ExtractByStream<double>(text);
}

std::int64_t FieldToLong(std::string_view field) {
  field = SkipSpace(field);
  const bool plus = !field.empty() && field[0] == '+';
  const std::string_view number = WithoutPlus(field);
  if (plus && (number.empty() || !IsDigit(number[0]))) return 0;
  std::int64_t value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range)
    return number[0] == '-' ? std::numeric_limits<std::int64_t>::min()
                            : std::numeric_limits<std::int64_t>::max();
  return result.ec == std::errc() ? value : 0;
}

double FieldToDouble(std::string_view field) {
  field = SkipSpace(field);
  const bool plus = !field.empty() && field[0] == '+';
  const std::string_view number = WithoutPlus(field);
  const std::string_view magnitude = !number.empty() && number[0] == '-' ? number.substr(1) : number;
  const bool hex =
      magnitude.size() >= 2 && magnitude[0] == '0' && (magnitude[1] == 'x' || magnitude[1] == 'X');
  if (!(plus && !number.empty() && number[0] == '-') && !hex) {
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) return value;
  }
  // Hexadecimal numbers, numbers beyond the range of a double and text that is no number at all
  // are rare: the C library reads a copy that ends where the field ends.
  const std::string copy(field);
  return std::strtod(copy.c_str(), nullptr);
}

std::string Counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  return std::string(buffer.data(), buffer.size() - 1);
}

}  // namespace tarvix
