#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ViewFixture.h"
#include "profileview/PrintLayout.h"
#include "profileview/SampleColourMap.h"

namespace tarvix {
namespace {

using testing::GreyEntry;
using testing::RecordingCanvas;
using testing::ViewFixture;
using Op = RecordingCanvas::Op;

// A 600-dpi printer whose printable area is 4800 × 6600 pixels, from a 96-dpi screen.
const PaperPage kPaper{{4800, 6600}, 600, 96};
constexpr Colour kRed = Rgb(255, 0, 0);

// Samples that tell trace and sample apart, within the palette at gain 1.
std::int32_t Tone(int trace, int sample) { return 1024 * ((trace + 3 * sample) % 16 - 8); }

TEST(PrintLayoutTest, ThePageHoldsTheScreenImageAtItsAspect) {
  const struct {
    PaperPage paper;
    int imageHeight, bands;
    double scale;
    Rect outer, image;
    double rowScale;
    int columns;
  } cases[] = {
      // The screen's 800 × 400 image on a 600-dpi page: 5 f = 31 printer pixels around the image.
      {kPaper, 400, 1, 6.25, {600, 600, 4200, 6000}, {631, 631, 4169, 5969}, 13.345, 265},
      {kPaper, 400, 2, 6.25, {600, 600, 4200, 6000}, {631, 631, 4169, 5969}, 13.345, 265},
      // Printing at the screen's own resolution.
      {{{816, 1056}, 96, 96}, 300, 3, 1.0, {96, 96, 720, 960}, {101, 101, 715, 955}, 854.0 / 300, 215},
  };
  for (const auto& c : cases) {
    const auto layout = PrintLayout::Of(c.paper, c.imageHeight, c.bands);
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->scale, c.scale);
    EXPECT_EQ(layout->outer, c.outer);
    EXPECT_EQ(layout->image, c.image);
    EXPECT_NEAR(layout->rowScale, c.rowScale, 1e-9);
    EXPECT_EQ(layout->columnsPerPage, c.columns);
    EXPECT_DOUBLE_EQ(layout->columnScale, static_cast<double>(c.image.Width()) / c.columns);
    EXPECT_DOUBLE_EQ(layout->bandHeight, static_cast<double>(c.imageHeight) / c.bands);
  }
  EXPECT_FALSE(PrintLayout::Of(kPaper, 0, 1));                     // nothing on screen
  EXPECT_FALSE(PrintLayout::Of({{1200, 1200}, 600, 96}, 400, 1));  // the margins take the page
  EXPECT_FALSE(PrintLayout::Of({{1400, 10000}, 600, 96}, 5, 1));   // no room for one column
}

TEST(PrintLayoutTest, PagesCoverEveryDisplayColumn) {
  const auto layout = PrintLayout::Of(kPaper, 400, 1);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->FirstColumn(1), 0);
  EXPECT_EQ(layout->FirstColumn(2), 265);
  const struct {
    int endColumn, pages;
  } cases[] = {{0, 1}, {1, 1}, {265, 1}, {266, 2}, {1000, 4}, {1060, 4}, {1064, 5}, {100000, 378}};
  for (const auto& c : cases) EXPECT_EQ(layout->PageCount(c.endColumn), c.pages) << c.endColumn;
}

// Two bands of 200 rows: "ahead" forward (1000 traces, shift −400), "back" reversed (700 traces,
// trace t at display column 699 − t); the baseline crossing at display column 600. The screen
// image is 800 × 400, scrolled to column 300 and sample 30.
struct PrintFixture : ViewFixture {
  PrintFixture() {
    ahead = &AddBaseline(0, "ahead", 512, 1000, 10.0, true, Tone);
    back = &AddBaseline(0, "back", 512, 700, 5.0, false, Tone);
  }
  void ShowScrolled() {
    Show(920, 500);
    doc.state.firstColumn = 300;
    doc.state.firstSample = 30;
    doc.SetPathName("/surveys/Harbour.tvx", false);
  }
  RecordingCanvas Print(int page) {
    RecordingCanvas printer(true, kPaper.dpi);
    printer.keepImages = true;
    view.OnPrint(printer, kPaper, page);
    return printer;
  }
  KBaseLineProfile* ahead;
  KBaseLineProfile* back;
};

TEST(ProfileViewPrintTest, APageShowsItsOwnColumnsWhereverTheScreenIsScrolled) {
  PrintFixture f;
  f.ShowScrolled();
  EXPECT_EQ(f.view.OnPreparePrinting(kPaper), 6);  // display columns 0 .. 1399, 265 a page
  const Rect image{631, 631, 4169, 5969};
  for (const int page : {1, 2, 6}) {
    const auto images = f.Print(page).CallsOf(Op::DrawImage);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].rect, image);
    ASSERT_EQ(images[0].imageSize, (Size{265, 400}));
    const auto& pixels = images[0].pixels;
    const int firstColumn = (page - 1) * 265;
    for (int k = 0; k < 2; ++k) {
      for (int r = 0; r < 200; ++r) {
        for (int c = 0; c < 265; ++c) {
          const int column = firstColumn + c;
          const int trace = k == 0 ? column - 400 : 699 - column;
          const int traces = k == 0 ? 1000 : 700;
          Colour expected = 0xFFFFFFFFu;  // the last four rows of a band stay white
          if (r < 196) {
            const std::int32_t sample = trace >= 0 && trace < traces ? Tone(trace, 30 + r) : 0;
            expected = GreyEntry(SampleToColour16(static_cast<std::int16_t>(sample), 1.0f));
          }
          const Colour pixel = pixels[static_cast<std::size_t>((k * 200 + r) * 265 + c)];
          if (pixel != expected) {
            ADD_FAILURE() << "page " << page << " band " << k << " row " << r << " column " << c;
            return;
          }
        }
      }
    }
  }
}

TEST(ProfileViewPrintTest, AxesMarkersNamesAndTextsTakeThePrinterScale) {
  PrintFixture f;
  // Page 2 holds display columns 265 .. 529.
  f.AddMarker(*f.ahead, 50, 130, 2, "pipe");        // column 450, row 100 of band 0
  f.AddMarker(*f.ahead, 51, 130, 13, "cable");      // numbered on screen, its comment on paper
  f.AddMarker(*f.ahead, 500, 130, 2, "elsewhere");  // column 900: page 4
  f.AddMarker(*f.back, 299, 30, 4);                 // column 400, row 0 of band 1
  f.AddMarker(*f.back, 300, 229, 4, "too deep");    // row 199 of a 200-row band
  f.AddMarker(*f.ahead, 60, 130, 3, "hidden");
  f.ahead->markers.items.back().visible = 0;
  f.ShowScrolled();
  f.host.list.SelectMarker(0, true);
  const RecordingCanvas printer = f.Print(2);

  const double sx = 3538.0 / 265;
  const double sy = 5338.0 / 400;
  const Point pipe{static_cast<int>(185 * sx + 631), static_cast<int>(100 * sy + 631)};
  const auto squares = printer.CallsOf(Op::Rectangle);
  ASSERT_EQ(squares.size(), 1u);  // the type-2 square; no selection frame on paper
  EXPECT_EQ(squares[0].rect, (Rect{pipe.x - 31, pipe.y - 31, pipe.x + 31, pipe.y + 31}));
  EXPECT_EQ(squares[0].pen, (Pen{Rgb(0, 255, 0), 18, PenStyle::Solid}));
  const Point back{static_cast<int>(135 * sx + 631), static_cast<int>((200 + 0) * sy + 631)};
  const auto triangles = printer.CallsOf(Op::Polygon);
  ASSERT_EQ(triangles.size(), 1u);
  EXPECT_EQ(triangles[0].points,
            (std::vector<Point>{{back.x, back.y - 31}, {back.x + 31, back.y}, {back.x - 31, back.y}}));
  EXPECT_TRUE(printer.CallsOf(Op::Ellipse).empty());  // the hidden marker

  const auto labels = printer.CallsOf(Op::DrawTextCentred);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "pipe");
  EXPECT_EQ(labels[1].text, "cable");
  EXPECT_EQ(labels[0].font, (Font{"Arial", 75, 400, 0}));
  // The label box starts 50 printer pixels right of and below the marker, 31 pixels wider.
  const auto boxes = printer.CallsOf(Op::RoundRect);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rect.left, pipe.x + 50 - 31);
  EXPECT_EQ(boxes[0].rect.top, pipe.y + 50 - 31);
  EXPECT_EQ(boxes[0].points[0], (Point{106, 106}));

  // Nothing red: no crossing line on paper.
  for (const auto& line : printer.CallsOf(Op::Line)) EXPECT_NE(line.pen.colour, kRed);

  const auto texts = printer.CallsOf(Op::TextOut);
  auto find = [&](const std::string& text) -> const RecordingCanvas::Call* {
    for (const auto& call : texts)
      if (call.text == text) return &call;
    return nullptr;
  };
  // The profile names, reading downward beside the page, one a band.
  const auto* aheadName = find("ahead.rd3");
  const auto* backName = find("back.rd3");
  ASSERT_TRUE(aheadName && backName);
  EXPECT_EQ(aheadName->font, (Font{"Arial", 75, 700, 2700}));
  EXPECT_EQ(aheadName->points[0], (Point{312 + 4200 + 75, 600 + 125}));
  EXPECT_EQ(backName->points[0], (Point{312 + 4200 + 75, 2700 + 600 + 125}));
  // The axes: the titles in fonts 6.25 times the screen's, and the distance from the crossing
  // (display column 600) along the page: -5 m is column 500, 235 columns into the page.
  const auto* title = find("Distance [m]");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font.height, 87);
  const auto* minusFive = find(" -5");
  ASSERT_TRUE(minusFive);
  EXPECT_LE(std::abs(minusFive->points[0].x - static_cast<int>(600 + 235 * sx)), 2);
  // The page number, and the header over the page with the project's path.
  const auto* page = find("Page: 2");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->points[0], (Point{0, 0}));
  EXPECT_EQ(page->font, (Font{"Arial", 75, 400, 0}));
  EXPECT_EQ(labels.back().text, "GPR Profiles from: /surveys/Harbour.tvx");
  EXPECT_EQ(labels.back().rect, (Rect{20, 0, 4780, 600}));
  // The dotted separator between the bands, across the whole page.
  std::vector<RecordingCanvas::Call> dotted;
  for (const auto& line : printer.CallsOf(Op::Line))
    if (line.pen.style == PenStyle::Dot) dotted.push_back(line);
  ASSERT_EQ(dotted.size(), 1u);
  const int y = static_cast<int>(631 + 1 * 200.0 * sy);
  EXPECT_EQ(dotted[0].points, (std::vector<Point>{{0, y}, {4800, y}}));
  EXPECT_EQ(dotted[0].pen, (Pen{Rgb(0, 0, 0), 1, PenStyle::Dot}));
}

TEST(ProfileViewPrintTest, HeaderAndPageCountOfOneProfileAndOfNone) {
  ViewFixture f;
  f.AddBaseline(0, "single", 512, 1000);
  f.Show(920, 500);  // an 800 × 400 image
  EXPECT_EQ(f.view.OnPreparePrinting(kPaper), 4);
  RecordingCanvas printer(true, kPaper.dpi);
  f.view.OnPrint(printer, kPaper, 1);
  EXPECT_EQ(printer.CallsOf(Op::DrawTextCentred).back().text, "GPR Profile from: ");

  ViewFixture empty;
  empty.doc.project.sets.push_back(std::make_unique<KRadarProfileSet>());
  empty.Show(920, 500);
  EXPECT_EQ(empty.view.OnPreparePrinting(kPaper), 1);
  RecordingCanvas blank(true, kPaper.dpi);
  empty.view.OnPrint(blank, kPaper, 1);
  EXPECT_TRUE(blank.calls.empty());
}

}  // namespace
}  // namespace tarvix
