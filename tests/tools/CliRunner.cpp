/*
 * Builds shell command lines for the tool and for helper programs, runs them through popen, and
 * returns their exit status and captured standard output.
 */
#include "CliRunner.h"

#include <sys/wait.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "DemoSurvey.h"
#include "support/TempDir.h"

namespace tarvix::testing {

namespace {
std::string Quote(const std::string& word) {
  std::string quoted = "'";
  // Each ' becomes '\'' so the shell reads every word literally; for example it's turns into
  // 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
}  // namespace

namespace {

CliResult Run(std::string command, bool withErrors) {
  command += withErrors ? " 2>&1" : " 2>/dev/null";
  CliResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = pclose(pipe);
  // A run that did not exit normally, or a popen failure, leaves the status at −1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& configFolder,
                 bool withErrors) {
  // XDG_CONFIG_HOME is set for this one command only, pointing the tool's settings at the given
  // folder.
  std::string command = "XDG_CONFIG_HOME=" + Quote(configFolder) + " " + Quote(TARVIX_CLI);
  for (const auto& argument : arguments) command += " " + Quote(argument);
  return Run(command, withErrors);
}

CliResult RunProgram(const std::vector<std::string>& words) {
  std::string command;
  for (const auto& word : words) command += (command.empty() ? "" : " ") + Quote(word);
  return Run(command, false);
}

const std::string& DemoSurveyFolder() {
  static TempDir dir;
  // Function-local statics: only the first call writes the folder, and dir is constructed first,
  // so it is destroyed after folder.
  static const std::string folder = [] {
    const std::string path = dir.Path().string() + "/";
    EXPECT_TRUE(demo::WriteDemoSurveyOnItsOwn(path));
    return path;
  }();
  return folder;
}

}  // namespace tarvix::testing
