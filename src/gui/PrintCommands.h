#pragma once
#include <QPrinter>
#include <functional>

#include "platform/Printing.h"

class QProgressDialog;
class QWidget;

namespace tarvix {

// The print commands of the profile frame and the site map frame: Print with the print dialog
// (where a PDF file is one of the printers), Print at once on the printer chosen, Print Preview,
// and Print Setup, whose choice the one printer keeps for the run. A printout of more than a
// moment shows its progress, page by page, with Cancel.
class PrintCommands {
 public:
  explicit PrintCommands(QWidget& window);

  QPrinter& Printer() { return printer_; }

  void PageSetup();
  // Prints the view as its window on a screen of `screenDpi` shows it.
  void Print(PrintableView& view, int screenDpi, bool withDialog);
  void Preview(PrintableView& view, int screenDpi);

  // Told before each page goes to the printer, with the progress shown for it (tests watch and
  // cancel through it).
  std::function<void(QProgressDialog& progress, int page)> onPage;

 private:
  // Pages [from, to], with the progress over `owner`; false when the printer failed or the user
  // cancelled.
  bool PrintRange(QPrinter& printer, PrintableView& view, int screenDpi, int from, int to, QWidget& owner);

  QWidget& window_;
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace tarvix
