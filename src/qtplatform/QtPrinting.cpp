/*
 * Measures a paged device's printable area and prints a range of a view's pages onto it through
 * one printing QtCanvas, which is held for the whole run.
 */
#include "qtplatform/QtPrinting.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "qtplatform/QtCanvas.h"

namespace tarvix {

PaperPage PaperOf(const QPagedPaintDevice& device, int screenDpi) {
  const int dpi = device.logicalDpiX();
  const QRect printable = device.pageLayout().paintRectPixels(dpi);
  return {{printable.width(), printable.height()}, dpi, screenDpi};
}

bool PrintPages(QPagedPaintDevice& device, PrintableView& view, const PaperPage& paper, int from, int to,
                const std::function<bool(int page)>& beforePage) {
  QtCanvas canvas(device, true);
  if (!canvas.IsActive()) return false;
  for (int page = from; page <= to; ++page) {
    if (beforePage && !beforePage(page)) return false;
    // The painter already stands on the first page, so newPage is asked only before each later
    // page; a failed one ends the printing.
    if (page > from && !device.newPage()) return false;
    view.OnPrint(canvas, paper, page);
  }
  return true;
}

}  // namespace tarvix
