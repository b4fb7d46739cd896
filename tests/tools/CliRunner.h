#pragma once
#include <string>
#include <vector>

namespace tarvix::testing {

struct CliResult {
  int status = -1;
  std::string out;
};

// Runs tarvix-cli with these arguments and a settings folder of the test's own, so the user's
// settings are neither read nor changed. `out` holds the standard output, with the standard error
// mixed in when `withErrors` is set.
CliResult RunCli(const std::vector<std::string>& arguments, const std::string& configFolder,
                 bool withErrors = false);

// Runs another program (the first word) with the rest as its arguments; standard error is dropped.
CliResult RunProgram(const std::vector<std::string>& words);

// The demo survey (16-bit data), written once per test binary into a folder of its own; the
// folder's path ends in a separator. The tests only read it.
const std::string& DemoSurveyFolder();

}  // namespace tarvix::testing
