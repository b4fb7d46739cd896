/*
 * Reads and writes the text form of a palette: a magic and version line, a gain line, then one
 * #RRGGBB line per entry. Format writes CRLF lines. Parse accepts LF or CRLF endings, trims blanks
 * and checks the lines in order. It fills the caller's palette only when the whole text is valid,
 * and otherwise reports an error with a 1-based line number. Read loads at most a capped number of
 * bytes before parsing. Write formats the whole text first, writes it to a newly created temporary
 * beside the target and renames that over the target.
 */
#include "core/CPaletteFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace tarvix::huelisk {

namespace {

constexpr std::string_view kMagic = "HUELISK-PALETTE";
constexpr std::string_view kGainKey = "GAIN";

// The path is built from a u8string, so the bytes are taken as UTF-8 rather than in the narrow
// locale or code page.
std::filesystem::path PathFromUtf8(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

// Creates a file that must not exist yet; null when it does (or cannot be made).
std::FILE* OpenNew(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"wbx");
#else
  return std::fopen(path.c_str(), "wbx");
#endif
}

// An all-blank line becomes empty. Once a first non-blank exists, find_last_not_of cannot return
// npos, so the length is never negative.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The loop stops when the text is empty, so a final newline adds no empty line. Blank lines in the
// middle stay as empty entries, which keeps line numbers right. For example, "A\r\nB\n" gives
// {"A", "B"}, with the '\r' removed by Trim.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(Trim(text.substr(0, end)));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// "KEY value" with exactly one run of blanks between the two.
bool SplitKey(std::string_view line, std::string_view key, std::string_view& value) {
  // With key "GAIN", the line "GAINS 4" is rejected because 'S' is not a blank, and a bare "GAIN"
  // is rejected by the size check.
  if (line.substr(0, key.size()) != key || line.size() == key.size() ||
      (line[key.size()] != ' ' && line[key.size()] != '\t')) {
    return false;
  }
  value = Trim(line.substr(key.size()));
  return true;
}

// The offending text, short and printable, for a message.
std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  // At most 24 characters are kept, and each non-printable byte becomes '?', so the message stays
  // one line of ASCII.
  for (char c : text.substr(0, 24)) {
    quoted += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  return quoted + (text.size() > 24 ? "...\"" : "\"");
}

std::string LineError(std::size_t line, const std::string& text) {
  return "Line " + std::to_string(line) + ": " + text;
}

bool ParseColour(std::string_view text, std::uint32_t& rgb) {
  // The '#' is optional, but exactly six characters must follow and from_chars must consume them
  // all. "#00FF80" gives 0x00FF80, while "0x12AB" fails because parsing stops at 'x'.
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
  }
  if (text.size() != 6) {
    return false;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseGain(std::string_view text, float& gain) {
  // The whole text must be one finite float inside the gain range. Trailing text, NaN or infinity
  // all fail.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), gain);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(gain) &&
         gain >= CPalette::kMinGain && gain <= CPalette::kMaxGain;
}

}  // namespace

std::string CPaletteFile::Format(const CPalette& palette) {
  char number[32];
  // to_chars without a precision writes the shortest text that reads back as the same float, so
  // Parse recovers the gain exactly.
  const auto result = std::to_chars(number, number + sizeof number, palette.gain);
  std::string text = std::string(kMagic) + " " + std::to_string(kVersion) + "\r\n";
  text += std::string(kGainKey) + " " + std::string(number, result.ptr) + "\r\n";
  for (std::uint32_t rgb : palette.entries) {
    char colour[16];
    // The top byte is masked off, so each entry writes exactly six uppercase hex digits.
    std::snprintf(colour, sizeof colour, "#%06X\r\n", static_cast<unsigned>(rgb & 0xFFFFFF));
    text += colour;
  }
  return text;
}

bool CPaletteFile::Parse(std::string_view text, CPalette& palette, std::string& error) {
  // The size is checked before any splitting, so an oversized text never builds a line vector.
  if (text.size() > kMaxBytes) {
    error = "The file is too large to be a palette file.";
    return false;
  }
  const std::vector<std::string_view> lines = SplitLines(text);
  std::string_view value;
  if (lines.empty() || !SplitKey(lines[0], kMagic, value)) {
    error = LineError(1, "this is not a palette file (it must begin with \"" + std::string(kMagic) + " " +
                             std::to_string(kVersion) + "\").");
    return false;
  }
  // The version is compared as text against to_string(kVersion), so a padded form such as "01"
  // does not match.
  if (value != std::to_string(kVersion)) {
    error = LineError(1, "palette file version " + Quote(value) + " is not supported (version " +
                             std::to_string(kVersion) + " is).");
    return false;
  }
  // Values are parsed into a local palette, so the caller's palette is untouched on every failure
  // path.
  CPalette read;
  if (lines.size() < 2 || !SplitKey(lines[1], kGainKey, value) || !ParseGain(value, read.gain)) {
    error = LineError(2, "\"" + std::string(kGainKey) + "\" and a gain from 1 to 80 expected.");
    return false;
  }
  constexpr std::size_t kFirst = 2;
  for (std::size_t k = 0; k < read.entries.size(); ++k) {
    if (kFirst + k >= lines.size()) {
      error = "The file ends after " + std::to_string(k) + " of the 64 colours.";
      return false;
    }
    if (!ParseColour(lines[kFirst + k], read.entries[k])) {
      error = LineError(kFirst + k + 1, Quote(lines[kFirst + k]) +
                                            " is not a colour (six hexadecimal digits RRGGBB expected).");
      return false;
    }
  }
  // Trailing blank lines are allowed, but any non-blank text after the last entry fails.
  for (std::size_t n = kFirst + read.entries.size(); n < lines.size(); ++n) {
    if (!lines[n].empty()) {
      error = LineError(n + 1, "unexpected text after the 64th colour.");
      return false;
    }
  }
  palette = read;
  return true;
}

bool CPaletteFile::Read(const std::string& path, CPalette& palette, std::string& error) {
  std::ifstream file(PathFromUtf8(path), std::ios::binary);
  if (!file) {
    error = "The file cannot be opened.";
    return false;
  }
  // One byte more than the limit is enough to tell a file that is too large.
  std::string text(kMaxBytes + 1, '\0');
  // Reaching end of file sets eofbit and failbit but not badbit, so only bad() counts as a read
  // error. gcount gives the real length.
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) {
    error = "The file cannot be read.";
    return false;
  }
  text.resize(static_cast<std::size_t>(file.gcount()));
  return Parse(text, palette, error);
}

bool CPaletteFile::Write(const std::string& path, const CPalette& palette, std::string& error) {
  const std::filesystem::path target = PathFromUtf8(path);
  // The text is formatted before any file is created, so a formatting failure leaves nothing on
  // disk.
  const std::string text = Format(palette);
  // A name nobody else has, created afresh ("x"), so a link planted beside the target cannot
  // redirect the write.
  std::random_device random;
  // A collision with an existing name makes OpenNew fail, and the loop tries another random name,
  // up to 16 times.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::filesystem::path temporary = target;
    // The suffix is added to the target's own name, so the temporary sits in the same directory as
    // the target.
    temporary += ".writing" + std::to_string(random());
    std::FILE* file = OpenNew(temporary);
    if (file == nullptr) continue;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose runs even when fwrite fell short. A failed close, for example a failed flush, also
    // counts as not written.
    written = std::fclose(file) == 0 && written;
    std::error_code ec;
    // The rename happens only after a complete write, so the target is never left half written by
    // this function.
    if (written) std::filesystem::rename(temporary, target, ec);
    if (written && !ec) return true;
    std::error_code ignored;
    // On any failure after the temporary was created, it is removed and any error from that
    // removal is ignored.
    std::filesystem::remove(temporary, ignored);
    error = written ? "The file cannot be written: " + ec.message() + "." : "The file cannot be written.";
    return false;
  }
  // Reached only when none of the 16 names could be created.
  error = "The file cannot be written.";
  return false;
}

}  // namespace tarvix::huelisk
