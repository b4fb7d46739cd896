/*
 * Paints the displayed radargram bands and keeps their scroll position, scroll bars and trace
 * window in step with the document state. ImageRect sizes the image and may pull doc_.state's
 * scroll position back; OnSize and SetupScrollBars derive the bars from it. OnDraw lays out the
 * bands, refreshes the off-screen pixels from the trace window and draws markers, names,
 * separators, crossing line and axes over them. previousScroll, written at the end of each paint
 * and by ImageRect and SetupScrollBars when they move the position, is what UpdateImage measures a
 * scroll from.
 */
#include "profileview/CTarvixView.h"

#include <algorithm>
#include <cstdlib>

#include "document/CTarvixDoc.h"
#include "platform/UserInterface.h"
#include "profileview/AxisTitles.h"
#include "profileview/ProfileViewWindow.h"
#include "profileview/RadargramPage.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerDrawing.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kSeparator = Rgb(255, 192, 192);
constexpr Colour kCrossing = Rgb(255, 0, 0);
constexpr Colour kHighlight = Rgb(255, 128, 0);
constexpr int kHighlightRadius = 18;
const Font kNameFont{"Arial", 12, 700, 2700};
constexpr int kVisibleMarkerType = 13;   // numbered V1, V2, ... instead of its comment
constexpr int kNumberedMarkerType = 20;  // numbered G1, G2, ...
// From this many traces on, the axis labels every tenth tick rather than every fifth.
constexpr int kLongProfileTraces = 100000;

// The global index of the first marker of `profile` in `set`: every marker before it counts.
int FirstGlobalMarker(const KTarvixProject& project, int set, int profile) {
  int global = 0;
  // Example: set 1, profile 2, where sets[0]'s two profiles hold 3 and 4 markers and sets[1]'s
  // first two hold 1 and 2, gives 3 + 4 + 1 + 2 = 10. A set past the end counts every marker of
  // every set.
  for (int i = 0; i <= set && i < static_cast<int>(project.sets.size()); ++i) {
    const auto& profiles = project.sets[static_cast<std::size_t>(i)]->profiles;
    const int end = i < set ? static_cast<int>(profiles.size()) : profile;
    for (int j = 0; j < end; ++j)
      global += static_cast<int>(profiles[static_cast<std::size_t>(j)]->markers.items.size());
  }
  return global;
}

}  // namespace

CTarvixView::CTarvixView(CTarvixDoc& document, MarkerListModel& markerList)
    : doc_(document), markerList_(markerList), interaction_(document, *this, markerList) {
  // One pixel until OnSize knows the client.
  image_.Resize(1, 1);
  // A trace window only shows after a repaint, so its arrival invalidates the window, when there
  // is one.
  loader_.onArrived = [this] {
    if (window_) window_->Invalidate();
  };
}

std::vector<DisplayedProfile> CTarvixView::Displayed() const {
  // Uses the same MaxProfile bound as DisplayedCount, so the two agree.
  return DisplayedProfiles(doc_.project, doc_.state, App().settings.MaxProfile);
}

int CTarvixView::DisplayedCount() const {
  return tarvix::DisplayedCount(doc_.project, doc_.state, App().settings.MaxProfile);
}

CTarvixView::ScrollPosition CTarvixView::Current() const {
  return {doc_.state.firstColumn, doc_.state.firstSample};
}

int CTarvixView::CrossingColumn() const {
  const auto& crossings = doc_.state.crossingColumn;
  const int set = doc_.state.currentSet;
  // 0 when there is no current set or no crossing entry for it, so the axes then label display
  // columns as they are.
  return set >= 0 && set < static_cast<int>(crossings.size()) ? crossings[static_cast<std::size_t>(set)] : 0;
}

void CTarvixView::OnUpdate(ViewHint hint) {
  // Only this hint recomputes the scroll bars; every hint repaints.
  if (hint == ViewHint::ResetScrolling) SetupScrollBars();
  if (window_) window_->Invalidate();
}

void CTarvixView::RepaintNow() {
  if (window_) window_->UpdateNow();
}

void CTarvixView::ApplyScrollBars() {
  if (window_) window_->ApplyScrollBars(horizontal_, vertical_);
}

void CTarvixView::OnSize(int cx, int cy) {
  client_ = {cx, cy};
  // A zero-sized client is remembered in client_ but leaves the image, the bars and imageWidth as
  // they were.
  if (cx == 0 || cy == 0) return;
  // ImageRect comes first: it may move the scroll position, and imageWidth and the image size
  // follow from its result.
  const Rect image = ImageRect();
  doc_.state.imageWidth = image.Width();
  if (image.Width() > 0 && image.Height() > 0) image_.Resize(image.Width(), image.Height());
  // The bars are placed for the new client before SetupScrollBars gives them ranges from the new
  // image.
  PlaceScrollBars(horizontal_, vertical_, client_);
  ApplyScrollBars();
  SetupScrollBars();
}

void CTarvixView::OnInitialUpdate() {
  // The interaction is reset and the view repainted even when there is no current set; the rest
  // needs one.
  interaction_.Reset();
  OnUpdate(ViewHint::Repaint);
  if (!doc_.state.CurrentSet(doc_.project)) return;
  const Rect image = ImageRect();
  if (image.Width() > 0 && image.Height() > 0) image_.Resize(image.Width(), image.Height());
  PlaceScrollBars(horizontal_, vertical_, client_);
  previousScroll = Current();
  SetupScrollBars();
  // False means the displayed profiles differ in sample count; the window has still been
  // requested.
  if (!ReloadTraceWindow())
    App().ui.ShowMessage(
        {"One or more profiles can contain different amount of samples! It can cause that they "
         "will be showed wrong!",
         "ERROR", MessageIcon::Error, MessageButtons::Ok});
}

Rect CTarvixView::ImageRect() {
  const Rect client =
      Rect{0, 0, client_.cx - kHorizontalMargin, client_.cy - kVerticalMargin}.Offset(kOrigin.x, kOrigin.y);
  const auto bands = Displayed();
  // Without bands or samples the whole margin-cut client is the image.
  if (bands.empty() || bands.back().samples == 0) return client;

  auto& state = doc_.state;
  const int end = EndColumnOf(bands);
  const int n = static_cast<int>(bands.size());
  const int firstSamples = bands.front().samples;
  const int w = client.Width();
  const int h = client.Height();
  // Scrolled so far right that the data ends inside the image: end 2000, width 880 and firstColumn
  // 1500 leave 500 columns, so firstColumn becomes 1120. Data narrower than the image is left
  // where it is.
  if (end - state.firstColumn < w && end > w) {
    state.firstColumn = std::max(0, end - w);
    // Recording the move makes the next UpdateImage see no scroll and recompute every pixel
    // instead of shifting them.
    previousScroll = Current();
  }
  // Each band shows samples − firstSample rows: 2 bands of 512 at firstSample 300 fill 424 of 600
  // rows, so firstSample moves back by the 176 missing rows to 124.
  if (n * (firstSamples - state.firstSample) < h) {
    state.firstSample = std::max(0, state.firstSample + n * (firstSamples - state.firstSample) - h);
    previousScroll = Current();
  }
  // The image shrinks to the data left: 300 columns from firstColumn to the end in an 880-wide
  // room give a 300-wide image.
  return Rect{0, 0, std::min(w, end - state.firstColumn), std::min(h, n * (firstSamples - state.firstSample))}
      .Offset(kOrigin.x, kOrigin.y);
}

void CTarvixView::ShowPlace(const ProfilePlace& place) {
  const auto bands = Displayed();
  const auto band = std::find_if(bands.begin(), bands.end(),
                                 [&place](const DisplayedProfile& b) { return b.profile == place.profile; });
  if (band == bands.end()) return;
  // The room the image has in the window, wherever it is scrolled now; the scroll bars' set-up
  // pulls a place near an end back within the data.
  const int width = client_.cx - kHorizontalMargin;
  const int bandHeight = (client_.cy - kVerticalMargin) / static_cast<int>(bands.size());
  auto& state = doc_.state;
  // Centres the trace: at column 1000 in an 880-wide room firstColumn becomes 560, and it may go
  // negative near the start.
  state.firstColumn = band->ColumnOfTrace(place.trace) - width / 2;
  // The sample is centred in one band's height; a place without a sample keeps the vertical
  // position.
  if (place.sample) state.firstSample = std::max(0, *place.sample - bandHeight / 2);
  highlighted_ = place.marker;
  // Only a marker index of 0 or more starts the timer that ends the highlight; without a window it
  // lasts until EndHighlight.
  if (highlighted_ >= 0 && window_) window_->EndHighlightAfter(kHighlightMilliseconds);
}

void CTarvixView::DrawHighlight(Canvas& canvas) {
  if (highlighted_ < 0) return;
  const MarkerPlace marked = FindMarker(doc_.project, highlighted_);
  const BandLayout layout = Layout();
  const int k = layout.BandOf(marked.profile);
  // Nothing is drawn when the marker is not found or its profile is not among the displayed bands.
  if (!marked.marker || k < 0) return;
  const auto at = layout.MarkerPoint(k, *marked.marker, doc_.state.firstColumn, doc_.state.firstSample);
  if (!at) return;
  canvas.SetPen({kHighlight, 3, PenStyle::Solid});
  canvas.SetBrush({kHighlight, BrushStyle::None});
  // A circle of radius 18 around the marker point, over what the paint drew.
  canvas.Ellipse(Rect{at->x, at->y, at->x, at->y}.Inflate(kHighlightRadius));
}

void CTarvixView::SetupScrollBars() {
  const auto bands = Displayed();
  if (bands.empty()) return;
  auto& state = doc_.state;
  int largestShift = bands.front().shift;
  // The largest band shift sets how far left the view can scroll: shifts 0 and 30 give a minimum
  // column of −30.
  for (const auto& band : bands) largestShift = std::max(largestShift, band.shift);
  const int maxColumn = EndColumnOf(bands);
  const int minColumn = -largestShift;
  // A position outside [minColumn, maxColumn] restarts at minColumn.
  if (state.firstColumn < minColumn || state.firstColumn > maxColumn) state.firstColumn = minColumn;
  // Recorded before ImageRect, which may move the position again and records that itself.
  previousScroll = Current();
  const Rect image = ImageRect();

  horizontal_.min = minColumn;
  horizontal_.max = maxColumn;
  horizontal_.page = image.Width();
  horizontal_.position = state.firstColumn;
  vertical_.min = 0;
  vertical_.max = bands.front().samples;
  // The vertical page is one band's rows, since every band scrolls by the same samples.
  vertical_.page = image.Height() / static_cast<int>(bands.size());
  vertical_.position = state.firstSample;
  ApplyScrollBars();
}

TraceReading CTarvixView::CurrentReading() const {
  TraceReading reading;
  reading.wide = App().is32BitData;
  reading.filtered = filtersEnabled;
  reading.migrate = doc_.state.migrationOn;
  reading.velocity = App().settings.Velocity;
  reading.zeroLevel = App().settings.ZeroLevel;
  return reading;
}

TraceWindowRequest CTarvixView::RequestFor(const std::vector<DisplayedProfile>& bands, int start) const {
  return TraceWindowRequest::Of(bands, CurrentReading(), start);
}

bool CTarvixView::ReloadTraceWindow() {
  // Whatever was read or is being read is out of date, even when nothing is left to show.
  loader_.Forget();
  const auto bands = Displayed();
  if (doc_.state.currentSet < 0 || bands.empty()) return true;
  std::optional<WaitCursor> wait;
  // The wait cursor lasts until return and is shown only when migration is on and the loader reads
  // at once on this thread.
  if (CurrentReading().migrate && loader_.ReadsAtOnce()) wait.emplace(App().ui);
  loader_.Want(RequestFor(bands, wantedStart_));
  // The request stands either way; the result only reports whether the bands share one sample
  // count.
  return SameSampleCounts(bands);
}

bool CTarvixView::WindowFor(int column, int width) {
  // A width the window can never hold shows the colour of 0 without reading again at every paint.
  if (width >= TraceWindow::kTraces) return false;
  // A new start is chosen only when [column, column + width) leaves the wanted window, so small
  // scrolls keep the same request.
  if (!TraceWindow::Holds(wantedStart_, column, width)) wantedStart_ = TraceWindow::StartFor(column, width);
  const auto bands = Displayed();
  // A window read for other profiles, another reading or another start is read again; until it
  // arrives the view shows what the window it has holds.
  loader_.Want(RequestFor(bands, wantedStart_));
  ReadAhead(bands, column, width);
  // Answers for the window shown now, not the one wanted.
  return traces_.HoldsBands(bands);
}

void CTarvixView::ReadAhead(const std::vector<DisplayedProfile>& bands, int column, int width) {
  // From this near an edge on, the next window is read while the view scrolls on.
  constexpr int kReadAheadColumns = TraceWindow::kTraces / 4;
  // A repeated column keeps the last direction.
  if (column != lastColumn_) scrollDirection_ = column > lastColumn_ ? 1 : -1;
  lastColumn_ = column;
  const int end = wantedStart_ + TraceWindow::kTraces;
  // The start the view will choose as it leaves the window column by column.
  int next = wantedStart_;
  // Forward: once the image's right edge is within a quarter window of the window's end and the
  // data goes on past that end, ask for the start chosen for columns end − width to end.
  if (scrollDirection_ > 0 && column + width >= end - kReadAheadColumns && end <= horizontal_.max)
    next = TraceWindow::StartFor(end - width, width);
  else if (scrollDirection_ < 0 && column < wantedStart_ + kReadAheadColumns &&
           wantedStart_ > horizontal_.min)
    next = TraceWindow::StartFor(wantedStart_ - 1, width);
  // Nothing is asked for when neither edge is near.
  if (next != wantedStart_) loader_.ReadAhead(RequestFor(bands, next));
}

// Calls ImageRect, so it may move the scroll position just as ImageRect does.
BandLayout CTarvixView::Layout() {
  const Rect image = ImageRect();
  return BandLayout::Of(Displayed(), image);
}

void CTarvixView::OnDraw(Canvas& canvas) {
  canvas.FillRect({0, 0, client_.cx, client_.cy}, kWhite);
  const BandLayout layout = Layout();
  const int w = layout.image.Width();
  const int h = layout.image.Height();
  // Stored on every paint, even one that draws nothing.
  doc_.state.imageWidth = w;
  // With nothing to draw the client stays white, and the position is still recorded so the next
  // real paint measures its scroll from here.
  if (h <= 0 || w <= 0 || layout.Empty() || doc_.state.currentSet < 0) {
    previousScroll = Current();
    return;
  }

  // Pixels first, then everything drawn over them in this order: markers, names, separators,
  // crossing line, axes.
  UpdateImage(layout);
  canvas.DrawImage(layout.image, image_.View());

  // A failed font is reported on each paint, and the names reselect it only when it worked.
  const bool nameFont = canvas.SetFont(kNameFont);
  if (!nameFont) ShowFontError();
  DrawMarkers(canvas, layout);
  DrawProfileNames(canvas, layout.bands, w, h, nameFont);
  DrawBandSeparators(canvas, layout);
  DrawCrossingLine(canvas, w, h);
  DrawAxes(canvas, layout.bands, w, h);
  // The next UpdateImage measures its scroll from here.
  previousScroll = Current();
}

std::optional<PrintLayout> CTarvixView::PrintLayoutFor(const PaperPage& paper) {
  const int n = DisplayedCount();
  // Nothing to print without displayed profiles; OnPreparePrinting then asks for one page and
  // OnPrint draws nothing.
  if (n == 0) return std::nullopt;
  // Uses ImageRect's height, so preparing a print may also move the scroll position.
  return PrintLayout::Of(paper, ImageRect().Height(), n);
}

int CTarvixView::OnPreparePrinting(const PaperPage& paper) {
  const auto layout = PrintLayoutFor(paper);
  if (!layout) return 1;
  return layout->PageCount(EndColumnOf(Displayed()));
}

void CTarvixView::OnPrint(Canvas& canvas, const PaperPage& paper, int page) {
  const auto layout = PrintLayoutFor(paper);
  if (!layout) return;
  const auto bands = Displayed();
  PrintRadargramPage(canvas, paper, *layout,
                     {doc_.state, bands, CrossingColumn(), filtersEnabled, doc_.GetPathName()}, page);
}

void CTarvixView::UpdateImage(const BandLayout& layout) {
  const auto& bands = layout.bands;
  const int w = layout.image.Width();
  const int h = layout.image.Height();
  // A new palette bumps the generation, so the source differs and every pixel is recomputed.
  if (colours_.Prepare(App().settings.Palette)) ++colourGeneration_;

  const auto& state = doc_.state;
  // Also moves the trace window or reads ahead for the columns about to be shown.
  const bool held = WindowFor(state.firstColumn, w);

  ImageSource source;
  for (const auto& band : bands) source.profiles.push_back(band.profile);
  source.traceGeneration = traces_.Generation();
  source.colourGeneration = colourGeneration_;

  const int n = layout.Count();
  const int bandHeight = layout.bandHeight;
  const int dx = state.firstColumn - previousScroll.column;
  const int dy = state.firstSample - previousScroll.sample;
  // Only a scroll of at most a page, with nothing else changed, keeps pixels.
  const bool reuse = (dx != 0 || dy != 0) && std::abs(dx) <= w && std::abs(dy) <= bandHeight &&
                     image_.HasSize(w, h) && source == imageSource_;
  // Stored before either branch, so the next paint compares against what these pixels now come
  // from.
  imageSource_ = std::move(source);

  if (!reuse) {
    image_.Resize(w, h);
    for (int k = 0; k < n; ++k)
      ComputePixels(bands[k], std::size_t(k), held, k * bandHeight, 0, w, 0, bandHeight);
    // A full recompute counts every column and no rows.
    update_ = {w, 0};
    return;
  }
  // The kept pixels move; the strips they leave are recomputed below.
  image_.ShiftColumns(dx);
  image_.ShiftRowsInBands(dy, bandHeight, n);
  // In an 880-wide image dx = 40 recomputes columns [840, 880), dx = −40 recomputes [0, 40), and
  // dx = 0 gives an empty range that ComputePixels skips. Rows work the same way within each band.
  const int x0 = dx > 0 ? w - dx : 0;
  const int x1 = dx > 0 ? w : -dx;
  const int r0 = dy > 0 ? bandHeight - dy : 0;
  const int r1 = dy > 0 ? bandHeight : -dy;
  for (int k = 0; k < n; ++k) {
    // A diagonal scroll recomputes the corner in both calls.
    ComputePixels(bands[k], std::size_t(k), held, k * bandHeight, x0, x1, 0, bandHeight);
    ComputePixels(bands[k], std::size_t(k), held, k * bandHeight, 0, w, r0, r1);
  }
  update_ = {x1 - x0, r1 - r0};
}

void CTarvixView::ComputePixels(const DisplayedProfile& band, std::size_t k, bool held, int top, int x0,
                                int x1, int r0, int r1) {
  // Empty ranges, such as the strip of a direction that did not scroll, draw nothing.
  if (x0 >= x1 || r0 >= r1) return;
  const int w = image_.Width();
  const Colour zero = colours_.ZeroColour();
  const auto& state = doc_.state;
  const int firstSample = state.firstSample;
  // Rows [a, b) and columns [c0, c1) of the range have a sample; the others show the colour of 0.
  int c0 = x1;
  int c1 = x1;
  if (held) {
    const auto& block = traces_.BlockOf(k);
    // The block's columns in image coordinates, clipped to the range: a block at 1000 with 500
    // columns and firstColumn 1200 gives [0, 300) of [0, 880).
    c0 = std::clamp(block.firstColumn - state.firstColumn, x0, x1);
    c1 = std::clamp(block.firstColumn + block.columns - state.firstColumn, c0, x1);
  }
  // Rows above sample 0 and past the band's samples get the colour of 0: 512 samples from
  // firstSample 100 fill all rows [0, 300) of a 300-row band, and from 400 only [0, 112).
  const int a = c0 < c1 ? std::clamp(-firstSample, r0, r1) : r1;
  const int b = c0 < c1 ? std::clamp(band.samples - firstSample, a, r1) : r1;
  for (int r = r0; r < r1; ++r) {
    std::uint32_t* row = image_.Row(top + r);
    if (r >= a && r < b) {
      std::fill(row + x0, row + c0, zero);
      std::fill(row + c1, row + x1, zero);
    } else {
      std::fill(row + x0, row + x1, zero);
    }
  }
  // Nothing is left to map when no column or row has a sample.
  if (a == b) return;
  // The sample shown at image row a in the first column with data.
  const std::size_t first =
      *traces_.TraceAt(k, state.firstColumn + c0) + static_cast<std::size_t>(firstSample + a);
  std::uint32_t* out = image_.Row(top + a) + c0;
  // Wide or narrow samples, as the window stores them, mapped through the same palette.
  if (traces_.IsWide())
    colours_.Map32(traces_.Samples32() + first, band.samples, c1 - c0, b - a, out, w);
  else
    colours_.Map16(traces_.Samples16() + first, band.samples, c1 - c0, b - a, out, w);
}

void CTarvixView::DrawMarkers(Canvas& canvas, const BandLayout& layout) {
  const auto& state = doc_.state;
  canvas.SetPen({kBlack, 1, PenStyle::Solid});
  canvas.SetTextColour(kBlack);
  // Global indices start at the first displayed profile's first marker and run on through the
  // following bands in display order.
  int global = FirstGlobalMarker(doc_.project, state.currentSet, layout[0].indexInSet);
  int numbered13 = 0;
  int numbered20 = 0;
  const int w = layout.image.Width();
  for (int k = 0; k < layout.Count(); ++k) {
    for (const KMarker& marker : layout[k].profile->markers.items) {
      // Taken before the visibility test, so hidden or off-screen markers still use up their
      // index.
      const int index = global++;
      const auto at = layout.MarkerPoint(k, marker, state.firstColumn, state.firstSample);
      if (!at) continue;
      DrawMarkerSymbol(canvas, *at, marker.type, 1.0);
      if (markerList_.IsMarkerSelected(index)) {
        canvas.SetPen({kBlack, 1, PenStyle::Solid});
        canvas.SetBrush({kBlack, BrushStyle::None});
        // A 24-pixel square marks a marker selected in the marker list.
        canvas.Rectangle({at->x - 12, at->y - 12, at->x + 12, at->y + 12});
      }
      std::string label = marker.comment;
      // V and G numbers count only drawn markers of their type, across all bands.
      if (marker.type == kVisibleMarkerType) label = "V" + std::to_string(++numbered13);
      if (marker.type == kNumberedMarkerType) label = "G" + std::to_string(++numbered20);
      // The label's anchor counts from the image's corner, its room from the marker to the band's end.
      const Point anchor{at->x - layout.image.left + 15, at->y - layout.image.top + 15};
      // Room up to the image's right edge and the band's end, less the 15-pixel offset: a marker
      // 800 columns into an 880-wide image leaves 65.
      const Size room{w - (at->x - layout.image.left) - 15, layout.bandHeight - (at->y - layout.Top(k)) - 15};
      DrawMarkerLabel(canvas, anchor, label, room, 1.0, kOrigin);
    }
  }
}

void CTarvixView::DrawProfileNames(Canvas& canvas, const std::vector<DisplayedProfile>& bands, int w, int h,
                                   bool nameFont) {
  // The marker labels have selected their own font since.
  if (nameFont) canvas.SetFont(kNameFont);
  canvas.SetTextColour(kBlack);
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  canvas.SetTextAlign({HAlign::Left, VAlign::Top});
  const int n = static_cast<int>(bands.size());
  for (int k = 0; k < n; ++k)
    canvas.TextOut({kOrigin.x + w + 54, kOrigin.y + (k * h) / n + 20},
                   FileNameOfPath(bands[static_cast<std::size_t>(k)].profile->GetDataPath()));
}

void CTarvixView::DrawBandSeparators(Canvas& canvas, const BandLayout& layout) {
  canvas.SetPen({kSeparator, 2, PenStyle::Solid});
  for (int k = 1; k < layout.Count(); ++k) {
    // Drawn on the last of the two rows the band above leaves undrawn.
    const int y = layout.Top(k) - 1;
    // Across the whole client width, margins included.
    canvas.Line({0, y}, {client_.cx, y});
  }
}

void CTarvixView::DrawCrossingLine(Canvas& canvas, int w, int h) {
  // A crossing on the image's left edge or at or past its right edge draws no line.
  const int x = CrossingColumn() - doc_.state.firstColumn;
  if (x <= 0 || x >= w) return;
  canvas.SetPen({kCrossing, 2, PenStyle::Solid});
  canvas.Line({kOrigin.x + x, kOrigin.y}, {kOrigin.x + x, kOrigin.y + h - 5});
}

void CTarvixView::DrawAxes(Canvas& canvas, const std::vector<DisplayedProfile>& bands, int w, int h) {
  const auto& state = doc_.state;
  // Units and titles come from the last band's header, tick spacing from the longest band.
  const KHeaderInfo& header = bands.back().profile->header;
  int longest = 0;
  for (const auto& band : bands) longest = std::max(longest, band.traces);

  // Horizontal labels count from the crossing column, so it reads 0: with the crossing at 300 and
  // firstColumn 250 the image is labelled from −50 to −50 + w.
  const int x0 = state.firstColumn - CrossingColumn();
  axes_.Configure({kOrigin.x, kOrigin.y, kOrigin.x + w, kOrigin.y + h - 4},
                  {x0, state.firstSample, x0 + w, state.firstSample + h - 4}, RadargramUnits(header),
                  App().settings.ZeroLevel, static_cast<int>(bands.size()), true,
                  longest >= kLongProfileTraces ? 10 : 5, AxisMode::Linear);
  axes_.scaleFactor = 1.0;
  SetAxisTitles(axes_, header.distanceFlag != 0);
  axes_.Draw(canvas, AxisSide::All);
}

}  // namespace tarvix
