// Writes the seed inputs of every fuzz target: FOLDER/<target>/<n>, small files of each format as
// the program writes them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CPaletteFile.h"
#include "support/SegyFixture.h"

#include <segyio/segy.h>

namespace {

// Builds a datafile input in the layout fuzz_datafile splits: the flags byte, the header, a NUL,
// then traces times samples values, each stored little-endian in width bytes. Values cycle through
// -100..99; for example, trace 1, sample 2 gives (37 + 22) % 200 - 100 = -41.
std::string DataInput(char flags, const std::string& header, int samples, int traces, int width) {
  std::string bytes(1, flags);
  bytes += header;
  bytes += '\0';
  for (int t = 0; t < traces; ++t)
    for (int s = 0; s < samples; ++s) {
      const int value = ((t * 37 + s * 11) % 200) - 100;
      for (int b = 0; b < width; ++b) bytes += static_cast<char>((value >> (8 * b)) & 0xff);
    }
  return bytes;
}

// A complete header in the program's own style, with CRLF line endings and padded numbers, seeding
// the header target.
const std::string kHeader =
    "SAMPLES:512\r\nFREQUENCY:5000.000     \r\nFREQUENCY STEPS:1\r\nSIGNAL POSITION:0.000        \r\n"
    "RAW SIGNAL POSITION:32767\r\nDISTANCE FLAG:1\r\nTIME FLAG:0\r\nPROGRAM FLAG:0\r\nEXTERNAL FLAG:0\r\n"
    "TIME INTERVAL:0.100        \r\nDISTANCE INTERVAL:0.020        \r\nOPERATOR:field\r\nCUSTOMER:\r\n"
    "SITE: yard\r\nANTENNAS:500 MHz shielded\r\nANTENNA ORIENTATION:NOT VALID FIELD\r\n"
    "ANTENNA SEPARATION:0.180        \r\nCOMMENT:seed\r\nTIMEWINDOW:102.400      \r\nSTACKS:4\r\n"
    "STACK EXPONENT:2\r\nSTACKING TIME:0.020        \r\nLAST TRACE:3000\r\nSTOP POSITION:60.000       \r\n"
    "SYSTEM CALIBRATION:0.0002000000\r\nSTART POSITION:0.000        \r\nSHORT FLAG:0\r\nINTERMEDIATE "
    "FLAG:0\r\n"
    "LONG FLAG:0\r\nPREPROCESSING:0\r\nHIGH:0\r\nLOW:0\r\nFIXED INCREMENT:0.000        \r\nFIXED MOVES "
    "UP:0\r\n"
    "FIXED MOVES DOWN:0\r\nFIXED POSITION:0.000        \r\nWHEEL CALIBRATION:0.000        \r\n"
    "POSITIVE DIRECTION:1\r\nUNITS:metres\r\nTX_GPS_HEIGHT:1.500        \r\n";

// A version 1 project with two baselines. Profiles a and b match the profiles the project fuzzer
// writes into its scratch folder, while "missing" names no profile there.
const std::string kBaselineProject =
    "VERSION:1\r\nNUMBER_OF_BASELINES:2\r\nBASELINE:1\r\nSTART_X:0.000        \r\nSTART_Y 0.000        \r\n"
    "STOP_X:30.000       \r\nSTOP_Y:0.000        \r\nNUMBER_OF_PROFILES:2\r\na\r\nX_LENGTH:1.000        \r\n"
    "X_ANGLE:90.000       \r\nX_DIST2BASE:2.000        \r\nb\r\nX_LENGTH:0.500        \r\nX_ANGLE:270.000    "
    "  \r\n"
    "X_DIST2BASE:5.000        \r\nBASELINE:2\r\nSTART_X:0.000        \r\nSTART_Y 10.000       \r\n"
    "STOP_X:0.000        \r\nSTOP_Y:40.000       \r\nNUMBER_OF_PROFILES:1\r\nmissing\r\nX_LENGTH:0.000       "
    " \r\n"
    "X_ANGLE:90.000       \r\nX_DIST2BASE:1.000        \r\n";

// Two small SEG-Y files: IEEE floats with planar coordinates, and big-endian 16-bit integers with
// longitude and latitude in seconds of arc.
bool WriteSegySeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  tarvix::testing::SegyFixture floats;
  // The float fixture keeps its default sample format; the integer fixture sets format 3 and a
  // sample interval of 200.
  floats.text = "C 1 SEED 400 MHZ";
  floats.traces = {{0.5, -1.25, 3.0, 0.0}, {1.0, 2.0, -3.0, 4.5}, {0.0, 0.25, 0.5, 0.75}};
  tarvix::testing::SegyFixture integers;
  integers.format = 3;
  integers.sampleInterval = 200;
  integers.traces = {{1, -2, 3, -4, 5, -6}, {7, -8, 9, -10, 11, -12}};
  // Each integer trace gets coordinate units 2 and scalar -100, so the stored coordinates are
  // divided by 100. Source x grows by 10 per trace while y stays fixed.
  for (std::size_t t = 0; t < integers.traces.size(); ++t)
    integers.traceFields.push_back({{SEGY_TR_COORD_UNITS, 2},
                                    {SEGY_TR_SOURCE_GROUP_SCALAR, -100},
                                    {SEGY_TR_SOURCE_X, 4752000 + static_cast<int>(t) * 10},
                                    {SEGY_TR_SOURCE_Y, 21420000}});
  // Fails unless both files are written; they are named seed0 and seed1 in the segy folder.
  return floats.Write((folder / "seed0").string()) && integers.Write((folder / "seed1").string());
}

// target names the seed's subfolder, and bytes is the file content written there as it stands.
struct Seed {
  const char* target;
  std::string bytes;
};

}  // namespace

int main(int argc, char** argv) {
  // Exits with 2 when the output folder is not the single argument.
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarvix-fuzz-seeds FOLDER\n");
    return 2;
  }
  // Most targets get a plain seed and a second one with odd forms, such as LF endings, a blank
  // line, a negative trace, lowercase hemisphere letters or short lines.
  const std::vector<Seed> seeds = {
      {"header", kHeader},
      {"header", "SAMPLES:4\r\nLAST TRACE:6\r\n"},
      {"markers", "HEADER VERSION:100\r\n120\t45\t3\tvoid, 2 m\r\n7\t8\t0\t\r\n"},
      {"markers", "HEADER VERSION:101\n1 2 3   pipe  \n\n-1\t2\t3\tskipped\n"},
      {"coordinates",
       "1\t2024-05-01\t10:00:00\t59.50000000000\tN\t18.00000000000\tE\t12.3 \tM\t0.0\r\n"
       "25\t2024-05-01\t10:00:00\t59.50010000000\tN\t18.00020000000\tE\t12.5 \tM\t0.0\r\n"},
      {"coordinates", "5\td\tt\t33.9\ts\t151.2\tE\t3.0\tM\t0.0\n10\td\tt\t33.8\tS\t151.3\tw\n"},
      {"project", kBaselineProject},
      {"project", "VERSION:2\r\nNUMBER_OF_PROFILES:3\r\na\r\nb\r\nmissing\r\n"},
      {"filters",
       "SIEVEX32 FILTERS 1\r\ndewow on window=auto\r\nbandpass on low=100 high=400 order=4\r\n"
       "background off traces=all\r\nagc on window=auto maxgain=40\r\n"},
      {"filters",
       "SIEVEX32 FILTERS 1\r\npowergain on exponent=1.5 reference=auto\r\nexpgain off rate=auto\r\n"
       "average on traces=3\r\nenvelope on\r\ndcremoval on\r\n"},
      {"palette", tarvix::huelisk::CPaletteFile::Format(tarvix::huelisk::CPalette::GreyRamp())},
      {"datafile", DataInput(0, "SAMPLES:4\r\nLAST TRACE:6\r\n", 4, 6, 2)},
      {"datafile", DataInput(1, "SAMPLES:16\r\nDISTANCE INTERVAL:0.02\r\n", 16, 9, 4)},
      {"datafile",
       DataInput(2,
                 "SAMPLES:32\r\nSYSTEM CALIBRATION:0.0002\r\nFREQUENCY STEPS:1\r\nDISTANCE INTERVAL:0.05\r\n",
                 32, 40, 2)},
  };
  // index runs across all targets, so the header seeds are seed0 and seed1 and the first markers
  // seed is seed2.
  int index = 0;
  for (const auto& seed : seeds) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / seed.target;
    std::filesystem::create_directories(folder);
    std::FILE* file = std::fopen((folder / ("seed" + std::to_string(index++))).string().c_str(), "wb");
    // An unopenable file stops the run with 1; seeds already written stay in place.
    if (!file) return 1;
    std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), file);
    std::fclose(file);
  }
  // The SEG-Y seeds come last and are numbered from seed0 in their own folder.
  return WriteSegySeeds(std::filesystem::path(argv[1]) / "segy") ? 0 : 1;
}
