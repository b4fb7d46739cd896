/*
 * Paints a map tool tip: black multi-line text in a rounded pale-yellow box that starts 10 pixels
 * right of and below the tip point. Nothing is drawn for an empty text.
 */
#include "sitemap/MapToolTip.h"

#include <algorithm>

#include "platform/UserInterface.h"
#include "settings/AppContext.h"

namespace tarvix {

void DrawMapToolTip(Canvas& canvas, const MapToolTip& tip) {
  if (tip.text.empty()) return;
  // On failure the message is shown and drawing goes on with the canvas's current font.
  if (!canvas.SetFont({"Arial", 12, 400, 0}))
    App().ui.ShowMessage({"Error creating font!", "ERROR", MessageIcon::Error, MessageButtons::Ok});
  Size text;
  // Each newline-separated line is measured; the box takes the widest line's width and the sum of
  // all heights. For the last line, npos makes substr take the rest of the text.
  for (std::size_t start = 0;;) {
    const std::size_t end = tip.text.find('\n', start);
    const Size line = canvas.TextExtent(tip.text.substr(start, end == std::string::npos ? end : end - start));
    text.cx = std::max(text.cx, line.cx);
    text.cy += line.cy;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const Rect area{tip.at.x + 10, tip.at.y + 10, tip.at.x + 10 + text.cx, tip.at.y + 10 + text.cy};
  canvas.SetPen({Rgb(0, 0, 0), 1});
  canvas.SetBrush({Rgb(255, 255, 179)});
  // Inflating by 5 leaves a margin between the border and the text.
  canvas.RoundRect(area.Inflate(5), 17, 17);
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  canvas.SetTextColour(Rgb(0, 0, 0));
  canvas.DrawTextCentred(area, tip.text);
}

}  // namespace tarvix
