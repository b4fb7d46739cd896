/*
 * Prints a PrintableView through one QPrinter kept for the window. Page setup edits that printer.
 * Print lays out the pages for its paper, lets the print dialog narrow the range, and prints those
 * pages. Preview prints every page into the preview's printer. PrintRange is the shared path: it
 * prepares the view for the paper, sends the pages one by one through PrintPages under a progress
 * dialog, and reports a printer failure unless the user cancelled.
 */
#include "gui/PrintCommands.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <algorithm>

#include "platform/UserInterface.h"
#include "qtplatform/QtPrinting.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {
// A printout done sooner shows no progress at all.
constexpr int kProgressAfterMs = 500;
}  // namespace

PrintCommands::PrintCommands(QWidget& window) : window_(window) {}

void PrintCommands::PageSetup() {
  QPageSetupDialog setup(&printer_, &window_);
  setup.exec();
}

void PrintCommands::Print(PrintableView& view, int screenDpi, bool withDialog) {
  int pages = view.OnPreparePrinting(PaperOf(printer_, screenDpi));
  // The range is reset, so a page range picked in an earlier run does not carry over.
  printer_.setPrintRange(QPrinter::AllPages);
  if (withDialog) {
    QPrintDialog dialog(&printer_, &window_);
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog may have changed the paper, and with it the pages.
    pages = view.OnPreparePrinting(PaperOf(printer_, screenDpi));
  }
  int from = 1;
  int to = pages;
  if (printer_.printRange() == QPrinter::PageRange) {
    // With 5 pages and a range of 3 to 9 chosen, pages 3 to 5 print; a range that starts after the
    // last page gives from > to, and nothing is printed.
    from = std::max(1, printer_.fromPage());
    to = std::min(pages, printer_.toPage());
  }
  if (from > to) return;
  // A failed or cancelled printout aborts the printer's job.
  if (!PrintRange(printer_, view, screenDpi, from, to, window_)) printer_.abort();
}

void PrintCommands::Preview(PrintableView& view, int screenDpi) {
  QPrintPreviewDialog preview(&printer_, &window_);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
    // The preview paints all pages, counted again for its own printer each time it asks.
    PrintRange(*printer, view, screenDpi, 1, view.OnPreparePrinting(PaperOf(*printer, screenDpi)), preview);
  });
  preview.exec();
}

bool PrintCommands::PrintRange(QPrinter& printer, PrintableView& view, int screenDpi, int from, int to,
                               QWidget& owner) {
  const PaperPage paper = PaperOf(printer, screenDpi);
  // This page count is used only for the progress text.
  const int pages = view.OnPreparePrinting(paper);
  // The progress runs from from-1 to to, so printing pages 3 to 5 moves it from 2 to 5.
  QProgressDialog progress(QString(), QStringLiteral("Cancel"), from - 1, to, &owner);
  progress.setWindowTitle(QStringLiteral("Printing"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressAfterMs);
  progress.setValue(from - 1);
  const bool printed = PrintPages(printer, view, paper, from, to, [&](int page) {
    progress.setLabelText(QString::fromStdString(PrintProgressText(page, pages)));
    // Once shown, the modal progress lets the window repaint and takes the Cancel; until then the
    // user's input waits.
    progress.setValue(page - 1);
    if (!progress.isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (onPage) onPage(progress, page);
    // The callback answers false once Cancel has been pressed.
    return !progress.wasCanceled();
  });
  // Read before the progress reaches its maximum below and the dialog resets.
  const bool cancelled = progress.wasCanceled();
  progress.setValue(to);
  // Only a failure that the user did not cause by cancelling gets the error message.
  if (!printed && !cancelled)
    App().ui.ShowMessage({"The printout could not be made: the printer cannot be used.", "Error",
                          MessageIcon::Error, MessageButtons::Ok});
  return printed;
}

}  // namespace tarvix
