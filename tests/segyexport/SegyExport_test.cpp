/*
 * Tests SegyExport by writing profiles built with SurveyBuilder to SEG-Y and reading the result
 * back through segyio alone in ReadBack, so the checks do not go through the program's own SEG-Y
 * reader. SegyExportTest supplies a 16-bit profile builder and a TraceReading of fixed velocity
 * and zero level. The cases cover the binary and trace headers, sample values and positions, GPS
 * tracks in seconds of arc, and output that matches the filtered and migrated view. They also
 * cover a lossless round trip through SegyImport and refusals that leave the target untouched.
 */
#include "segyexport/SegyExport.h"

#include <gtest/gtest.h>
#include <segyio/segy.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>

#include "filters/ScopedFilterList.h"
#include "model/GpsPosition.h"
#include "model/KBaseLineProfile.h"
#include "model/KGPSProfile.h"
#include "profileview/HeaderMigration.h"
#include "segy/SegyImport.h"
#include "support/MigrationOracle.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::ReadFileBytes;
using testing::SurveyBuilder;
using testing::TempDir;
using testing::TestApp;
using testing::WriteFileBytes;

// A SEG-Y file as segyio reads it, without any of the program's own code.
struct ReadBack {
  // Only the binary header fields listed below are stored, each under its segyio field code.
  std::map<int, std::int32_t> binary;
  std::string text;
  std::vector<std::map<int, std::int32_t>> headers;
  std::vector<std::vector<float>> traces;

  explicit ReadBack(const std::string& path) {
    segy_file* file = segy_open(path.c_str(), "rb");
    // On failure the maps stay empty, so a later at() throws and the test fails.
    if (!file) {
      ADD_FAILURE() << "segyio cannot open " << path;
      return;
    }
    char raw[SEGY_BINARY_HEADER_SIZE];
    EXPECT_EQ(segy_binheader(file, raw), SEGY_OK);
    for (const int field : {SEGY_BIN_INTERVAL, SEGY_BIN_SAMPLES, SEGY_BIN_FORMAT, SEGY_BIN_MEASUREMENT_SYSTEM,
                            SEGY_BIN_SEGY_REVISION, SEGY_BIN_TRACE_FLAG, SEGY_BIN_EXT_HEADERS})
      segy_get_bfield(raw, field, &binary[field]);
    // segyio's text header buffer has room for a terminator; only the 3200 card bytes are kept,
    // already converted from EBCDIC by segyio.
    std::vector<char> cards(static_cast<std::size_t>(segy_textheader_size()));
    EXPECT_EQ(segy_read_textheader(file, cards.data()), SEGY_OK);
    text.assign(cards.data(), SEGY_TEXT_HEADER_SIZE);
    const int samples = segy_samples(raw);
    const int format = segy_format(raw);
    // The format read from the file tells segyio how wide each sample is and how to convert it.
    segy_set_format(file, format);
    // The first trace's byte offset accounts for the textual, binary and any extended headers.
    const long first = segy_trace0(raw);
    const int traceBytes = segy_trsize(format, samples);
    int count = 0;
    // The trace count comes from the file's size, the first trace's offset and the bytes per
    // trace.
    EXPECT_EQ(segy_traces(file, &count, first, traceBytes), SEGY_OK);
    for (int t = 0; t < count; ++t) {
      char header[SEGY_TRACE_HEADER_SIZE];
      EXPECT_EQ(segy_traceheader(file, t, header, first, traceBytes), SEGY_OK);
      auto& fields = headers.emplace_back();
      for (const int field :
           {SEGY_TR_SEQ_LINE, SEGY_TR_SAMPLE_COUNT, SEGY_TR_SAMPLE_INTER, SEGY_TR_SOURCE_GROUP_SCALAR,
            SEGY_TR_COORD_UNITS, SEGY_TR_SOURCE_X, SEGY_TR_SOURCE_Y, SEGY_TR_GROUP_X, SEGY_TR_GROUP_Y,
            SEGY_TR_ELEV_SCALAR, SEGY_TR_RECV_GROUP_ELEV})
        segy_get_field(header, field, &fields[field]);
      std::vector<float> values(static_cast<std::size_t>(samples));
      EXPECT_EQ(segy_readtrace(file, t, values.data(), first, traceBytes), SEGY_OK);
      // Converts the file's big-endian IBM or IEEE samples into native floats.
      segy_to_native(format, samples, values.data());
      traces.push_back(values);
    }
    segy_close(file);
  }

  // The position of trace t in the header's units, the scalar applied.
  std::pair<double, double> Position(int t, int xField, int yField) const {
    const auto& h = headers.at(std::size_t(t));
    const int scalar = h.at(SEGY_TR_SOURCE_GROUP_SCALAR);
    // The SEG-Y rule applies: a negative scalar divides, a positive one multiplies, and zero means
    // 1. With scalar -100 a field of 123456 gives 1234.56.
    const double factor = scalar < 0 ? -1.0 / scalar : scalar > 0 ? scalar : 1.0;
    return {h.at(xField) * factor, h.at(yField) * factor};
  }
};

class SegyExportTest : public ::testing::Test {
 protected:
  // The profiles are 16-bit, so their data is in .rd3.
  SegyExportTest() { app_.context.is32BitData = false; }

  // A 16-bit profile of `traces` traces of 64 samples, 100 ps apart and 5 cm between traces.
  std::string Profile(const std::string& name, int traces, const SurveyBuilder::SampleFunction& f,
                      const std::string& comment = "") {
    // SYSTEM CALIBRATION 0.0001 is the 100 ps sampling interval, in microseconds; the refusal case
    // shows 0.07 becoming 70000 ps.
    survey_.Header(name, {"SAMPLES:64", "FREQUENCY STEPS:1", "SYSTEM CALIBRATION:0.0001", "DISTANCE FLAG:1",
                          "DISTANCE INTERVAL:0.05", "ANTENNAS:500 MHz", "COMMENT:" + comment,
                          "LAST TRACE:" + std::to_string(traces)});
    survey_.Data16(name, 64, traces, f);
    return survey_.BasePath(name);
  }
  static TraceReading Reading(bool filtered = false, bool migrate = false) {
    TraceReading reading;
    reading.filtered = filtered;
    reading.migrate = migrate;
    // The migration uses a velocity of 100 and a zero level of 10; the textual header reports them
    // as "100 m/us from sample 10".
    reading.velocity = 100.0;
    reading.zeroLevel = 10;
    return reading;
  }

  TestApp app_;
  ScopedFilterList filters_;
  TempDir dir_;
  SurveyBuilder survey_{dir_.Path().string()};
};

// The samples (divided by an imported profile's scale) as IEEE floats, the sampling interval in
// picoseconds, the trace count and each trace's position in local metres, as segyio reads them.
TEST_F(SegyExportTest, WritesTheTracesWithTheirIntervalAndPositions) {
  // The second profile's comment says samples are values × 4, so its exported floats must be the
  // stored samples divided by 4.
  for (const auto& [comment, scale] :
       {std::pair{"", 1.0}, std::pair{"sample = value x 4 (SEG-Y a.sgy, IBM float)", 4.0}}) {
    SCOPED_TRACE(comment);
    KBaseLineProfile profile;
    ASSERT_TRUE(profile.Load(Profile("line", 30, SurveyBuilder::Pattern, comment)));
    profile.baselineStop = {10, 0, 0};
    profile.xDist2Base = 4;
    profile.xLength = 0.5;
    const std::string out = dir_.File("line.sgy");
    ASSERT_EQ(SegyExport(profile, Reading()).WriteTo(out), std::nullopt);

    const ReadBack segy(out);
    EXPECT_EQ(segy.binary.at(SEGY_BIN_FORMAT), SEGY_IEEE_FLOAT_4_BYTE);
    EXPECT_EQ(segy.binary.at(SEGY_BIN_INTERVAL), 100);
    EXPECT_EQ(segy.binary.at(SEGY_BIN_SAMPLES), 64);
    EXPECT_EQ(segy.binary.at(SEGY_BIN_MEASUREMENT_SYSTEM), 1);
    // 0x0100 encodes revision 1.0, one byte for the major number and one for the minor.
    EXPECT_EQ(segy.binary.at(SEGY_BIN_SEGY_REVISION), 0x0100);
    EXPECT_EQ(segy.binary.at(SEGY_BIN_EXT_HEADERS), 0);
    ASSERT_EQ(segy.traces.size(), 30u);
    for (int t = 0; t < 30; ++t) {
      const auto& header = segy.headers[std::size_t(t)];
      EXPECT_EQ(header.at(SEGY_TR_SEQ_LINE), t + 1);
      EXPECT_EQ(header.at(SEGY_TR_SAMPLE_COUNT), 64);
      EXPECT_EQ(header.at(SEGY_TR_SAMPLE_INTER), 100);
      EXPECT_EQ(header.at(SEGY_TR_COORD_UNITS), 1);
      // The profile's own trace positions are the reference for both the source and the group
      // coordinates.
      const point3D expected = profile.GetTracePosition(t);
      for (const auto& [x, y] :
           {std::pair{SEGY_TR_SOURCE_X, SEGY_TR_SOURCE_Y}, std::pair{SEGY_TR_GROUP_X, SEGY_TR_GROUP_Y}}) {
        const auto [east, north] = segy.Position(t, x, y);
        EXPECT_NEAR(east, expected.x, 0.0005);
        EXPECT_NEAR(north, expected.y, 0.0005);
      }
      for (int s = 0; s < 64; ++s)
        EXPECT_FLOAT_EQ(segy.traces[std::size_t(t)][std::size_t(s)],
                        float(SurveyBuilder::Pattern(t, s) / scale));
    }
    EXPECT_NE(segy.text.find("C 1 Ground-penetrating radar profile written by Tarvix"), std::string::npos);
    EXPECT_NE(segy.text.find("Source: " + survey_.BasePath("line") + ".rd3"), std::string::npos);
    EXPECT_NE(segy.text.find("Processing: none"), std::string::npos);
    EXPECT_NE(segy.text.find("Antennas: 500 MHz"), std::string::npos);
    EXPECT_NE(segy.text.find("C40 END TEXTUAL HEADER"), std::string::npos);
  }
}

// A GPS profile's traces carry longitude and latitude in seconds of arc, and the altitude.
TEST_F(SegyExportTest, GpsProfilesGiveLongitudeAndLatitudeInSecondsOfArc) {
  KGPSProfile profile;
  const std::string base = Profile("track", 21, SurveyBuilder::Pattern);
  // Fixes at traces 0 and 20 only; the traces between are expected at linearly interpolated
  // positions and altitudes.
  survey_.Coordinates("track",
                      "0\td\tt\t55.70000000000\tN\t13.20000000000\tE\t41.5\tM\t0.0\r\n"
                      "20\td\tt\t55.70010000000\tN\t13.20030000000\tE\t43.5\tM\t0.0\r\n");
  ASSERT_TRUE(profile.Load(base));
  ASSERT_TRUE(profile.ReadCoordinates(base));
  const std::string out = dir_.File("track.sgy");
  ASSERT_EQ(SegyExport(profile, Reading()).WriteTo(out), std::nullopt);

  const ReadBack segy(out);
  ASSERT_EQ(segy.headers.size(), 21u);
  for (const int t : {0, 7, 20}) {
    const auto& header = segy.headers[std::size_t(t)];
    EXPECT_EQ(header.at(SEGY_TR_COORD_UNITS), 2);
    const auto [longitude, latitude] = segy.Position(t, SEGY_TR_SOURCE_X, SEGY_TR_SOURCE_Y);
    EXPECT_NEAR(longitude / 3600.0, 13.2 + 0.0003 * t / 20.0, 1e-8);
    EXPECT_NEAR(latitude / 3600.0, 55.7 + 0.0001 * t / 20.0, 1e-8);
    EXPECT_EQ(header.at(SEGY_TR_ELEV_SCALAR), -100);
    // With scalar -100 the altitude is written in centimetres: trace 7 gives (41.5 + 0.7) × 100 =
    // 4220.
    EXPECT_EQ(header.at(SEGY_TR_RECV_GROUP_ELEV), std::lround((41.5 + 2.0 * t / 20.0) * 100.0));
  }
  EXPECT_NE(segy.text.find("longitude and latitude (WGS 84) in seconds of arc"), std::string::npos);
}

// Filtered and migrated as the view reads its window: the filter chain on the traces, then the
// migration of the block of 4000 traces the view would hold.
TEST_F(SegyExportTest, TracesGoThroughTheFiltersAndTheMigrationAsTheViewShowsThem) {
  KBaseLineProfile profile;
  ASSERT_TRUE(profile.Load(
      Profile("reflector", 60, [](int t, int s) { return (t == 30 && s == 40) ? 20000 : s - 30; })));
  // A one-filter chain with DC removal switched on; Load returns nonzero when it reads the list.
  WriteFileBytes(dir_.File("chain.dat"), "SIEVEX32 FILTERS 1\r\ndcremoval on\r\n");
  ASSERT_NE(filters_.List().Load(dir_.File("chain.dat")), 0);
  const std::string out = dir_.File("migrated.sgy");
  ASSERT_EQ(SegyExport(profile, Reading(true, true)).WriteTo(out), std::nullopt);

  // A whole window of TraceWindow::kTraces traces is read and migrated even though the profile has
  // 60, so the migration sees the same block the view holds.
  std::vector<std::int16_t> expected(std::size_t(TraceWindow::kTraces) * 64u);
  profile.ReadTraces16(expected.data(), 0, TraceWindow::kTraces, true);
  testing::MigrateOracle(expected, TraceWindow::kTraces, MigrationParametersOf(profile.header, 100.0, 10));
  const ReadBack segy(out);
  ASSERT_EQ(segy.traces.size(), 60u);
  for (int t = 0; t < 60; ++t)
    for (int s = 0; s < 64; ++s)
      ASSERT_EQ(segy.traces[std::size_t(t)][std::size_t(s)], float(expected[std::size_t(t * 64 + s)]))
          << "trace " << t << " sample " << s;
  EXPECT_NE(segy.text.find("Processing: Trace mean (DC) removal; migration at 100 m/us from sample 10"),
            std::string::npos);
}

// Tarvix to SEG-Y and back: every sample of a 16-bit profile comes back, small amplitudes
// included, with its sampling interval and trace interval.
TEST_F(SegyExportTest, ARoundTripKeepsEverySampleOfASixteenBitProfile) {
  KBaseLineProfile profile;
  // Values range from -300 to 300, so small amplitudes must survive without being scaled away.
  ASSERT_TRUE(profile.Load(Profile("quiet", 40, [](int t, int s) { return (t * 37 + s * 11) % 601 - 300; })));
  profile.baselineStop = {0, 10, 0};
  const std::string out = dir_.File("quiet.sgy");
  ASSERT_EQ(SegyExport(profile, Reading()).WriteTo(out), std::nullopt);
  TempDir back;
  ASSERT_EQ(SegyImport(out, {back.Path().string(), false, 0}).Run(), std::nullopt);

  KBaseLineProfile imported;
  ASSERT_TRUE(imported.Load(back.File("quiet")));
  EXPECT_EQ(imported.header.samples, 64);
  EXPECT_EQ(imported.header.lastTrace, 40);
  EXPECT_DOUBLE_EQ(imported.header.GetTimeWindow(), profile.header.GetTimeWindow());
  EXPECT_DOUBLE_EQ(imported.header.GetTraceInterval(), 0.05);
  EXPECT_EQ(imported.header.GetAntennaFrequency(), 500.0);
  // The imported data file must match the original byte for byte.
  EXPECT_EQ(ReadFileBytes(back.File("quiet.rd3")), ReadFileBytes(survey_.BasePath("quiet") + ".rd3"));
}

// What SEG-Y cannot hold, or a name that would overwrite the profile's own data, is refused with
// nothing written; a file that cannot be written leaves nothing behind.
TEST_F(SegyExportTest, RefusesWhatCannotBeWrittenAndLeavesTheTargetAsItWas) {
  KBaseLineProfile profile;
  const std::string base = Profile("line", 5, SurveyBuilder::Pattern);
  ASSERT_TRUE(profile.Load(base));
  const std::string data = ReadFileBytes(base + ".rd3");
  struct Case {
    const char* name;
    std::function<void(KHeaderInfo&)> change;
    std::string path;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"own data", nullptr, base + ".rd3", "The SEG-Y file would replace one of the profile's own files."},
      {"long interval", [](KHeaderInfo& h) { h.systemCalibration = 0.07; }, dir_.File("a.sgy"),
       "Its sampling interval of 70000 ps is longer than SEG-Y's binary header holds (65,535 ps)."},
      {"no traces", [](KHeaderInfo& h) { h.lastTrace = 0; }, dir_.File("b.sgy"), "It has no traces."},
      {"no folder", nullptr, dir_.File("gone/c.sgy"), "Cannot write file:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The header is restored after each case so that the next case starts from the valid profile.
    const KHeaderInfo original = profile.header;
    if (c.change) c.change(profile.header);
    const auto message = SegyExport(profile, Reading()).WriteTo(c.path);
    profile.header = original;
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(c.message), std::string::npos) << *message;
    // The source data must be unchanged even when the target names it.
    EXPECT_EQ(ReadFileBytes(base + ".rd3"), data);
    // No case may leave an output file behind or create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("a.sgy")) || std::filesystem::exists(dir_.File("b.sgy")) ||
                 std::filesystem::exists(dir_.File("gone")));
  }
}

}  // namespace
}  // namespace tarvix
