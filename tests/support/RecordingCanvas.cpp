/*
 * Setters keep the current pen, brush, font, text colour, alignment and background mode. Each
 * drawing call snapshots these through Make into a Call and appends it to calls. CallsOf and Texts
 * then filter that record in call order.
 */
#include "support/RecordingCanvas.h"

#include <algorithm>

namespace tarvix::testing {

bool RecordingCanvas::SetFont(const Font& font) {
  // A rejected font leaves font_ as it was, so later calls record the previous font.
  if (font.escapement == failingEscapement) return false;
  font_ = font;
  return true;
}

RecordingCanvas::Call RecordingCanvas::Make(Op op) const {
  // Make leaves points, rect, text, pixels and image size empty for the caller to fill.
  Call call{op, {}, {}, {}, pen_, brush_, font_, textColour_, align_, backgroundMode_, {}, {}};
  return call;
}

void RecordingCanvas::Line(Point from, Point to) {
  auto call = Make(Op::Line);
  call.points = {from, to};
  calls.push_back(call);
}

void RecordingCanvas::Polyline(const std::vector<Point>& points) {
  auto call = Make(Op::Polyline);
  call.points = points;
  calls.push_back(call);
}

void RecordingCanvas::Polygon(const std::vector<Point>& points) {
  auto call = Make(Op::Polygon);
  call.points = points;
  calls.push_back(call);
}

void RecordingCanvas::Rectangle(const Rect& rect) {
  auto call = Make(Op::Rectangle);
  call.rect = rect;
  calls.push_back(call);
}

void RecordingCanvas::Ellipse(const Rect& rect) {
  auto call = Make(Op::Ellipse);
  call.rect = rect;
  calls.push_back(call);
}

void RecordingCanvas::RoundRect(const Rect& rect, int cornerWidth, int cornerHeight) {
  auto call = Make(Op::RoundRect);
  call.rect = rect;
  // The two corner sizes are carried as one point.
  call.points = {{cornerWidth, cornerHeight}};
  calls.push_back(call);
}

void RecordingCanvas::FillRect(const Rect& rect, Colour colour) {
  auto call = Make(Op::FillRect);
  call.rect = rect;
  // The fill colour is recorded as a solid brush in the call only; the selected brush stays
  // unchanged.
  call.brush = {colour, BrushStyle::Solid};
  calls.push_back(call);
}

void RecordingCanvas::InvertRect(const Rect& rect) {
  auto call = Make(Op::InvertRect);
  call.rect = rect;
  calls.push_back(call);
}

void RecordingCanvas::TextOut(Point at, const std::string& text) {
  auto call = Make(Op::TextOut);
  call.points = {at};
  call.text = text;
  calls.push_back(call);
}

void RecordingCanvas::DrawTextCentred(const Rect& box, const std::string& text) {
  auto call = Make(Op::DrawTextCentred);
  call.rect = box;
  call.text = text;
  calls.push_back(call);
}

Size RecordingCanvas::TextExtent(const std::string& text) {
  // Width is characters times half the height, at least 1: "abc" at height 12 measures 18 by 12.
  return {static_cast<int>(text.size()) * std::max(1, font_.height / 2), font_.height};
}

void RecordingCanvas::DrawImage(const Rect& dest, const ImageView& image) {
  auto call = Make(Op::DrawImage);
  call.rect = dest;
  call.imageSize = {image.width, image.height};
  // Pixels are copied only when asked for and present; width times height is computed in size_t.
  if (keepImages && image.pixels)
    call.pixels.assign(image.pixels, image.pixels + static_cast<std::size_t>(image.width) * image.height);
  calls.push_back(call);
}

std::vector<RecordingCanvas::Call> RecordingCanvas::CallsOf(Op op) const {
  std::vector<Call> selected;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(selected),
               [op](const Call& call) { return call.op == op; });
  return selected;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> texts;
  for (const auto& call : calls)
    if (call.op == Op::TextOut || call.op == Op::DrawTextCentred) texts.push_back(call.text);
  return texts;
}

}  // namespace tarvix::testing
