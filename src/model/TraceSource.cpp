/*
 * Copies or filters a window of traces from mapped profile data into a caller's buffer, for 16-
 * and 32-bit samples through one template. The overloads pick the filter list's entry for the
 * sample width. The part of the window inside the data is handled as one run, and the parts before
 * and after it are zero-filled.
 */
#include "model/TraceSource.h"

#include <algorithm>

#include "filters/CFilterList.h"

namespace tarvix {

namespace {

void ApplyFilters(CFilterList& filters, const std::int16_t* source, std::int16_t* destination,
                  const SievexDataDescription& description) {
  filters.Apply(source, destination, description);
}

void ApplyFilters(CFilterList& filters, const std::int32_t* source, std::int32_t* destination,
                  const SievexDataDescription& description) {
  filters.Apply32(source, destination, description);
}

template <typename Sample>
void ReadTraces(const TraceSource& source, Sample* buffer, const Sample* data, int firstTrace, int count,
                bool filtered) {
  if (count <= 0 || source.samples <= 0) return;
  const auto samples = static_cast<std::int64_t>(source.samples);
  // Without data every trace lies outside, so the buffer becomes all zeros.
  const std::int64_t traces = data ? source.traces : 0;
  const std::int64_t first = firstTrace;
  const std::int64_t last = first + count - 1;
  Sample* const end = buffer + count * samples;

  // Only the traces inside the file are copied; everything else reads as zeros.
  const std::int64_t from = std::max<std::int64_t>(first, 0);
  // First −2, count 5, 3 traces: from 0, to 2, so two zero traces come before the run and none
  // after it.
  const std::int64_t to = std::min<std::int64_t>(last, traces - 1);
  if (from > to) {
    std::fill(buffer, end, Sample{0});
    return;
  }
  Sample* const runStart = buffer + (from - first) * samples;
  Sample* const runEnd = runStart + (to - from + 1) * samples;
  std::fill(buffer, runStart, Sample{0});
  const Sample* run = data + from * samples;
  // When filtering is asked for but there is no filter chain, the run is copied as it is.
  if (filtered && source.filters) {
    SievexDataDescription description = source.description;
    // The filters see only the run, so its trace count replaces the profile's.
    description.traceCount = static_cast<int>(to - from + 1);
    ApplyFilters(*source.filters, run, runStart, description);
  } else {
    std::copy(run, data + (to + 1) * samples, runStart);
  }
  std::fill(runEnd, end, Sample{0});
}

}  // namespace

void TraceSource::Read16(std::int16_t* buffer, int firstTrace, int count, bool filtered) const {
  ReadTraces(*this, buffer, samples16, firstTrace, count, filtered);
}

void TraceSource::Read32(std::int32_t* buffer, int firstTrace, int count, bool filtered) const {
  ReadTraces(*this, buffer, samples32, firstTrace, count, filtered);
}

}  // namespace tarvix
