#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "MapFixture.h"

namespace tarvix {
namespace {

using testing::MapFixture;
using testing::RecordingCanvas;
using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

// An A4 page at 600 dpi without printer margins, from a 96-dpi screen.
const PaperPage kA4{{4960, 7016}, 600, 96};
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// Two baselines, the profile view showing set 0 from its first profile, a marker of type 2, one
// of type 9 (selected) and a hidden one, in a 600 × 400 window.
struct PrintFixture : MapFixture {
  PrintFixture() {
    app.settings().Orientation = 1;
    first = &AddBaseline(0, {0, 0, 0}, {100, 0, 0}, 20, 270, 5, 201);
    AddBaseline(0, {0, 0, 0}, {100, 0, 0}, 60, 90, 5, 201);
    other = &AddBaseline(1, {0, 50, 0}, {100, 50, 0}, 50, 90, 5, 101);
    AddMarker(*first, 30, "", 2);
    AddMarker(*first, 31, "", 3, false);
    AddMarker(*other, 12, "", 9);
    doc.SetPathName("/surveys/Harbour.tvx", false);
    Show(600, 400);
    doc.state.imageWidth = 30;
    host.markerList.SelectMarker(2, true);
  }
  RecordingCanvas Print() {
    RecordingCanvas printer(true, kA4.dpi);
    view.OnPrint(printer, kA4, 1);
    return printer;
  }
  // Where the screen point lands on the page: the screen scaled by the page's factor, its left
  // and bottom edges on the page area's.
  static Point OnPage(Point screen) {
    const double factor = (4960 - 600 - 100) / 600.0;
    return {static_cast<int>(300 + factor * screen.x),
            static_cast<int>(7016 - 600 - factor * (400 - screen.y))};
  }
  KBaseLineProfile* first;
  KBaseLineProfile* other;
};

// Screen pixels are whole, so the page's point lies within the factor (7.1) of the scaled one.
bool Near(Point a, Point b) { return std::abs(a.x - b.x) <= 8 && std::abs(a.y - b.y) <= 8; }

TEST(MapViewPrintTest, ThePlanIsScaledOntoThePagePlainlyWithPaperSymbols) {
  PrintFixture f;
  const Point marker = f.view.WorldToScreen(f.first->GetTracePosition(30));
  const Point ninth = f.view.WorldToScreen(f.other->GetTracePosition(12));
  const Point start = f.view.WorldToScreen(f.other->baselineStart);
  const double zoom = f.view.zoom;
  const int scrollX = f.view.scrollX;
  const int scrollY = f.view.scrollY;
  const auto printer = f.Print();

  // Every baseline red with its disc but no start square, every profile black: nothing of the
  // screen's highlighting of the current set, first profile, shown stretch or selection.
  std::vector<Call> lines;
  for (const auto& line : printer.CallsOf(Op::Line))
    if (line.pen.width == 2) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Call& l) { return l.pen.colour == kRed; }), 2);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Call& l) { return l.pen.colour == kBlack; }),
            3);
  // The upper baseline, of set 1.
  const auto red = std::min_element(lines.begin(), lines.end(), [](const Call& a, const Call& b) {
    return std::make_pair(a.pen.colour != kRed, a.points[0].y) <
           std::make_pair(b.pen.colour != kRed, b.points[0].y);
  });
  EXPECT_TRUE(Near(red->points[0], PrintFixture::OnPage(start)));

  // The type-2 marker a square and the type-9 one a cross (its type's shape is the default), in
  // pens 6.25 times the screen's and with half size 31; the hidden one and the selection not at all.
  const Point square = PrintFixture::OnPage(marker);
  std::vector<Rect> squares;
  for (const auto& r : printer.CallsOf(Op::Rectangle))
    if (r.pen.width == 18) squares.push_back(r.rect);
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_TRUE(Near({squares[0].left + 31, squares[0].top + 31}, square));
  EXPECT_EQ(squares[0].Width(), 62);
  std::vector<Call> crosses;
  for (const auto& line : printer.CallsOf(Op::Line))
    if (line.pen == Pen{kGreen, 18, PenStyle::Solid}) crosses.push_back(line);
  ASSERT_EQ(crosses.size(), 2u);
  const Point cross{crosses[0].points[0].x + 31, crosses[0].points[0].y};
  EXPECT_TRUE(Near(cross, PrintFixture::OnPage(ninth)));
  for (const auto& r : printer.CallsOf(Op::Rectangle)) {
    EXPECT_NE(r.rect.Width(), 16);                              // no selection frame
    EXPECT_FALSE(r.rect.Width() == 4 && r.pen.colour == kRed);  // no baseline start square
  }
  for (const auto& e : printer.CallsOf(Op::Ellipse)) EXPECT_EQ(e.pen.colour, kRed);

  // White margins: an inch above and below, half an inch left and right.
  std::vector<Rect> margins;
  for (const auto& fill : printer.CallsOf(Op::FillRect))
    if (fill.brush.colour == kWhite) margins.push_back(fill.rect);
  EXPECT_EQ(margins,
            (std::vector<Rect>{
                {0, 0, 4960, 600}, {0, 0, 300, 7016}, {4660, 0, 4960, 7016}, {0, 6416, 4960, 7016}}));

  // The scales at the printer's scale around the page area, counting the world as the plan does:
  // the baseline's start (0, 50) is read off the axes where it is drawn.
  EXPECT_EQ(f.view.axes.plotRect, (Rect{300, 600, 4660, 6416}));
  EXPECT_DOUBLE_EQ(f.view.axes.scaleFactor, 6.25);
  const auto& data = f.view.axes.dataRect;
  const auto& units = f.view.axes.unitsPerPixel;
  const Point at = red->points[0];
  EXPECT_NEAR((data.x0 + at.x - 300) * units.x, 0.0, 2 * units.x);
  EXPECT_NEAR((data.y0 + 6416 - at.y) * units.y, 50.0, 2 * units.y);
  const auto texts = printer.CallsOf(Op::TextOut);
  const auto title =
      std::find_if(texts.begin(), texts.end(), [](const Call& t) { return t.text == "X Distance [m]"; });
  ASSERT_NE(title, texts.end());
  EXPECT_EQ(title->font.height, 87);

  // The title in the one-inch band over the page, in the page's text font.
  const Call heading = printer.CallsOf(Op::DrawTextCentred).back();
  EXPECT_EQ(heading.text, "Site Map: Harbour.tvx");
  EXPECT_EQ(heading.rect, (Rect{20, 0, 4940, 600}));
  EXPECT_EQ(heading.font, (Font{"Arial", 75, 400, 0}));

  // The screen's view is as it was.
  EXPECT_EQ(f.view.zoom, zoom);
  EXPECT_EQ(f.view.scrollX, scrollX);
  EXPECT_EQ(f.view.scrollY, scrollY);
  EXPECT_EQ(f.view.printMargin, 0);
  EXPECT_EQ(f.view.WorldToScreen(f.first->GetTracePosition(30)), marker);
}

TEST(MapViewPrintTest, TheTitleIsTheOptionsOwnOrTheProjectsName) {
  const struct {
    int flag;
    std::string text;
    std::string title;
  } cases[] = {
      {0, "ignored", "Site Map: Harbour.tvx"},
      {1, "North pier\nsurvey of May", "North pier\nsurvey of May"},
      {1, "", ""},
  };
  for (const auto& c : cases) {
    PrintFixture f;
    f.app.settings().TitleFlag = c.flag;
    f.app.settings().TitleText = c.text;
    EXPECT_EQ(f.view.OnPreparePrinting(kA4), 1);
    EXPECT_EQ(f.Print().CallsOf(Op::DrawTextCentred).back().text, c.title) << c.flag;
  }
}

TEST(MapViewPrintTest, AProjectWithoutProfilesPrintsItsTitleAlone) {
  MapFixture f;
  f.doc.SetPathName("/surveys/Empty.tvx", false);
  f.Show(600, 400);
  RecordingCanvas printer(true, kA4.dpi);
  f.view.OnPrint(printer, kA4, 1);
  EXPECT_TRUE(printer.CallsOf(Op::Line).empty());
  EXPECT_EQ(printer.Texts(), (std::vector<std::string>{"Site Map: Empty.tvx"}));
}

}  // namespace
}  // namespace tarvix
