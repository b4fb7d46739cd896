#include "profileview/TraceWindow.h"

#include <algorithm>

#include "model/KRadarProfile.h"
#include "profileview/HeaderMigration.h"

namespace tarvix {

namespace {

void ReadInto(const KRadarProfile& profile, std::int16_t* block, int first, int count, bool filtered) {
  profile.ReadTraces16(block, first, count, filtered);
}

void ReadInto(const KRadarProfile& profile, std::int32_t* block, int first, int count, bool filtered) {
  profile.ReadTraces32(block, first, count, filtered);
}

template <typename Sample>
void ReadColumns(const DisplayedProfile& band, Sample* block, int firstColumn, int count, bool filtered) {
  if (band.forward) {
    ReadInto(*band.profile, block, band.TraceAtColumn(firstColumn), count, filtered);
    return;
  }
  // Read the columns' traces in file order, then turn the block round.
  ReadInto(*band.profile, block, band.TraceAtColumn(firstColumn + count - 1), count, filtered);
  const auto perTrace = static_cast<std::size_t>(band.samples);
  const auto traces = static_cast<std::size_t>(count);
  for (std::size_t t = 0; t < traces / 2; ++t)
    std::swap_ranges(block + t * perTrace, block + (t + 1) * perTrace, block + (traces - 1 - t) * perTrace);
}

bool Holds(int start, int column, int width) {
  return column >= start && column + width < start + TraceWindow::kTraces;
}

}  // namespace

void ReadDisplayColumns(const DisplayedProfile& band, std::int16_t* block, int firstColumn, int count,
                        bool filtered) {
  ReadColumns(band, block, firstColumn, count, filtered);
}

void ReadDisplayColumns(const DisplayedProfile& band, std::int32_t* block, int firstColumn, int count,
                        bool filtered) {
  ReadColumns(band, block, firstColumn, count, filtered);
}

bool TraceWindow::Leaves(int column, int width) const { return !Holds(start, column, width); }

int TraceWindow::StartFor(int column, int width) {
  const int end = column + width;
  const int step = column / kTraces;
  const int candidate = end / kTraces == step ? kTraces * step : kTraces * step + kTraces / 2;
  // The same test as Leaves, so a start chosen here is never left at once.
  return Holds(candidate, column, width) ? candidate : column;
}

std::optional<std::size_t> TraceWindow::TraceAt(std::size_t band, int column) const {
  if (band >= blocks_.size() || column < start || column >= start + kTraces) return std::nullopt;
  const Block& block = blocks_[band];
  if (column < block.firstColumn || column >= block.firstColumn + block.columns) return std::nullopt;
  return block.offset +
         static_cast<std::size_t>(sampleCounts_[band]) * static_cast<std::size_t>(column - block.firstColumn);
}

bool TraceWindow::HoldsBands(std::span<const DisplayedProfile> bands) const {
  if (bands.size() != profiles_.size()) return false;
  for (std::size_t k = 0; k < bands.size(); ++k)
    if (bands[k].profile != profiles_[k] || bands[k].samples != sampleCounts_[k]) return false;
  return true;
}

bool TraceWindow::Load(std::span<const DisplayedProfile> bands, const TraceReading& reading) {
  ++generation_;
  wide_ = reading.wide;
  blocks_.clear();
  profiles_.clear();
  sampleCounts_.clear();
  std::size_t total = 0;
  for (const auto& band : bands) {
    // The band's traces lie in display columns −shift … EndColumn() − 1, forward or reversed.
    const int first = std::max(start, -band.shift);
    const int end = std::min(start + kTraces, band.EndColumn());
    const int columns = band.samples > 0 ? std::max(end - first, 0) : 0;
    blocks_.push_back({total, first, columns});
    profiles_.push_back(band.profile);
    sampleCounts_.push_back(band.samples);
    total += static_cast<std::size_t>(std::max(band.samples, 0)) * static_cast<std::size_t>(columns);
  }
  if (wide_) {
    samples16_.clear();
    samples32_.assign(total, 0);
    LoadBlocks(samples32_, bands, reading);
  } else {
    samples32_.clear();
    samples16_.assign(total, 0);
    LoadBlocks(samples16_, bands, reading);
  }
  return std::all_of(bands.begin(), bands.end(),
                     [&](const DisplayedProfile& band) { return band.samples == bands.front().samples; });
}

template <typename Sample>
void TraceWindow::LoadBlocks(std::vector<Sample>& samples, std::span<const DisplayedProfile> bands,
                             const TraceReading& reading) {
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const DisplayedProfile& band = bands[k];
    const Block& held = blocks_[k];
    if (held.columns == 0) continue;
    const auto perTrace = static_cast<std::size_t>(band.samples);
    const auto count = static_cast<std::size_t>(held.columns);
    Sample* block = samples.data() + held.offset;
    ReadDisplayColumns(band, block, held.firstColumn, held.columns, reading.filtered);
    ++blocksRead_;
    if (!reading.migrate) continue;
    migration_.Apply(std::span<Sample>(block, perTrace * count), held.columns,
                     MigrationParametersOf(band.profile->header, reading.velocity, reading.zeroLevel));
  }
}

}  // namespace tarvix
