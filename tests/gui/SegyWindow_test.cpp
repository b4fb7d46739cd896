/*
 * GUI tests drive SEG-Y import and export through the running demo program. Import is started from
 * the File menu action: a file dialog picks two files, the import dialog takes the output folder
 * and trace interval, and a summary box follows. Export is reached through the profile view's
 * right-click menu, where a 100 ms timer finds the open popup and triggers its item. Each modal
 * window is answered by a ModalScript step, and the test checks the profiles written and the file
 * sizes.
 */
#include <gtest/gtest.h>
#include <segyio/segy.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "FileDialogAnswer.h"
#include "DemoProgramTest.h"
#include "ModalScript.h"
#include "document/Commands.h"
#include "gui/CChildFrame.h"
#include "gui/CSegyImportDlgDialog.h"
#include "gui/CTarvixViewWidget.h"
#include "model/KHeaderInfo.h"
#include "model/KRadarProfile.h"
#include "support/SegyFixture.h"

namespace tarvix {
namespace {

namespace fs = std::filesystem;
using testing::As;
using testing::ModalScript;
using testing::SegyFixture;
using testing::TempDir;
using Step = ModalScript::Step;

// source_ holds the SEG-Y files written for import. out_ is both the import destination and the
// export target.
class SegyWindowTest : public testing::DemoProgramTest {
 protected:
  TempDir source_;
  TempDir out_;
};

// File > Import SEG-Y...: two files chosen at once, the folder and the trace interval given in
// the dialog; both become profiles and the summary names them.
TEST_F(SegyWindowTest, ImportsSeveralSegyFilesFromTheFileMenu) {
  SegyFixture segy;
  // Three traces of four samples each, written identically to both files.
  segy.traces = {{0.5, -0.5, 0.25, 0}, {1, 2, 3, 4}, {-1, -2, -3, -4}};
  for (const char* name : {"north.sgy", "south.sgy"}) ASSERT_TRUE(segy.Write(source_.File(name)));

  QString summary;
  ModalScript script(
      {[this](QWidget* modal) {
         auto* dialog = As<QFileDialog>(modal);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import SEG-Y"));
         EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
         dialog->setDirectory(QString::fromStdString(source_.Path().string()));
         testing::TypeIntoFileDialog(*dialog, QStringLiteral("\"north.sgy\" \"south.sgy\""));
       },
       [this](QWidget* modal) {
         auto* dialog = As<CSegyImportDlgDialog>(modal);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("files"))->text(),
                   QStringLiteral("north.sgy, south.sgy"));
         EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("bits16"))->isChecked());
         dialog->findChild<QLineEdit*>(QStringLiteral("folder"))
             ->setText(QString::fromStdString(out_.Path().string()));
         dialog->findChild<QLineEdit*>(QStringLiteral("traceInterval"))->setText(QStringLiteral("0.05"));
         dialog->accept();
       },
       [&summary](QWidget* modal) {
         auto* box = As<QMessageBox>(modal);
         ASSERT_NE(box, nullptr);
         summary = box->text();
         box->button(QMessageBox::Ok)->click();
       }});
  QAction* import = Frame().ActionsOf(command::kImportSegy).front();
  ASSERT_TRUE(import->isEnabled());
  import->trigger();
  EXPECT_TRUE(script.Done());

  // The summary names the output folder and lists the profiles without their extensions.
  EXPECT_EQ(summary.toStdString(),
            "Imported into " + out_.Path().string() +
                ":\nnorth, south\n\nFile > New or the Project Manager adds them to a project.");
  for (const char* name : {"north", "south"}) {
    KHeaderInfo header;
    ASSERT_TRUE(header.Read(out_.File(name))) << name;
    EXPECT_EQ(header.lastTrace, 3);
    EXPECT_EQ(header.distanceInterval, 0.05);
    // The size follows from the count: 3 traces × 4 samples × 2 bytes is 24, which matches the
    // 16-bit option the dialog had checked. lastTrace is 3, the number of traces.
    EXPECT_EQ(fs::file_size(out_.File(std::string(name) + ".rd3")), 3u * 4u * 2u);
  }
}

// The profile view's menu writes the profile under the mouse as a SEG-Y file.
TEST_F(SegyWindowTest, ExportsTheProfileUnderTheMouseFromTheProfileViewsMenu) {
  CTarvixDoc& doc = Open(demo::kDemoBaselineProject);
  CTarvixViewWidget& view = Frame().ProfileFrame()->ViewWidget();
  view.repaint();
  const Rect image = view.View().ImageRect();
  // Offsetting 40 and 20 pixels from the image's top left lands in the first band, so the profile
  // under the mouse is the first one displayed.
  const QPoint at(image.left + 40, image.top + 20);  // in the first band
  const KRadarProfile& first = *view.View().Displayed().front().profile;

  QString chosen;
  // The timer fires while the context menu opened by the right click is showing. It triggers the
  // export item and closes the menu, which records the item's text so the test can see it was
  // found.
  QTimer::singleShot(100, [&chosen] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* item : menu->actions())
      if (item->text() == QStringLiteral("Export profile as SEG-Y...")) {
        chosen = item->text();
        item->trigger();
      }
    menu->close();
  });
  const std::string path = out_.File("first.sgy");
  {
    ModalScript script({[&path](QWidget* modal) {
      auto* dialog = As<QFileDialog>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->nameFilters().value(0), QStringLiteral("SEG-Y files (*.sgy)"));
      testing::TypeIntoFileDialog(*dialog, QString::fromStdString(path));
    }});
    QTest::mouseClick(&view, Qt::RightButton, {}, at);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_FALSE(chosen.isEmpty());
  ASSERT_TRUE(fs::exists(path));
  // Its traces and their 512 float samples after the 3600 bytes of the file's headers.
  EXPECT_EQ(fs::file_size(path), 3600u + std::uintmax_t(first.header.lastTrace) * (240u + 512u * 4u));
  // Exporting writes only the SEG-Y file, so the project is not marked modified.
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace
}  // namespace tarvix
