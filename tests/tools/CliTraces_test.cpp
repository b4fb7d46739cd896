/*
 * Runs the traces command, which prints one comma-separated line of integer samples per trace, on
 * profiles built by SurveyBuilder whose sample s of trace t holds t × 100 + s. ParseTraces turns
 * that output into rows for comparison. The tests check filtering, migration, and long requests
 * that are read across several windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "CliRunner.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::RunCli;

// Each line becomes one row; std::stoi throws on a field that is not a number.
std::vector<std::vector<int>> ParseTraces(const std::string& text) {
  std::vector<std::vector<int>> traces;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<int> samples;
    std::istringstream values(line);
    for (std::string value; std::getline(values, value, ',');) samples.push_back(std::stoi(value));
    traces.push_back(samples);
  }
  return traces;
}

TEST(CliTracesTest, FiltersAndMigratesTheTracesRead) {
  testing::TempDir dir;
  testing::TempDir config;
  testing::SurveyBuilder survey(dir.Path().string());
  const auto base = survey.Profile("line", 64, 40, false);
  const std::vector<std::string> read = {"traces", base,    "--first",    "0",     "--count",
                                         "40",     "--set", "ProfSize=1", "--set", "ZeroLevel=10"};
  const auto plain = ParseTraces(RunCli(read, config.Path().string()).out);
  ASSERT_EQ(plain.size(), 40u);

  // Each trace's mean removed: t × 100 + s becomes s − 31.5, rounded.
  const std::string filters = dir.File("filters.dat");
  // The mean of s over 0 to 63 is 31.5, so sample 0 goes to −31.5 and sample 63 to +31.5; rounding
  // either way stays within 0.5.
  testing::WriteFileBytes(filters, "SIEVEX32 FILTERS 1\r\ndcremoval on\r\n");
  auto filteredWords = read;
  filteredWords.insert(filteredWords.end(), {"--filters", filters});
  const auto filtered = ParseTraces(RunCli(filteredWords, config.Path().string()).out);
  ASSERT_EQ(filtered.size(), 40u);
  for (int t : {0, 7, 39}) {
    EXPECT_NEAR(filtered[t][0], -31.5, 0.5) << t;
    EXPECT_NEAR(filtered[t][63], 31.5, 0.5) << t;
  }

  // Migrated as one block: the rows above the first arrival stay, the block fills the range.
  auto migratedWords = read;
  migratedWords.push_back("--migrate");
  const auto migrated = ParseTraces(RunCli(migratedWords, config.Path().string()).out);
  ASSERT_EQ(migrated.size(), 40u);
  int largest = 0;
  for (std::size_t t = 0; t < migrated.size(); ++t) {
    // With ZeroLevel=10, samples 0 to 9 must match the plain read exactly.
    for (int s = 0; s < 10; ++s) ASSERT_EQ(migrated[t][s], plain[t][s]);
    for (int s = 10; s < 64; ++s) largest = std::max(largest, std::abs(migrated[t][s]));
  }
  // 32767 is the largest 16-bit sample, reached when the block is scaled to fill the range.
  EXPECT_EQ(largest, 32767);
  EXPECT_NE(migrated, plain);

  auto missing = read;
  missing.insert(missing.end(), {"--filters", dir.File("none.dat")});
  // A filters file that does not exist fails the run with 1.
  EXPECT_EQ(RunCli(missing, config.Path().string()).status, 1);
}

// Long requests are read and printed a window at a time; the windows join without a seam, and
// the zeros before and after the file stay in their places.
TEST(CliTracesTest, LongRequestsComeOutWholeAcrossWindows) {
  testing::TempDir dir;
  testing::TempDir config;
  testing::SurveyBuilder survey(dir.Path().string());
  constexpr int kTraces = 9001;
  // 9001 traces of two samples, 32-bit; reading from −3 for 9007 traces covers three zero traces
  // on each side.
  const auto base = survey.Profile("long", 2, kTraces, true);
  const auto result = RunCli({"traces", base, "--first", "-3", "--count", std::to_string(kTraces + 6)},
                             config.Path().string());
  ASSERT_EQ(result.status, 0);
  const auto traces = ParseTraces(result.out);
  ASSERT_EQ(traces.size(), std::size_t(kTraces + 6));
  for (int i = 0; i < kTraces + 6; ++i) {
    // Row i holds trace i − 3.
    const int t = i - 3;
    const std::vector<int> expected =
        t < 0 || t >= kTraces ? std::vector<int>{0, 0} : std::vector<int>{t * 100, t * 100 + 1};
    ASSERT_EQ(traces[i], expected) << "trace " << t;
  }
}

}  // namespace
}  // namespace tarvix
