/*
 * Draws marker symbols and comment labels for the screen and for printing. Every length is scaled
 * by the paper-to-screen ratio. DrawMarkerSymbol leaves a thin black pen selected. DrawMarkerLabel
 * measures the text lines, grows a box around them, pushes the box back when it overruns the room,
 * and then paints it.
 */
#include "viewstate/MarkerDrawing.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/UserInterface.h"
#include "settings/AppContext.h"
#include "viewstate/MarkerTypeColour.h"

namespace tarvix {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kLabelBackground = Rgb(255, 255, 179);

// The cast truncates toward zero, so at scale 1.5 a length of 5 becomes 7.
int Scaled(double length, double scale) { return static_cast<int>(length * scale); }

// Splits at each newline. A trailing newline yields an empty last line, and an empty text yields
// one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

}  // namespace

void ShowFontError() {
  App().ui.ShowMessage({"Error creating font!", "ERROR", MessageIcon::Error, MessageButtons::Ok});
}

void DrawMarkerSymbol(Canvas& canvas, Point at, int type, double scale) {
  const int d = Scaled(5, scale);
  const int x = at.x;
  const int y = at.y;
  canvas.SetPen({MarkerTypeColour(type), Scaled(3, scale), PenStyle::Solid});
  canvas.SetBrush({kBlack, BrushStyle::None});
  // On screen every type gets the upright cross, though the type still picks the colour. On paper,
  // types 5 and up and negative types also fall to the cross.
  const int shape = canvas.IsPrinting() ? type : 0;
  switch (shape) {
    case 1:
      canvas.Line({x - d, y - d}, {x + d, y + d});
      canvas.Line({x + d, y - d}, {x - d, y + d});
      break;
    case 2:
      canvas.Rectangle({x - d, y - d, x + d, y + d});
      break;
    case 3:
      canvas.Ellipse({x - d, y - d, x + d, y + d});
      break;
    case 4:
      // The triangle points up, with its base along the symbol's centre line.
      canvas.Polygon({{x, y - d}, {x + d, y}, {x - d, y}});
      break;
    default:
      canvas.Line({x - d, y}, {x + d, y});
      canvas.Line({x, y - d}, {x, y + d});
      break;
  }
  canvas.SetPen({kBlack, 1, PenStyle::Solid});
}

void DrawMarkerLabel(Canvas& canvas, Point anchor, const std::string& text, Size room, double scale, Point origin) {
  if (text.empty()) return;
  if (!canvas.SetFont({"Arial", Scaled(12, scale), 400, 0})) ShowFontError();

  int width = 0;
  int height = 0;
  for (const auto& line : Lines(text)) {
    const Size extent = canvas.TextExtent(line);
    width = std::max(width, extent.cx);
    height += extent.cy;
  }
  // The box starts at the anchor shifted by origin and is grown by 5 scaled pixels on every side.
  Rect box = Rect{anchor.x, anchor.y, anchor.x + width, anchor.y + height}.Offset(origin.x, origin.y).Inflate(
      Scaled(5, scale));

  bool movedUp = false;
  if (box.Height() > room.cy) {
    // The box is moved up by its excess height plus 2 * scale. For example, room 100 and height
    // 130 at scale 1 give an offset of 100 - 130 - 2 = -32.
    box = box.Offset(0, Scaled(room.cy - box.Height() - 2 * scale, 1.0));
    movedUp = true;
  }
  if (box.Width() > room.cx) {
    box = box.Offset(Scaled(room.cx - box.Width() - 2 * scale, 1.0), 0);
    // When the box was moved both ways, its bottom is set to anchor.y plus 20 scaled. The origin
    // is not added here.
    if (movedUp) box = box.Offset(0, anchor.y + Scaled(20, scale) - box.bottom);
  }

  canvas.SetBrush({kLabelBackground, BrushStyle::Solid});
  canvas.RoundRect(box, Scaled(17, scale), Scaled(17, scale));
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  // The text is centred in the box shrunk back by the same 5-pixel margin.
  canvas.DrawTextCentred(box.Inflate(-Scaled(5, scale)), text);
}

}  // namespace tarvix
