#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct segy_file_handle;

namespace tarvix {

// segyio's file handle, closed when it goes.
struct SegyCloser {
  void operator()(segy_file_handle* file) const;
};
using SegyHandle = std::unique_ptr<segy_file_handle, SegyCloser>;

// The fields of one trace header that say where the trace is and how long it is, as written
// (no scalar applied).
struct SegyTraceHeader {
  int samples = 0;           // 0 when the header leaves it out
  int sampleInterval = 0;    // as the binary header's interval
  int coordinateScalar = 0;  // bytes 71–72: > 0 multiplies, < 0 divides, 0 is 1
  int coordinateUnits = 0;   // bytes 89–90: 1 length, 2 seconds of arc, 3 degrees
  std::int32_t sourceX = 0;
  std::int32_t sourceY = 0;
  std::int32_t groupX = 0;
  std::int32_t groupY = 0;
  int elevationScalar = 0;  // bytes 69–70, the same rule
  std::int32_t groupElevation = 0;
};

// A SEG-Y file opened for reading through segyio, in either byte order. Open checks that the
// file is whole traces of one length in a sample format that can be read; the traces then come
// out as doubles whatever their format.
class SegyFile {
 public:
  // The sample formats read, by their codes in the binary header.
  enum FormatCode { kIbmFloat = 1, kInt32 = 2, kInt16 = 3, kIeeeFloat = 5, kInt8 = 8 };

  // Nothing, and the reason in `reason`, when the file cannot be read as traces.
  static std::unique_ptr<SegyFile> Open(const std::string& path, std::string& reason);

  int Samples() const { return samples_; }
  int Traces() const { return traces_; }
  int SampleFormat() const { return format_; }
  // The binary header's sample interval, or the first trace's when that is 0.
  int SampleInterval() const { return sampleInterval_; }
  // The binary header's unit of lengths: 1 metres, 2 feet (0 when not given).
  int MeasurementSystem() const { return measurementSystem_; }
  // The textual header as text, whether it was written in EBCDIC or in ASCII.
  const std::string& Text() const { return text_; }

  // False when the file could not be read there.
  bool ReadTrace(int index, std::vector<double>& values);
  bool ReadTraceHeader(int index, SegyTraceHeader& header);

  static const char* FormatName(int format);

 private:
  SegyFile() = default;
  bool ReadLayout(const std::string& path, std::string& reason);

  SegyHandle file_;
  bool littleEndian_ = false;
  int samples_ = 0;
  int traces_ = 0;
  int format_ = 0;
  int sampleInterval_ = 0;
  int measurementSystem_ = 0;
  long firstTrace_ = 0;
  int traceBytes_ = 0;
  std::string text_;
  std::vector<char> buffer_;
};

}  // namespace tarvix
