/*
 * Prints one page of the radargram. The page shows each profile as a band of colour-mapped
 * samples, axes around the image, visible markers with their comments, profile file names down the
 * right side, dotted lines between bands, and a page number and header. PrintRadargramPage skips a
 * source with no bands; otherwise one PageDrawing draws everything in a fixed order. Band k starts
 * k × bandHeight rows down, and the page's columns start at layout.FirstColumn(page). The name
 * font is tried once, and an error is shown if it cannot be selected; it is selected again before
 * the markers and before the names.
 */
#include "profileview/RadargramPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "axis/AxisFrame.h"
#include "model/KRadarProfile.h"
#include "profileview/AxisTitles.h"
#include "profileview/HeaderMigration.h"
#include "profileview/ProfileImage.h"
#include "profileview/SampleColourMap.h"
#include "profileview/TraceWindow.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "viewstate/DisplayState.h"
#include "viewstate/MarkerDrawing.h"

namespace tarvix {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
// The marker labels stand off their markers as far as on screen, in printer pixels.
constexpr Point kLabelOffset{50, 50};
// Rows left white at the foot of every band, parting it from the next.
constexpr int kBandGap = 4;

// Truncates toward zero: a length of 12 at scale 4.5 gives 54.
int Scaled(double length, double scale) { return static_cast<int>(length * scale); }

class PageDrawing {
 public:
  PageDrawing(Canvas& canvas, const PaperPage& paper, const PrintLayout& layout,
              const RadargramPrintSource& source, int page)
      : canvas_(canvas),
        paper_(paper),
        layout_(layout),
        source_(source),
        page_(page),
        firstColumn_(layout.FirstColumn(page)),
        nameFont_{"Arial", Scaled(12, layout.scale), 700, 2700} {}

  void Draw() {
    canvas_.SetBackgroundMode(BackgroundMode::Transparent);
    const bool nameFont = canvas_.SetFont(nameFont_);
    if (!nameFont) ShowFontError();
    DrawImage();
    DrawAxes();
    if (nameFont) canvas_.SetFont(nameFont_);
    DrawMarkers();
    DrawProfileNames(nameFont);
    DrawBandSeparators();
    DrawPageTexts();
  }

 private:
  int Count() const { return static_cast<int>(source_.bands.size()); }

  void DrawImage() {
    ProfileImage image;
    image.Resize(layout_.columnsPerPage, layout_.imageHeight);
    colours_.Prepare(App().settings.Palette);
    // The sample width is chosen per page from the application setting, so both widths share one
    // fill routine.
    for (int k = 0; k < Count(); ++k) {
      if (App().is32BitData)
        FillBand<std::int32_t>(image, k);
      else
        FillBand<std::int16_t>(image, k);
    }
    canvas_.DrawImage(layout_.image, image.View());
  }

  // The rows of a band that hold its traces: every row r < b − 4.
  int BandRows() const { return std::max(0, static_cast<int>(std::ceil(layout_.bandHeight - kBandGap))); }

  template <typename Sample>
  void FillBand(ProfileImage& image, int k) {
    const DisplayedProfile& band = source_.bands[static_cast<std::size_t>(k)];
    const int m = layout_.columnsPerPage;
    // The top row is truncated from a fractional height: band 2 of height 100.5 starts at row 201.
    const int top = static_cast<int>(k * layout_.bandHeight);
    const int rows = BandRows();
    const int firstSample = source_.state.firstSample;
    // Rows [0, sampled) show samples; the rest of the band the colour of 0.
    const int sampled = std::clamp(band.samples - firstSample, 0, rows);
    for (int r = sampled; r < rows; ++r)
      std::fill(image.Row(top + r), image.Row(top + r) + m, colours_.ZeroColour());
    if (sampled == 0) return;

    // The block holds every sample of the m columns, so migration works on whole columns. The
    // mapping below then starts firstSample into the data and reads `sampled` rows, with
    // band.samples as the step.
    std::vector<Sample> block(static_cast<std::size_t>(band.samples) * static_cast<std::size_t>(m));
    ReadDisplayColumns(band, block.data(), firstColumn_, m, source_.filtered);
    if (source_.state.migrationOn)
      migration_.Apply(
          std::span<Sample>(block), m,
          MigrationParametersOf(band.profile->header, App().settings.Velocity, App().settings.ZeroLevel));
    const Sample* first = block.data() + firstSample;
    if constexpr (sizeof(Sample) == 4)
      colours_.Map32(first, band.samples, m, sampled, image.Row(top), m);
    else
      colours_.Map16(first, band.samples, m, sampled, image.Row(top), m);
  }

  void DrawAxes() {
    const Rect& plot = layout_.outer;
    // Axis numbers count from the crossing column and the first shown sample, in scaled units.
    const int x0 = static_cast<int>((firstColumn_ - source_.crossingColumn) * layout_.columnScale);
    const int y0 = static_cast<int>(source_.state.firstSample * layout_.rowScale);
    // The axis units come from the last band's header.
    const KHeaderInfo& header = source_.bands.back().profile->header;
    const UnitsPerPixel units = RadargramUnits(header);
    AxisFrame axes;
    axes.Configure(plot, {x0, y0, x0 + plot.Width(), y0 + plot.Height()},
                   {units.x / layout_.columnScale, units.y / layout_.rowScale},
                   static_cast<int>(App().settings.ZeroLevel * layout_.rowScale), Count(), true, 5,
                   AxisMode::Linear);
    axes.scaleFactor = layout_.scale;
    SetAxisTitles(axes, header.distanceFlag != 0);
    axes.Draw(canvas_, AxisSide::All);
  }

  // Paper shows no selection and no numbering: every marker carries its comment.
  void DrawMarkers() {
    canvas_.SetTextColour(kBlack);
    const double f = layout_.scale;
    // With an image 400 high and 4 bands, lastRow is 98. A marker with y above 98 is skipped, and
    // so is one with x above columnsPerPage; x equal to columnsPerPage is still drawn.
    const int lastRow = layout_.imageHeight / Count() - 2;
    for (int k = 0; k < Count(); ++k) {
      const DisplayedProfile& band = source_.bands[static_cast<std::size_t>(k)];
      for (const KMarker& marker : band.profile->markers.items) {
        if (marker.visible == 0) continue;
        const int x = band.ColumnOfTrace(marker.trace) - firstColumn_;
        const int y = marker.sample - source_.state.firstSample;
        if (x < 0 || x > layout_.columnsPerPage || y < 0 || y > lastRow) continue;
        const Point at{static_cast<int>(x * layout_.columnScale + layout_.image.left),
                       static_cast<int>((k * layout_.bandHeight + y) * layout_.rowScale + layout_.image.top)};
        DrawMarkerSymbol(canvas_, at, marker.type, f);
        // The label may use the space right of the marker up to the outer edge and below it to the
        // band's end, each with a 15-unit margin.
        const Size room{static_cast<int>(layout_.outer.Width() - (x + 15) * layout_.columnScale),
                        static_cast<int>((layout_.bandHeight - y + 15) * layout_.rowScale)};
        DrawMarkerLabel(canvas_, at, marker.comment, room, f, kLabelOffset);
      }
    }
  }

  void DrawProfileNames(bool nameFont) {
    // The labels have selected their own font since.
    if (nameFont) canvas_.SetFont(nameFont_);
    canvas_.SetTextColour(kBlack);
    canvas_.SetTextAlign({HAlign::Left, VAlign::Top});
    const Rect& outer = layout_.outer;
    // The names read downward, so their letters stand left of the point they are written at.
    const int x = Scaled(50, layout_.scale) + outer.right + canvas_.TextExtent("TEST").cy;
    // The step is an integer division: a height of 1000 with 3 bands gives 333.
    const int step = outer.Height() / Count();
    for (int k = 0; k < Count(); ++k)
      canvas_.TextOut({x, k * step + outer.top + Scaled(20, layout_.scale)},
                      FileNameOfPath(source_.bands[static_cast<std::size_t>(k)].profile->GetDataPath()));
  }

  void DrawBandSeparators() {
    canvas_.SetPen({kBlack, 1, PenStyle::Dot});
    for (int k = 1; k < Count(); ++k) {
      // Lines are drawn only between bands (k from 1) and run across the whole paper width.
      const int y = static_cast<int>(layout_.image.top + k * layout_.bandHeight * layout_.rowScale);
      canvas_.Line({0, y}, {paper_.size.cx, y});
    }
  }

  void DrawPageTexts() {
    if (!canvas_.SetFont(PaperTextFont(layout_.scale))) ShowFontError();
    canvas_.SetTextColour(kBlack);
    canvas_.SetTextAlign({HAlign::Left, VAlign::Top});
    canvas_.TextOut({0, 0}, "Page: " + std::to_string(page_));
    const std::string header = Count() == 1 ? "GPR Profile from: " : "GPR Profiles from: ";
    // The header is centred in a strip one dpi high, 20 pixels in from each side.
    canvas_.DrawTextCentred({20, 0, paper_.size.cx - 20, paper_.dpi}, header + source_.documentPath);
  }

  Canvas& canvas_;
  const PaperPage& paper_;
  const PrintLayout& layout_;
  const RadargramPrintSource& source_;
  const int page_;
  const int firstColumn_;
  const Font nameFont_;
  SampleColourMap colours_;
  Migration migration_;
};

}  // namespace

void PrintRadargramPage(Canvas& canvas, const PaperPage& paper, const PrintLayout& layout,
                        const RadargramPrintSource& source, int page) {
  // Without bands, Count() would be 0, which DrawMarkers and DrawProfileNames divide by, and
  // DrawAxes reads bands.back().
  if (source.bands.empty()) return;
  PageDrawing(canvas, paper, layout, source, page).Draw();
}

}  // namespace tarvix
