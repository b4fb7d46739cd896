#pragma once
#include <string>

#include "platform/Canvas.h"

namespace tarvix {

// Printing: the page the views print on, the view that prints, and what the print job says.

// The printable part of a printer's page as the views print on it: its size in printer pixels,
// the printer's resolution, and the resolution of the screen whose view is put on paper.
struct PaperPage {
  Size size;
  int dpi = 600;
  int screenDpi = 96;

  // Printer pixels for one screen pixel: lengths given in screen pixels (pens, fonts, symbols)
  // keep their size on paper.
  double Scale() const;
};

// The font of a printed page's own texts (page number, header, title): the screen's default
// text, as large on paper as on the screen.
Font PaperTextFont(double scale);

// What the print progress says while page `page` of `pages` goes to the printer.
std::string PrintProgressText(int page, int pages);

// A view that prints: how many pages it needs on paper of this kind, and one page drawn.
class PrintableView {
 public:
  virtual int OnPreparePrinting(const PaperPage& paper) = 0;
  // Pages count from 1.
  virtual void OnPrint(Canvas& canvas, const PaperPage& paper, int page) = 0;

 protected:
  ~PrintableView() = default;
};

}  // namespace tarvix
