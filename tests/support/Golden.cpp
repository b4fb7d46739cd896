/*
 * Compares output with a golden file, or rewrites it when TARVIX_UPDATE_GOLDEN is set. On a
 * difference it reports the first differing byte with the line around it in both texts. Line ends
 * in the report are shown as \r and \n.
 */
#include "support/Golden.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"

namespace tarvix::testing {

namespace {

// The line (from 1) holding byte `offset`, and its text with visible line ends.
std::string LineAround(const std::string& text, std::size_t offset) {
  // Searching back from offset - 1 keeps a newline at offset itself in the line it ends. For
  // "a\nb" at offset 1 this gives begin 0, end 1 and the text "a\n".
  const std::size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t begin = start == std::string::npos ? 0 : start + 1;
  // An offset at or past the last newline runs to the text's end.
  const std::size_t end = std::min(text.find('\n', offset), text.size());
  std::string line = text.substr(begin, end - begin + (end < text.size() ? 1 : 0));
  std::string shown;
  for (const char c : line)
    shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  // The line number is the count of newlines before begin, plus one.
  return "line " +
         std::to_string(std::count(text.begin(), text.begin() + static_cast<long>(begin), '\n') + 1) +
         ": \"" + shown + "\"";
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath) {
  if (std::getenv("TARVIX_UPDATE_GOLDEN")) {
    WriteFileBytes(goldenPath, actual);
    return ::testing::AssertionSuccess() << "updated " << goldenPath;
  }
  if (!std::filesystem::exists(goldenPath))
    return ::testing::AssertionFailure() << goldenPath << " is missing (TARVIX_UPDATE_GOLDEN=1 writes it)";
  const std::string expected = ReadFileBytes(goldenPath);
  if (actual == expected) return ::testing::AssertionSuccess();
  // The four-iterator form stops at the shorter text, so when one is a prefix of the other, offset
  // is the shorter one's length.
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const auto offset = static_cast<std::size_t>(a - actual.begin());
  return ::testing::AssertionFailure()
         << goldenPath << " differs at byte " << offset << "\n  written  " << LineAround(actual, offset)
         << "\n  expected " << LineAround(expected, offset);
}

}  // namespace tarvix::testing
