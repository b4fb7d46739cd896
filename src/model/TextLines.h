#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/BufferedFile.h"

namespace tarvix {

// Reads a text file line by line, accepting CR LF and LF line ends. A line longer than the
// limit yields its first `maxLength` characters and the rest of it is skipped, so no length
// of line can stall a reader.
class TextLineReader {
 public:
  explicit TextLineReader(const std::string& path) : file_(path) {}

  bool IsOpen() const { return file_.IsOpen(); }
  // Why the file did not open (an errno value); 0 when it did.
  int OpenError() const { return file_.OpenError(); }
  // The next line without its line end; it stays valid until the next call.
  std::optional<std::string_view> ReadLine(std::size_t maxLength);

 private:
  BufferedFile file_;
  std::string spanning_;  // a line that runs over the end of a block
};

// Parses a number the way stream extraction does: leading white space skipped, parsing stops at
// the first character that cannot continue the number. Nothing is returned when no number starts
// the text or it does not fit the type.
std::optional<int> ExtractInt(std::string_view text);
std::optional<double> ExtractDouble(std::string_view text);

// A field read as the C library's strtol and strtod read it on its own (white space first, then as
// much of a number as there is, 0 when there is none), without looking past the field's end.
// strtol's result saturates at the limits of its 64-bit long.
std::int64_t FieldToLong(std::string_view field);
double FieldToDouble(std::string_view field);

// "1 profile", "3 profiles": a count and its noun, plural but for one.
std::string Counted(std::size_t count, const std::string& noun);

// printf into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tarvix
