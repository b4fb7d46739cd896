/*
 * Tests SegyImport by writing SEG-Y fixtures into a source temporary folder, importing them into a
 * profile folder, and reading the results back with the program's own readers. The readers used
 * are the header, the 16- or 32-bit data file and the GPS coordinates. The Traces, Samples and
 * FilesIn helpers build the inputs and inspect what was written. The SegyImportTest fixture pairs
 * a TestApp with the two folders. The cases cover each sample format's scaling, every kind of
 * refusal, coordinates turned into fixes and a trace interval, the antenna frequency read from the
 * textual header, and the replacement of an older profile only when an import succeeds.
 */
#include "segy/SegyImport.h"

#include <gtest/gtest.h>
#include <segyio/segy.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>

#include "model/KGPSProfile.h"
#include "model/KHeaderInfo.h"
#include "segy/SampleScale.h"
#include "segy/SegyFile.h"
#include "support/SegyFixture.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::ReadFileBytes;
using testing::SegyFixture;
using testing::TempDir;
using testing::TestApp;
using testing::WriteFileBytes;

// `traces` traces of `samples` values from f(trace, sample).
std::vector<std::vector<double>> Traces(int traces, int samples, const std::function<double(int, int)>& f) {
  // One inner vector per trace, filled in sample order, so values[t][s] is f(t, s); Traces(2, 3,
  // f) gives two vectors of three values.
  std::vector<std::vector<double>> values(static_cast<std::size_t>(traces));
  for (int t = 0; t < traces; ++t)
    for (int s = 0; s < samples; ++s) values[std::size_t(t)].push_back(f(t, s));
  return values;
}

// The little-endian samples of a data file.
std::vector<std::int64_t> Samples(const std::string& path, int bytes) {
  const std::string raw = ReadFileBytes(path);
  std::vector<std::int64_t> samples;
  // The loop stops before any trailing bytes too few for a whole sample, so a file's size need not
  // be a multiple of `bytes`.
  for (std::size_t at = 0; at + std::size_t(bytes) <= raw.size(); at += std::size_t(bytes)) {
    // A width of 2 reads int16; any other width is read as int32. Both are widened to int64 so the
    // two widths compare alike.
    if (bytes == 2) {
      std::int16_t value;
      std::memcpy(&value, raw.data() + at, 2);
      samples.push_back(value);
    } else {
      std::int32_t value;
      std::memcpy(&value, raw.data() + at, 4);
      samples.push_back(value);
    }
  }
  return samples;
}

// Names are sorted so they can be compared with expected lists whatever order the directory
// iteration yields.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets a fresh TestApp and two empty folders: source_ for the .sgy files and profiles_
// for the imported profiles.
class SegyImportTest : public ::testing::Test {
 protected:
  // Writes the fixture as NAME.sgy in the source folder and imports it into the profile folder.
  std::optional<std::string> Import(const SegyFixture& fixture, const std::string& name,
                                    SegyImportOptions options = {}) {
    const std::string path = source_.File(name + ".sgy");
    EXPECT_TRUE(fixture.Write(path));
    // The profile folder always replaces whatever folder the caller put in the options.
    options.folder = profiles_.Path().string();
    // Run yields nullopt on success and a message on refusal, which is why the tests assert
    // nullopt.
    return SegyImport(path, options).Run();
  }
  // Returns the profile's base path without an extension; callers add ".rd3", ".rd7" or ".cor" for
  // its data and coordinate files.
  std::string Profile(const std::string& name) const { return profiles_.File(name); }

  TestApp app_;
  TempDir source_;
  TempDir profiles_;
};

// Every sample format in either byte order becomes samples that fill the sample type without
// clipping; whole numbers stay whole (a power of two), other values are rounded after scaling.
TEST_F(SegyImportTest, EverySampleFormatImportsWithItsValuesScaledIntoTheSampleType) {
  struct Case {
    const char* name;
    int format;
    bool littleEndian;
    bool wide;
    std::function<double(int, int)> value;
    // The expected scale is the largest power of two that keeps the biggest magnitude within the
    // sample type. For int16, the largest is 16802 (trace 2, sample 0): 32767 / 16802 ≈ 1.95 gives
    // 1, while 2147483647 / 16802 gives 65536 for the wide type. For int8, the largest is 120:
    // 32767 / 120 ≈ 273 gives 256.
    double scale;  // 0: the values are not whole, the largest fills the type
  };
  const auto wave = [](int t, int s) { return 0.37 * std::sin(0.9 * s + t) - 0.01 * t; };
  const std::vector<Case> cases = {
      {"ibm", SegyFile::kIbmFloat, false, false, wave, 0},
      {"ieee", SegyFile::kIeeeFloat, false, true, wave, 0},
      {"ieee_lsb", SegyFile::kIeeeFloat, true, false, wave, 0},
      {"int32", SegyFile::kInt32, false, false, [](int t, int s) { return (s - 8) * 12000.0 + t; }, 0.25},
      {"int16", SegyFile::kInt16, false, false, [](int t, int s) { return (s - 8) * 2100.0 - t; }, 1},
      {"int16_lsb", SegyFile::kInt16, true, true, [](int t, int s) { return (s - 8) * 2100.0 - t; }, 65536},
      {"int8", SegyFile::kInt8, false, false, [](int t, int s) { return (s - 8) * 15.0 + t; }, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SegyFixture fixture;
    fixture.format = c.format;
    fixture.littleEndian = c.littleEndian;
    // 16 samples 250 ps apart make the 4 ns time window checked below.
    fixture.sampleInterval = 250;  // picoseconds
    fixture.traces = Traces(3, 16, c.value);
    SegyImportOptions options;
    options.wide = c.wide;
    ASSERT_EQ(Import(fixture, c.name, options), std::nullopt);

    KHeaderInfo header;
    ASSERT_TRUE(header.Read(Profile(c.name)));
    EXPECT_EQ(header.samples, 16);
    EXPECT_EQ(header.lastTrace, 3);
    EXPECT_NEAR(header.GetTimeWindow(), 16 * 0.25, 1e-9);  // nanoseconds
    // The import records its scale in the header comment; SampleScale::In must find it there for
    // the check below to succeed.
    const auto scale = SampleScale::In(header.comment);
    ASSERT_TRUE(scale) << header.comment;
    if (c.scale != 0) {
      EXPECT_EQ(*scale, c.scale);
    }

    // A wide import writes 4-byte samples to .rd7; otherwise it writes 2-byte samples to .rd3.
    const int bytes = c.wide ? 4 : 2;
    const auto samples = Samples(Profile(c.name) + (c.wide ? ".rd7" : ".rd3"), bytes);
    ASSERT_EQ(samples.size(), 3u * 16u);
    const double largestSample = c.wide ? std::numeric_limits<std::int32_t>::max() : 32767.0;
    std::int64_t largest = 0;
    for (int t = 0; t < 3; ++t)
      for (int s = 0; s < 16; ++s) {
        const std::int64_t sample = samples[std::size_t(t * 16 + s)];
        // The 0.5 allows for rounding to a whole sample. The relative term covers the single
        // precision of the float formats once they are scaled up to 32 bits.
        EXPECT_NEAR(double(sample), c.value(t, s) * *scale, 0.5 + 1e-7 * std::fabs(double(sample)))
            << "trace " << t << " sample " << s;
        largest = std::max(largest, std::abs(sample));
      }
    EXPECT_LE(largest, largestSample);
    // With the largest power of two that fits, the peak is always above half the maximum, because
    // doubling the scale would overflow.
    EXPECT_GT(largest, largestSample / 2) << "the samples use the type's range";
  }
}

// Whatever cannot become a profile is refused with its reason, and nothing is written.
TEST_F(SegyImportTest, RefusesWhatCannotBecomeAProfileAndWritesNothing) {
  // Each case starts from a fresh valid file of 4 traces of 32 samples, so only its own change or
  // damage can cause the refusal.
  const auto fixture = [] {
    SegyFixture good;
    good.traces = Traces(4, 32, [](int t, int s) { return t + s; });
    return good;
  };
  // Returns a damage function that overwrites bytes of the written file at a byte offset, after
  // the fixture has been written.
  auto patch = [](std::size_t at, std::string bytes) {
    return [at, bytes](const std::string& path) {
      std::string raw = ReadFileBytes(path);
      raw.replace(at, bytes.size(), bytes);
      WriteFileBytes(path, raw);
    };
  };
  struct Case {
    const char* name;
    std::function<void(SegyFixture&)> change;
    std::function<void(const std::string&)> damage;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"variable",
       [](SegyFixture& f) {
         // The third trace's own header gives 31 samples against the binary header's 32; the
         // message counts traces from 1.
         f.traceFields = {{}, {}, {{SEGY_TR_SAMPLE_COUNT, 31}}};
       },
       nullptr, "Its traces differ in length: trace 3 has 31 samples, the binary header gives 32."},
      {"cut", nullptr,
       [](const std::string& path) { std::filesystem::resize_file(path, 3600 + 2 * 368 + 100); },
       "Its length is not a whole number of traces of 32 samples"},
      // Revision 2 counts samples in four bytes at 3269.
      {"long", [](SegyFixture& f) { f.binary[SEGY_BIN_SEGY_REVISION] = 0x0200; },
       patch(3268, std::string("\x00\x01\x11\x70", 4)), "Its traces have more than 65,536 samples."},
      {"double", nullptr, patch(3224, std::string("\x00\x06", 2)), "Its sample format (code 6) is not one"},
      {"nointerval", [](SegyFixture& f) { f.sampleInterval = 0; }, nullptr, "It gives no sampling interval"},
      {"nan", [](SegyFixture& f) { f.traces[1][5] = std::nan(""); }, nullptr,
       "Trace 2 holds a sample that is not a number."},
      {"empty", [](SegyFixture& f) { f.traces.clear(); }, nullptr,
       "Its binary header gives no number of samples"},
      {"headers", nullptr, [](const std::string& path) { std::filesystem::resize_file(path, 3600); },
       "It holds no traces."},
      {"text", nullptr, [](const std::string& path) { WriteFileBytes(path, "not a SEG-Y file\n"); },
       "It is too short for a SEG-Y file."},
      {"missing", nullptr, [](const std::string& path) { std::filesystem::remove(path); },
       "It cannot be opened."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SegyFixture segy = fixture();
    if (c.change) c.change(segy);
    const std::string path = source_.File(std::string(c.name) + ".sgy");
    ASSERT_TRUE(segy.Write(path));
    if (c.damage) c.damage(path);
    // The braces give the folder, the wide flag and a trace interval of 0, in that order.
    const auto message = SegyImport(path, {profiles_.Path().string(), false, 0}).Run();
    ASSERT_TRUE(message);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the prefix and the path.
    EXPECT_EQ(message->rfind("Cannot import SEG-Y file:\n" + path + "\n", 0), 0u) << *message;
    EXPECT_NE(message->find(c.reason), std::string::npos) << *message;
    // A refused import must leave the profile folder empty.
    EXPECT_TRUE(FilesIn(profiles_.Path()).empty());
  }
}

// Coordinates in seconds of arc or degrees make GPS fixes, one where the position changes and one
// at the last trace, and give the trace interval; plane coordinates give the interval only.
TEST_F(SegyImportTest, TraceCoordinatesGiveFixesAndTheTraceInterval) {
  // East from 55.7° N 13.2° E, the receiver's position repeated for two traces. Degrees in whole
  // fields of a two-byte scalar are metres apart, so that track takes longer steps.
  const double metresPerDegree = 111320.0 * std::cos(55.7 * std::numbers::pi / 180.0);
  struct Case {
    const char* name;
    int units;
    int scalar;
    double perDegree;  // field units in a degree
    double step;       // metres per trace
    double tolerance;  // of the trace interval
  };
  // Arcseconds use units 2 and scalar -1000, so each field is arcseconds × 1000. Degrees use units
  // 3 and scalar -10000, so each field is degrees × 10^4. One field unit of 10^-4 degree is about
  // 6 m in longitude, hence the wider tolerance.
  const std::vector<Case> cases = {{"arcseconds", 2, -1000, 3600.0 * 1000.0, 0.25, 0.002},
                                   {"degrees", 3, -10000, 1e4, 5.0, 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // trace / 2 repeats each position for two traces, and each new position lies 2 × step further
    // east, so the mean spacing per trace is `step`.
    auto longitude = [&](int trace) { return 13.2 + (trace / 2) * 2 * c.step / metresPerDegree; };
    SegyFixture segy;
    segy.traces = Traces(9, 8, [](int t, int s) { return t - s; });
    for (int t = 0; t < 9; ++t)
      segy.traceFields.push_back({{SEGY_TR_COORD_UNITS, c.units},
                                  {SEGY_TR_SOURCE_GROUP_SCALAR, c.scalar},
                                  {SEGY_TR_GROUP_X, std::int32_t(std::lround(longitude(t) * c.perDegree))},
                                  {SEGY_TR_GROUP_Y, std::int32_t(std::lround(55.7 * c.perDegree))},
                                  {SEGY_TR_ELEV_SCALAR, -100},
                                  {SEGY_TR_RECV_GROUP_ELEV, 4200 + t}});
    ASSERT_EQ(Import(segy, c.name), std::nullopt);

    KGPSProfile fixes;
    ASSERT_TRUE(fixes.ReadCoordinates(Profile(c.name)));
    std::vector<int> traces;
    for (const auto& fix : fixes.coords) {
      traces.push_back(fix->trace);
      EXPECT_NEAR(fix->latitude, 55.7, 1e-9);
      // The tolerance is one field unit, the rounding lround applied when the fields were written.
      EXPECT_NEAR(fix->longitude, longitude(fix->trace), 1.0 / c.perDegree);
      EXPECT_NEAR(fix->altitude, 42.0 + fix->trace / 100.0, 0.05);
    }
    // Positions change at even traces, and the last trace, 8, is even too, so the fixes fall at 0,
    // 2, 4, 6 and 8.
    EXPECT_EQ(traces, (std::vector<int>{0, 2, 4, 6, 8}));
    KHeaderInfo header;
    ASSERT_TRUE(header.Read(Profile(c.name)));
    EXPECT_EQ(header.distanceFlag, 1);
    EXPECT_EQ(header.timeFlag, 0);
    EXPECT_NEAR(header.distanceInterval, c.step, c.tolerance);
  }

  // Feet on a plane: an interval, no fixes; the option outweighs the coordinates.
  SegyFixture plane;
  // Measurement system 2 is feet in SEG-Y's binary header.
  plane.binary[SEGY_BIN_MEASUREMENT_SYSTEM] = 2;
  plane.traces = Traces(5, 8, [](int t, int s) { return t * s; });
  // With scalar -10 each trace moves (0.3, 0.4) feet, 0.5 ft apart, which is 0.5 × 0.3048 = 0.1524
  // m, the interval expected for "feet".
  for (int t = 0; t < 5; ++t)
    plane.traceFields.push_back({{SEGY_TR_COORD_UNITS, 1},
                                 {SEGY_TR_SOURCE_GROUP_SCALAR, -10},
                                 {SEGY_TR_SOURCE_X, 5000 + 3 * t},
                                 {SEGY_TR_SOURCE_Y, 7000 + 4 * t}});
  ASSERT_EQ(Import(plane, "feet"), std::nullopt);
  // An explicit trace interval of 0.125 m is expected to win over the one the coordinates give.
  ASSERT_EQ(Import(plane, "given", {"", false, 0.125}), std::nullopt);
  for (const auto& [name, interval] : {std::pair{"feet", 0.5 * 0.3048}, std::pair{"given", 0.125}}) {
    KHeaderInfo header;
    ASSERT_TRUE(header.Read(Profile(name)));
    EXPECT_EQ(header.distanceFlag, 1);
    EXPECT_NEAR(header.distanceInterval, interval, 0.0005) << name;
    // Plane coordinates are not geographic, so no .cor fix file is written.
    EXPECT_FALSE(std::filesystem::exists(Profile(name) + ".cor"));
  }

  // No coordinates: the traces were taken in time.
  plane.traceFields.clear();
  ASSERT_EQ(Import(plane, "timed"), std::nullopt);
  KHeaderInfo timed;
  ASSERT_TRUE(timed.Read(Profile("timed")));
  EXPECT_EQ(timed.timeFlag, 1);
  EXPECT_EQ(timed.distanceFlag, 0);
}

// From a textual header in EBCDIC or, as some programs write it, in ASCII.
TEST_F(SegyImportTest, TheTextualHeaderGivesTheAntennaFrequency) {
  struct Case {
    std::vector<std::string> cards;
    bool ascii;
    std::string antennas;
  };
  const std::vector<Case> cases = {
      {{"C 1 GPR LINE 7   SAMPLING 10000 MHZ", "C 2 ANTENNA: 250 MHz SHIELDED"}, false, "250 MHz"},
      {{"C 1 SURVEY WITH A 1.5MHZ SYSTEM"}, false, "1.5 MHz"},
      {{"C 1 LINE 3", "C 2 ANTENNA 400 MHZ"}, true, "400 MHz"},
      {{"C 1 NOTHING ABOUT IT"}, false, ""}};
  int n = 0;
  for (const auto& [cards, ascii, antennas] : cases) {
    SegyFixture segy;
    for (std::string card : cards) {
      // Each card is padded to the 80 columns of a textual header line.
      card.resize(80, ' ');
      segy.text += card;
    }
    segy.traces = Traces(2, 4, [](int t, int s) { return t + s; });
    // Every case gets its own name because all of them import into the same profile folder.
    const std::string name = "antenna" + std::to_string(n++);
    const std::string path = source_.File(name + ".sgy");
    ASSERT_TRUE(segy.Write(path));
    // The fixture's textual header is replaced in place by the same cards in plain ASCII, padded
    // with spaces to the full 3200 bytes.
    if (ascii) {
      std::string raw = ReadFileBytes(path);
      std::string text = segy.text;
      text.resize(3200, ' ');
      raw.replace(0, text.size(), text);
      WriteFileBytes(path, raw);
    }
    ASSERT_EQ(SegyImport(path, {profiles_.Path().string(), false, 0}).Run(), std::nullopt);
    KHeaderInfo header;
    ASSERT_TRUE(header.Read(Profile(name)));
    // Only the value on the antenna card is expected, not the 10000 MHz sampling figure on card 1.
    // "1.5MHZ" comes back as "1.5 MHz", and a header naming no frequency gives an empty string.
    EXPECT_EQ(header.antennas, antennas) << cards.front();
  }
}

// An import over a profile of the same name replaces all of its files, the old data file of the
// other width, markers and fixes included; a refused import leaves them as they were.
TEST_F(SegyImportTest, ReplacesEveryFileOfAnOldProfileOnlyWhenItSucceeds) {
  // One old file for every extension a profile can have, including both data widths, markers and
  // fixes.
  for (const char* ext : {".rad", ".rd3", ".rd7", ".mrk", ".cor"})
    WriteFileBytes(Profile("line") + ext, "old");
  SegyFixture segy;
  segy.traces = Traces(2, 4, [](int t, int s) { return t + s; });
  const std::string path = source_.File("line.sgy");
  ASSERT_TRUE(segy.Write(path));
  SegyImport import(path, {profiles_.Path().string(), false, 0});
  EXPECT_EQ(import.BasePath(), Profile("line"));
  // All five old files are reported before anything is imported.
  EXPECT_EQ(import.ExistingFiles().size(), 5u);

  // Cut to 3600 header bytes plus 100, which is less than one trace, so the run is refused.
  std::filesystem::resize_file(path, 3700);
  // A refused run returns a message, which converts to true.
  EXPECT_TRUE(import.Run());
  EXPECT_EQ(FilesIn(profiles_.Path()),
            (std::vector<std::string>{"line.cor", "line.mrk", "line.rad", "line.rd3", "line.rd7"}));
  EXPECT_EQ(ReadFileBytes(Profile("line.rd3")), "old");

  // The same SegyImport object is run again on a rewritten valid file; its base path and options
  // remain in place.
  ASSERT_TRUE(segy.Write(path));
  EXPECT_EQ(import.Run(), std::nullopt);
  // Success removes the .rd7, .mrk and .cor left over and leaves only the new header and 16-bit
  // data.
  EXPECT_EQ(FilesIn(profiles_.Path()), (std::vector<std::string>{"line.rad", "line.rd3"}));
  // 2 traces × 4 samples × 2 bytes gives 16 bytes.
  EXPECT_EQ(ReadFileBytes(Profile("line.rd3")).size(), 2u * 4u * 2u);
}

}  // namespace
}  // namespace tarvix
