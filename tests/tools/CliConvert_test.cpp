#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "DemoSurvey.h"
#include "geodesy/Geodesy.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::DemoSurveyFolder;
using testing::RunCli;

// The position `east` and `north` metres from the demo point on its UTM grid.
std::pair<double, double> FromTheDemoPoint(double east, double north) {
  double northing = demo::kDemoGpsLatitude;
  double easting = demo::kDemoGpsLongitude;
  const std::string zone = ToUtmRegularWgs84(northing, easting);
  northing += north;
  easting += east;
  FromUtmWgs84(northing, easting, zone);
  return {northing, easting};
}

// The same as "LAT,LON".
std::string EastOfTheDemoPoint(double east) {
  const auto [latitude, longitude] = FromTheDemoPoint(east, 0);
  return std::to_string(latitude) + "," + std::to_string(longitude);
}

// The demo point written as degrees, minutes and seconds.
constexpr const char* kDemoPointDms = "55:42:12.6,13:11:27.6";

std::size_t FilesIn(const testing::TempDir& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
}

// The first baseline of the demo project is 30 m long: end points 30 m apart convert it at once,
// and `info` then finds two fixes on each of its five profiles.
TEST(CliConvertTest, ConvertsTheDemoProjectAndInfoListsTwoFixesAProfile) {
  testing::TempDir config;
  testing::TempDir out;
  const std::string converted = out.File("georeferenced.tvx");
  const auto result = RunCli({"convert", DemoSurveyFolder() + demo::kDemoBaselineProject, "--out", converted,
                              "--start", kDemoPointDms, "--end", EastOfTheDemoPoint(30)},
                             config.Path().string());
  ASSERT_EQ(result.status, 0) << result.out;
  const auto printed = nlohmann::json::parse(result.out);
  EXPECT_EQ(printed["messages"].size(), 0u);
  EXPECT_EQ(printed["project"]["version"], 2);

  const auto info = RunCli({"info", converted}, config.Path().string());
  ASSERT_EQ(info.status, 0);
  const auto profiles = nlohmann::json::parse(info.out)["project"]["sets"][0]["profiles"];
  ASSERT_EQ(profiles.size(), 5u);
  for (const auto& profile : profiles) {
    ASSERT_EQ(profile["coords"].size(), 2u) << profile["dataPath"];
    EXPECT_EQ(profile["coords"][0]["trace"], 1);
    EXPECT_EQ(profile["coords"][1]["trace"], profile["traces"]);
  }
  // The first profile's first trace lies 5 m along the baseline and 25 m to its left.
  EXPECT_EQ(profiles[0]["dataPath"], out.File("georeferenced0001.rd3"));
  const auto [latitude, longitude] = FromTheDemoPoint(5, 25);
  EXPECT_NEAR(profiles[0]["coords"][0]["latitude"].get<double>(), latitude, 1e-7);
  EXPECT_NEAR(profiles[0]["coords"][0]["longitude"].get<double>(), longitude, 1e-7);
}

TEST(CliConvertTest, ALengthThatDisagreesNeedsYesAndPartsCarryTheirSigns) {
  testing::TempDir config;
  testing::TempDir out;
  const std::string project = DemoSurveyFolder() + demo::kDemoBaselineProject;
  const auto refused = RunCli({"convert", project, "--out", out.File("a.tvx"), "--start", kDemoPointDms,
                               "--end", EastOfTheDemoPoint(35)},
                              config.Path().string());
  EXPECT_EQ(refused.status, 1);
  const auto printed = nlohmann::json::parse(refused.out);
  EXPECT_TRUE(printed["project"].is_null());
  ASSERT_EQ(printed["messages"].size(), 1u);
  EXPECT_EQ(printed["messages"][0]["caption"], "Warning");
  EXPECT_EQ(FilesIn(out), 0u);

  // -3:30:0 adds up to -2.5 degrees, as the dialog adds it; --yes answers the length question.
  std::vector<nlohmann::json> fixes;
  for (const char* longitude : {"-3:30:0", "-2.5"}) {
    const auto result =
        RunCli({"convert", project, "--out", out.File(std::string("w") + (fixes.empty() ? "1" : "2")),
                "--start", std::string("50,") + longitude, "--end", "50.001,-2.5", "--yes"},
               config.Path().string());
    ASSERT_EQ(result.status, 0) << result.out;
    fixes.push_back(nlohmann::json::parse(result.out)["project"]["sets"][0]["profiles"][0]["coords"]);
  }
  EXPECT_EQ(fixes[0], fixes[1]);
}

TEST(CliConvertTest, BadPositionsAreUsageErrors) {
  testing::TempDir config;
  testing::TempDir out;
  const std::string project = DemoSurveyFolder() + demo::kDemoBaselineProject;
  const std::vector<std::vector<std::string>> cases = {
      {"--start", "55.7,13.2", "--end", "55.7,13.3"},                                 // no --out
      {"--out", out.File("n.tvx"), "--start", "55:60:0,13", "--end", "55.7,13.2"},    // 60 minutes
      {"--out", out.File("n.tvx"), "--start", "55.7,13:0:60", "--end", "55.7,13.2"},  // 60 seconds
      {"--out", out.File("n.tvx"), "--start", "55.7", "--end", "55.7,13.2"},          // no longitude
      {"--out", out.File("n.tvx"), "--start", "55:42,13", "--end", "55.7,13.2"},      // two parts
      {"--out", out.File("n.tvx"), "--start", "north,13", "--end", "55.7,13.2"},
      {"--out", out.File("n.tvx"), "--start", "95,13", "--end", "55.7,13.2"},
  };
  for (const auto& options : cases) {
    std::vector<std::string> words{"convert", project};
    words.insert(words.end(), options.begin(), options.end());
    EXPECT_EQ(RunCli(words, config.Path().string()).status, 2) << options[1] << " " << options[3];
  }
  EXPECT_EQ(FilesIn(out), 0u);
}

}  // namespace
}  // namespace tarvix
