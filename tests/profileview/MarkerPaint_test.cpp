/*
 * Paints the profile view onto a recording canvas and checks where marker symbols land, what
 * colour they take, which labels they carry and how a selected marker is framed. Symbols finds
 * each marker as a horizontal 3-pixel-wide line and takes that line's midpoint as the marker's
 * centre. Labels collects the text drawn centred. Each test builds its document, shows a 920 × 500
 * client and then paints.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "viewstate/MarkerTypeColour.h"

namespace tarvix {
namespace {

using testing::RecordingCanvas;
using testing::ViewFixture;
using Op = RecordingCanvas::Op;

// The markers drawn, as the centres of their symbols (the crossing point of the two strokes of
// the screen's upright cross) with the symbol's colour.
struct Symbol {
  Point at;
  Colour colour;
  friend bool operator==(const Symbol&, const Symbol&) = default;
};
std::vector<Symbol> Symbols(const RecordingCanvas& canvas) {
  std::vector<Symbol> symbols;
  const auto lines = canvas.CallsOf(Op::Line);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].pen.width == 3 && lines[i].points[0].y == lines[i].points[1].y)
      symbols.push_back(
          {{(lines[i].points[0].x + lines[i].points[1].x) / 2, lines[i].points[0].y}, lines[i].pen.colour});
  return symbols;
}

std::vector<std::string> Labels(const RecordingCanvas& canvas) {
  std::vector<std::string> labels;
  for (const auto& call : canvas.CallsOf(Op::DrawTextCentred)) labels.push_back(call.text);
  return labels;
}

// Two bands of 200 rows over 800 columns; band 1 starts at image row 200.
struct MarkerFixture : ViewFixture {
  MarkerFixture() {
    top = &AddBaseline(0, "top", 300, 1000);
    bottom = &AddBaseline(0, "bottom", 300, 1000);
  }
  KBaseLineProfile* top;
  KBaseLineProfile* bottom;
};

// With VertScale 0 and the image at (50, 50), a marker at (trace, sample) is drawn centred at (50
// + trace, 50 + sample). Traces beyond column 800 are left out, and so is a marker whose visible
// flag is 0.
TEST(MarkerPaintTest, OnlyMarkersInsideTheBandAreDrawn) {
  MarkerFixture f;
  f.app.settings().VertScale = 0;
  const struct {
    int trace, sample;
    bool drawn;
  } cases[] = {
      {0, 0, true},    {800, 10, true},  {801, 10, false},
      {10, 198, true}, {10, 199, false},  // one row above the band's last
      {-1, 10, false}, {10, -1, false},
  };
  for (const auto& c : cases) f.AddMarker(*f.top, c.trace, c.sample, 1);
  KMarker hidden;
  hidden.trace = 5;
  hidden.sample = 5;
  hidden.visible = 0;
  f.top->markers.items.push_back(hidden);
  f.Show(920, 500);
  const auto symbols = Symbols(f.Paint());
  std::vector<Symbol> expected;
  for (const auto& c : cases)
    if (c.drawn) expected.push_back({{50 + c.trace, 50 + c.sample}, Rgb(255, 0, 0)});
  EXPECT_EQ(symbols, expected);
}

TEST(MarkerPaintTest, MarkersFollowScrollingAndReversal) {
  MarkerFixture f;
  f.bottom->xAngle = 90.0;  // reversed, crossing at its trace 0: trace t at column 999 − t
  f.bottom->xLength = 50.0;
  f.AddMarker(*f.top, 400, 100, 2);
  f.AddMarker(*f.bottom, 400, 100, 3);
  f.Show(920, 500);
  f.doc.state.firstColumn = 100;
  f.doc.state.firstSample = 20;
  // The top profile's marker at trace 400, sample 100 lands at 50 + 400 − 100 = 350 and 50 + 100 −
  // 20 = 130. The reversed profile's trace 400 sits at column 999 − 400 = 599, so it lands at 50 +
  // 599 − 100 = 549 and 50 + 200 + 100 − 20 = 330.
  EXPECT_EQ(Symbols(f.Paint()),
            (std::vector<Symbol>{{{350, 130}, Rgb(0, 255, 0)}, {{549, 330}, Rgb(0, 0, 255)}}));
}

TEST(MarkerPaintTest, TypesWithoutAColourOfTheirOwnAreBlack) {
  MarkerFixture f;
  const struct {
    int type;
    Colour colour;
  } cases[] = {{0, Rgb(0, 0, 0)},      {4, Rgb(255, 255, 0)}, {6, Rgb(255, 0, 255)}, {8, Rgb(255, 0, 0)},
               {13, Rgb(255, 0, 255)}, {14, Rgb(0, 0, 0)},    {20, Rgb(0, 0, 0)},    {-1, Rgb(0, 0, 0)}};
  // The markers are placed 10 traces apart, so the symbols come back in the order of the cases.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    f.AddMarker(*f.top, static_cast<int>(i) * 10, 50, cases[i].type);
  f.Show(920, 500);
  const auto symbols = Symbols(f.Paint());
  ASSERT_EQ(symbols.size(), std::size(cases));
  for (std::size_t i = 0; i < symbols.size(); ++i)
    EXPECT_EQ(symbols[i].colour, cases[i].colour) << cases[i].type;
}

// Type 13 is labelled V and type 20 is labelled G, each with a count that runs on from the top
// band into the bottom one. A type-13 marker's comment is ignored. The marker at trace 900 lies
// past the band, is not drawn and is not counted.
TEST(MarkerPaintTest, NumberedTypesCountTheMarkersDrawnInOrder) {
  MarkerFixture f;
  f.AddMarker(*f.top, 100, 50, 13, "ignored");
  f.AddMarker(*f.top, 900, 50, 13, "off screen");
  f.AddMarker(*f.top, 200, 50, 20);
  f.AddMarker(*f.top, 300, 50, 5, "pipe\nat 1.2 m");
  f.AddMarker(*f.bottom, 50, 50, 13);
  f.AddMarker(*f.bottom, 60, 50, 20);
  f.AddMarker(*f.bottom, 70, 50, 1);  // no comment: no label
  f.Show(920, 500);
  EXPECT_EQ(Labels(f.Paint()), (std::vector<std::string>{"V1", "G1", "pipe\nat 1.2 m", "V2", "G2"}));
}

TEST(MarkerPaintTest, SelectedMarkersAreFramedByTheirGlobalIndex) {
  ViewFixture f;
  auto& other = f.AddBaseline(0, "other", 300, 1000);
  f.AddMarker(other, 10, 10, 0);
  f.AddMarker(other, 20, 10, 0);
  auto& shown = f.AddBaseline(1, "shown", 300, 1000);
  f.AddMarker(shown, 100, 40, 0);  // global index 2
  f.AddMarker(shown, 200, 60, 0);  // global index 3
  f.doc.state.currentSet = 1;
  f.Show(920, 500);
  f.host.list.SelectMarker(3, true);
  const auto frames = f.Paint().CallsOf(Op::Rectangle);
  ASSERT_EQ(frames.size(), 1u);
  // Global index 3 is shown's marker at trace 200 and sample 60. Its symbol centre is (250, 110),
  // and the frame reaches 12 pixels out from it on each side.
  EXPECT_EQ(frames[0].rect, (Rect{238, 98, 262, 122}));
  EXPECT_EQ(frames[0].pen, (Pen{Rgb(0, 0, 0), 1, PenStyle::Solid}));
  EXPECT_EQ(frames[0].brush.style, BrushStyle::None);
}

}  // namespace
}  // namespace tarvix
