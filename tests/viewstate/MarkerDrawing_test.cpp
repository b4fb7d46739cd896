/*
 * Tests marker drawing through a recording canvas. For symbols, it checks the first recorded call
 * that each marker type produces. For labels, it checks the rounded box and the centred-text call,
 * and how the box shifts to stay inside the room it is given. An empty label is expected to record
 * nothing at all.
 */
#include "viewstate/MarkerDrawing.h"

#include <gtest/gtest.h>

#include "support/RecordingCanvas.h"
#include "support/TestApp.h"
#include "viewstate/MarkerTypeColour.h"

namespace tarvix {
namespace {

using testing::RecordingCanvas;
using Op = RecordingCanvas::Op;

TEST(MarkerDrawingTest, ThePrinterDrawsAShapePerType) {
  const struct {
    int type;
    Op op;
    std::vector<Point> points;
    Rect rect;
  } cases[] = {
      {0, Op::Line, {{90, 200}, {110, 200}}, {}},
      {1, Op::Line, {{90, 190}, {110, 210}}, {}},
      {2, Op::Rectangle, {}, {90, 190, 110, 210}},
      {3, Op::Ellipse, {}, {90, 190, 110, 210}},
      {4, Op::Polygon, {{100, 190}, {110, 200}, {90, 200}}, {}},
      {9, Op::Line, {{90, 200}, {110, 200}}, {}},
  };
  // A fresh canvas for each case makes calls.front() the symbol's own first call.
  for (const auto& c : cases) {
    RecordingCanvas printer(true);
    DrawMarkerSymbol(printer, {100, 200}, c.type, 2.0);
    ASSERT_FALSE(printer.calls.empty());
    const auto& first = printer.calls.front();
    EXPECT_EQ(first.op, c.op) << c.type;
    EXPECT_EQ(first.points, c.points) << c.type;
    EXPECT_EQ(first.rect, c.rect) << c.type;
    EXPECT_EQ(first.pen, (Pen{MarkerTypeColour(c.type), 6, PenStyle::Solid})) << c.type;
  }
}

// Worked from the first case: "pipe" is 24 by 12 at scale 1, and the box is 10 larger each way (34
// by 22). With the offset {50, 50}, the box starts at the anchor plus 50 minus 5·scale, so at 145
// for scale 1 and at 140 for scale 2. With a room height of 10, the top moves up by 22 − 10 + 2 =
// 14, to 131.
TEST(MarkerDrawingTest, LabelsStayInsideTheirRoom) {
  // RecordingCanvas text: 6 pixels a character and 12 a line at scale 1.
  const struct {
    std::string text;
    Size room;
    double scale;
    Rect box;
  } cases[] = {
      {"pipe", {300, 300}, 1.0, {145, 145, 179, 167}},        // below right of the anchor
      {"two\nlines", {300, 300}, 1.0, {145, 145, 185, 179}},  // the widest line, both heights
      {"pipe", {300, 10}, 1.0, {145, 131, 179, 153}},         // up by room − height − 2
      {"pipe", {20, 300}, 1.0, {129, 145, 163, 167}},         // left by room − width − 2
      {"pipe", {20, 10}, 1.0, {129, 98, 163, 120}},           // both: bottom at the anchor + 20
      {"pipe", {300, 300}, 2.0, {140, 140, 208, 184}},        // printing scale
  };
  for (const auto& c : cases) {
    testing::TestApp app;
    RecordingCanvas canvas;
    DrawMarkerLabel(canvas, {100, 100}, c.text, c.room, c.scale, {50, 50});
    const auto boxes = canvas.CallsOf(Op::RoundRect);
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_EQ(boxes[0].rect, c.box) << c.text << " " << c.room.cx << "," << c.room.cy;
    EXPECT_EQ(boxes[0].brush, (Brush{Rgb(255, 255, 179), BrushStyle::Solid}));
    // The rounded box's first point is expected at 17·scale in both coordinates.
    EXPECT_EQ(boxes[0].points[0], (Point{static_cast<int>(17 * c.scale), static_cast<int>(17 * c.scale)}));
    const auto texts = canvas.CallsOf(Op::DrawTextCentred);
    ASSERT_EQ(texts.size(), 1u);
    // The text rectangle is the box inset by 5·scale, the same padding that makes the box 10·scale
    // larger than the text.
    EXPECT_EQ(texts[0].rect, c.box.Inflate(-static_cast<int>(5 * c.scale)));
    EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Transparent);
    EXPECT_EQ(texts[0].font, (Font{"Arial", static_cast<int>(12 * c.scale), 400, 0}));
  }
  testing::TestApp app;
  RecordingCanvas canvas;
  // Empty text draws neither a box nor text.
  DrawMarkerLabel(canvas, {100, 100}, "", {300, 300}, 1.0, {50, 50});
  EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
}  // namespace tarvix
