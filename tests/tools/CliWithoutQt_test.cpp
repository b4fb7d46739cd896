#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::RunCli;

// Built without Qt, the tool has nothing to paint with: the PNG commands say so and write nothing.
TEST(CliWithoutQtTest, ThePngCommandsSayTheyAreNotAvailable) {
  testing::TempDir dir;
  testing::TempDir config;
  for (const std::string command : {"render", "map"}) {
    const std::string png = dir.File(command + ".png");
    const auto result = RunCli({command, dir.File("survey.tvx"), "--out", png}, config.Path().string(), true);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_EQ(result.out,
              "tarvix-cli: " + command + " is not available in this build (it was built without Qt)\n");
    EXPECT_FALSE(std::filesystem::exists(png)) << command;
  }
}

}  // namespace
}  // namespace tarvix
