#pragma once
#include <optional>

#include "platform/Geometry.h"
#include "platform/Printing.h"

namespace tarvix {

// Where a printed page of the radargram puts things: the screen's bands, as high as the screen
// image, stretched at the screen's aspect onto the page inside one-inch margins, so that each
// page holds the next `columnsPerPage` display columns.
struct PrintLayout {
  double scale = 1.0;      // f, printer pixels per screen pixel
  Rect outer;              // R1: the page less an inch on every side; the axes' plot
  Rect image;              // R2: R1 less 5 screen pixels on every side; the page image's place
  int imageHeight = 0;     // h_s: the screen image's height, the page image's height
  int bands = 0;           // n
  double bandHeight = 0;   // b = h_s / n, in page image rows
  double rowScale = 0;     // s_y: printer pixels per page image row
  int columnsPerPage = 0;  // m
  double columnScale = 0;  // s_x: printer pixels per page image column

  // None when nothing can be printed: no screen image, no band, or a page without room for a
  // column.
  static std::optional<PrintLayout> Of(const PaperPage& paper, int imageHeight, int bands);

  // The display column page `page` (from 1) starts at, wherever the screen is scrolled.
  int FirstColumn(int page) const { return (page - 1) * columnsPerPage; }
  // The pages that hold display columns [0, endColumn); at least one.
  int PageCount(int endColumn) const;
};

}  // namespace tarvix
