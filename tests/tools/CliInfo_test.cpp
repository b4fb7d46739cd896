/*
 * Tests the tool's info and traces commands against small surveys that SurveyBuilder writes into a
 * temporary folder. Each run gets a settings folder of its own through RunCli. Info output is
 * parsed as one JSON document with a profile or project part and a messages list, and traces
 * output is one comma-separated line per trace. Exit status 0 is success, 1 a file that could not
 * be loaded or was refused, and 2 a usage error. The JSON still reports its messages when loading
 * fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::RunCli;

// Two separate temporary folders: one for the survey files, and one passed as the tool's settings
// folder so the first test can check that it stays empty.
struct CliFixture {
  testing::TempDir dir;
  testing::TempDir config;
  // Declared after dir, so dir is built first and its path exists when the builder is constructed.
  testing::SurveyBuilder survey{dir.Path().string()};
};

TEST(CliInfoTest, PrintsTheProfileAsJson) {
  CliFixture f;
  // Writes a profile that is not 32-bit, which info is expected to report as 4 samples and 3
  // traces; base is its path without an extension.
  const auto base = f.survey.Profile("line", 4, 3, false);
  f.survey.Markers("line", "HEADER VERSION:100\r\n2\t1\t5\tpipe at 1.2 m\r\n");
  // The same profile is opened by its base name, its header file and its data file, and all three
  // must resolve to the same .rd3 data path.
  for (const std::string& path : {base, base + ".rad", base + ".rd3"}) {
    auto result = RunCli({"info", path, "--set", "ProfSize=1"}, f.config.Path().string());
    ASSERT_EQ(result.status, 0) << path;
    const auto doc = nlohmann::json::parse(result.out);
    const auto& p = doc["profile"];
    EXPECT_EQ(p["type"], "BaseLineProfile");
    EXPECT_EQ(p["dataPath"], base + ".rd3");
    EXPECT_EQ(p["is32Bit"], false);
    EXPECT_EQ(p["traces"], 3);
    EXPECT_EQ(p["header"]["samples"], 4);
    EXPECT_EQ(p["header"]["antennaFrequency"], 500.0);
    EXPECT_DOUBLE_EQ(p["header"]["frequency"].get<double>(), 10000.0);
    ASSERT_EQ(p["markers"].size(), 1u);
    EXPECT_EQ(p["markers"][0]["comment"], "pipe at 1.2 m");
    EXPECT_EQ(p["markers"][0]["type"], 5);
    EXPECT_TRUE(doc["messages"].empty());
  }
  // The override was for that run only: nothing was written to the settings folder.
  EXPECT_TRUE(std::filesystem::is_empty(f.config.Path()));
}

// Even on failure the tool prints JSON: a null profile and one Error message naming the header it
// looked for, which is the base path plus .rad.
TEST(CliInfoTest, FailedLoadReportsTheMessagesAndExitsWithOne) {
  CliFixture f;
  auto result = RunCli({"info", f.survey.BasePath("missing")}, f.config.Path().string());
  EXPECT_EQ(result.status, 1);
  const auto doc = nlohmann::json::parse(result.out);
  EXPECT_TRUE(doc["profile"].is_null());
  ASSERT_EQ(doc["messages"].size(), 1u);
  EXPECT_EQ(doc["messages"][0]["caption"], "Error");
  EXPECT_EQ(doc["messages"][0]["text"], "Cannot read header file:\n" + f.survey.BasePath("missing") + ".rad");
}

TEST(CliInfoTest, BadUsageExitsWithTwo) {
  CliFixture f;
  // Each case is a usage error: no command, an unknown command, a missing or an extra path, an
  // unknown or a non-numeric setting, traces without --count, a non-numeric --first and a negative
  // --count.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"nonsense"},
                                                       {"info"},
                                                       {"info", "a", "b"},
                                                       {"info", "a", "--set", "Bogus=1"},
                                                       {"info", "a", "--set", "MaxProfile=many"},
                                                       {"traces", "a", "--first", "0"},
                                                       {"traces", "a", "--first", "x", "--count", "1"},
                                                       {"traces", "a", "--first", "0", "--count", "-1"}};
  // The word count is streamed with a failure to tell the cases apart.
  for (const auto& words : cases)
    EXPECT_EQ(RunCli(words, f.config.Path().string()).status, 2) << words.size();
}

TEST(CliTracesTest, PrintsTracesWithZerosOutsideTheFile) {
  CliFixture f;
  // Three samples per trace, two traces, 32-bit; sample s of trace t holds t × 100 + s, so trace 1
  // reads 100,101,102.
  const auto base = f.survey.Profile("wide", 3, 2, true);
  // Asking for traces −1 to 2 reaches one trace before the file and one after it, and both print
  // as zeros.
  auto result = RunCli({"traces", base, "--first", "-1", "--count", "4"}, f.config.Path().string());
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "0,0,0\n0,1,2\n100,101,102\n0,0,0\n");
}

// Headers whose sizes the data file cannot hold are refused at once, with the program's message,
// instead of allocating or reading from their claims.
TEST(CliTracesTest, AbsurdHeadersAreRefusedAtOnce) {
  CliFixture f;
  const struct {
    std::vector<std::string> header;
    std::size_t bytes;
    std::vector<std::string> command;  // PATH is put after the command's name
    const char* samples;
  } cases[] = {
      {{"SAMPLES:2147483647", "LAST TRACE:2147483647"},
       128,
       {"traces", "--first", "0", "--count", "3"},
       "2147483647"},
      {{"SAMPLES:999999999"}, 4096, {"traces", "--first", "0", "--count", "3"}, "999999999"},
      {{"SAMPLES:0", "LAST TRACE:2000000000"}, 1, {"info", "--positions", "1"}, "0"},
  };
  for (const auto& c : cases) {
    f.survey.Header("line", c.header);
    f.survey.RawData("line", ".rd3", std::string(c.bytes, '\1'));
    std::vector<std::string> words = c.command;
    words.insert(words.begin() + 1, f.survey.BasePath("line"));
    words.insert(words.end(), {"--set", "ProfSize=1"});
    const auto result = RunCli(words, f.config.Path().string());
    // A refused header is a load failure (1), not a usage error (2).
    EXPECT_EQ(result.status, 1) << c.samples;
    const auto doc = nlohmann::json::parse(result.out);
    ASSERT_EQ(doc["messages"].size(), 1u) << c.samples;
    EXPECT_EQ(doc["messages"][0]["text"], "Header " + f.survey.BasePath("line") + ".rad: SAMPLES:" +
                                              c.samples + " is not a possible number of samples.");
  }
}

// A project that loads in part is read as the program reads it: what loads, and one message.
TEST(CliInfoTest, APartlyLoadedProjectListsWhatLoadedAndOneMessage) {
  CliFixture f;
  // Profile a is whole, while b's header claims 999999999 samples and its data file holds only 64
  // bytes, so b is refused.
  f.survey.Profile("a", 4, 3, false);
  f.survey.Header("b", {"SAMPLES:999999999"});
  f.survey.RawData("b", ".rd3", std::string(64, '\1'));
  // The project lists b before a, so the refused profile comes first and a must still load after
  // it.
  testing::WriteFileBytes(f.dir.File("site.tvx"), "VERSION:2\r\nNUMBER_OF_PROFILES:2\r\nb\r\na\r\n");
  f.survey.Coordinates("a", "1\td\tt\t59.5\tN\t18.0\tE\t12.3\tM\t0.0\r\n");
  const auto result =
      RunCli({"info", f.dir.File("site.tvx"), "--set", "ProfSize=1"}, f.config.Path().string());
  // A partly loaded project still exits with 0; only a remains in set 0, and the single message
  // sums up b's failure.
  EXPECT_EQ(result.status, 0);
  const auto doc = nlohmann::json::parse(result.out);
  EXPECT_EQ(doc["project"]["sets"][0]["profiles"].size(), 1u);
  ASSERT_EQ(doc["messages"].size(), 1u);
  EXPECT_EQ(doc["messages"][0]["text"], "1 profile of site.tvx could not be loaded:\nHeader " +
                                            f.survey.BasePath("b") +
                                            ".rad: SAMPLES:999999999 is not a possible number of samples.\n\n"
                                            "It stays in the project file and is saved back unchanged.");
}

}  // namespace
}  // namespace tarvix
