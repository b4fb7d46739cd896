/*
 * Checks that QtCanvas draws into a QImage by fixed pixel rules: thin lines and polylines leave
 * out their last point, shapes and fills cover their rectangle without its right and bottom edge,
 * polygons fill alternately and InvertRect flips colours. Text tests place turned text about its
 * anchor and check how font heights and multi-line extents are measured, which faces are
 * substituted and how centred lines sit. Image and device tests cover stretched opaque copies and
 * the reported resolution. Each test paints on an image from WhiteImage, finds the drawing with
 * InkBox and compares boxes as text through Show, so failures print both rectangles.
 */
#include "qtplatform/QtCanvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvix {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// The smallest rectangle (right and bottom exclusive) holding every pixel that is not `background`.
std::optional<Rect> InkBox(const QImage& image, QRgb background = kWhite) {
  // Stays empty when every pixel is the background, which callers read as nothing drawn.
  std::optional<Rect> box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      // The first inked pixel seeds a 1 × 1 box; each later one only widens it.
      if (!box) box = Rect{x, y, x + 1, y + 1};
      box->left = std::min(box->left, x);
      box->top = std::min(box->top, y);
      box->right = std::max(box->right, x + 1);
      box->bottom = std::max(box->bottom, y + 1);
    }
  }
  return box;
}

// Prints a box as (left,top)-(right,bottom), or nothing, so two optional rectangles compare as
// strings and read plainly on failure.
std::string Show(const std::optional<Rect>& r) {
  if (!r) return "nothing";
  return "(" + std::to_string(r->left) + "," + std::to_string(r->top) + ")-(" + std::to_string(r->right) +
         "," + std::to_string(r->bottom) + ")";
}

QImage WhiteImage(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(kWhite);
  return image;
}

// Lines run from the first point and stop one pixel short of the last: 2,5 to 10,5 inks x 2 … 9,
// the reverse inks 3 … 10. A zero-length line draws nothing, and a polyline leaves out only its
// final point, so its corners are inked. With no pen set, the start pixel must be black.
TEST(QtCanvasLineTest, ThinLinesLeaveOutTheirEndPoint) {
  struct Case {
    std::vector<Point> points;  // two: Line, more: Polyline
    std::optional<Rect> ink;
  };
  const Case cases[] = {
      {{{2, 5}, {10, 5}}, Rect{2, 5, 10, 6}},
      {{{10, 5}, {2, 5}}, Rect{3, 5, 11, 6}},
      {{{3, 2}, {3, 9}}, Rect{3, 2, 4, 9}},
      {{{3, 9}, {3, 2}}, Rect{3, 3, 4, 10}},
      {{{1, 1}, {6, 6}}, Rect{1, 1, 6, 6}},
      {{{2, 5}, {3, 5}}, Rect{2, 5, 3, 6}},
      {{{4, 4}, {4, 4}}, std::nullopt},
      {{{2, 2}, {8, 2}, {8, 8}}, Rect{2, 2, 9, 8}},
      {{{12, 12}, {12, 2}, {2, 2}}, Rect{3, 2, 13, 13}},
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(16, 16);
    {
      QtCanvas canvas(image);
      if (c.points.size() == 2)
        canvas.Line(c.points[0], c.points[1]);
      else
        canvas.Polyline(c.points);
    }
    const Point start = c.points.front();
    EXPECT_EQ(Show(InkBox(image)), Show(c.ink)) << "from (" << start.x << "," << start.y << ")";
    if (c.ink) {
      EXPECT_EQ(image.pixel(start.x, start.y), 0xFF000000u);
    }
  }
}

// A dashed pen of width 1 draws runs of 18 pixels with gaps of 6; the gaps take the red background
// only in opaque mode and keep the white otherwise.
TEST(QtCanvasLineTest, DashGapsShowTheBackgroundOnlyWhenOpaque) {
  for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
    QImage image = WhiteImage(64, 4);
    {
      QtCanvas canvas(image);
      canvas.SetBackgroundColour(Rgb(255, 0, 0));
      canvas.SetBackgroundMode(mode);
      canvas.SetPen({Rgb(0, 0, 255), 1, PenStyle::Dash});
      canvas.Line({0, 1}, {60, 1});
    }
    const QRgb gap = mode == BackgroundMode::Opaque ? 0xFFFF0000 : kWhite;
    // Dashes of 18 pixels with gaps of 6.
    for (const int x : {0, 17, 24, 41}) EXPECT_EQ(image.pixel(x, 1), 0xFF0000FFu) << x;
    for (const int x : {18, 23, 42}) EXPECT_EQ(image.pixel(x, 1), gap) << x;
  }
}

// Filled shapes must cover exactly their rectangle without the right and bottom edge, with the
// thin pen and with none alike. Corners given in reverse order are normalised, and a rectangle of
// zero width draws nothing.
TEST(QtCanvasShapeTest, ShapesCoverTheirRectangleWithoutTheRightAndBottomEdge) {
  enum class Shape { Rectangle, Ellipse, RoundRect };
  struct Case {
    Shape shape;
    Pen pen;
    Rect rect;
    Rect ink;
  };
  const Pen thin{0, 1, PenStyle::Solid};
  const Pen none{0, 1, PenStyle::None};
  const Case cases[] = {
      {Shape::Rectangle, thin, {4, 3, 14, 9}, {4, 3, 14, 9}},
      {Shape::Rectangle, none, {4, 3, 14, 9}, {4, 3, 14, 9}},
      {Shape::Rectangle, thin, {14, 9, 4, 3}, {4, 3, 14, 9}},
      {Shape::Ellipse, thin, {2, 2, 22, 12}, {2, 2, 22, 12}},
      {Shape::Ellipse, none, {2, 2, 22, 12}, {2, 2, 22, 12}},
      {Shape::Ellipse, thin, {5, 3, 18, 20}, {5, 3, 18, 20}},
      {Shape::Ellipse, none, {5, 3, 18, 20}, {5, 3, 18, 20}},
      {Shape::RoundRect, thin, {3, 1, 25, 15}, {3, 1, 25, 15}},
      {Shape::Rectangle, thin, {5, 5, 5, 9}, {}},
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(30, 24);
    {
      QtCanvas canvas(image);
      canvas.SetPen(c.pen);
      canvas.SetBrush({Rgb(0, 128, 0), BrushStyle::Solid});
      switch (c.shape) {
        case Shape::Rectangle:
          canvas.Rectangle(c.rect);
          break;
        case Shape::Ellipse:
          canvas.Ellipse(c.rect);
          break;
        case Shape::RoundRect:
          canvas.RoundRect(c.rect, 8, 8);
          break;
      }
    }
    // A zero-width ink box, as the default Rect{} of the last case, stands for nothing drawn.
    const std::optional<Rect> expected = c.ink.Width() > 0 ? std::optional<Rect>(c.ink) : std::nullopt;
    EXPECT_EQ(Show(InkBox(image)), Show(expected))
        << "shape " << static_cast<int>(c.shape) << " rect " << Show(c.rect);
  }
}

// The outline lies on the rectangle's outermost pixels, so for 2,2-12,10 the pen reaches x 11 and
// y 9 while the brush fills inside; the second rectangle, drawn with brush None, is only outlined.
TEST(QtCanvasShapeTest, RectangleIsOutlinedWithThePenAndFilledWithTheBrush) {
  QImage image = WhiteImage(20, 20);
  {
    QtCanvas canvas(image);
    canvas.SetPen({Rgb(255, 0, 0), 1, PenStyle::Solid});
    canvas.SetBrush({Rgb(0, 0, 255), BrushStyle::Solid});
    canvas.Rectangle({2, 2, 12, 10});
    canvas.SetBrush({0, BrushStyle::None});
    canvas.Rectangle({14, 2, 19, 10});
  }
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{2, 2}, {11, 2}, {2, 9}, {11, 9}, {14, 5}, {18, 9}}) {
    EXPECT_EQ(image.pixel(x, y), 0xFFFF0000u) << x << "," << y;
  }
  EXPECT_EQ(image.pixel(3, 3), 0xFF0000FFu);
  EXPECT_EQ(image.pixel(10, 8), 0xFF0000FFu);
  EXPECT_EQ(image.pixel(16, 5), kWhite);  // no brush: the inside stays
}

TEST(QtCanvasShapeTest, PolygonIsFilledAlternately) {
  QImage image = WhiteImage(40, 40);
  {
    QtCanvas canvas(image);
    canvas.SetPen({0, 1, PenStyle::None});
    canvas.SetBrush({0, BrushStyle::Solid});
    // A square drawn twice round: the alternate rule leaves nothing of the overlap, a winding fill would.
    canvas.Polygon(
        {{5, 5}, {35, 5}, {35, 35}, {5, 35}, {5, 5}, {15, 15}, {25, 15}, {25, 25}, {15, 25}, {15, 15}});
  }
  // Inside the outer ring only one edge is crossed, so 8,8 is filled; inside the inner square two
  // are, so 20,20 stays white.
  EXPECT_EQ(image.pixel(8, 8), 0xFF000000u);
  EXPECT_EQ(image.pixel(20, 20), kWhite);
}

// The base colour 0x123456 makes inversion visible: each colour bit flips, giving 0xEDCBA9 with
// alpha kept.
TEST(QtCanvasFillTest, FillRectAndInvertRectTouchExactlyTheirPixels) {
  QImage image(20, 12, QImage::Format_RGB32);
  image.fill(0xFF123456);
  {
    QtCanvas canvas(image);
    canvas.FillRect({1, 1, 6, 4}, Rgb(0, 255, 0));
    canvas.FillRect({9, 9, 9, 11}, Rgb(0, 255, 0));  // empty: nothing
    canvas.InvertRect({10, 2, 15, 7});
    canvas.InvertRect({12, 4, 18, 10});  // overlapping: inverted twice where both cover
  }
  // Cropping to the left 8 columns leaves out the inverted areas, so the ink is the fill alone,
  // exact to its exclusive right and bottom.
  EXPECT_EQ(Show(InkBox(image.copy(0, 0, 8, 12), 0xFF123456)), Show(Rect{1, 1, 6, 4}));
  EXPECT_EQ(image.pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(image.pixel(9, 9), 0xFF123456u);
  EXPECT_EQ(image.pixel(10, 2), 0xFFEDCBA9u);
  EXPECT_EQ(image.pixel(14, 3), 0xFFEDCBA9u);
  // 15,2 and 18,9 lie on a right edge, which is not inverted; 12,4 lies in both rectangles and is
  // inverted twice back to the base colour.
  EXPECT_EQ(image.pixel(15, 2), 0xFF123456u);
  EXPECT_EQ(image.pixel(12, 4), 0xFF123456u);
  EXPECT_EQ(image.pixel(17, 9), 0xFFEDCBA9u);
  EXPECT_EQ(image.pixel(18, 9), 0xFF123456u);
}

// Text tests share one 200 × 200 image kept in image_, so a test can look at its pixels after Draw
// returns.
class QtCanvasTextTest : public ::testing::Test {
 protected:
  // The anchor sits mid-image, leaving room for text turned in each tested direction.
  static constexpr Point kAnchor{100, 100};

  // Draws "Tarvix 163" in black with the font and alignment and returns where the ink went and
  // the text's extent.
  std::pair<std::optional<Rect>, Size> Draw(int escapement, TextAlign align,
                                            BackgroundMode mode = BackgroundMode::Transparent) {
    // Each call repaints the image white first, so earlier calls leave nothing behind.
    image_ = WhiteImage(200, 200);
    QtCanvas canvas(image_);
    EXPECT_TRUE(canvas.SetFont({"Arial", 20, 700, escapement}));
    canvas.SetTextAlign(align);
    canvas.SetBackgroundMode(mode);
    canvas.SetBackgroundColour(Rgb(255, 255, 0));
    canvas.TextOut(kAnchor, "Tarvix 163");
    return {InkBox(image_), canvas.TextExtent("Tarvix 163")};
  }

  QImage image_;
};

// For each escapement and alignment the text's unturned cell, w × h from TextExtent, is shifted by
// the alignment and turned about the anchor; the ink must lie in that cell with a pixel of slack
// and span more than w − 6 along the reading direction, so the text was not clipped.
TEST_F(QtCanvasTextTest, EscapementTurnsTheTextAndItsAlignmentAboutTheReferencePoint) {
  struct Case {
    int escapement;
    TextAlign align;
  };
  const Case cases[] = {
      {0, {HAlign::Left, VAlign::Top}},         {0, {HAlign::Right, VAlign::Bottom}},
      {0, {HAlign::Centre, VAlign::Top}},       {900, {HAlign::Left, VAlign::Top}},
      {900, {HAlign::Right, VAlign::Bottom}},   {2700, {HAlign::Left, VAlign::Top}},
      {2700, {HAlign::Centre, VAlign::Bottom}},
  };
  for (const Case& c : cases) {
    const auto [ink, extent] = Draw(c.escapement, c.align);
    ASSERT_TRUE(ink.has_value());
    // The text's cell in its own frame: u along the reading direction, v down the letters.
    const int w = extent.cx, h = extent.cy;
    // u0 and v0 shift the cell so the anchor becomes its left, centre or right and its top or
    // bottom.
    const int u0 = c.align.h == HAlign::Left ? 0 : c.align.h == HAlign::Centre ? -w / 2 : -w;
    const int v0 = c.align.v == VAlign::Top ? 0 : -h;
    const int x = kAnchor.x, y = kAnchor.y;
    // 900 reads upward with the letters' tops to the left, 2700 downward with them to the right.
    const Rect cell = c.escapement == 0     ? Rect{x + u0, y + v0, x + u0 + w, y + v0 + h}
                      : c.escapement == 900 ? Rect{x + v0, y - u0 - w, x + v0 + h, y - u0}
                                            : Rect{x - v0 - h, y + u0, x - v0, y + u0 + w};
    const std::string label =
        "escapement " + std::to_string(c.escapement) + ": ink " + Show(ink) + " in cell " + Show(cell);
    EXPECT_TRUE(cell.Inflate(1).Contains({ink->left, ink->top}) &&
                cell.Inflate(1).Contains({ink->right - 1, ink->bottom - 1}))
        << label;
    const int along = c.escapement == 0 ? ink->Width() : ink->Height();
    EXPECT_GT(along, w - 6) << label;
  }
}

// With Left/Top alignment the anchor is the cell's top-left; its pixel is yellow only when opaque
// text fills the cell.
TEST_F(QtCanvasTextTest, OpaqueTextFillsItsCellWithTheBackground) {
  for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
    Draw(0, {HAlign::Left, VAlign::Top}, mode);
    const bool filled = image_.pixel(kAnchor.x, kAnchor.y) == 0xFFFFFF00u;
    EXPECT_EQ(filled, mode == BackgroundMode::Opaque);
  }
}

// A positive height is the cell height within a pixel; a two-line extent is as wide as its widest
// line and at least two lines tall, with less than half a height of extra spacing, and the empty
// string has zero width.
TEST(QtCanvasFontTest, HeightIsTheCellHeightAndExtentsCoverEveryLine) {
  QImage image = WhiteImage(10, 10);
  QtCanvas canvas(image);
  for (const int height : {12, 20, 33}) {
    ASSERT_TRUE(canvas.SetFont({"Arial", height, 400, 0}));
    const Size one = canvas.TextExtent("Wide line");
    EXPECT_NEAR(one.cy, height, 1) << height;
    const Size narrow = canvas.TextExtent("ab");
    const Size two = canvas.TextExtent("ab\nWide line");
    EXPECT_EQ(two.cx, one.cx);
    EXPECT_GE(two.cy, 2 * one.cy);
    EXPECT_LT(two.cy, 2 * one.cy + height / 2);
    EXPECT_LT(narrow.cx, one.cx);
    EXPECT_EQ(canvas.TextExtent("").cx, 0);
  }
  // A negative height sets the em size, so the cell comes out taller than 20.
  ASSERT_TRUE(canvas.SetFont({"Arial", -20, 400, 0}));  // the em height
  EXPECT_GT(canvas.TextExtent("x").cy, 20);
}

// A height of 1000000 cannot be made: SetFont reports false and the same string keeps its extent,
// so the earlier font stays selected.
TEST(QtCanvasFontTest, AFontThatCannotBeMadeKeepsThePreviousOne) {
  QImage image = WhiteImage(10, 10);
  QtCanvas canvas(image);
  ASSERT_TRUE(canvas.SetFont({"Arial", 16, 700, 0}));
  const Size before = canvas.TextExtent("Tarvix");
  EXPECT_FALSE(canvas.SetFont({"Arial", 1000000, 400, 0}));
  EXPECT_EQ(canvas.TextExtent("Tarvix"), before);
}

// For each face tried, including an unknown and an empty one, InstalledFontFamily names a family
// the font database has; where Liberation Sans is present and Arial is not, Arial maps to it.
TEST(QtCanvasFontTest, MissingFacesAreDrawnWithAnInstalledFamily) {
  if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) &&
      !QFontDatabase::hasFamily(QStringLiteral("Arial"))) {
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
  }
  for (const char* face : {"Arial", "No Such Face 4711", ""}) {
    const QString family = InstalledFontFamily(QString::fromLatin1(face));
    EXPECT_TRUE(QFontDatabase::hasFamily(family)) << face << " -> " << family.toStdString();
  }
}

// Two lines drawn centred in 10,5-110,55 must each have their ink centred on x 60, the box's
// middle, within 2 pixels.
TEST(QtCanvasCentredTextTest, CentredLinesAreEachCentredInTheBox) {
  QImage image = WhiteImage(120, 60);
  {
    QtCanvas canvas(image);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetFont({"Arial", 16, 400, 0});
    canvas.DrawTextCentred({10, 5, 110, 55}, "WWWWWW\nTT");
  }
  const Rect box{10, 5, 110, 55};
  // Find the two lines as the two runs of rows with ink.
  std::vector<std::pair<int, int>> runs;
  // Each one-row strip is checked for ink; consecutive inked rows join one run, so the two text
  // lines show as two runs as long as they do not touch.
  for (int y = 0; y < image.height(); ++y) {
    const bool ink = InkBox(image.copy(0, y, image.width(), 1)).has_value();
    if (ink && (runs.empty() || runs.back().second != y))
      runs.push_back({y, y + 1});
    else if (ink)
      runs.back().second = y + 1;
  }
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_GE(runs[0].first, box.top);
  for (const auto& [top, bottom] : runs) {
    const auto ink = InkBox(image.copy(0, top, image.width(), bottom - top));
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR((ink->left + ink->right) / 2, 60, 2) << "line at " << top;
  }
}

// The source pixels have zero alpha bytes, so expected() adds 0xFF000000: DrawImage must write
// them opaque. As the stretch factors here are whole, each destination pixel maps back to source
// (x − left) / sx, (y − top) / sy; 6 × 4 for 3 × 2 gives 2 each way.
TEST(QtCanvasImageTest, ImagesAreCopiedOrStretchedPixelForPixelAndOpaque) {
  // A 3 x 2 image whose pixels carry no alpha, as the radargram's do.
  const std::array<std::uint32_t, 6> pixels = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
  const ImageView view{pixels.data(), 3, 2};
  auto expected = [&](int sx, int sy) { return pixels[static_cast<std::size_t>(sy * 3 + sx)] | 0xFF000000u; };
  struct Case {
    QImage::Format format;
    Rect dest;
  };
  // Copied 1:1, doubled, clipped at the top left (only source pixels 1,1 and 2,1 show), then in
  // premultiplied and 24-bit formats.
  const Case cases[] = {
      {QImage::Format_RGB32, {2, 1, 5, 3}},   {QImage::Format_RGB32, {1, 1, 7, 5}},
      {QImage::Format_RGB32, {-1, -1, 2, 1}}, {QImage::Format_ARGB32_Premultiplied, {2, 1, 5, 3}},
      {QImage::Format_RGB888, {2, 1, 5, 3}},  {QImage::Format_RGB888, {1, 1, 7, 5}},
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(8, 6, c.format);
    {
      QtCanvas canvas(image);
      canvas.DrawImage(c.dest, view);
    }
    // Converting to ARGB32 lets one pixel comparison serve every destination format.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    const int sx = c.dest.Width() / 3, sy = c.dest.Height() / 2;  // whole stretch factors
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        const QRgb want =
            c.dest.Contains({x, y}) ? expected((x - c.dest.left) / sx, (y - c.dest.top) / sy) : kWhite;
        ASSERT_EQ(rgb.pixel(x, y), want)
            << "format " << c.format << " dest " << Show(c.dest) << " at " << x << "," << y;
      }
    }
  }
}

TEST(QtCanvasDeviceTest, ReportsPrintingResolutionAndAFailedDevice) {
  QImage page = WhiteImage(10, 10);
  // 11811 dots per metre is 300 per inch (300 / 0.0254); 23622 is 600.
  page.setDotsPerMeterX(11811);  // 300 dpi
  page.setDotsPerMeterY(23622);  // 600 dpi
  // Built with true, the canvas reports printing.
  const QtCanvas printer(page, true);
  EXPECT_TRUE(printer.IsActive());
  EXPECT_TRUE(printer.IsPrinting());
  EXPECT_EQ(printer.PixelsPerInchX(), 300);
  EXPECT_EQ(printer.PixelsPerInchY(), 600);

  // A null image gives a canvas that is neither active nor printing.
  QImage none;
  QtCanvas broken(none);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_FALSE(broken.IsPrinting());
}

}  // namespace
}  // namespace tarvix
