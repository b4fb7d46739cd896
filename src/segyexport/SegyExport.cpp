/*
 * Writes a radar profile as a SEG-Y revision 1 file of 4-byte IEEE floats through segyio. WriteTo
 * checks Refusal, claims the path in a FileBatch and calls WriteFile. WriteFile writes 40 textual
 * cards built from TextLines by Cards and a binary header, then hands WriteTraces a lambda that
 * writes each trace header from a Placement computed once. WriteTraces reads the profile in the
 * view's blocks, migrates them when asked, and divides every sample by the scale found in the
 * header's comment. The FileBatch is committed only when the whole file was written.
 */
#include "segyexport/SegyExport.h"

#include <segyio/segy.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>

#include "filters/ScopedFilterList.h"
#include "model/FileBatch.h"
#include "model/FileCopy.h"
#include "model/GpsPosition.h"
#include "model/KRadarProfile.h"
#include "model/TextLines.h"
#include "profileview/HeaderMigration.h"
#include "segy/SampleScale.h"
#include "segy/SegyFile.h"

namespace tarvix {

namespace {

constexpr int kLargestCount = 65535;  // two unsigned bytes
// Traces start after the 3200-byte textual and 400-byte binary headers.
constexpr long kFirstTrace = SEGY_TEXT_HEADER_SIZE + SEGY_BINARY_HEADER_SIZE;
constexpr std::size_t kCardText = 76;  // an 80-character card after its "C nn "

// Counts and intervals are unsigned two-byte fields; segyio takes them as signed.
std::int32_t TwoBytes(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

// The trace positions as the header fields hold them: seconds of arc (longitude, latitude) for a
// GPS profile, else metres, with the scalar that keeps the most decimals the fields can hold.
struct Placement {
  bool gps = false;
  int scalar = 1;
  std::vector<point3D> points;

  explicit Placement(const KRadarProfile& profile) : gps(profile.IsGPSProfile()) {
    double largest = 0.0;
    for (int trace = 0; trace < profile.header.lastTrace; ++trace) {
      point3D point = profile.GetTracePosition(trace);
      // GPS positions become seconds of arc, longitude as x and latitude as y, keeping the
      // altitude.
      if (gps) point = {LongitudeOf(point) * 3600.0, LatitudeOf(point) * 3600.0, point.z};
      largest = std::max({largest, std::fabs(point.x), std::fabs(point.y)});
      points.push_back(point);
    }
    // Scalars are tried from the most decimals down, and the first that keeps the largest
    // coordinate within int32 wins. 36,000 arcsec × 1000 fits, so -1000; 5,000,000 m × 1000 does
    // not, but × 100 does, so -100. When none fits, the loop ends on 10000.
    for (const int candidate : {-1000, -100, -10, 1, 10, 100, 1000, 10000}) {
      scalar = candidate;
      if (std::round(largest * Factor()) <= std::numeric_limits<std::int32_t>::max()) break;
    }
  }
  // What a coordinate is multiplied by to give the field.
  double Factor() const { return scalar < 0 ? -scalar : 1.0 / scalar; }
  std::int32_t Field(double coordinate) const {
    return static_cast<std::int32_t>(std::lround(coordinate * Factor()));
  }
};

// The overloads pick the 16-bit or 32-bit reader by the block's sample type.
void ReadInto(const KRadarProfile& profile, std::int16_t* block, int first, int count, bool filtered) {
  profile.ReadTraces16(block, first, count, filtered);
}

void ReadInto(const KRadarProfile& profile, std::int32_t* block, int first, int count, bool filtered) {
  profile.ReadTraces32(block, first, count, filtered);
}

// The traces in the view's blocks of TraceWindow::kTraces, each read and migrated as the view
// reads its window, written as floats of sample / scale after the header writeHeader gives.
template <typename Sample>
bool WriteTraces(segy_file* file, const KRadarProfile& profile, const TraceReading& reading, double scale,
                 const std::function<bool(int)>& writeHeader) {
  const int samples = profile.header.samples;
  const int traces = profile.header.lastTrace;
  const int traceBytes = segy_trsize(SEGY_IEEE_FLOAT_4_BYTE, samples);
  // The block holds a full window even when the last window is partial; only traces below the
  // count are written from it.
  std::vector<Sample> block(std::size_t(TraceWindow::kTraces) * std::size_t(samples));
  std::vector<float> values(static_cast<std::size_t>(samples));
  Migration migration;
  for (int first = 0; first < traces; first += TraceWindow::kTraces) {
    ReadInto(profile, block.data(), first, TraceWindow::kTraces, reading.filtered);
    if (reading.migrate)
      migration.Apply(std::span<Sample>(block), TraceWindow::kTraces,
                      MigrationParametersOf(profile.header, reading.velocity, reading.zeroLevel));
    for (int trace = first; trace < std::min(first + TraceWindow::kTraces, traces); ++trace) {
      const Sample* in = block.data() + std::size_t(trace - first) * std::size_t(samples);
      std::transform(in, in + samples, values.begin(),
                     [scale](Sample s) { return static_cast<float>(s / scale); });
      // Converts the floats in place to the file's byte order; values is refilled for every trace.
      segy_from_native(SEGY_IEEE_FLOAT_4_BYTE, samples, values.data());
      // Each trace's header is written just before its samples, and the first failure ends the
      // export.
      if (!writeHeader(trace) ||
          segy_writetrace(file, trace, values.data(), kFirstTrace, traceBytes) != SEGY_OK)
        return false;
    }
  }
  return true;
}

// The enabled filters of the chain, by their titles and parameters.
std::vector<std::string> EnabledFilters() {
  std::vector<std::string> filters;
  CFilterList& list = FilterList();
  // One info record is reused for every index and destroyed once at the end.
  SievexFilterInfo* info = FilterInfoCreate();
  for (int index = 0; index < list.GetSize(); ++index)
    if (FilterListGetFilter(list.handle, info, index) != 0 && info->enabled != 0)
      filters.push_back(std::string(info->title) +
                        (info->parameters[0] ? " (" + std::string(info->parameters) + ")" : ""));
  FilterInfoDestroy(info);
  return filters;
}

// The 40 cards of 80 characters, "C 1 " onwards, a line longer than a card going on in the next
// (after a blank where it has one); the last two say the revision and where the header ends.
std::string Cards(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (std::string rest : lines) {
    do {
      // A line is cut at its last space within 76 characters, or hard at 76 when it has no space
      // or begins with one, and the space at the cut is dropped.
      std::size_t cut = rest.size() <= kCardText ? rest.size() : rest.rfind(' ', kCardText);
      if (cut == std::string::npos || cut == 0) cut = std::min(rest.size(), kCardText);
      texts.push_back(rest.substr(0, cut));
      rest.erase(0, cut < rest.size() && rest[cut] == ' ' ? cut + 1 : cut);
    } while (!rest.empty());
  }
  // Extra cards are cut off and missing ones padded with empty cards, so the two closing cards are
  // always 39 and 40.
  texts.resize(38);
  texts.push_back("SEG-Y REV1");
  texts.push_back("END TEXTUAL HEADER");
  std::string cards;
  for (std::size_t card = 0; card < texts.size(); ++card) {
    std::string text = Format("C%2zu ", card + 1) + texts[card];
    // Padding or cutting to exactly 80 characters keeps the header at 40 × 80 = 3200 bytes.
    text.resize(80, ' ');
    cards += text;
  }
  return cards;
}

}  // namespace

SegyExport::SegyExport(const KRadarProfile& profile, const TraceReading& reading)
    : profile_(profile),
      reading_(reading),
      scale_(SampleScale::In(profile.header.comment).value_or(1.0)),
      intervalPs_(profile.header.samples > 0 ? static_cast<int>(std::lround(profile.header.GetTimeWindow() *
                                                                            1000.0 / profile.header.samples))
                                             : 0) {}

std::vector<std::string> SegyExport::TextLines() const {
  const KHeaderInfo& header = profile_.header;
  std::vector<std::string> processing;
  // Filters are listed only when the traces are read through them.
  if (reading_.filtered)
    for (const std::string& filter : EnabledFilters()) processing.push_back(filter);
  if (reading_.migrate)
    processing.push_back(Format("migration at %g m/us from sample %d, in blocks of %d traces",
                                reading_.velocity, std::max(reading_.zeroLevel, 0), TraceWindow::kTraces));
  std::string applied;
  for (const std::string& step : processing) applied += (applied.empty() ? "" : "; ") + step;

  std::vector<std::string> lines = {
      "Ground-penetrating radar profile written by Tarvix",
      "Source: " + profile_.GetDataPath(),
      Format("%d traces of %d samples %d ps apart (the binary header's interval is in picoseconds)",
             header.lastTrace, header.samples, intervalPs_),
      "Processing: " + (applied.empty() ? std::string("none") : applied),
      "Amplitudes: " + SampleScale::Text(scale_),
      profile_.IsGPSProfile()
          ? "Coordinates: longitude and latitude (WGS 84) in seconds of arc, altitude in metres"
          : "Coordinates: local metres"};
  if (!header.antennas.empty()) lines.push_back("Antennas: " + header.antennas);
  return lines;
}

std::optional<std::string> SegyExport::Refusal(const std::string& path) const {
  const KHeaderInfo& header = profile_.header;
  std::string reason;
  // Only the first of these three faults is reported. The file check after them replaces it.
  if (header.lastTrace <= 0)
    reason = "It has no traces.";
  else if (header.samples <= 0 || header.samples > kLargestCount)
    reason = Format("Its traces have %d samples; SEG-Y holds 1 to 65,535.", header.samples);
  else if (intervalPs_ > kLargestCount)
    reason = Format("Its sampling interval of %d ps is longer than SEG-Y's binary header holds (65,535 ps).",
                    intervalPs_);
  const std::string base = WithoutExtension(profile_.GetDataPath());
  std::error_code error;
  // With the error_code overload, a target that does not exist yet is not equivalent, so a new
  // path passes.
  for (const char* ext : {".rad", ".rd3", ".rd7", ".mrk", ".cor"})
    if (std::filesystem::equivalent(path, base + ext, error))
      reason = "The SEG-Y file would replace one of the profile's own files.";
  if (reason.empty()) return std::nullopt;
  return "Cannot export the profile as SEG-Y:\n" + profile_.GetDataPath() + "\n" + reason;
}

std::optional<std::string> SegyExport::WriteTo(const std::string& path) const {
  if (auto refusal = Refusal(path)) return refusal;
  FileBatch batch;
  // A failed claim or write leaves the batch uncommitted.
  if (!batch.Claim(path) || !WriteFile(path)) return "Cannot write file:\n" + path;
  batch.Commit();
  return std::nullopt;
}

bool SegyExport::WriteFile(const std::string& path) const {
  // "w+b" creates the file or empties an existing one.
  SegyHandle handle(segy_open(path.c_str(), "w+b"));
  segy_file* file = handle.get();
  if (!file) return false;
  const int samples = profile_.header.samples;
  if (segy_write_textheader(file, 0, Cards(TextLines()).c_str()) != SEGY_OK) return false;

  char binary[SEGY_BINARY_HEADER_SIZE] = {};
  segy_set_bfield(binary, SEGY_BIN_TRACES, 1);
  for (const int field : {SEGY_BIN_INTERVAL, SEGY_BIN_INTERVAL_ORIG})
    segy_set_bfield(binary, field, TwoBytes(intervalPs_));
  for (const int field : {SEGY_BIN_SAMPLES, SEGY_BIN_SAMPLES_ORIG})
    segy_set_bfield(binary, field, TwoBytes(samples));
  segy_set_bfield(binary, SEGY_BIN_FORMAT, SEGY_IEEE_FLOAT_4_BYTE);
  segy_set_bfield(binary, SEGY_BIN_MEASUREMENT_SYSTEM, 1);  // metres
  // Revision 1.0, major number in the high byte.
  segy_set_bfield(binary, SEGY_BIN_SEGY_REVISION, 0x0100);
  segy_set_bfield(binary, SEGY_BIN_TRACE_FLAG, 1);  // every trace as long
  if (segy_write_binheader(file, binary) != SEGY_OK) return false;
  // Tells segyio the format of the traces that follow, matching the binary header.
  segy_set_format(file, SEGY_IEEE_FLOAT_4_BYTE);

  const Placement placement(profile_);
  const int traceBytes = segy_trsize(SEGY_IEEE_FLOAT_4_BYTE, samples);
  auto writeHeader = [&](int trace) {
    // Zeroed for every trace, so any field not set below is written as 0.
    char header[SEGY_TRACE_HEADER_SIZE] = {};
    const point3D& point = placement.points[static_cast<std::size_t>(trace)];
    for (const int field : {SEGY_TR_SEQ_LINE, SEGY_TR_SEQ_FILE, SEGY_TR_NUMBER_ORIG_FIELD})
      segy_set_field(header, field, trace + 1);
    segy_set_field(header, SEGY_TR_FIELD_RECORD, 1);
    segy_set_field(header, SEGY_TR_TRACE_ID, 1);  // seismic data: traces of the line
    segy_set_field(header, SEGY_TR_SAMPLE_COUNT, TwoBytes(samples));
    segy_set_field(header, SEGY_TR_SAMPLE_INTER, TwoBytes(intervalPs_));
    segy_set_field(header, SEGY_TR_SOURCE_GROUP_SCALAR, placement.scalar);
    segy_set_field(header, SEGY_TR_COORD_UNITS, placement.gps ? 2 : 1);
    // The same position goes into the source, group and CDP fields.
    for (const auto& [x, y] :
         {std::pair{SEGY_TR_SOURCE_X, SEGY_TR_SOURCE_Y}, std::pair{SEGY_TR_GROUP_X, SEGY_TR_GROUP_Y},
          std::pair{SEGY_TR_CDP_X, SEGY_TR_CDP_Y}}) {
      segy_set_field(header, x, placement.Field(point.x));
      segy_set_field(header, y, placement.Field(point.y));
    }
    if (placement.gps) {
      // With scalar -100 the altitude is stored in centimetres: 12.345 m gives 1235.
      segy_set_field(header, SEGY_TR_ELEV_SCALAR, -100);  // centimetres
      const auto altitude = static_cast<std::int32_t>(std::lround(point.z * 100.0));
      segy_set_field(header, SEGY_TR_RECV_GROUP_ELEV, altitude);
      segy_set_field(header, SEGY_TR_SOURCE_SURF_ELEV, altitude);
    }
    return segy_write_traceheader(file, trace, header, kFirstTrace, traceBytes) == SEGY_OK;
  };
  const bool written = profile_.Is32Bit()
                           ? WriteTraces<std::int32_t>(file, profile_, reading_, scale_, writeHeader)
                           : WriteTraces<std::int16_t>(file, profile_, reading_, scale_, writeHeader);
  // release hands the file to segy_close, so SegyCloser does not close it a second time; an
  // earlier return leaves the closing to the handle.
  return written && segy_flush(file, false) == SEGY_OK && segy_close(handle.release()) == SEGY_OK;
}

}  // namespace tarvix
