/*
 * Turns one SEG-Y file into a radar profile in two passes over its traces. Run opens the file
 * through SegyFile and refuses one whose data file would reach 4 GiB or that gives no sampling
 * interval. Read then takes every trace once, feeding its coordinates to SegyPositions and noting
 * the largest magnitude and whether every sample is whole. From that survey SampleScale gives a
 * factor. Header fills the profile header, and Write claims all the profile's files in a FileBatch
 * and reads the traces a second time to write the data file, then writes the header and any
 * coordinate file. Every failure comes back as a message rather than an exception.
 */
#include "segy/SegyImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "model/FileBatch.h"
#include "model/KGPSProfile.h"
#include "model/SafeFileWriter.h"
#include "model/TextLines.h"
#include "segy/SampleScale.h"
#include "segy/SegyFile.h"
#include "segy/SegyPositions.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

// Every file a profile of one name may have; header and data first, as a clash names them.
const char* const kProfileFiles[] = {".rad", ".rd3", ".rd7", ".mrk", ".cor"};

// A data file is mapped whole, with 32-bit sizes.
constexpr std::uint64_t kLargestDataFile = std::uint64_t{1} << 32;

// The antenna's frequency from the textual header: the first number before "MHz" on a card
// that names the antenna, else on any card.
std::optional<double> AntennaFrequency(const std::string& text) {
  // Cards are scanned in 80-character pieces; substr stops at the end of the text, so a short last
  // card is still searched.
  constexpr std::size_t kCard = 80;
  std::optional<double> anywhere;
  for (std::size_t card = 0; card < text.size(); card += kCard) {
    std::string line = text.substr(card, kCard);
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The card is upper-cased first, so "MHz" and "mhz" match too; searching again from at + 3
    // finds a later "MHZ" on the same card.
    for (auto at = line.find("MHZ"); at != std::string::npos; at = line.find("MHZ", at + 3)) {
      // Walk back over spaces, then over digits and dots, so "ANT 400.5 MHZ" leaves start and end
      // around "400.5".
      auto end = at;
      while (end > 0 && line[end - 1] == ' ') --end;
      auto start = end;
      while (start > 0 &&
             (std::isdigit(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == '.'))
        --start;
      // When no digit stands before "MHZ", start equals end and the zero is skipped below, as is
      // any value strtod reads as zero.
      const double frequency = start < end ? std::strtod(line.c_str() + start, nullptr) : 0.0;
      if (frequency <= 0.0) continue;
      // Any "ANT" on the card counts, "ANTENNA" included, and the first such match ends the search
      // at once.
      if (line.find("ANT") != std::string::npos) return frequency;
      // Only the first frequency found on a card without "ANT" is kept, as the fallback.
      if (!anywhere) anywhere = frequency;
    }
  }
  return anywhere;
}

// Trace by trace into little-endian samples of `bytes` bytes, value × scale rounded.
bool WriteSamples(SegyFile& file, const std::string& path, double scale, int bytes) {
  // The clamp below is symmetric, so for 16-bit samples -32768 is never written.
  const double largest =
      bytes == 4 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int16_t>::max();
  SafeFileWriter out(path);
  std::vector<double> values;
  std::string chunk;
  for (int trace = 0; trace < file.Traces(); ++trace) {
    if (!file.ReadTrace(trace, values)) return false;
    chunk.clear();
    chunk.reserve(values.size() * std::size_t(bytes));
    for (const double value : values) {
      // The rounded value is clamped before the cast, so an out-of-range product cannot overflow
      // the int32. The bytes are taken low first, and for two bytes the low half of the int32 is
      // the int16 pattern: -1 gives FF FF.
      const auto sample = static_cast<std::int32_t>(std::clamp(std::round(value * scale), -largest, largest));
      for (int byte = 0; byte < bytes; ++byte)
        chunk += static_cast<char>(static_cast<std::uint32_t>(sample) >> (8 * byte));
    }
    out.Write(chunk);
  }
  // A failed ReadTrace returns before Commit, so the writer is never committed for a partial file.
  return out.Commit();
}

// Reasons are written to begin in lower case ("its ...", "it gives ..."), so Refusal capitalises
// them to start a sentence.
std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

SegyImport::SegyImport(std::string sourcePath, SegyImportOptions options)
    : sourcePath_(std::move(sourcePath)), options_(std::move(options)) {
  // For example, folder "out" and source "data/line1.sgy" give "out/line1", to which each profile
  // extension is appended.
  basePath_ = (std::filesystem::path(options_.folder) / std::filesystem::path(sourcePath_).stem()).string();
}

std::vector<std::string> SegyImport::ExistingFiles() const {
  std::vector<std::string> existing;
  // With the error_code overload, a file whose existence cannot be checked counts as absent
  // instead of throwing.
  std::error_code error;
  for (const char* ext : kProfileFiles)
    if (std::filesystem::exists(basePath_ + ext, error)) existing.push_back(basePath_ + ext);
  return existing;
}

std::string SegyImport::Refusal(const std::string& reason) const {
  return "Cannot import SEG-Y file:\n" + sourcePath_ + "\n" + Capitalised(reason) + ".";
}

std::optional<std::string> SegyImport::Run() {
  std::string reason;
  auto file = SegyFile::Open(sourcePath_, reason);
  if (!file) return Refusal(reason);
  // The product is taken in 64 bits: 70,000 traces of 32,768 samples at 2 bytes make 4,587,520,000
  // bytes, at least 2^32, so the file is refused.
  const int bytes = options_.wide ? 4 : 2;
  if (std::uint64_t(file->Traces()) * std::uint64_t(file->Samples()) * std::uint64_t(bytes) >=
      kLargestDataFile)
    return Refusal(Format("its %d traces of %d samples would make a data file of 4 GiB or more",
                          file->Traces(), file->Samples()));
  // SampleInterval already falls back to the first trace's interval, so 0 here means neither
  // header gives one.
  if (file->SampleInterval() == 0)
    return Refusal("it gives no sampling interval (binary header bytes 3217-3218)");

  // Positions in feet are converted to metres when the binary header says so.
  SegyPositions positions(file->MeasurementSystem());
  Survey survey;
  if (const auto problem = Read(*file, positions, survey)) return Refusal(*problem);
  const std::int32_t largestSample =
      options_.wide ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int16_t>::max();
  // The scale rests on the survey, the largest value the chosen sample type holds, and whatever
  // SampleScale::In finds in the textual header.
  const double scale =
      SampleScale::For(survey.largest, survey.wholeNumbers, largestSample, SampleScale::In(file->Text()));
  return Write(*file, Header(*file, positions, scale), positions, scale);
}

// A read-only first pass, and a file is refused here before anything is written. The samples are
// read again in WriteSamples.
std::optional<std::string> SegyImport::Read(SegyFile& file, SegyPositions& positions, Survey& survey) const {
  SegyTraceHeader header;
  std::vector<double> values;
  for (int trace = 0; trace < file.Traces(); ++trace) {
    // SEG-Y counts traces from 1.
    if (!file.ReadTraceHeader(trace, header) || !file.ReadTrace(trace, values))
      return Format("it cannot be read at trace %d", trace + 1);
    // A trace header with 0 samples leaves the count out and is taken to match the binary header.
    if (header.samples != 0 && header.samples != file.Samples())
      return Format("its traces differ in length: trace %d has %d samples, the binary header gives %d",
                    trace + 1, header.samples, file.Samples());
    positions.Add(trace, header);
    for (const double value : values) {
      // A non-finite sample would make the largest magnitude, and so the scale, meaningless, so
      // the whole file is refused.
      if (!std::isfinite(value)) return Format("trace %d holds a sample that is not a number", trace + 1);
      survey.largest = std::max(survey.largest, std::fabs(value));
      // Becomes false at the first sample with a fraction and stays false.
      survey.wholeNumbers = survey.wholeNumbers && value == std::floor(value);
    }
  }
  return std::nullopt;
}

KHeaderInfo SegyImport::Header(const SegyFile& file, const SegyPositions& positions, double scale) const {
  KHeaderInfo header;
  header.headerPath = basePath_ + header.headerExt;
  header.samples = file.Samples();
  header.lastTrace = file.Traces();
  // Radar files give the sampling interval in picoseconds: whole microseconds cannot hold it.
  header.frequencySteps = 1;
  // An interval field of 250 gives 0.00025 here.
  header.systemCalibration = file.SampleInterval() * 1e-6;
  // A positive trace interval in the options overrides the coordinates; when neither gives one,
  // the header is marked as time-based instead.
  const double interval = options_.traceInterval > 0.0 ? options_.traceInterval : positions.TraceInterval();
  if (interval > 0.0) {
    header.distanceFlag = 1;
    header.distanceInterval = interval;
  } else {
    header.timeFlag = 1;  // nothing says how far apart the traces are
  }
  if (const auto frequency = AntennaFrequency(file.Text())) header.antennas = Format("%g MHz", *frequency);
  // The scale text goes into the comment, where SegyExport reads it back with SampleScale::In.
  header.comment = SampleScale::Text(scale) + " (SEG-Y " + FileNameOfPath(sourcePath_) + ", " +
                   SegyFile::FormatName(file.SampleFormat()) + ")";
  return header;
}

std::optional<std::string> SegyImport::Write(SegyFile& file, KHeaderInfo header,
                                             const SegyPositions& positions, double scale) {
  auto cannotWrite = [](const std::string& path) { return "Cannot write file:\n" + path; };
  FileBatch batch;
  // Every profile extension is claimed, including .mrk and the data extension not written. A
  // failed claim refuses before any file is written.
  for (const char* ext : kProfileFiles)
    if (!batch.Claim(basePath_ + ext)) return cannotWrite(basePath_ + ext);
  const std::string dataPath = basePath_ + (options_.wide ? ".rd7" : ".rd3");
  // The data file is written before the header, and the coordinate file last.
  if (!WriteSamples(file, dataPath, scale, options_.wide ? 4 : 2)) return cannotWrite(dataPath);
  if (!header.Write()) return cannotWrite(header.headerPath);
  // Fixes is empty unless the coordinates are geographic, so plane coordinates give no .cor file.
  const std::vector<CCoord> fixes = positions.Fixes();
  if (!fixes.empty()) {
    KGPSProfile profile;
    for (const CCoord& fix : fixes) profile.coords.push_back(std::make_unique<CCoord>(fix));
    if (!profile.WriteCoordinates(basePath_)) return cannotWrite(basePath_ + ".cor");
  }
  // Commit is reached only after every write succeeded; each early return leaves the batch
  // uncommitted.
  batch.Commit();
  return std::nullopt;
}

}  // namespace tarvix
