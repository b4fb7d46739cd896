/*
 * Exercises the print, direct print, preview and setup commands of the demo program with the
 * baseline project open. PrintingTest switches the active MDI frame and refreshes the command
 * state. It also works out how many pages the profile view needs on the current printer, and
 * points the printer at a PDF in a temporary folder. The printed file's pages are counted with
 * poppler's pdfinfo and compared with that figure. Preview and print dialogs are answered by
 * ModalScript steps, while direct printing reports each page through the onPage hook.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <filesystem>

#include "DemoProgramTest.h"
#include "ModalScript.h"
#include "app/MainMenu.h"
#include "document/Commands.h"
#include "gui/CChildFrame.h"
#include "gui/CTarvixViewWidget.h"
#include "qtplatform/QtPrinting.h"

namespace tarvix {
namespace {

using testing::As;
using testing::ModalScript;

// The pages of a PDF as poppler's pdfinfo counts them; 0 when it cannot read the file.
int PdfPages(const std::string& path) {
  // Returns 0 when pdfinfo cannot be started, does not finish within QProcess's default wait, or
  // exits with an error.
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
  if (!info.waitForFinished() || info.exitCode() != 0) return 0;
  for (const QString& line : QString::fromLocal8Bit(info.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.section(QLatin1Char(':'), 1).trimmed().toInt();
  return 0;
}

class PrintingTest : public testing::DemoProgramTest {
 protected:
  void Activate(QMdiSubWindow* frame) {
    // Command states follow the active frame only after UpdateCommandUI, so both steps are done
    // together.
    Frame().Wall().setActiveSubWindow(frame);
    Frame().UpdateCommandUI();
  }
  CChildFrame& Profiles() { return *Frame().ProfileFrame(); }
  // The pages the profile view needs on the printer as it is set up now.
  int ProfilePages() {
    CTarvixViewWidget& view = Profiles().ViewWidget();
    // The paper is derived from the printer and the view's horizontal logical DPI; the tests call
    // this after PrintToPdf, so the count is taken with the PDF output already set.
    return view.View().OnPreparePrinting(PaperOf(Frame().Printing().Printer(), view.logicalDpiX()));
  }
  // Prints into a PDF file of the test's own.
  std::string PrintToPdf() {
    // Only sets the printer up; the PDF is written when a print command runs.
    QPrinter& printer = Frame().Printing().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf_));
    return pdf_;
  }

  // Declared before pdf_ so the temporary folder exists when pdf_ is initialised from it.
  testing::TempDir out_;
  std::string pdf_ = out_.File("printout.pdf");
};

// Walks up from the widget to the MDI subwindow holding it; null when there is none.
QMdiSubWindow* FrameOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame;
  return nullptr;
}

TEST_F(PrintingTest, PrintCommandsAreEnabledInBothFramesAndSetupAlways) {
  using namespace command;
  const int printing[] = {kPrint, kPrintDirect, kPrintPreview};
  // With no project open, only setup is enabled.
  EXPECT_TRUE(Frame().StateOf(kPrintSetup).enabled);
  for (const int id : printing) EXPECT_FALSE(Frame().StateOf(id).enabled) << id;

  Open(demo::kDemoBaselineProject);
  ASSERT_NE(Map(), nullptr);
  // The profile frame and the map's frame are checked in turn, each as the active subwindow.
  for (QMdiSubWindow* frame : {static_cast<QMdiSubWindow*>(&Profiles()), FrameOf(Map())}) {
    Activate(frame);
    ASSERT_EQ(Frame().Wall().activeSubWindow(), frame);
    for (const int id : {kPrint, kPrintDirect, kPrintPreview, kPrintSetup}) {
      EXPECT_TRUE(Frame().StateOf(id).enabled) << id << " in " << frame->objectName().toStdString();
      const auto actions = Frame().ActionsOf(id);
      EXPECT_FALSE(actions.empty()) << id;
      for (const QAction* action : actions) EXPECT_TRUE(action->isEnabled()) << id;
    }
  }
}

TEST_F(PrintingTest, PreviewShowsThePagesOfTheActiveFrame) {
  Open(demo::kDemoBaselineProject);
  ASSERT_NE(Map(), nullptr);
  const struct {
    QMdiSubWindow* frame;
    int pages;
  } cases[] = {{&Profiles(), ProfilePages()}, {FrameOf(Map()), 1}};
  // More than one profile page keeps the two cases from passing with the same count.
  ASSERT_GT(cases[0].pages, 1);
  for (const auto& c : cases) {
    Activate(c.frame);
    int shown = -1;
    ModalScript script({[&](QWidget* modal) {
      auto* preview = As<QPrintPreviewDialog>(modal);
      if (!preview) return;
      // The preview widget's page count is read, then the dialog is rejected so nothing prints.
      shown = preview->findChild<QPrintPreviewWidget*>()->pageCount();
      preview->reject();
    }});
    EXPECT_TRUE(Frame().RunCommand(command::kPrintPreview));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(shown, c.pages) << c.frame->objectName().toStdString();
  }
}

TEST_F(PrintingTest, ThePrintDialogOffersEveryPageAndPrintsThemAll) {
  Open(demo::kDemoBaselineProject);
  Activate(&Profiles());
  const std::string pdf = PrintToPdf();
  const int pages = ProfilePages();
  ModalScript script({[&](QWidget* modal) {
    auto* dialog = As<QPrintDialog>(modal);
    if (!dialog) return;
    // The dialog offers the full range, from page 1 to the profile's page count, and accepting it
    // prints all of them into the PDF.
    EXPECT_EQ(dialog->minPage(), 1);
    EXPECT_EQ(dialog->maxPage(), pages);
    dialog->accept();
  }});
  EXPECT_TRUE(Frame().RunCommand(command::kPrint));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(PdfPages(pdf), pages);
}

TEST_F(PrintingTest, APrintoutSaysEachPageAndStopsAtCancel) {
  Open(demo::kDemoBaselineProject);
  Activate(&Profiles());
  const std::string pdf = PrintToPdf();
  const int pages = ProfilePages();
  std::vector<std::string> said;
  // 0 matches no page, since pages count from 1, so the first run prints everything.
  int cancelAt = 0;
  Frame().Printing().onPage = [&](QProgressDialog& progress, int page) {
    said.push_back(progress.labelText().toStdString());
    if (page == cancelAt) progress.cancel();
  };
  // At once on the chosen printer, with no dialog.
  EXPECT_TRUE(Frame().RunCommand(command::kPrintDirect));
  ASSERT_EQ(static_cast<int>(said.size()), pages);
  EXPECT_EQ(said.front(), "Printing page 1 of " + std::to_string(pages));
  EXPECT_EQ(said.back(), "Printing page " + std::to_string(pages) + " of " + std::to_string(pages));
  EXPECT_EQ(PdfPages(pdf), pages);

  // Removed so the cancelled run is judged by its own file alone.
  std::filesystem::remove(pdf);
  said.clear();
  cancelAt = 2;
  EXPECT_TRUE(Frame().RunCommand(command::kPrintDirect));
  EXPECT_EQ(said.size(), 2u);  // nothing after the page cancelled
  // Fewer than two pages, or no readable file at all, since pdfinfo then gives 0.
  EXPECT_LT(PdfPages(pdf), 2);
}

}  // namespace
}  // namespace tarvix
