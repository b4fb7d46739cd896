// tarvix-cli new, layout and geometry on the demo survey's profiles, read back with info.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "DemoSurvey.h"
#include "support/ScopedCurrentDirectory.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::DemoSurveyFolder;
using testing::RunCli;
using Words = std::vector<std::string>;
namespace fs = std::filesystem;

std::string Demo(const std::string& file) { return DemoSurveyFolder() + file; }

// The placement of each profile of each set: name, distance, angle, crossing, baseline end x.
struct Placement {
  std::string name;
  double xDist2Base;
  double xAngle;
  double xLength;
  double stopX;
  bool operator==(const Placement&) const = default;
};
// Lets gtest print a Placement when an expectation on them fails.
std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << p.name << " " << p.xDist2Base << " " << p.xAngle << " " << p.xLength << " " << p.stopX;
}

// Reads each set's profiles from the project JSON in their stored order; only the file name of
// dataPath is kept, so the folder a profile was copied to does not matter.
std::vector<std::vector<Placement>> Placements(const nlohmann::json& project) {
  std::vector<std::vector<Placement>> sets;
  for (const auto& set : project["sets"]) {
    auto& placed = sets.emplace_back();
    for (const auto& profile : set["profiles"]) {
      const auto& b = profile["baseline"];
      placed.push_back({fs::path(profile["dataPath"].get<std::string>()).filename().string(), b["xDist2Base"],
                        b["xAngle"], b["xLength"], b["stop"][0]});
    }
  }
  return sets;
}

struct CliProjectFixture {
  // Runs the tool with the test's own settings folder and parses its output as JSON; a wrong
  // status only marks the test failed, so the output is still parsed and returned.
  nlohmann::json Run(const Words& words, int status = 0) {
    const auto result = RunCli(words, config.Path().string());
    EXPECT_EQ(result.status, status) << result.out;
    return nlohmann::json::parse(result.out);
  }
  // The project as the info command reads it back.
  nlohmann::json Info(const std::string& path) { return Run({"info", path})["project"]; }

  testing::TempDir config;
  testing::TempDir out;
  // The project lies in `out`, so a refused command must leave that folder empty.
  std::string project = out.File("survey.tvx");
};

// One baseline per --baseline, profiles in the order of their paths one metre apart; the profiles
// come along into the project's folder, markers and all, so the project opens on its own.
TEST(CliBuildProjectTest, NewMakesABaselineProjectBesideCopiesOfItsProfiles) {
  CliProjectFixture f;
  // The paths are given out of order and one without its extension; the project still lists
  // line01, line02 and line03, at distances 0, 1 and 2.
  const auto printed = f.Run({"new", f.project, "--baseline", Demo("line03.rd3"), Demo("line01.rd3"),
                              Demo("line02"), "--baseline", Demo("line05.rd3"), "--set", "Units=0"});
  // A clean build reports no messages.
  EXPECT_TRUE(printed["messages"].empty());
  const auto project = f.Info(f.project);
  EXPECT_EQ(project["version"], 1);
  using P = Placement;
  EXPECT_EQ(Placements(project),
            (std::vector<std::vector<P>>{
                {{"line01.rd3", 0, 270, 0, 2}, {"line02.rd3", 1, 270, 0, 2}, {"line03.rd3", 2, 270, 0, 2}},
                {{"line05.rd3", 0, 270, 0, 1}}}));
  for (const auto& set : project["sets"])
    for (const auto& profile : set["profiles"]) {
      // Every profile's data now lies in the project's folder, not the demo's.
      EXPECT_EQ(fs::path(profile["dataPath"].get<std::string>()).parent_path(), f.out.Path());
      EXPECT_FALSE(profile["markers"].empty()) << profile["dataPath"];
    }
  // What new printed matches what info reads from disk.
  EXPECT_EQ(Placements(printed["project"]), Placements(project));
}

// Names relative to the folder the tool was started in, for the project and for its profiles,
// still mean the files there once the project's folder has become the current one.
TEST(CliBuildProjectTest, NewTakesRelativeNamesFromTheStartFolder) {
  CliProjectFixture f;
  // Puts the starting folder back when the test ends.
  testing::ScopedCurrentDirectory restore;
  fs::current_path(f.out.Path());
  // The demo folder named relative to `out`, which is the tool's start folder.
  const std::string demo = fs::relative(DemoSurveyFolder(), f.out.Path()).string() + "/";
  fs::create_directory(f.out.File("sub"));
  // Both the project name and the profile names are relative, and line01 again lacks its
  // extension.
  f.Run({"new", "sub/survey.tvx", "--baseline", demo + "line02.rd3", demo + "line01"});
  using P = Placement;
  EXPECT_EQ(Placements(f.Info(f.out.File("sub/survey.tvx"))),
            (std::vector<std::vector<P>>{{{"line01.rd3", 0, 270, 0, 1}, {"line02.rd3", 1, 270, 0, 1}}}));
}

TEST(CliBuildProjectTest, NewMakesAGpsProjectOfProfilesWithCoordinates) {
  CliProjectFixture f;
  f.Run({"new", f.project, "--gps", Demo("track02.rd3"), Demo("track01.rd3")});
  const auto project = f.Info(f.project);
  // A GPS project is version 2, where a baseline project is 1.
  EXPECT_EQ(project["version"], 2);
  ASSERT_EQ(project["sets"][0]["profiles"].size(), 2u);
  const auto& first = project["sets"][0]["profiles"][0];
  // Profiles are sorted by path: track01 comes first though given second.
  EXPECT_EQ(fs::path(first["dataPath"].get<std::string>()).filename(), "track01.rd3");
  EXPECT_GT(first["coords"].size(), 10u);
}

// What cannot be made is refused with the program's message and leaves nothing behind.
TEST(CliBuildProjectTest, NewRefusesWhatTheProjectManagerWouldNotTake) {
  // Status 1 is a refusal with the program's message, 2 a usage error; an empty message checks
  // only the status and the empty folder.
  struct Case {
    const char* name;
    Words profiles;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"no profiles", {}, 1, ""},
      {"an empty baseline", {"--baseline"}, 1, ""},
      {"an unreadable profile",
       {"--baseline", Demo("line01.rd3"), Demo("line09.rd3")},
       1,
       "Tarvix cannot open datafile " + Demo("line09.rd3")},
      {"no coordinates",
       {"--gps", Demo("line01.rd3")},
       1,
       "2 Can not find file with coordinates for " + Demo("line01.rd3")},
      {"both kinds", {"--gps", Demo("track01.rd3"), "--baseline", Demo("line01.rd3")}, 2, ""},
  };
  for (const auto& c : cases) {
    CliProjectFixture f;
    Words words = {"new", f.project};
    words.insert(words.end(), c.profiles.begin(), c.profiles.end());
    // RunCli directly, since the fixture's Run would expect status 0 and parse the output as JSON.
    const auto result = RunCli(words, f.config.Path().string());
    EXPECT_EQ(result.status, c.status) << c.name << ": " << result.out;
    EXPECT_TRUE(fs::is_empty(f.out.Path())) << c.name;
    if (c.message.empty()) continue;
    const auto messages = nlohmann::json::parse(result.out)["messages"];
    ASSERT_FALSE(messages.empty()) << c.name;
    EXPECT_EQ(messages.back()["text"], c.message) << c.name;
  }
}

// "General" then "Advanced properties" on the new project, each saved and read back.
TEST(CliBuildProjectTest, LayoutAndGeometryPlaceTheProfilesAndSave) {
  CliProjectFixture f;
  f.Run({"new", f.project, "--baseline", Demo("line01.rd3"), Demo("line02.rd3"), Demo("line03.rd3")});
  // With a 2.5 m interval, --left and --alternate the profiles sit at 0, 2.5 and 5; the middle one
  // gets angle 270 and xLength its own length of 52, the outer two 90 and 0.
  f.Run({"layout", f.project, "--baseline", "1", "--interval", "2.5", "--left", "--alternate"});
  using P = Placement;
  const double line02 = 52;  // 2600 traces at 2 cm
  EXPECT_EQ(Placements(f.Info(f.project)), (std::vector<std::vector<P>>{{{"line01.rd3", 0, 90, 0, -5},
                                                                         {"line02.rd3", 2.5, 270, line02, -5},
                                                                         {"line03.rd3", 5, 90, 0, -5}}}));

  // Profile 2 moves from 2.5 to 4, and --shift-following carries profile 3 by the same 1.5 m, from
  // 5 to 6.5; the new stop x, -10, shows on all three since they share the baseline.
  const auto moved = f.Run({"geometry", f.project, "--baseline", "1", "--profile", "2", "--distance", "4",
                            "--stop", "-10,0", "--shift-following"});
  ASSERT_EQ(moved["messages"].size(), 1u);  // the question, answered Yes
  EXPECT_EQ(Placements(f.Info(f.project)), (std::vector<std::vector<P>>{{{"line01.rd3", 0, 90, 0, -10},
                                                                         {"line02.rd3", 4, 270, line02, -10},
                                                                         {"line03.rd3", 6.5, 90, 0, -10}}}));

  // Bytes of the saved project, to prove the failing runs below change nothing.
  const std::string before = testing::ReadFileBytes(f.project);
  const auto refused =
      f.Run({"geometry", f.project, "--baseline", "1", "--profile", "1", "--start", "1e9,0"}, 1);
  EXPECT_EQ(refused["messages"][0]["text"], "Coordinates value has to be less than 1,000,000,000!");
  EXPECT_EQ(testing::ReadFileBytes(f.project), before);
  // Baseline 2 and profile 4 do not exist in a one-baseline, three-profile project, so both are
  // refusals.
  for (const Words& bad : {Words{"layout", f.project, "--baseline", "2", "--interval", "1"},
                           Words{"geometry", f.project, "--baseline", "1", "--profile", "4"}})
    EXPECT_EQ(RunCli(bad, f.config.Path().string()).status, 1) << bad[0];
  // Layout naming only the baseline is a usage error, status 2.
  EXPECT_EQ(RunCli({"layout", f.project, "--baseline", "1"}, f.config.Path().string()).status, 2);
  EXPECT_EQ(testing::ReadFileBytes(f.project), before);
}

}  // namespace
}  // namespace tarvix
