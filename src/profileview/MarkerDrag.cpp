#include "profileview/MarkerDrag.h"

#include <algorithm>

#include "model/KMarker.h"
#include "profileview/BandLayout.h"

namespace tarvix {

namespace {
constexpr int kBoxRadius = 8;
}  // namespace

std::optional<MarkerDrag::Landing> MarkerDrag::Land(const KMarker& marker, const DisplayedProfile& band,
                                                    const BandLayout& layout, int firstColumn,
                                                    int firstSample) const {
  const int traces = band.traces;
  // The trace at image column 0.
  const int first = band.forward ? band.shift + firstColumn : traces - firstColumn - band.shift - 1;
  const int dx = last.x - press.x;
  const int dy = last.y - press.y;
  int trace = std::clamp(band.forward ? marker.trace + dx : marker.trace - dx, 0, std::max(traces - 1, 0));
  if (trace > first + layout.image.Width()) return std::nullopt;
  const int firstVisible = std::max(first, 0);
  trace = band.forward ? std::max(trace, firstVisible) : std::min(trace, firstVisible);
  return Landing{trace, std::clamp(marker.sample + dy, firstSample, firstSample + layout.bandHeight - 2)};
}

void MarkerDrag::DrawBox(Canvas& canvas, const KMarker& marker, int band, const BandLayout& layout,
                         int firstColumn, int firstSample) const {
  const int x = layout.image.left + layout[band].ColumnOfTrace(marker.trace) - firstColumn + last.x - press.x;
  const int y = layout.Top(band) + marker.sample - firstSample + last.y - press.y;
  canvas.SetPen({Rgb(0, 0, 0), 1, PenStyle::Solid});
  canvas.SetBrush({Rgb(0, 0, 0), BrushStyle::None});
  canvas.Rectangle(Rect{x, y, x, y}.Inflate(kBoxRadius));
}

}  // namespace tarvix
