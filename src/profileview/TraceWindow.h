#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "model/TraceSource.h"
#include "profileview/Migration.h"
#include "viewstate/DisplayedProfiles.h"

namespace tarvix {

// How the traces of a window are read: the data width, through the filter list or not, and
// migrated or not (with the settings migration takes from the user).
struct TraceReading {
  bool wide = false;
  bool filtered = true;
  bool migrate = false;
  double velocity = 0.0;
  int zeroLevel = 0;

  bool operator==(const TraceReading&) const = default;
};

// Reads `count` display columns of a band from `firstColumn` on into `block` (count × samples
// values), trace-major in display order: a reversed band is read in file order and turned round.
void ReadDisplayColumns(const DisplayedProfile& band, std::int16_t* block, int firstColumn, int count,
                        bool filtered);
void ReadDisplayColumns(const DisplayedProfile& band, std::int32_t* block, int firstColumn, int count,
                        bool filtered);

// Whether every band has the first band's sample count (the view warns when not).
bool SameSampleCounts(std::span<const DisplayedProfile> bands);

// A band of a window to read: where its traces lie in the display and what reading and migrating
// them takes, by value. The band's profile pointer only names the band; a load never follows it.
struct TraceWindowBand {
  DisplayedProfile shown;
  TraceSource source;
  MigrationParameters migration;
};

// Everything a window's load needs, taken on the user-interface thread so the load may run on any.
struct TraceWindowRequest {
  int start = 0;
  TraceReading reading;
  std::vector<TraceWindowBand> bands;

  static TraceWindowRequest Of(std::span<const DisplayedProfile> bands, const TraceReading& reading,
                               int start);
  // Whether both read the same traces the same way.
  bool SameAs(const TraceWindowRequest& other) const;
};

// The traces the profile view keeps of its displayed profiles: 4000 display columns from a start
// column shared by every band, one block per band, trace-major within the block. A block holds only
// the columns where its band has traces, so no header can make it larger than the band's data file.
// Scrolling inside the window reads nothing; only leaving it does.
class TraceWindow {
 public:
  static constexpr int kTraces = 4000;

  // Where a band's traces are: display columns firstColumn … firstColumn + columns − 1 of the
  // window, from `offset` in the samples.
  struct Block {
    std::size_t offset = 0;
    int firstColumn = 0;
    int columns = 0;
  };

  // The start column. Changing it does not reload; the caller reloads afterwards.
  int start = 0;

  // Reads every band's block again from `start`; false when a band's sample count differs from the
  // first band's (its block is still filled, with its own count).
  bool Load(std::span<const DisplayedProfile> bands, const TraceReading& reading);
  // Reads the window a request asks for, touching nothing but the request, the result and
  // `migration`: a background load runs it on a block no other thread sees.
  static TraceWindow Read(const TraceWindowRequest& request, Migration& migration);
  // Takes the traces of a window read elsewhere in place of its own.
  void Adopt(TraceWindow&& loaded);

  // True when [column, column + width) lies beyond the window, so a new start is to be chosen.
  bool Leaves(int column, int width) const { return !Holds(start, column, width); }
  static bool Holds(int start, int column, int width);
  // The start that holds [column, column + width): the 4000-column step it falls in, else the
  // step half a window on, else the column itself.
  static int StartFor(int column, int width);

  // Where the trace of display column `column` starts in the samples; nothing when the band has no
  // trace there or the window does not hold the column.
  std::optional<std::size_t> TraceAt(std::size_t band, int column) const;

  // Whether the window was loaded for exactly these bands (profiles and sample counts).
  bool HoldsBands(std::span<const DisplayedProfile> bands) const;
  // Whether the window was read as the request asks.
  bool ReadFor(const TraceWindowRequest& request) const { return request_ && request_->SameAs(request); }
  // Marks the traces as read before a change no request shows (a filter chain edited), so that
  // the next request reads them again; they are shown until then.
  void Outdate() { request_.reset(); }
  const Block& BlockOf(std::size_t band) const { return blocks_.at(band); }

  bool IsWide() const { return wide_; }
  const std::int16_t* Samples16() const { return samples16_.data(); }
  const std::int32_t* Samples32() const { return samples32_.data(); }
  std::size_t Size() const { return wide_ ? samples32_.size() : samples16_.size(); }

  // Profile blocks read from the data files since construction.
  int BlocksRead() const { return blocksRead_; }
  // Changes at every load, so an image made from an older load is known to be stale.
  unsigned Generation() const { return generation_; }

 private:
  template <typename Sample>
  void LoadBlocks(std::vector<Sample>& samples, const TraceWindowRequest& request, Migration& migration);

  bool wide_ = false;
  std::vector<std::int16_t> samples16_;
  std::vector<std::int32_t> samples32_;
  std::vector<Block> blocks_;
  std::vector<const KRadarProfile*> profiles_;
  std::vector<int> sampleCounts_;
  // What the window was read for, without its shares of the data files.
  std::optional<TraceWindowRequest> request_;
  std::unique_ptr<Migration> migration_;
  int blocksRead_ = 0;
  unsigned generation_ = 0;
};

}  // namespace tarvix
