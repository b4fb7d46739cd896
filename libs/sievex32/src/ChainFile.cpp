/*
 * Turns a filter chain into the settings text and back, and reads and writes that text as a file.
 * ParseChain requires the header line, then builds one step per remaining line through ParseStep,
 * which checks the kind's name, the on/off word and each key=value against the kind's parameter
 * specs. Any bad line rejects the whole text. LoadChainFile reads one byte past the size limit to
 * catch oversized files, and SaveChainFile writes a fresh temporary file that is then renamed over
 * the target.
 */
#include "ChainFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace tarvix::sievex {

namespace {

constexpr std::string_view kHeader = "SIEVEX32 FILTERS 1";
// Far beyond any chain a surveyor builds; anything larger is not one of our files.
constexpr std::size_t kMostBytes = 64 * 1024;
// Measured before trimming; one longer line rejects the whole text.
constexpr std::size_t kLongestLine = 1024;
// The count is checked after a step parses, so a 65th valid step fails the file rather than being
// dropped.
constexpr std::size_t kMostFilters = 64;

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Carriage returns are stripped here, so files with CRLF and LF line ends parse the same.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (IsSpace(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Runs of spaces or tabs count as one separator and no empty word is produced. The views point
// into the caller's text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The spec's special word, when it has one, becomes the spec's minimum. Otherwise the whole text
// must parse, so "10Hz" fails; the value must be finite and within [minimum, maximum]. With
// decimals 0, "3.5" fails and "3.0" gives 3.
std::optional<double> ParseValue(const ParameterSpec& spec, std::string_view text) {
  if (!spec.special.empty() && text == spec.special) return spec.minimum;
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || value < spec.minimum || value > spec.maximum) return std::nullopt;
  if (spec.decimals == 0 && value != std::floor(value)) return std::nullopt;
  return value;
}

// Parameters not named keep MakeStep's defaults. An unknown key, a repeated key or a word without
// '=' rejects the step.
std::optional<FilterStep> ParseStep(const std::vector<std::string_view>& words) {
  if (words.size() < 2) return std::nullopt;
  const FilterKind* kind = FindKind(words[0]);
  if (kind == nullptr || (words[1] != "on" && words[1] != "off")) return std::nullopt;
  FilterStep step = MakeStep(*kind);
  step.enabled = words[1] == "on";
  std::vector<bool> seen(kind->parameters.size(), false);
  for (std::size_t w = 2; w < words.size(); ++w) {
    const std::size_t equals = words[w].find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = words[w].substr(0, equals);
    std::size_t p = 0;
    while (p < kind->parameters.size() && kind->parameters[p].key != key) ++p;
    if (p == kind->parameters.size() || seen[p]) return std::nullopt;
    const std::optional<double> value = ParseValue(kind->parameters[p], words[w].substr(equals + 1));
    if (!value) return std::nullopt;
    step.values[p] = *value;
    seen[p] = true;
  }
  return step;
}

}  // namespace

// The first line, once trimmed, must be the header; nothing before it is skipped, and empty text
// fails. After it, blank lines and lines starting with '#' are ignored.
std::optional<FilterChain> ParseChain(std::string_view text) {
  if (text.size() > kMostBytes) return std::nullopt;
  FilterChain chain;
  bool headerSeen = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // With no newline left, end is npos, so the rest is taken and the text empties, which ends the
    // loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Checked on the untrimmed line, so a NUL even inside a comment rejects the file.
    if (raw.size() > kLongestLine || raw.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string_view line = Trim(raw);
    if (!headerSeen) {
      if (line != kHeader) return std::nullopt;
      headerSeen = true;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    std::optional<FilterStep> step = ParseStep(Words(line));
    if (!step || chain.size() == kMostFilters) return std::nullopt;
    chain.push_back(std::move(*step));
  }
  if (!headerSeen) return std::nullopt;
  return chain;
}

// Every parameter is written, defaults included, in the kind's order.
std::string FormatChain(const FilterChain& chain) {
  std::string text = std::string(kHeader) + "\r\n";
  for (const FilterStep& step : chain) {
    text += std::string(step.kind->name) + (step.enabled ? " on" : " off");
    for (std::size_t p = 0; p < step.values.size(); ++p) {
      const ParameterSpec& spec = step.kind->parameters[p];
      text += ' ' + std::string(spec.key) + '=' + FormatValue(spec, step.values[p]);
    }
    text += "\r\n";
  }
  return text;
}

// Binary mode keeps the CR bytes, which Trim removes.
std::optional<FilterChain> LoadChainFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kMostBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMostBytes) return std::nullopt;
  return ParseChain(text);
}

bool SaveChainFile(const std::string& path, const FilterChain& chain) {
  // The new file gets a name nobody else has ("x": created, never opened), so a link planted
  // beside the settings cannot redirect the write; it replaces the old file once it is whole.
  const std::string text = FormatChain(chain);
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string temporary = path + ".tmp" + std::to_string(random());
    // The "x" mode fails when the name exists, and the loop then tries another random suffix, up
    // to 16 times.
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr) continue;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Both the write and the close must succeed, because buffered data may only fail when it is
    // flushed at close.
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (written && !error) return true;
    std::filesystem::remove(temporary, error);
    // Once a temporary file exists, any failure ends the attempts, and the old file at path is
    // left alone.
    return false;
  }
  return false;
}

}  // namespace tarvix::sievex
