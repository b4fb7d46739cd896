/*
 * Keeps in memory a window of display columns of every displayed band's traces. Of copies the
 * bands, their sources and their migration parameters into a request. Read sizes one contiguous
 * block per band to the columns that band really covers, reads them in display order and migrates
 * them when asked. Adopt moves that result into the window the view keeps. Holds, StartFor and
 * TraceAt place columns inside the window, and SameAs with SameBand decide whether a window
 * already read answers a request.
 */
#include "profileview/TraceWindow.h"

#include <algorithm>

#include "model/KRadarProfile.h"
#include "profileview/HeaderMigration.h"

namespace tarvix {

namespace {

void ReadInto(const TraceSource& source, std::int16_t* block, int first, int count, bool filtered) {
  source.Read16(block, first, count, filtered);
}

void ReadInto(const TraceSource& source, std::int32_t* block, int first, int count, bool filtered) {
  source.Read32(block, first, count, filtered);
}

template <typename Sample>
void ReadColumns(const DisplayedProfile& band, const TraceSource& source, Sample* block, int firstColumn,
                 int count, bool filtered) {
  // A forward band's first display column is its first file trace, so one straight read fills the
  // block in display order.
  if (band.forward) {
    ReadInto(source, block, band.TraceAtColumn(firstColumn), count, filtered);
    return;
  }
  // Read the columns' traces in file order, then turn the block round.
  ReadInto(source, block, band.TraceAtColumn(firstColumn + count - 1), count, filtered);
  const auto perTrace = static_cast<std::size_t>(band.samples);
  const auto traces = static_cast<std::size_t>(count);
  // Only the first half is swapped, so the middle trace of an odd count stays in place.
  for (std::size_t t = 0; t < traces / 2; ++t)
    std::swap_ranges(block + t * perTrace, block + (t + 1) * perTrace, block + (traces - 1 - t) * perTrace);
}

// Compares by value: the profile pointer only identifies the band, and the source is matched by
// its sample pointers and trace count. Its mapping is not compared, so a request stored with its
// mapping reset still matches.
bool SameBand(const TraceWindowBand& a, const TraceWindowBand& b) {
  const DisplayedProfile& x = a.shown;
  const DisplayedProfile& y = b.shown;
  return x.profile == y.profile && x.shift == y.shift && x.forward == y.forward && x.traces == y.traces &&
         x.samples == y.samples && a.source.samples16 == b.source.samples16 &&
         a.source.samples32 == b.source.samples32 && a.source.traces == b.source.traces &&
         a.migration == b.migration;
}

}  // namespace

void ReadDisplayColumns(const DisplayedProfile& band, std::int16_t* block, int firstColumn, int count,
                        bool filtered) {
  ReadColumns(band, band.profile->Source(), block, firstColumn, count, filtered);
}

void ReadDisplayColumns(const DisplayedProfile& band, std::int32_t* block, int firstColumn, int count,
                        bool filtered) {
  ReadColumns(band, band.profile->Source(), block, firstColumn, count, filtered);
}

// For no bands all_of returns true without calling the lambda, so front() is never reached on an
// empty span.
bool SameSampleCounts(std::span<const DisplayedProfile> bands) {
  return std::all_of(bands.begin(), bands.end(),
                     [&](const DisplayedProfile& band) { return band.samples == bands.front().samples; });
}

TraceWindowRequest TraceWindowRequest::Of(std::span<const DisplayedProfile> bands,
                                          const TraceReading& reading, int start) {
  TraceWindowRequest request{start, reading, {}};
  for (const auto& band : bands)
    request.bands.push_back(
        {band, band.profile->Source(),
         MigrationParametersOf(band.profile->header, reading.velocity, reading.zeroLevel)});
  return request;
}

bool TraceWindowRequest::SameAs(const TraceWindowRequest& other) const {
  return start == other.start && reading == other.reading &&
         std::equal(bands.begin(), bands.end(), other.bands.begin(), other.bands.end(), SameBand);
}

// The range end must lie strictly before the window's end: start 0, column 3990, width 10 gives
// end 4000, which is not held.
bool TraceWindow::Holds(int start, int column, int width) {
  return column >= start && column + width < start + kTraces;
}

// Column 4100, width 800: end 4900 stays in step 1, so the start is 4000. Column 3800, width 500:
// end 4300 crosses into the next step, so the start is 2000, which holds 3800…4299.
int TraceWindow::StartFor(int column, int width) {
  const int end = column + width;
  const int step = column / kTraces;
  const int candidate = end / kTraces == step ? kTraces * step : kTraces * step + kTraces / 2;
  // The same test as Leaves, so a start chosen here is never left at once.
  return Holds(candidate, column, width) ? candidate : column;
}

std::optional<std::size_t> TraceWindow::TraceAt(std::size_t band, int column) const {
  // Block offset 0, 512 samples, firstColumn 10 and column 12 give offset 1024.
  if (band >= blocks_.size() || column < start || column >= start + kTraces) return std::nullopt;
  const Block& block = blocks_[band];
  if (column < block.firstColumn || column >= block.firstColumn + block.columns) return std::nullopt;
  return block.offset +
         static_cast<std::size_t>(sampleCounts_[band]) * static_cast<std::size_t>(column - block.firstColumn);
}

// Only the profile pointers and sample counts are compared, not shift, direction or reading.
bool TraceWindow::HoldsBands(std::span<const DisplayedProfile> bands) const {
  if (bands.size() != profiles_.size()) return false;
  for (std::size_t k = 0; k < bands.size(); ++k)
    if (bands[k].profile != profiles_[k] || bands[k].samples != sampleCounts_[k]) return false;
  return true;
}

bool TraceWindow::Load(std::span<const DisplayedProfile> bands, const TraceReading& reading) {
  // Created on the first synchronous load and reused for later ones.
  if (!migration_) migration_ = std::make_unique<Migration>();
  Adopt(Read(TraceWindowRequest::Of(bands, reading, start), *migration_));
  // The blocks are filled whatever this returns.
  return SameSampleCounts(bands);
}

TraceWindow TraceWindow::Read(const TraceWindowRequest& request, Migration& migration) {
  TraceWindow window;
  window.start = request.start;
  window.wide_ = request.reading.wide;
  std::size_t total = 0;
  for (const auto& [band, source, parameters] : request.bands) {
    // The band's traces lie in display columns −shift … EndColumn() − 1, forward or reversed.
    const int first = std::max(request.start, -band.shift);
    const int end = std::min(request.start + kTraces, band.EndColumn());
    // A band without samples, or one lying wholly outside the window, gets zero columns and takes
    // no space.
    const int columns = band.samples > 0 ? std::max(end - first, 0) : 0;
    window.blocks_.push_back({total, first, columns});
    window.profiles_.push_back(band.profile);
    window.sampleCounts_.push_back(band.samples);
    // Offsets follow one another, so all blocks share one contiguous buffer.
    total += static_cast<std::size_t>(std::max(band.samples, 0)) * static_cast<std::size_t>(columns);
  }
  // Only the buffer of the chosen width is filled; the other stays empty.
  if (window.wide_) {
    window.samples32_.assign(total, 0);
    window.LoadBlocks(window.samples32_, request, migration);
  } else {
    window.samples16_.assign(total, 0);
    window.LoadBlocks(window.samples16_, request, migration);
  }
  window.request_ = request;
  // The window outlives the load; it must not keep closed data files mapped.
  for (auto& band : window.request_->bands) band.source.mapping.reset();
  return window;
}

// The migration object stays the window's own; only the traces and their bookkeeping are taken.
void TraceWindow::Adopt(TraceWindow&& loaded) {
  start = loaded.start;
  wide_ = loaded.wide_;
  samples16_ = std::move(loaded.samples16_);
  samples32_ = std::move(loaded.samples32_);
  blocks_ = std::move(loaded.blocks_);
  profiles_ = std::move(loaded.profiles_);
  sampleCounts_ = std::move(loaded.sampleCounts_);
  request_ = std::move(loaded.request_);
  // A window from Read counts only its own block reads, so the totals add up.
  blocksRead_ += loaded.blocksRead_;
  ++generation_;
}

template <typename Sample>
void TraceWindow::LoadBlocks(std::vector<Sample>& samples, const TraceWindowRequest& request,
                             Migration& migration) {
  for (std::size_t k = 0; k < request.bands.size(); ++k) {
    const auto& [band, source, parameters] = request.bands[k];
    const Block& held = blocks_[k];
    // Empty blocks are neither read nor counted.
    if (held.columns == 0) continue;
    const auto perTrace = static_cast<std::size_t>(band.samples);
    const auto count = static_cast<std::size_t>(held.columns);
    Sample* block = samples.data() + held.offset;
    ReadColumns(band, source, block, held.firstColumn, held.columns, request.reading.filtered);
    ++blocksRead_;
    if (!request.reading.migrate) continue;
    // Migrates the block in place as held.columns traces of the band's sample count.
    migration.Apply(std::span<Sample>(block, perTrace * count), held.columns, parameters);
  }
}

}  // namespace tarvix
