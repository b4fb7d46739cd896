/*
 * Runs each export of the demo projects twice, once from the main Export menu and once from the
 * site map's right-click Export submenu, and checks that each run writes a file that starts with
 * the expected bytes. A case in ExportCases holds a project, its two entry points and a list of
 * ModalScript steps, one for each modal window in the order the export opens them: the select-all
 * question, any options dialog, then the save dialog, which gets the output path typed in. The
 * steps are built for each path, so every run writes its own file in the fixture's output folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "FileDialogAnswer.h"
#include "DemoProgramTest.h"
#include "ModalScript.h"
#include "document/Commands.h"
#include "gui/CExportDlgDialog.h"
#include "gui/CGisExportDlgDialog.h"
#include "gui/CMarkExportDialog.h"
#include "model/KRadarProfile.h"

namespace tarvix {
namespace {

namespace fs = std::filesystem;
using testing::As;
using testing::ModalScript;
using testing::TempDir;
using Step = ModalScript::Step;

// "Select all and continue?": yes.
Step SelectAll() {
  // A failed ASSERT ends only this lambda and leaves the box open when the modal window is not a
  // QMessageBox.
  return [](QWidget* modal) {
    auto* box = As<QMessageBox>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(
        box->text(),
        QStringLiteral("There are no selected markers for export! Do you want to select all and continue?"));
    // Yes lets the export go on with every marker selected. Every case lists this step first,
    // since the test expects the demo projects to open with no marker selected.
    box->button(QMessageBox::Yes)->click();
  };
}

// The save dialog, answered with `path`; its filters must start with `filter`.
Step SaveAs(const std::string& path, const char* filter) {
  // The path is captured by value because the step runs after the caller's string may be gone. The
  // filter points at a string literal.
  return [path, filter](QWidget* modal) {
    auto* dialog = As<QFileDialog>(modal);
    ASSERT_NE(dialog, nullptr);
    // On an empty filter list, value(0) gives an empty string, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(dialog->nameFilters().value(0), QString::fromLatin1(filter));
    testing::TypeIntoFileDialog(*dialog, QString::fromStdString(path));
  };
}

// A dialog of type T, looked at and then accepted.
template <typename T>
Step Accept(std::function<void(T&)> look = nullptr) {
  // With no look given, the dialog is accepted as it opened, as with the CMarkExportDialog in the
  // GPS case.
  return [look](QWidget* modal) {
    T* dialog = As<T>(modal);
    ASSERT_NE(dialog, nullptr);
    if (look) look(*dialog);
    dialog->accept();
  };
}

Step DxfDialog(bool baseLineShown) {
  return Accept<CExportDlgDialog>([baseLineShown](CExportDlgDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export to DXF"));
    // The cases pass true for the baseline project and false for the GPS project.
    EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("baseLine"))->isVisible(), baseLineShown);
    const QString count = dialog.findChild<QLabel*>(QStringLiteral("count"))->text();
    // Only the opening parenthesis is checked, because the count depends on the survey.
    EXPECT_TRUE(count.startsWith(QLatin1Char('('))) << count.toStdString();
    // The radius spins upside down, and only with the markers.
    auto* radius = dialog.findChild<QSpinBox*>(QStringLiteral("radius"));
    // Traced: set to 5, one step up gives 4, so the up arrow lowers the value.
    radius->setValue(5);
    radius->stepUp();
    EXPECT_EQ(radius->value(), 4);
    // The markers box is left checked at the end, so markers go into the file.
    dialog.findChild<QCheckBox*>(QStringLiteral("markers"))->setChecked(false);
    EXPECT_FALSE(radius->isEnabled());
    dialog.findChild<QCheckBox*>(QStringLiteral("markers"))->setChecked(true);
    EXPECT_TRUE(radius->isEnabled());
  });
}

Step GisDialog(int formats) {
  return Accept<CGisExportDlgDialog>([formats](CGisExportDlgDialog& dialog) {
    // The cases expect two formats in the combo box.
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("formats"))->count(), formats);
  });
}

// The program with the demo survey beside it, and a folder for the exports.
class ExportWindowTest : public testing::DemoProgramTest {
 protected:
  // Each case asks for its own name, so no run reads a file that another run wrote.
  std::string Out(const std::string& name) const { return out_.File(name); }

  TempDir out_;
};

// One export, described once and run from both entry points.
struct ExportCase {
  const char* project;
  int command;        // the Export menu's entry
  const char* entry;  // the site map's Export entry
  // The steps take the output path so that the save step can type it in. They must be listed in
  // the order the windows open.
  std::function<std::vector<Step>(const std::string& path)> steps;
  const char* file;     // what the export writes
  // This is compared byte for byte with the start of the file: DXF text with CRLF line ends, the
  // SQLite header of a GeoPackage, or the start of a text line.
  const char* written;  // the start of what it holds
};

const std::vector<ExportCase>& ExportCases() {
  // Built once on the first call and kept, so both export tests go through the same five cases.
  static const std::vector<ExportCase> cases = {
      {demo::kDemoBaselineProject, command::kExportDxf, "DXF",
       [](const std::string& path) {
         return std::vector<Step>{SelectAll(), DxfDialog(true), SaveAs(path, "AutoCAD file (*.dxf)")};
       },
       "site.dxf", "  0\r\nSECTION\r\n"},
      {demo::kDemoBaselineProject, command::kExportAscii, "ASCII",
       [](const std::string& path) {
         return std::vector<Step>{SelectAll(), SaveAs(path, "ASCII textfile (*.txt)")};
       },
       "site.txt", "Profile\t\t "},
      {demo::kDemoBaselineProject, command::kExportGis, "GIS layers...",
       [](const std::string& path) {
         return std::vector<Step>{SelectAll(), GisDialog(2), SaveAs(path, "GeoPackage (*.gpkg)")};
       },
       "site.gpkg", "SQLite format 3"},
      {demo::kDemoGpsProject, command::kExportTrelwin, "Trelwin",
       [](const std::string& path) {
         return std::vector<Step>{SelectAll(), Accept<CMarkExportDialog>(),
                                  SaveAs(path, "Trelwin file (*.txp)")};
       },
       "track.txp", "   55.70"},
      {demo::kDemoGpsProject, command::kExportDxf, "DXF",
       [](const std::string& path) {
         return std::vector<Step>{SelectAll(), DxfDialog(false), SaveAs(path, "AutoCAD file (*.dxf)")};
       },
       "track.dxf", "  0\r\nSECTION\r\n"},
  };
  return cases;
}

void ExpectWritten(const std::string& path, const char* start) {
  // ASSERT here leaves only this helper, so the caller's loop goes on with the next case.
  ASSERT_TRUE(fs::exists(path)) << path;
  // When the file is shorter than start, substr gives the whole file and the comparison fails.
  EXPECT_EQ(testing::ReadFileBytes(path).substr(0, std::strlen(start)), start) << path;
}

TEST_F(ExportWindowTest, EachExportOfTheMenuWritesItsFileAfterItsDialogs) {
  for (const auto& c : ExportCases()) {
    SCOPED_TRACE(c.file);
    // Open closes the project of the case before, so consecutive cases can switch between
    // projects.
    Open(c.project);
    const std::string path = Out(c.file);
    QAction* action = Frame().ActionsOf(c.command).front();
    // trigger() on a disabled QAction does nothing, so the script would be left with unused steps.
    ASSERT_TRUE(action->isEnabled());
    {
      const std::vector<Step> steps = c.steps(path);
      // The script must exist before trigger(), which returns only after the last modal window has
      // closed.
      ModalScript script(std::deque<Step>(steps.begin(), steps.end()));
      action->trigger();
      EXPECT_TRUE(script.Done());
    }
    ExpectWritten(path, c.written);
  }
}

TEST_F(ExportWindowTest, EachExportOfTheSiteMapsMenuWritesItsFile) {
  for (const auto& c : ExportCases()) {
    SCOPED_TRACE(std::string("map ") + c.file);
    CTarvixDoc& doc = Open(c.project);
    CMapViewWidget* map = Map();
    ASSERT_NE(map, nullptr);
    map->grab();  // laid out and painted, so that its transform places the profiles
    // A right click on a trace of the first profile, away from its markers.
    const Point at = map->View().WorldToScreen(doc.project.sets[0]->profiles[0]->GetTracePosition(7));
    const std::string path = Out(std::string("map-") + c.file);
    QString chosen;
    // The right click below opens the context menu in its own event loop, and this timer fires
    // inside that loop. Triggering the entry runs the whole export there, with the script
    // answering its windows, before the menu is closed.
    QTimer::singleShot(100, [&chosen, &c] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // With no popup, chosen stays empty and the check after the click fails.
      if (!menu) return;
      for (QAction* item : menu->actions())
        if (item->menu() && item->text() == QStringLiteral("Export"))
          for (QAction* entry : item->menu()->actions())
            if (entry->text() == QString::fromLatin1(c.entry)) {
              chosen = entry->text();
              entry->trigger();
            }
      // Closing the menu ends its loop, so that mouseClick returns.
      menu->close();
    });
    {
      const std::vector<Step> steps = c.steps(path);
      ModalScript script(std::deque<Step>(steps.begin(), steps.end()));
      QTest::mouseClick(map, Qt::RightButton, {}, QPoint(at.x, at.y));
      EXPECT_TRUE(script.Done());
    }
    // This shows that the entry was found and ran. Without it, a missing entry would only show up
    // as a missing file.
    EXPECT_EQ(chosen.toStdString(), c.entry);
    ExpectWritten(path, c.written);
  }
}

TEST_F(ExportWindowTest, SaveAsOffersTheProjectType) {
  Open(demo::kDemoBaselineProject);
  QStringList filters;
  // Reject cancels the dialog, so nothing is saved.
  ModalScript script({[&filters](QWidget* modal) {
    auto* dialog = As<QFileDialog>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    dialog->reject();
  }});
  Frame().ActionsOf(command::kSaveAs).front()->trigger();
  EXPECT_TRUE(script.Done());
  // The exact list, in this order, is expected.
  EXPECT_EQ(filters,
            (QStringList{QStringLiteral("Tarvix project (*.tvx)"), QStringLiteral("All files (*)")}));
}

TEST_F(ExportWindowTest, ThePointListIsForGpsProjectsOnly) {
  Open(demo::kDemoBaselineProject);
  // The baseline project disables the Trelwin export command, while the GIS export stays enabled.
  EXPECT_FALSE(Frame().ActionsOf(command::kExportTrelwin).front()->isEnabled());
  EXPECT_TRUE(Frame().ActionsOf(command::kExportGis).front()->isEnabled());
  Open(demo::kDemoGpsProject);
  EXPECT_TRUE(Frame().ActionsOf(command::kExportTrelwin).front()->isEnabled());
}

}  // namespace
}  // namespace tarvix
