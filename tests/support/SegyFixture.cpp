/*
 * Writes a SEG-Y file through segyio: a space-padded textual header, a binary header of defaults
 * overridden by the test's fields, then a header and a sample block per trace. NativeSamples gives
 * each trace's doubles the format's own type before segy_from_native turns them into the file's
 * form.
 */
#include "support/SegyFixture.h"

#include <segyio/segy.h>

#include <cmath>
#include <utility>

namespace tarvix::testing {

namespace {

// The samples in the format's own type, as segyio takes them before its conversion.
std::vector<char> NativeSamples(int format, const std::vector<double>& values) {
  std::vector<char> bytes;
  auto append = [&bytes](auto value) {
    const char* raw = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
  };
  for (const double value : values) {
    // Codes 2, 3 and 8 round with std::lround (2.5 gives 3) to int32, int16 and int8; every other
    // code is written as float.
    switch (format) {
      case 2:
        append(static_cast<std::int32_t>(std::lround(value)));
        break;
      case 3:
        append(static_cast<std::int16_t>(std::lround(value)));
        break;
      case 8:
        append(static_cast<std::int8_t>(std::lround(value)));
        break;
      default:
        append(static_cast<float>(value));
    }
  }
  return bytes;
}

}  // namespace

bool SegyFixture::Write(const std::string& path) const {
  segy_file* file = segy_open(path.c_str(), "w+b");
  if (!file) return false;
  // The first trace's length sizes every trace; with no traces it is 0.
  const int samples = traces.empty() ? 0 : static_cast<int>(traces.front().size());
  std::string cards = text;
  // Longer text is cut and shorter text padded with spaces to the header's fixed size.
  cards.resize(SEGY_TEXT_HEADER_SIZE, ' ');
  bool ok = segy_write_textheader(file, 0, cards.c_str()) == SEGY_OK;

  std::map<int, std::int32_t> binaryFields = {
      {SEGY_BIN_SAMPLES, samples}, {SEGY_BIN_INTERVAL, sampleInterval}, {SEGY_BIN_FORMAT, format}};
  for (const auto& [field, value] : binary) binaryFields[field] = value;
  char header[SEGY_BINARY_HEADER_SIZE] = {};
  // Field numbers are file positions counted from 3201, so field - 3201 is the offset in the
  // header: the interval, 3217, swaps bytes 16 and 17.
  for (const auto& [field, value] : binaryFields) {
    segy_set_bfield(header, field, value);
    // segyio writes the binary header as it is given: the little-endian order is ours to make.
    if (littleEndian) std::swap(header[field - 3201], header[field - 3200]);
  }
  ok = ok && segy_write_binheader(file, header) == SEGY_OK;
  // Tells segyio the byte order its later trace writes must use.
  segy_set_format(file, format | (littleEndian ? SEGY_LSB : SEGY_MSB));

  const int traceBytes = segy_trsize(format, samples);
  const long first = SEGY_TEXT_HEADER_SIZE + SEGY_BINARY_HEADER_SIZE;
  for (std::size_t t = 0; ok && t < traces.size(); ++t) {
    char trace[SEGY_TRACE_HEADER_SIZE] = {};
    segy_set_field(trace, SEGY_TR_SAMPLE_COUNT, samples);
    if (t < traceFields.size())
      for (const auto& [field, value] : traceFields[t]) segy_set_field(trace, field, value);
    std::vector<char> data = NativeSamples(format, traces[t]);
    segy_from_native(format, static_cast<long long>(traces[t].size()), data.data());
    const int index = static_cast<int>(t);
    ok = segy_write_traceheader(file, index, trace, first, traceBytes) == SEGY_OK &&
         segy_writetrace(file, index, data.data(), first, traceBytes) == SEGY_OK;
  }
  // The file is closed even after a failed write, which still returns false.
  return segy_close(file) == SEGY_OK && ok;
}

}  // namespace tarvix::testing
