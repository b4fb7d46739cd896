/*
 * Tests the tool's import-segy and export-segy commands, using SegyFixture to write SEG-Y files
 * and info and traces to read the results back. GeographicLine builds a three-trace file with
 * coordinates in scaled seconds of arc. The tests check that the import reads these as GPS fixes
 * and that each file is taken on its own with its own error. They also check that an exported,
 * filtered and migrated profile imports back as the same traces the view shows.
 */
#include <gtest/gtest.h>
#include <segyio/segy.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "support/SegyFixture.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::DemoSurveyFolder;
using testing::RunCli;
using testing::SegyFixture;
using testing::TempDir;

// Three traces 1 m apart going north from 55.7° N 13.2° E, in seconds of arc.
SegyFixture GeographicLine() {
  SegyFixture segy;
  segy.traces = {{0.5, -0.25, 0.125}, {1, 2, 3}, {-3, -2, -1}};
  // In SEG-Y, coordinate units 2 are seconds of arc and a negative scalar divides, so −1000 makes
  // each stored integer a thousandth of a second, hence degrees × 3600000. Latitude steps by
  // 1/111250 of a degree per trace.
  for (int t = 0; t < 3; ++t)
    segy.traceFields.push_back(
        {{SEGY_TR_COORD_UNITS, 2},
         {SEGY_TR_SOURCE_GROUP_SCALAR, -1000},
         {SEGY_TR_SOURCE_X, std::int32_t(13.2 * 3600000)},
         {SEGY_TR_SOURCE_Y, std::int32_t(std::lround((55.7 + t / 111250.0) * 3600000))}});
  return segy;
}

TEST(CliSegyTest, AGeographicSegyFileImportsWithFixesThatInfoLists) {
  TempDir config;
  TempDir dir;
  ASSERT_TRUE(GeographicLine().Write(dir.File("north.sgy")));
  const auto imported =
      RunCli({"import-segy", dir.File("north.sgy"), "--out", dir.File("profiles")}, config.Path().string());
  ASSERT_EQ(imported.status, 0) << imported.out;
  // The import prints the path of each header it wrote, one per line.
  EXPECT_EQ(imported.out, dir.File("profiles/north.rad") + "\n");

  const auto info = RunCli({"info", dir.File("profiles/north.rad")}, config.Path().string());
  ASSERT_EQ(info.status, 0) << info.out;
  const auto profile = nlohmann::json::parse(info.out)["profile"];
  EXPECT_EQ(profile["type"], "GPSProfile");
  EXPECT_EQ(profile["traces"], 3);
  EXPECT_NEAR(profile["header"]["traceInterval"].get<double>(), 1.0, 0.01);
  ASSERT_EQ(profile["coords"].size(), 3u);
  // Latitude is allowed half a thousandth of a second of arc, the rounding that lround applied
  // when the file was written.
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(profile["coords"][t]["trace"], t);
    // The fields hold thousandths of a second of arc.
    EXPECT_NEAR(profile["coords"][t]["latitude"].get<double>(), 55.7 + t / 111250.0, 0.5 / 3600000);
    EXPECT_NEAR(profile["coords"][t]["longitude"].get<double>(), 13.2, 1e-9);
  }
}

// Every file is taken on its own: a file that is not SEG-Y and a profile already in the folder
// are reported on standard error and fail the run, the others are written and printed.
TEST(CliSegyTest, ImportsEachFileAndFailsForThoseRefused) {
  TempDir config;
  TempDir dir;
  ASSERT_TRUE(GeographicLine().Write(dir.File("a.sgy")));
  testing::WriteFileBytes(dir.File("b.sgy"), "not SEG-Y");
  const std::vector<std::string> words = {"import-segy", dir.File("a.sgy"),   dir.File("b.sgy"),
                                          "--out",       dir.Path().string(), "--bits",
                                          "32",          "--trace-interval",  "0.04"};
  // Standard error is captured as well, since the refusal message is written there.
  auto run = RunCli(words, config.Path().string(), true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find(dir.File("a.rad") + "\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("tarvix-cli: Cannot import SEG-Y file:\n" + dir.File("b.sgy") + "\nIt is too short"),
            std::string::npos)
      << run.out;
  // --bits 32 gives the data file the .rd7 extension.
  EXPECT_TRUE(std::filesystem::exists(dir.File("a.rd7")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("b.rad")));
  const auto info = nlohmann::json::parse(
      RunCli({"info", dir.File("a"), "--set", "ProfSize=2"}, config.Path().string()).out);
  EXPECT_EQ(info["profile"]["is32Bit"], true);
  EXPECT_DOUBLE_EQ(info["profile"]["header"]["traceInterval"].get<double>(), 0.04);

  // Importing a.sgy again is refused because a.rad already exists.
  run =
      RunCli({"import-segy", dir.File("a.sgy"), "--out", dir.Path().string()}, config.Path().string(), true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("A profile of its name is already in the folder:\n" + dir.File("a.rad")),
            std::string::npos);

  // Usage errors: no --out, no input file, 24 bits, a negative trace interval, and export-segy
  // without --out.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"import-segy", dir.File("a.sgy")},
        {"import-segy", "--out", dir.Path().string()},
        {"import-segy", dir.File("a.sgy"), "--out", "x", "--bits", "24"},
        {"import-segy", dir.File("a.sgy"), "--out", "x", "--trace-interval", "-1"},
        {"export-segy", dir.File("a")}})
    EXPECT_EQ(RunCli(bad, config.Path().string()).status, 2) << bad.back();
}

// A demo profile, filtered and migrated, goes out and comes back in as the traces the program
// shows: the same numbers `traces` prints for the view's block of 4000 traces.
TEST(CliSegyTest, AnExportedProfileImportsAsTheTracesTheViewShows) {
  TempDir config;
  TempDir dir;
  const std::string filters = dir.File("filters.dat");
  testing::WriteFileBytes(filters, "SIEVEX32 FILTERS 1\r\ndcremoval on\r\n");
  const std::string line = DemoSurveyFolder() + "line01";
  // Exported with the same filters, migration and setting that the traces run below uses, so both
  // sides go through the same processing.
  const auto exported = RunCli({"export-segy", line + ".rad", "--out", dir.File("line01.sgy"), "--filters",
                                filters, "--migrate", "--set", "ProfSize=1"},
                               config.Path().string(), true);
  ASSERT_EQ(exported.status, 0) << exported.out;
  EXPECT_EQ(exported.out, dir.File("line01.sgy") + "\n");
  ASSERT_EQ(
      RunCli({"import-segy", dir.File("line01.sgy"), "--out", dir.Path().string()}, config.Path().string())
          .status,
      0);

  // shown is read for 4000 traces, and only as many lines as the profile has traces are compared.
  const auto shown = RunCli({"traces", line, "--first", "0", "--count", "4000", "--filters", filters,
                             "--migrate", "--set", "ProfSize=1"},
                            config.Path().string());
  const auto info =
      nlohmann::json::parse(RunCli({"info", line, "--set", "ProfSize=1"}, config.Path().string()).out);
  const int traces = info["profile"]["traces"];
  const auto back = RunCli({"traces", dir.File("line01"), "--first", "0", "--count", std::to_string(traces),
                            "--set", "ProfSize=1"},
                           config.Path().string());
  ASSERT_EQ(back.status, 0);
  std::size_t at = 0;
  // Moves at past the first `traces` newlines of shown, so the substring holds exactly those
  // lines.
  for (int t = 0; t < traces; ++t) at = shown.out.find('\n', at) + 1;
  EXPECT_TRUE(back.out == shown.out.substr(0, at)) << "the imported traces differ from those shown";
}

}  // namespace
}  // namespace tarvix
