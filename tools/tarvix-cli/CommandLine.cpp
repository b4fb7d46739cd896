/*
 * Parses a tool's command line into positionals, switches, valued options and --set overrides. It
 * reads whole-number options back with optional range checks, and parses doubles. Parse walks the
 * words once, and on any error it fills the message and returns no line. The --out and --filters
 * options, and positionals when Paths is asked for, are made absolute as they are read.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "settings/TextHelpers.h"

namespace tarvix::cli {

namespace {

bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsPathOption(const std::string& name) { return name == "out" || name == "filters"; }

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& words,
                                              const std::set<std::string>& valued,
                                              const std::set<std::string>& switches, std::string& error,
                                              Positionals positionals) {
  CommandLine line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Any word not starting with "--" is positional, including one such as "-x".
    if (word.rfind("--", 0) != 0) {
      line.positional.push_back(positionals == Positionals::Paths ? AbsolutePath(word) : word);
      continue;
    }
    const std::string name = word.substr(2);
    // Switches are checked first, so a name listed as both a switch and a valued option is taken
    // as a switch.
    if (switches.count(name)) {
      line.flags.insert(name);
      continue;
    }
    // "--set" is accepted even when the command does not list it.
    if (name != "set" && !valued.count(name)) {
      error = "unknown option " + word;
      return std::nullopt;
    }
    if (i + 1 >= words.size()) {
      error = word + " needs a value";
      return std::nullopt;
    }
    const std::string& value = words[++i];
    // "--set 2" sets the set index only when the command lists "set" as valued. Otherwise "--set
    // Gain=3" style overrides are expected, so "--set 2" fails for lacking "=". Digits too large
    // for an int are rejected.
    if (name == "set" && valued.count("set") && IsDigits(value)) {
      int index = 0;
      const char* end = value.data() + value.size();
      auto [ptr, code] = std::from_chars(value.data(), end, index);
      if (code != std::errc() || ptr != end) {
        error = "--set N takes a set number";
        return std::nullopt;
      }
      line.setIndex = index;
    } else if (name == "set") {
      const auto equals = value.find('=');
      // "=5" is rejected, while "Gain=" gives an override with an empty value.
      if (equals == std::string::npos || equals == 0) {
        error = "--set takes NAME=VALUE";
        return std::nullopt;
      }
      line.overrides.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else {
      // A repeated option keeps its last value.
      line.options[name] = IsPathOption(name) ? AbsolutePath(value) : value;
    }
  }
  return line;
}

std::optional<int> CommandLine::IntOption(const std::string& name, std::string& error) const {
  auto it = options.find(name);
  if (it == options.end()) {
    error = "--" + name + " is required";
    return std::nullopt;
  }
  int value = 0;
  const char* end = it->second.data() + it->second.size();
  // The whole text must be the number, so "-3" passes while "12x" and " 12" fail.
  auto [ptr, code] = std::from_chars(it->second.data(), end, value);
  if (code != std::errc() || ptr != end) {
    error = "--" + name + " takes a whole number";
    return std::nullopt;
  }
  return value;
}

bool CommandLine::IntOptionInRange(const std::string& name, int low, int high, int& value,
                                   std::string& error) const {
  // A missing option leaves `value` as it was and succeeds.
  if (!options.count(name)) return true;
  const auto read = IntOption(name, error);
  if (!read) return false;
  if (*read < low || *read > high) {
    error = "--" + name + " takes " + std::to_string(low) + " to " + std::to_string(high);
    return false;
  }
  value = *read;
  return true;
}

bool ParseDouble(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  // The whole text must parse, so "1.5x" fails while "1e3" is read as 1000.
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace tarvix::cli
