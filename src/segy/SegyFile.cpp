/*
 * Opens a SEG-Y file through segyio and reads its layout, traces and trace headers. After Open
 * checks for a regular file, ReadLayout reads the binary header and works out the byte order,
 * sample format, samples per trace and where the traces start. It then counts the traces and reads
 * the textual header. ReadTrace and ReadTraceHeader rely on the offsets and format it sets, and
 * ReadTrace reuses the one buffer it sizes.
 */
#include "segy/SegyFile.h"

#include <segyio/segy.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/TextLines.h"

namespace tarvix {

namespace {

// An upper bound on samples per trace; a larger count is refused when the layout is read.
constexpr int kMaxSamples = 65536;

std::uint16_t Swapped(std::uint16_t value) { return static_cast<std::uint16_t>((value >> 8) | (value << 8)); }

bool IsKnownFormatCode(int code) { return code >= 1 && code <= 16; }

bool IsReadFormat(int code) {
  return code == SegyFile::kIbmFloat || code == SegyFile::kInt32 || code == SegyFile::kInt16 ||
         code == SegyFile::kIeeeFloat || code == SegyFile::kInt8;
}

// A two-byte field of the binary header in the file's byte order; segyio reads them big-endian.
std::uint16_t BinaryField(const char* binary, int field, bool littleEndian) {
  std::int32_t value = 0;
  segy_get_bfield(binary, field, &value);
  // Only the low two bytes are kept, so a field read big-endian from a little-endian file is
  // swapped back; 0x0500 becomes 5.
  const auto bits = static_cast<std::uint16_t>(value);
  return littleEndian ? Swapped(bits) : bits;
}

// Revision 2 keeps a sample count beyond two bytes in bytes 3269–3272, a field segyio does not name.
std::uint32_t ExtendedSamples(const char* binary, bool littleEndian) {
  // Subtracting 3201, the file position of the binary header's first byte, gives the field's
  // offset within the header.
  const auto* bytes = reinterpret_cast<const unsigned char*>(binary) + (3269 - 3201);
  std::uint32_t value = 0;
  // The four bytes are gathered most significant first, or in reverse order for a little-endian
  // file.
  for (int i = 0; i < 4; ++i) value = value << 8 | bytes[littleEndian ? 3 - i : i];
  return value;
}

// Most textual headers are EBCDIC, which segyio turns into ASCII; some programs write ASCII,
// which that would garble, so the raw bytes are looked at first.
std::string TextHeader(const std::string& path, segy_file* file) {
  std::string raw(SEGY_TEXT_HEADER_SIZE, '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
  // EBCDIC's blank is ASCII's '@', its letters and digits lie above ASCII.
  const auto ebcdic = std::count_if(raw.begin(), raw.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0x40 || byte >= 0x80;
  });
  const auto ascii =
      std::count_if(raw.begin(), raw.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != 0x40; });
  std::string text = raw;
  // The raw text is kept unless bytes typical of EBCDIC outnumber printable ASCII ones; only then
  // is segyio's converted text used, and a failed read gives an empty header.
  if (ebcdic > ascii) {
    std::vector<char> decoded(static_cast<std::size_t>(segy_textheader_size()), '\0');
    if (segy_read_textheader(file, decoded.data()) != SEGY_OK) return {};
    text.assign(decoded.data(), SEGY_TEXT_HEADER_SIZE);
  }
  // Control bytes and non-ASCII bytes become blanks, so the text can be shown and searched as
  // plain ASCII.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c < 0x20 || c >= 0x7f; }, ' ');
  return text;
}

}  // namespace

void SegyCloser::operator()(segy_file_handle* file) const { segy_close(file); }

const char* SegyFile::FormatName(int format) {
  switch (format) {
    case kIbmFloat:
      return "IBM float";
    case kInt32:
      return "32-bit integers";
    case kInt16:
      return "16-bit integers";
    case kIeeeFloat:
      return "IEEE float";
    case kInt8:
      return "8-bit integers";
    default:
      return "unknown format";
  }
}

std::unique_ptr<SegyFile> SegyFile::Open(const std::string& path, std::string& reason) {
  std::unique_ptr<SegyFile> file(new SegyFile);
  std::error_code error;
  // segy_open is tried only on a regular file; a missing path or a directory leaves file_ empty
  // and gives the same reason.
  if (std::filesystem::is_regular_file(path, error)) file->file_.reset(segy_open(path.c_str(), "rb"));
  if (!file->file_) {
    reason = "it cannot be opened";
    return nullptr;
  }
  if (!file->ReadLayout(path, reason)) return nullptr;
  return file;
}

bool SegyFile::ReadLayout(const std::string& path, std::string& reason) {
  segy_file* fp = file_.get();
  char binary[SEGY_BINARY_HEADER_SIZE] = {};
  if (segy_binheader(fp, binary) != SEGY_OK) {
    reason = "it is too short for a SEG-Y file";
    return false;
  }
  std::int32_t code = 0;
  segy_get_bfield(binary, SEGY_BIN_FORMAT, &code);
  // The file is taken as little-endian only when the format code is implausible as read but
  // plausible swapped, for example 0x0500 read for code 5.
  littleEndian_ = !IsKnownFormatCode(code) && IsKnownFormatCode(Swapped(static_cast<std::uint16_t>(code)));
  format_ = BinaryField(binary, SEGY_BIN_FORMAT, littleEndian_);
  if (!IsReadFormat(format_)) {
    reason = Format(
        "its sample format (code %d) is not one that can be read: IBM or IEEE floats, or "
        "8-, 16- or 32-bit integers",
        format_);
    return false;
  }

  samples_ = BinaryField(binary, SEGY_BIN_SAMPLES, littleEndian_);
  // The revision field's high byte is the major revision. From revision 2 on, a non-zero extended
  // count replaces the two-byte one, capped one above the limit so that the check below still
  // refuses it.
  if (BinaryField(binary, SEGY_BIN_SEGY_REVISION, littleEndian_) >> 8 >= 2)
    if (const std::uint32_t extended = ExtendedSamples(binary, littleEndian_); extended != 0)
      samples_ = static_cast<int>(std::min<std::uint32_t>(extended, kMaxSamples + 1));
  if (samples_ == 0) {
    reason = "its binary header gives no number of samples per trace";
    return false;
  }
  if (samples_ > kMaxSamples) {
    reason = "its traces have more than 65,536 samples";
    return false;
  }
  // The count is read as a signed two-byte number, so a value such as -1 is refused.
  const auto extendedHeaders =
      static_cast<std::int16_t>(BinaryField(binary, SEGY_BIN_EXT_HEADERS, littleEndian_));
  if (extendedHeaders < 0) {
    reason = "it does not say how many extended textual headers it has";
    return false;
  }
  // Sets segyio's sample format together with the file's byte order, which the trace reads that
  // follow depend on.
  segy_set_format(fp, format_ | (littleEndian_ ? SEGY_LSB : SEGY_MSB));
  // Traces begin after the textual header, the binary header and each extended textual header,
  // which has the textual header's size.
  firstTrace_ =
      SEGY_TEXT_HEADER_SIZE + SEGY_BINARY_HEADER_SIZE + long{SEGY_TEXT_HEADER_SIZE} * extendedHeaders;
  traceBytes_ = segy_trsize(format_, samples_);
  // A length after firstTrace_ that is not a whole multiple of the trace size is reported as a
  // mismatch.
  const int counted = segy_traces(fp, &traces_, firstTrace_, traceBytes_);
  if (counted == SEGY_TRACE_SIZE_MISMATCH) {
    reason = Format(
        "its length is not a whole number of traces of %d samples: its traces differ in length, "
        "or it is cut short",
        samples_);
    return false;
  }
  if (counted != SEGY_OK || traces_ <= 0) {
    reason = "it holds no traces";
    return false;
  }

  sampleInterval_ = BinaryField(binary, SEGY_BIN_INTERVAL, littleEndian_);
  SegyTraceHeader first;
  // A zero interval in the binary header is taken from the first trace's header; if that header
  // cannot be read, the interval stays 0.
  if (sampleInterval_ == 0 && ReadTraceHeader(0, first)) sampleInterval_ = first.sampleInterval;
  measurementSystem_ = BinaryField(binary, SEGY_BIN_MEASUREMENT_SYSTEM, littleEndian_);
  text_ = TextHeader(path, fp);
  buffer_.resize(static_cast<std::size_t>(traceBytes_));
  return true;
}

bool SegyFile::ReadTrace(int index, std::vector<double>& values) {
  // The trace is read raw and converted in place to native byte order and, for IBM floats, to IEEE
  // floats.
  if (segy_readtrace(file_.get(), index, buffer_.data(), firstTrace_, traceBytes_) != SEGY_OK ||
      segy_to_native(format_, samples_, buffer_.data()) != SEGY_OK)
    return false;
  values.resize(static_cast<std::size_t>(samples_));
  auto convert = [&](const auto* samples) { std::copy(samples, samples + samples_, values.begin()); };
  switch (format_) {
    case kInt32:
      convert(reinterpret_cast<const std::int32_t*>(buffer_.data()));
      break;
    case kInt16:
      convert(reinterpret_cast<const std::int16_t*>(buffer_.data()));
      break;
    case kInt8:
      convert(reinterpret_cast<const std::int8_t*>(buffer_.data()));
      break;
    default:  // segyio gives IBM floats as IEEE floats
      convert(reinterpret_cast<const float*>(buffer_.data()));
  }
  return true;
}

bool SegyFile::ReadTraceHeader(int index, SegyTraceHeader& header) {
  char raw[SEGY_TRACE_HEADER_SIZE] = {};
  if (segy_traceheader(file_.get(), index, raw, firstTrace_, traceBytes_) != SEGY_OK) return false;
  auto field = [&raw](int name) {
    std::int32_t value = 0;
    segy_get_field(raw, name, &value);
    return value;
  };
  // Counts and intervals are unsigned two-byte numbers; segyio gives them signed.
  header.samples = static_cast<std::uint16_t>(field(SEGY_TR_SAMPLE_COUNT));
  header.sampleInterval = static_cast<std::uint16_t>(field(SEGY_TR_SAMPLE_INTER));
  header.coordinateScalar = field(SEGY_TR_SOURCE_GROUP_SCALAR);
  header.coordinateUnits = field(SEGY_TR_COORD_UNITS);
  header.sourceX = field(SEGY_TR_SOURCE_X);
  header.sourceY = field(SEGY_TR_SOURCE_Y);
  header.groupX = field(SEGY_TR_GROUP_X);
  header.groupY = field(SEGY_TR_GROUP_Y);
  header.elevationScalar = field(SEGY_TR_ELEV_SCALAR);
  header.groupElevation = field(SEGY_TR_RECV_GROUP_ELEV);
  return true;
}

}  // namespace tarvix
