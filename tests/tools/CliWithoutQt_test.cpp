#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::RunCli;

// Built without Qt, the tool has nothing to paint with: the PNG and PDF commands say so and write
// nothing.
TEST(CliWithoutQtTest, TheDrawingCommandsSayTheyAreNotAvailable) {
  testing::TempDir dir;
  testing::TempDir config;
  for (const std::string command : {"render", "map", "print"}) {
    const std::string out = dir.File(command + ".out");
    const auto result = RunCli({command, dir.File("survey.tvx"), "--out", out}, config.Path().string(), true);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_EQ(result.out,
              "tarvix-cli: " + command + " is not available in this build (it was built without Qt)\n");
    EXPECT_FALSE(std::filesystem::exists(out)) << command;
  }
}

}  // namespace
}  // namespace tarvix
