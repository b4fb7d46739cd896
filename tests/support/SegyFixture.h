#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvix::testing {

// A SEG-Y file for a test, written with segyio's C library itself: the traces in any sample
// format segyio knows, in either byte order, with the header fields a test names.
struct SegyFixture {
  int format = 5;  // segyio's code: 1 IBM float, 2 int32, 3 int16, 5 IEEE float, 8 int8
  int sampleInterval = 100;
  bool littleEndian = false;
  std::string text;  // the textual header, written in EBCDIC
  std::vector<std::vector<double>> traces;
  // Fields by segyio's byte numbers (SEGY_BIN_..., SEGY_TR_...). The binary header's sample
  // count, interval and format and each trace's sample count are filled in unless named here.
  std::map<int, std::int32_t> binary;
  std::vector<std::map<int, std::int32_t>> traceFields;  // by trace; may be shorter than traces

  // Writes the file; false when segyio failed.
  bool Write(const std::string& path) const;
};

}  // namespace tarvix::testing
