#include "profileview/PrintLayout.h"

namespace tarvix {

std::optional<PrintLayout> PrintLayout::Of(const PaperPage& paper, int imageHeight, int bands) {
  if (imageHeight <= 0 || bands <= 0) return std::nullopt;
  PrintLayout layout;
  layout.scale = paper.Scale();
  const int inch = paper.dpi;
  layout.outer = Rect{0, 0, paper.size.cx, paper.size.cy}.Inflate(-inch);
  layout.image = layout.outer.Inflate(-static_cast<int>(5 * layout.scale));
  if (layout.image.Width() <= 0 || layout.image.Height() <= 0) return std::nullopt;
  layout.imageHeight = imageHeight;
  layout.bands = bands;
  layout.bandHeight = static_cast<double>(imageHeight) / bands;
  layout.rowScale = static_cast<double>(layout.image.Height()) / imageHeight;
  layout.columnsPerPage = static_cast<int>(layout.image.Width() / layout.rowScale);
  if (layout.columnsPerPage <= 0) return std::nullopt;
  layout.columnScale = static_cast<double>(layout.image.Width()) / layout.columnsPerPage;
  return layout;
}

int PrintLayout::PageCount(int endColumn) const {
  if (endColumn <= columnsPerPage) return 1;
  return static_cast<int>((static_cast<long long>(endColumn) + columnsPerPage - 1) / columnsPerPage);
}

}  // namespace tarvix
