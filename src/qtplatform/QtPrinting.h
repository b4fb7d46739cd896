#pragma once
#include <functional>

#include "platform/Printing.h"

class QPagedPaintDevice;

namespace tarvix {

// The printable area of a paged device (a printer, a PDF writer) at its resolution, as a page
// for the views printed from a screen of `screenDpi`.
PaperPage PaperOf(const QPagedPaintDevice& device, int screenDpi);

// Prints pages [from, to] of the view on the device, one after the other. `beforePage` is told
// each page before it is drawn and stops the printing by answering false. False when the device
// cannot be painted on or the printing was stopped.
bool PrintPages(QPagedPaintDevice& device, PrintableView& view, const PaperPage& paper, int from, int to,
                const std::function<bool(int page)>& beforePage = {});

}  // namespace tarvix
