/*
 * Tests loading a single radar profile through KBaseLineProfile. Load reads the ".rad" header, the
 * markers and a ".rd3" (16-bit) or ".rd7" (32-bit) data file. The tests check that the trace count
 * comes from the data file's size, that sample counts the file cannot hold are refused, that
 * header trace counts are limited to the file, that each failure shows its message, and that trace
 * reads pad with zeros outside the file. The Fixture joins TestApp, whose is32BitData flag and
 * settings steer loading, to a temporary directory and a SurveyBuilder.
 */
#include "model/KRadarProfile.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/KBaseLineProfile.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::SurveyBuilder;
using testing::TempDir;
using testing::TestApp;

// Members are built in order, so dir exists before survey takes its path.
struct Fixture {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey{dir.Path().string()};
};

TEST(KRadarProfileTest, LoadsHeaderMarkersAndData) {
  Fixture f;
  // With 16-bit data only samples16 is allocated, and samples32 stays null.
  f.app.context.is32BitData = false;
  const auto base = f.survey.Profile("line", 4, 5);
  f.survey.Markers("line", "HEADER VERSION:100\r\n2\t1\t0\tpipe\r\n");
  KBaseLineProfile profile;
  ASSERT_TRUE(profile.Load(base));
  EXPECT_EQ(profile.GetDataPath(), base + ".rd3");
  EXPECT_EQ(profile.header.lastTrace, 5);
  ASSERT_EQ(profile.markers.items.size(), 1u);
  ASSERT_NE(profile.samples16, nullptr);
  EXPECT_EQ(profile.samples32, nullptr);
  EXPECT_TRUE(f.app.ui.messages.empty());
}

TEST(KRadarProfileTest, TraceCountFromFileSize) {
  Fixture f;
  // 1000 samples per trace and a 2,000,000-byte file: 1000 traces of 16 bits, 500 of 32 bits.
  f.survey.Header("p", {"SAMPLES:1000"});
  f.survey.RawData("p", ".rd3", std::string(2000000, '\0'));
  f.survey.RawData("p", ".rd7", std::string(2000000, '\0'));
  // The header gives SAMPLES only, so lastTrace comes from the size of whichever data file the
  // width flag selects.
  for (bool wide : {false, true}) {
    f.app.context.is32BitData = wide;
    KBaseLineProfile profile;
    ASSERT_TRUE(profile.Load(f.survey.BasePath("p")));
    EXPECT_EQ(profile.header.lastTrace, wide ? 500 : 1000);
  }
}

// Every size is checked against the data file before anything is allocated from it.
TEST(KRadarProfileTest, SampleCountsThatTheDataFileCannotHoldAreRefused) {
  // traces is the expected lastTrace, or -1 when Load must fail. 65536 samples at 2 bytes make
  // 131072 bytes, exactly one trace. 4 samples make 8 bytes per trace, so 64 bytes hold 8 traces
  // whatever LAST TRACE claims. 1000 samples need 2000 bytes, one more than the file has. A count
  // of zero samples is refused too.
  const struct {
    const char* samples;
    const char* lastTrace;
    std::size_t bytes;
    int traces;  // -1: refused
  } cases[] = {
      {"999999999", "", 3000000, -1},
      {"200000", "", 3000000, -1},  // beyond any radar: a 4000-trace window would take 1.6 GB
      {"2147483647", "2147483647", 128, -1},
      {"0", "200", 1, -1},
      {"-4", "", 64, -1},
      {"1000", "", 1999, -1},  // one trace is larger than the file
      {"65536", "", 131072, 1},
      {"4", "-3", 64, 0},  // a count below zero is no traces
      {"4", "2000000000", 64, 8},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.app.context.is32BitData = false;
    std::vector<std::string> header = {std::string("SAMPLES:") + c.samples};
    if (*c.lastTrace) header.push_back(std::string("LAST TRACE:") + c.lastTrace);
    f.survey.Header("p", header);
    f.survey.RawData("p", ".rd3", std::string(c.bytes, '\1'));
    KBaseLineProfile profile;
    std::string problem;
    // This Load overload fills problem with the reason, whose exact text is checked for every
    // refused case.
    EXPECT_EQ(profile.Load(f.survey.BasePath("p"), problem), c.traces >= 0) << c.samples;
    if (c.traces < 0) {
      EXPECT_EQ(problem, "Header " + f.survey.BasePath("p") + ".rad: SAMPLES:" + c.samples +
                             " is not a possible number of samples.");
      // A refused load keeps no view of the data file.
      EXPECT_EQ(profile.dataFile.view, nullptr);
      continue;
    }
    EXPECT_EQ(profile.header.lastTrace, c.traces) << c.samples;
    std::vector<std::int16_t> buffer(4 * 3, -1);
    // The buffer fits 3 traces of 4 samples, so only those headers read traces -1 to 1, which
    // includes files with no traces at all.
    if (profile.header.samples == 4) profile.ReadTraces16(buffer.data(), -1, 3, false);
    EXPECT_TRUE(f.app.ui.messages.empty());
  }
}

// 4 samples at 2 bytes make 8 bytes per trace, so 29 bytes hold 3 whole traces and a 5-byte stub.
// lastTrace becomes 3 although the header claims a million.
TEST(KRadarProfileTest, HeaderClaimingMoreTracesIsLimitedToTheFile) {
  Fixture f;
  f.app.context.is32BitData = false;
  f.survey.Header("p", {"SAMPLES:4", "LAST TRACE:1000000"});
  f.survey.RawData("p", ".rd3", std::string(4 * 2 * 3 + 5, '\1'));  // three whole traces and a stub
  KBaseLineProfile profile;
  ASSERT_TRUE(profile.Load(f.survey.BasePath("p")));
  EXPECT_EQ(profile.header.lastTrace, 3);
  std::vector<std::int16_t> buffer(4 * 10, -1);
  profile.ReadTraces16(buffer.data(), 0, 10, false);
  // Traces 3 to 9 start at slot 12 and must be zeros; the stub's bytes are not used.
  for (std::size_t i = 12; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << i;
}

// A missing header, a missing data file and an empty data file each show exactly one Error message
// naming the file.
TEST(KRadarProfileTest, LoadFailuresShowTheirMessages) {
  Fixture f;
  f.app.context.is32BitData = false;
  f.survey.Header("nodata", {"SAMPLES:4"});
  f.survey.Header("empty", {"SAMPLES:4"});
  f.survey.RawData("empty", ".rd3", "");
  const struct {
    std::string name;
    std::string message;
  } cases[] = {{"noheader", "Cannot read header file:\n" + f.survey.BasePath("noheader") + ".rad"},
               {"nodata", "Cannot read data file:\n" + f.survey.BasePath("nodata") + ".rd3"},
               {"empty", "Cannot read data file:\n" + f.survey.BasePath("empty") + ".rd3"}};
  for (const auto& c : cases) {
    // Messages are cleared so each case counts only its own message.
    f.app.ui.messages.clear();
    KBaseLineProfile profile;
    EXPECT_FALSE(profile.Load(f.survey.BasePath(c.name)));
    ASSERT_EQ(f.app.ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(f.app.ui.messages[0].text, c.message);
    EXPECT_EQ(f.app.ui.messages[0].caption, "Error");
    EXPECT_EQ(f.app.ui.messages[0].icon, MessageIcon::Error);
  }
}

// Each profile has 5 traces of 4 samples. For example, first -3 with count 10 reads traces -3 to
// 6: three traces before 0, and traces 5 and 6 after the end, come back as zeros.
TEST(KRadarProfileTest, ReadTracesPadsWithZerosOutsideTheFile) {
  Fixture f;
  const struct {
    int first, count;
    int zerosBefore, zerosAfter;
  } cases[] = {{-3, 10, 3, 2}, {0, 5, 0, 0}, {2, 2, 0, 0}, {3, 4, 0, 2},
               {-10, 5, 5, 0}, {5, 3, 3, 0}, {-1, 7, 1, 1}};
  for (bool wide : {false, true}) {
    f.app.context.is32BitData = wide;
    KBaseLineProfile profile;
    ASSERT_TRUE(profile.Load(f.survey.Profile(wide ? "w" : "n", 4, 5, wide)));
    for (const auto& c : cases) {
      // The buffer is filled with -7 so any slot the read skips shows up as wrong.
      std::vector<std::int32_t> got(std::size_t(c.count) * 4, -7);
      if (wide) {
        profile.ReadTraces32(got.data(), c.first, c.count, false);
      } else {
        std::vector<std::int16_t> narrow(got.size(), -7);
        profile.ReadTraces16(narrow.data(), c.first, c.count, false);
        // The 16-bit result is widened into the same int32 buffer, so one check serves both
        // widths.
        got.assign(narrow.begin(), narrow.end());
      }
      for (int k = 0; k < c.count; ++k) {
        const int trace = c.first + k;
        const bool inside = trace >= 0 && trace < 5;
        for (int s = 0; s < 4; ++s)
          ASSERT_EQ(got[std::size_t(k) * 4 + s], inside ? SurveyBuilder::Pattern(trace, s) : 0)
              << "first " << c.first << " count " << c.count << " trace " << trace << " wide " << wide;
      }
    }
  }
}

// With ProfSize 0, a wide start falls back to 16 bits when only ".rd3" exists and stays wide when
// ".rd7" exists too. ProfSize 2 keeps the flag wide with only ".rd3" present, and a narrow start
// stays narrow. dataExt follows the final flag in every case.
TEST(KRadarProfileTest, DetectDataSizeFallsBackToSixteenBits) {
  Fixture f;
  f.survey.Profile("only16", 4, 2, false);
  f.survey.Profile("both", 4, 2, false);
  f.survey.Data32("both", 4, 2);
  const struct {
    const char* name;
    int profSize;
    bool startWide;
    bool endWide;
  } cases[] = {{"only16", 0, true, false},
               {"both", 0, true, true},
               {"only16", 2, true, true},
               {"only16", 0, false, false}};
  for (const auto& c : cases) {
    f.app.settings().ProfSize = c.profSize;
    f.app.context.is32BitData = c.startWide;
    KBaseLineProfile profile;
    profile.DetectDataSize(f.survey.BasePath(c.name));
    EXPECT_EQ(f.app.context.is32BitData, c.endWide) << c.name << " " << c.profSize;
    EXPECT_EQ(profile.dataExt, c.endWide ? ".rd7" : ".rd3");
  }
}

}  // namespace
}  // namespace tarvix
