#include "model/OpenFileLimit.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/KTarvixProject.h"
#include "support/ProjectBuilder.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

// These tests change the process's open-file limit and use up its descriptors, so each runs in a
// child process of its own (a death test) and leaves the other tests undisturbed.
namespace tarvix {
namespace {

using testing::ProjectBuilder;
using testing::SurveyBuilder;
using testing::TempDir;
using testing::TestApp;

void SetSoftLimit(rlim_t soft) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = soft;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(3);
}

// Checks in the child: a failure is told on the standard error, which the death test shows.
void Require(bool condition, const std::string& what) {
  if (condition) return;
  std::fprintf(stderr, "failed: %s\n", what.c_str());
  std::_Exit(1);
}

// A baseline project of `count` small profiles, written before the limit is lowered.
std::string ProjectOf(const TempDir& dir, int count) {
  SurveyBuilder survey(dir.Path().string());
  ProjectBuilder::Baseline baseline;
  for (int i = 0; i < count; ++i) {
    const std::string name = "p" + std::to_string(i);
    survey.Profile(name, 4, 6, true);
    baseline.push_back({name, static_cast<double>(i)});
  }
  return ProjectBuilder(dir.Path().string()).BaselineProject("site", {baseline});
}

std::size_t Loaded(const KTarvixProject& project) {
  std::size_t count = 0;
  for (const auto& set : project.sets) count += set->profiles.size();
  return count;
}

TEST(OpenFileLimitDeathTest, ProjectOfTwoThousandProfilesLoadsUnderTheUsualLimit) {
  EXPECT_EXIT(
      {
        TestApp app;
        TempDir dir;
        const std::string path = ProjectOf(dir, 2000);
        // The usual soft limit, raised at start as the program and tarvix-cli raise it.
        SetSoftLimit(1024);
        Require(RaiseOpenFileLimit() > 2000 + 64, "the hard limit allows the project");
        KTarvixProject project;
        Require(project.Read(path), "the project reads");
        Require(Loaded(project) == 2000, "every profile loads, not " + std::to_string(Loaded(project)));
        Require(app.ui.messages.empty(), "no message");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(OpenFileLimitDeathTest, RunningOutOfDescriptorsSaysSoAndTheProgramKeepsWorking) {
  EXPECT_EXIT(
      {
        TestApp app;
        TempDir dir;
        const std::string path = ProjectOf(dir, 300);
        SetSoftLimit(200);
        {
          KTarvixProject project;
          Require(project.Read(path), "the project reads");
          const std::size_t loaded = Loaded(project);
          Require(loaded > 100 && loaded < 300, "some profiles load, not " + std::to_string(loaded));
          Require(project.UnloadedCount() == 300 - loaded, "the others stay in the project");
          const auto texts = app.ui.MessageTexts();
          Require(texts.size() == 1, "one message");
          const std::string& text = texts[0];
          Require(
              text.find("Too many files are open to load " + dir.Path().string() + "/p") != std::string::npos,
              "the message names the lack of descriptors: " + text);
          Require(text.find("Cannot read header file") == std::string::npos,
                  "the header is not blamed: " + text);
          Require(text.find("... and " + std::to_string(300 - loaded - 20) + " more.") != std::string::npos,
                  "the message names the first few only: " + text);
          // The descriptors held back during the load are free again: the project saves, with every
          // profile, the unloaded ones included.
          Require(project.Write(), "the project saves");
        }
        KTarvixProject again;
        SetSoftLimit(1024);
        Require(again.Read(path) && Loaded(again) == 300, "the saved project keeps every profile");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(OpenFileLimitDeathTest, RaisesTheSoftLimitToTheHardLimit) {
  EXPECT_EXIT(
      {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max <= 64) std::_Exit(0);  // nothing to show
        SetSoftLimit(64);
        const long raised = RaiseOpenFileLimit();
        getrlimit(RLIMIT_NOFILE, &limit);
        Require(limit.rlim_cur == limit.rlim_max, "the soft limit is the hard limit");
        Require(raised == static_cast<long>(limit.rlim_cur), "the limit in force is returned");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarvix
