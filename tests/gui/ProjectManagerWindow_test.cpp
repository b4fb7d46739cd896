// Building projects in the program: File > New with the Project Manager, reordering its profiles
// by dragging, "General" and the site map's "Properties".
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "FileDialogAnswer.h"
#include "DemoProgramTest.h"
#include "ModalScript.h"
#include "document/Commands.h"
#include "gui/CAdvDlgDialog.h"
#include "gui/CChildFrame.h"
#include "gui/CPropDlgDialog.h"
#include "gui/CTarvixViewWidget.h"
#include "gui/ProfileListWidget.h"
#include "gui/ProjMngrDialog.h"
#include "model/KBaseLineProfile.h"
#include "segy/SegyImport.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "support/ScopedCurrentDirectory.h"
#include "support/SegyFixture.h"

namespace tarvix {
namespace {

using testing::As;
using testing::ModalScript;
using Step = ModalScript::Step;
using Names = std::vector<std::string>;

QStringList Entries(const QListWidget* list) {
  QStringList entries;
  for (int row = 0; row < list->count(); ++row) entries << list->item(row)->text();
  return entries;
}

template <typename T>
T* Child(QWidget* dialog, const char* name) {
  T* child = dialog->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Clicks a button of a dialog once its step is over, so that the modal windows it opens get
// steps of their own.
void ClickLater(QWidget* dialog, const char* button) {
  QPushButton* pushed = Child<QPushButton>(dialog, button);
  QTimer::singleShot(0, pushed, [pushed] { pushed->click(); });
}

class ProjectManagerWindowTest : public testing::DemoProgramTest {
 protected:
  // The projects built here are never saved: closing asks nothing.
  void TearDown() override {
    if (CTarvixDoc* doc = program_->Application().Document()) doc->SetModifiedFlag(false);
    DemoProgramTest::TearDown();
  }
  CTarvixViewWidget& View() { return Frame().ProfileFrame()->ViewWidget(); }
  // Every profile of the project lies inside the site map as it is painted now.
  void ExpectEveryProfileOnTheMap(const CTarvixDoc& doc) {
    CMapViewWidget* map = Map();
    ASSERT_NE(map, nullptr) << "the site map opens beside the profile view";
    map->grab();
    for (const auto& set : doc.project.sets)
      for (const auto& profile : set->profiles) {
        const Point at = map->View().WorldToScreen(profile->GetTracePosition(profile->header.lastTrace / 2));
        EXPECT_TRUE(map->rect().contains(at.x, at.y)) << profile->GetDataPath();
      }
  }

  testing::ScopedCurrentDirectory currentDirectory_;
  testing::TempDir segy_;
};

// Three SEG-Y files made profiles with the importer, as File > Import SEG-Y... makes them.
Names ImportSegyProfiles(const std::string& source, const std::string& folder) {
  testing::SegyFixture segy;
  for (int trace = 0; trace < 40; ++trace) {
    std::vector<double> samples(64);
    for (int sample = 0; sample < 64; ++sample) samples[sample] = std::sin(trace * 0.3 + sample * 0.2);
    segy.traces.push_back(samples);
  }
  Names names = {"north.rd3", "middle.rd3", "south.rd3"};
  for (const auto& name : names) {
    const std::string file = source + "/" + name.substr(0, name.size() - 4) + ".sgy";
    EXPECT_TRUE(segy.Write(file));
    SegyImportOptions options;
    options.folder = folder;
    options.traceInterval = 0.05;
    EXPECT_FALSE(SegyImport(file, options).Run().has_value()) << file;
  }
  return names;
}

// File > New proposes a name in the folder of the last project; the surveyor adds a baseline and
// three profiles at once, and after OK the profile view and the site map show all three.
TEST_F(ProjectManagerWindowTest, NewBuildsAProjectOfThreeProfilesChosenAtOnce) {
  const std::string imported = segy_.Path().string() + "/profiles/";
  std::filesystem::create_directories(imported);
  struct Case {
    const char* name;
    std::string folder;
    Names files;
  };
  const Case cases[] = {
      {"the demo survey's profiles", folder_, {"line03.rd3", "line01.rd3", "line02.rd3"}},
      {"profiles imported from SEG-Y", imported, ImportSegyProfiles(segy_.Path().string(), imported)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (CTarvixDoc* open = program_->Application().Document()) {
      open->SetModifiedFlag(false);
      program_->Application().CloseDocument();
    }
    App().settings.CurDir = c.folder;
    QStringList chosen;
    for (const auto& file : c.files) chosen << QStringLiteral("\"%1\"").arg(QString::fromStdString(file));
    QStringList listed;
    ModalScript script({
        [&](QWidget* modal) {
          auto* dialog = As<ProjMngrDialog>(modal);
          ASSERT_NE(dialog, nullptr);
          EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Project Manager"));
          EXPECT_EQ(Child<QLineEdit>(dialog, "projectName")->text().toStdString(), c.folder + "Project0");
          EXPECT_FALSE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
          Child<QPushButton>(dialog, "addBaseline")->click();
          ClickLater(dialog, "addProfiles");
        },
        [&](QWidget* modal) {
          auto* dialog = As<QFileDialog>(modal);
          ASSERT_NE(dialog, nullptr);
          EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
          EXPECT_EQ(dialog->nameFilters().value(0), QStringLiteral("DORNEL (*.rd7)"));
          dialog->setDirectory(QString::fromStdString(c.folder));
          testing::TypeIntoFileDialog(*dialog, chosen.join(QLatin1Char(' ')));
        },
        [&](QWidget* modal) {
          auto* dialog = As<ProjMngrDialog>(modal);  // back from the file dialog
          ASSERT_NE(dialog, nullptr);
          listed = Entries(Child<QListWidget>(dialog, "profiles"));
          dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        },
    });
    ASSERT_TRUE(Frame().RunCommand(command::kNew));
    EXPECT_TRUE(script.Done());
    Names sorted = c.files;
    std::sort(sorted.begin(), sorted.end());
    QStringList expected;
    for (const auto& file : sorted) expected << QString::fromStdString(file);
    EXPECT_EQ(listed, expected);

    CTarvixDoc* doc = program_->Application().Document();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->project.sets.size(), 1u);
    ASSERT_EQ(doc->project.sets[0]->profiles.size(), 3u);
    EXPECT_EQ(doc->GetPathName(), c.folder + "Project0.tvx");
    EXPECT_TRUE(doc->IsModified());
    View().repaint();
    EXPECT_EQ(View().View().DisplayedCount(), 3);
    ExpectEveryProfileOnTheMap(*doc);
  }
}

// Dropping the first of the baseline's three profiles on the third puts it between the other two,
// the profile view showing it first while the dialog is open.
TEST_F(ProjectManagerWindowTest, TheProjectManagerReordersProfilesByDragging) {
  CTarvixDoc& doc = Open(demo::kDemoBaselineProject);
  QStringList before;
  QStringList after;
  ModalScript script({[&](QWidget* modal) {
    auto* dialog = As<ProjMngrDialog>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* profiles = Child<ProfileListWidget>(dialog, "profiles");
    before = Entries(profiles);
    profiles->doItemsLayout();  // the entries have their places before the first paint
    profiles->setCurrentRow(0);
    // The offscreen platform drags nothing: the drop comes as the list takes it from a drag.
    profiles->DropAt(profiles->visualItemRect(profiles->item(2)).center());
    after = Entries(profiles);
    EXPECT_EQ(profiles->currentRow(), 1);
    EXPECT_EQ(doc.state.firstProfile, 1);
    dialog->accept();
  }});
  ASSERT_TRUE(Frame().RunCommand(command::kProjectManager));
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(before.size(), 3);
  EXPECT_EQ(after, (QStringList{before[1], before[0], before[2]}));
  const auto& profiles = doc.project.sets[0]->profiles;
  EXPECT_EQ(QString::fromStdString(FileNameOfPath(profiles[1]->GetDataPath())), before[0]);
  EXPECT_EQ(doc.state.firstProfile, 0);  // OK shows the set from its start
  EXPECT_TRUE(doc.IsModified());
}

// "General" lays the first baseline's profiles out again, and the site map shows them moved while
// the Project Manager is still open.
TEST_F(ProjectManagerWindowTest, GeneralReLaysTheBaselineAndTheMapFollows) {
  CTarvixDoc& doc = Open(demo::kDemoBaselineProject);
  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr);
  const QImage before = map->grab().toImage();
  QImage during;
  ModalScript script({
      [&](QWidget* modal) {
        auto* dialog = As<ProjMngrDialog>(modal);
        ASSERT_NE(dialog, nullptr);
        ClickLater(dialog, "general");
      },
      [&](QWidget* modal) {
        auto* dialog = As<CAdvDlgDialog>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(Child<QCheckBox>(dialog, "left")->isEnabled());  // the project had baselines
        Child<QLineEdit>(dialog, "interval")->setText(QStringLiteral("4"));
        dialog->accept();
      },
      [&](QWidget* modal) {
        auto* dialog = As<ProjMngrDialog>(modal);
        ASSERT_NE(dialog, nullptr);
        during = map->grab().toImage();
        dialog->accept();
      },
  });
  ASSERT_TRUE(Frame().RunCommand(command::kProjectManager));
  EXPECT_TRUE(script.Done());
  EXPECT_NE(during, before);
  const auto& first = doc.project.sets[0]->profiles;
  const double start = static_cast<const KBaseLineProfile&>(*first[0]).xDist2Base;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto& profile = static_cast<const KBaseLineProfile&>(*first[i]);
    EXPECT_EQ(profile.xDist2Base, start + 4.0 * static_cast<double>(i)) << i;
    EXPECT_EQ(profile.baselineStop.x, 4.0 * static_cast<double>(first.size() - 1)) << i;
  }
  EXPECT_TRUE(doc.IsModified());
}

// The site map's "Properties" opens "Advanced properties" for the profile clicked.
TEST_F(ProjectManagerWindowTest, TheSiteMapsPropertiesOpensAdvancedProperties) {
  CTarvixDoc& doc = Open(demo::kDemoBaselineProject);
  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr);
  map->grab();
  const auto& third = static_cast<const KBaseLineProfile&>(*doc.project.sets[0]->profiles[2]);
  const Point at = map->View().WorldToScreen(third.GetTracePosition(7));
  QString chosen;
  QTimer::singleShot(100, [&chosen] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* item : menu->actions())
      if (item->text() == QStringLiteral("Properties")) {
        chosen = item->text();
        item->trigger();
      }
    menu->close();
  });
  QString profileLabel;
  {
    ModalScript script({[&](QWidget* modal) {
      auto* dialog = As<CPropDlgDialog>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Advanced properties"));
      profileLabel = Child<QLabel>(dialog, "profileLabel")->text();
      Child<QLineEdit>(dialog, "crossingDistance")->setText(QStringLiteral("1.5"));
      dialog->accept();
    }});
    QTest::mouseClick(map, Qt::RightButton, {}, QPoint(at.x, at.y));
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(chosen, QStringLiteral("Properties"));
  EXPECT_EQ(profileLabel.toStdString(), "PROFILE: " + FileNameOfPath(third.GetDataPath()));
  EXPECT_EQ(third.xLength, 1.5);
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace tarvix
