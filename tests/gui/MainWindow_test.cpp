/*
 * Drives the whole program through its main window as a user would, and checks menus, titles,
 * panes, painted pixels, dialogs, stored settings and the document. Each test gets a new program
 * over a temporary settings folder. OpenDemo copies the demo survey into a second temporary folder
 * on its first use and opens the baseline project. Modal windows are answered by ModalScript
 * steps, which are created before the command that opens them because that command blocks until
 * they close. Popup menus are answered from a timer, because QMenu runs its own event loop.
 * Painting checks count pixels in bands instead of comparing whole images.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "DemoSurvey.h"
#include "DemoSurveyCopy.h"
#include "ModalScript.h"
#include "app/CTarvixApp.h"
#include "app/MainMenu.h"
#include "document/CTarvixDoc.h"
#include "document/Commands.h"
#include "gui/CAboutDlg.h"
#include "gui/CChildFrame.h"
#include "gui/CMainFrame.h"
#include "gui/CMapFrame.h"
#include "gui/CMapViewWidget.h"
#include "gui/CMarkerControl.h"
#include "gui/CMyPropertyPageWidget.h"
#include "gui/CMyPropertySheetDialog.h"
#include "gui/CRemoteControl.h"
#include "gui/CSlideToolBar.h"
#include "gui/CSplashWnd.h"
#include "gui/CTarvixViewWidget.h"
#include "gui/CWallFrame.h"
#include "gui/TarvixProgram.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::As;
using testing::ModalScript;
using testing::TempDir;

// The texts of the menu bar's top-level actions, in order, with their mnemonics.
QStringList MenuTitles(const CMainFrame& frame) {
  QStringList titles;
  for (const QAction* menu : frame.menuBar()->actions()) titles << menu->text();
  return titles;
}

// Masking off the alpha byte lets colours be compared with plain 0xRRGGBB constants such as
// 0xFF0000.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A step that notes the message box's text and clicks one of its buttons.
ModalScript::Step Click(QMessageBox::StandardButton button, QString& text) {
  // text is captured by reference, so the QString must outlive the step. Each caller declares it
  // before the script.
  return [&text, button](QWidget* modal) {
    auto* box = As<QMessageBox>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->button(button)->click();
  };
}

// The program over a settings folder of its own, with the demo survey beside it.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program reads and writes its settings in the per-test folder, so no test sees what
    // another stored.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings_.Path().string()));
    Start();
  }
  void TearDown() override { program_.reset(); }

  // Resetting first destroys the old program, and so writes its settings, before the new one reads
  // them. MarkerListBarComesBackWhereItWasClosed relies on this.
  void Start() {
    program_.reset();
    program_ = std::make_unique<TarvixProgram>(TarvixProgram::Options{false, {}});
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    // The frame is made active so that keys sent later, such as Ctrl+M, reach the actions of the
    // active window.
    Frame().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  }
  CMainFrame& Frame() { return program_->MainFrame(); }
  CTarvixApp& Application() { return program_->Application(); }

  // Opens the demo baseline project as a file association would.
  CTarvixDoc& OpenDemo() {
    const std::string folder = survey_.Path().string() + "/";
    // The survey is copied only once per test, so a later call reuses the files together with any
    // changes made to them.
    if (!std::filesystem::exists(folder + demo::kDemoBaselineProject)) {
      EXPECT_TRUE(testing::CopyDemoSurvey(folder));
    }
    EXPECT_TRUE(Application().OpenDocumentFile(folder + demo::kDemoBaselineProject));
    // This brings the menus and actions into line with the newly opened document before they are
    // checked.
    Frame().UpdateCommandUI();
    EXPECT_NE(Application().Document(), nullptr);
    return *Application().Document();
  }

  CTarvixViewWidget& View() { return Frame().ProfileFrame()->ViewWidget(); }
  // The client area painted now.
  const QImage& Painted() {
    // The first repaint starts the background trace reads. The second one, after they have all
    // arrived, draws the final image.
    View().repaint();
    // The traces are read in the background; the image is final once they have arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !View().View().TracesPending(); }));
    View().repaint();
    // The result refers to the view's own buffer, which the next repaint overwrites. Callers keep
    // a before image with copy().
    return View().Frame();
  }

  TempDir settings_;
  TempDir survey_;
  std::unique_ptr<TarvixProgram> program_;
};

TEST_F(MainWindowTest, StartsWithNoProjectOnThePaintedBackground) {
  EXPECT_EQ(Application().Document(), nullptr);
  EXPECT_EQ(MenuTitles(Frame()), (QStringList{QStringLiteral("&File"), QStringLiteral("&View"),
                                              QStringLiteral("&Tools"), QStringLiteral("&Help")}));
  EXPECT_TRUE(Frame().ActionsOf(command::kClose).empty());
  EXPECT_EQ(Frame().windowTitle(), QStringLiteral("BHG Tarvix"));
  // Nothing is open whose data width the pane could name.
  EXPECT_EQ(Frame().Pane(CMainFrame::kPaneProfile).text(), QStringLiteral(" "));
  EXPECT_TRUE(Frame().Wall().subWindowList().isEmpty());

  // The point at (1, 1) lies outside the centred picture, so it shows the bare background colour.
  const QImage wall = Frame().Wall().viewport()->grab().toImage();
  EXPECT_EQ(Pixel(wall, 1, 1), CWallFrame::kBackground & 0xFFFFFF);
  // The picture sits in the middle.
  bool pictureInTheMiddle = false;
  // Scans 300 pixels of the middle row and stops at the first pixel that differs from the
  // background.
  for (int x = wall.width() / 2 - 150; x < wall.width() / 2 + 150 && !pictureInTheMiddle; ++x)
    pictureInTheMiddle = Pixel(wall, x, wall.height() / 2) != (CWallFrame::kBackground & 0xFFFFFF);
  EXPECT_TRUE(pictureInTheMiddle);
}

TEST_F(MainWindowTest, TheDemoProjectShowsItsRadargramWithCrossingLineAndAxes) {
  CTarvixDoc& doc = OpenDemo();
  CChildFrame* frame = Frame().ProfileFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("GPR Profiles"));
  EXPECT_EQ(Frame().Wall().activeSubWindow(), frame);
  // The site map comes up beside it on a first run, where no placement is stored: the map on the
  // left, a third of the area wide, the profiles on the rest.
  EXPECT_EQ(doc.mapShown, 1);
  auto* map = dynamic_cast<CMapFrame*>(doc.mapFrame);
  ASSERT_NE(map, nullptr);
  const QRect area = Frame().Wall().viewport()->rect();
  // Traced with a width of 901: the map takes 0 to 300 and the profiles start at 300 with 601, so
  // integer division gives the remainder to the profile frame.
  EXPECT_EQ(map->geometry(), QRect(0, 0, area.width() / 3, area.height()));
  EXPECT_EQ(frame->geometry(), QRect(area.width() / 3, 0, area.width() - area.width() / 3, area.height()));
  EXPECT_TRUE(map->isVisible());
  EXPECT_FALSE(frame->isMaximized());

  // Scroll so that the crossing lies 100 columns into the image.
  const int crossing = doc.state.crossingColumn.at(static_cast<std::size_t>(doc.state.currentSet));
  doc.state.firstColumn = crossing - 100;
  // The scroll bars must take on the new firstColumn before the repaint uses it.
  View().View().SetupScrollBars();
  const QImage& image = Painted();
  const int w = doc.state.imageWidth;
  ASSERT_GT(w, 200);

  int red = 0, grey = 0;
  for (int y = 60; y < 200; ++y) {
    // Columns 148 to 151 bracket x 150, which is image column 100 when the image starts at x 50,
    // as the sample at 50 + 20 also assumes. Rows 60 to 199 give 140 rows, so a 2-pixel line gives
    // at least 280 red pixels.
    for (int x = 148; x <= 151; ++x) red += Pixel(image, x, y) == 0xFF0000 ? 1 : 0;
    const QRgb sample = Pixel(image, 50 + 20, y);
    // A pixel counts as grey when it is not white and its three channels are equal.
    grey += sample != 0xFFFFFF && qRed(sample) == qGreen(sample) && qGreen(sample) == qBlue(sample) ? 1 : 0;
  }
  EXPECT_GE(red, 140 * 2) << "a line 2 pixels wide at the crossing column";
  EXPECT_GT(grey, 100) << "the radargram in the grey palette";
  // Tick labels left of the image, the title above it.
  int dark = 0;
  // This is the margin left of x 48, where the depth tick labels are drawn. It counts dark pixels.
  for (int y = 50; y < 300; ++y)
    for (int x = 0; x < 48; ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(dark, 20);
}

TEST_F(MainWindowTest, TheGainSliderChangesThePixels) {
  OpenDemo();
  // The copy keeps the first image, because Painted overwrites its buffer.
  const QImage before = Painted().copy();
  QSlider* slider = Frame().ProfileFrame()->ToolBar().GainSlider();
  QLabel* value = Frame().ProfileFrame()->ToolBar().GainValue();
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(slider->minimum(), 1);
  EXPECT_EQ(slider->maximum(), 80);
  EXPECT_EQ(value->text(), QStringLiteral("Gain: 1"));
  // The slider writes its value straight into the palette gain and into the label beside it.
  slider->setValue(40);
  EXPECT_FLOAT_EQ(App().settings.Palette.gain, 40.0f);
  EXPECT_EQ(value->text(), QStringLiteral("Gain: 40"));
  EXPECT_NE(Painted(), before);
}

TEST_F(MainWindowTest, TheSiteMapFrameShowsThePlanAndZooms) {
  OpenDemo();
  CMapFrame* map = nullptr;
  for (QMdiSubWindow* window : Frame().Wall().subWindowList())
    if (auto* frame = qobject_cast<CMapFrame*>(window)) map = frame;
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->windowTitle(), QStringLiteral("Site Map"));
  map->ViewWidget()->repaint();
  const QImage& plan = map->ViewWidget()->Frame();
  int drawn = 0;
  for (int y = 60; y < plan.height() - 60; y += 2)
    for (int x = 60; x < plan.width() - 60; x += 2) drawn += Pixel(plan, x, y) != 0xFFFFFF ? 1 : 0;
  EXPECT_GT(drawn, 50) << "baselines and profiles inside the axes";

  EXPECT_EQ(map->ZoomBox()->text(), QStringLiteral("100%"));
  // The toolbar action is picked by index, so the tooltip check below confirms that it is the
  // zoom-in tool.
  auto* zoomIn = map->findChild<QToolBar*>(QStringLiteral("mapToolBar"))->actions().at(4);
  EXPECT_EQ(zoomIn->toolTip(), QStringLiteral("Zoom in"));
  zoomIn->trigger();
  EXPECT_TRUE(zoomIn->isChecked()) << "the zoom tool is armed";
  // Once the tool is armed, one click at the centre zooms in one step, from 100% to 120%.
  QTest::mouseClick(map->ViewWidget(), Qt::LeftButton, {}, map->ViewWidget()->rect().center());
  EXPECT_EQ(map->ZoomBox()->text(), QStringLiteral("120%"));

  // Closed by the user, the map is gone from the document; the command makes a new one.
  CTarvixDoc& doc = *Application().Document();
  map->close();
  EXPECT_EQ(doc.mapFrame, nullptr);
  EXPECT_EQ(doc.mapShown, 0);
  // Pending events from the close are handled before the command builds a new map frame.
  QApplication::processEvents();
  EXPECT_TRUE(Frame().RunCommand(command::kSiteMap));
  ASSERT_NE(doc.mapFrame, nullptr);
  EXPECT_EQ(doc.mapShown, 1);
}

TEST_F(MainWindowTest, ThePaletteKeyEditsThePaletteAndTheViewsFollow) {
  OpenDemo();
  const QImage before = Painted().copy();
  // The view shows each change while the editor is open; Cancel brings the palette back.
  bool previewed = false;
  {
    // While the editor is open, each change is written into the palette at once, so the view can
    // be repainted and compared inside the step.
    ModalScript cancelled({[&](QWidget* modal) {
      auto* editor = As<QDialog>(modal);
      ASSERT_NE(editor, nullptr);
      editor->findChild<QDoubleSpinBox*>(QStringLiteral("gain"))->setValue(5.0);
      EXPECT_FLOAT_EQ(App().settings.Palette.gain, 5.0f);
      previewed = Painted() != before;
      editor->reject();
    }});
    // Key P opens the palette editor. The scope ends the cancelled script before the next one is
    // created.
    QTest::keyClick(&Frame(), Qt::Key_P);
    EXPECT_TRUE(cancelled.Done());
  }
  EXPECT_TRUE(previewed);
  // Rejecting the editor restores the gain that was in place before it opened.
  EXPECT_FLOAT_EQ(App().settings.Palette.gain, 1.0f);
  EXPECT_EQ(Painted(), before);

  ModalScript script({[](QWidget* modal) {
    auto* editor = As<QDialog>(modal);
    ASSERT_NE(editor, nullptr);
    editor->findChild<QDoubleSpinBox*>(QStringLiteral("gain"))->setValue(5.0);
    editor->accept();
  }});
  EXPECT_TRUE(Frame().RunCommand(command::kChangePalette));
  EXPECT_TRUE(script.Done());
  EXPECT_FLOAT_EQ(App().settings.Palette.gain, 5.0f);
  EXPECT_NE(Painted(), before);
  Frame().UpdateCommandUI();
  // The toolbar slider takes the new gain only when the command UI is refreshed.
  EXPECT_EQ(Frame().ProfileFrame()->ToolBar().GainSlider()->value(), 5);
  EXPECT_EQ(Frame().ProfileFrame()->ToolBar().GainValue()->text(), QStringLiteral("Gain: 5"));
}

// Counts the markers of every profile in every set of the project.
int MarkerCount(const CTarvixDoc& doc) {
  int count = 0;
  for (const auto& set : doc.project.sets)
    for (const auto& profile : set->profiles) count += static_cast<int>(profile->markers.items.size());
  return count;
}

TEST_F(MainWindowTest, AMarkerToolInsertsWhereClickedAndThePanesFollowTheMouse) {
  CTarvixDoc& doc = OpenDemo();
  Frame().Wall().setActiveSubWindow(Frame().ProfileFrame());
  const int before = MarkerCount(doc);
  // The tool at index 2 is labelled Type 3 and inserts markers of type 2, so the labels count from
  // one and the types from zero.
  QAction* tool = Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kMarkerTools[2]);
  EXPECT_EQ(tool->toolTip(), QStringLiteral("Type 3"));
  tool->trigger();
  EXPECT_TRUE(tool->isChecked());

  const QPoint inImage(View().width() / 2, 80);
  // Moving the mouse first gives the panes a position to report, as a real click would.
  QTest::mouseMove(&View(), inImage);
  QTest::mouseClick(&View(), Qt::LeftButton, {}, inImage);
  EXPECT_EQ(MarkerCount(doc), before + 1);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_NE(doc.state.selectedMarkerRef, nullptr);
  EXPECT_EQ(doc.state.selectedMarkerRef->type, 2);

  Frame().UpdateCommandUI();
  EXPECT_TRUE(Frame().Pane(CMainFrame::kPaneProfile).text().startsWith(QStringLiteral("Profile: line0")));
  EXPECT_TRUE(Frame().Pane(CMainFrame::kPaneProfile).text().endsWith(QStringLiteral(" (16 bits)")));
  EXPECT_TRUE(Frame().Pane(CMainFrame::kPanePosition).text().startsWith(QStringLiteral("Trace: ")));
  // Off the radargram the panes have nothing to say.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&View(), &leave);
  Frame().UpdateCommandUI();
  EXPECT_EQ(Frame().Pane(CMainFrame::kPaneProfile).text(), QStringLiteral(" "));
  EXPECT_EQ(Frame().Pane(CMainFrame::kPanePosition).text(), QStringLiteral(" "));
  // Clearing the flag keeps teardown from asking about saving, a question no script here would
  // answer.
  doc.SetModifiedFlag(false);
}

TEST_F(MainWindowTest, TheHyperbolaMenuHandsTheRadiusToTheRemoteControl) {
  OpenDemo();
  Frame().ActionsOf(CSlideToolBar::kHyperbolaTool).front()->trigger();
  ProfileViewInteraction& interaction = View().Interaction();
  ASSERT_TRUE(interaction.HyperbolaMode());
  EXPECT_TRUE(Frame().ActionsOf(CSlideToolBar::kHyperbolaTool).front()->isChecked());

  const auto choose = [this](const QString& item) {
    QString chosen;
    QTimer::singleShot(100, [&chosen, item] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (action->text() == item) {
          chosen = action->text();
          action->trigger();
        }
      menu->close();
    });
    // The right click opens the tool's context menu in its own loop, which the timer above
    // answers. If no item matches, chosen comes back empty.
    QTest::mouseClick(&View(), Qt::RightButton, {}, QPoint(200, 120));
    return chosen;
  };
  App().settings.Velocity = 120;
  // The tool is switched off and on again after the velocity is set, so that it starts over with
  // 120.
  Frame().ActionsOf(CSlideToolBar::kHyperbolaTool).front()->trigger();
  Frame().ActionsOf(CSlideToolBar::kHyperbolaTool).front()->trigger();
  EXPECT_EQ(choose(QStringLiteral("Change raduis")), QStringLiteral("Change raduis"));
  EXPECT_EQ(interaction.HyperbolaParameter(), RemoteMode::Radius);
  CRemoteControl& remote = Frame().RemoteBar();
  EXPECT_TRUE(remote.isVisible());
  EXPECT_EQ(remote.windowTitle(), QStringLiteral("RADIUS"));
  // The slider counts tenths of a metre: 25 gives a radius of 2.5.
  remote.Slider()->setValue(25);
  EXPECT_FLOAT_EQ(interaction.CurrentHyperbola()->radius, 2.5f);
  EXPECT_EQ(remote.Numbers()->text(),
            QStringLiteral("Velocity: 120 m/\u00b5s   Radius: 2.5 m   Angle: 90\u00b0"));
  // The right arrow raises the velocity by one, from 120 to 121.
  QTest::keyClick(&View(), Qt::Key_Right);
  EXPECT_EQ(remote.Numbers()->text(),
            QStringLiteral("Velocity: 121 m/\u00b5s   Radius: 2.5 m   Angle: 90\u00b0"));

  // Taking the velocity says so in the status bar.
  EXPECT_EQ(choose(QStringLiteral("Set current velocity")), QStringLiteral("Set current velocity"));
  // Choosing the item writes the remote's velocity, 121, into the settings.
  EXPECT_DOUBLE_EQ(App().settings.Velocity, 121);
  EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Ground velocity set to 121 m/\u00b5s"));

  // Leaving the tool hides the bar.
  Frame().ActionsOf(CSlideToolBar::kHyperbolaTool).front()->trigger();
  EXPECT_FALSE(interaction.HyperbolaMode());
  EXPECT_FALSE(remote.isVisible());
}

TEST_F(MainWindowTest, MenusFollowTheProjectAndTheFrameTitleTheProfilesShown) {
  CTarvixDoc& doc = OpenDemo();
  EXPECT_EQ(MenuTitles(Frame()),
            (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                         QStringLiteral("&Tools"), QStringLiteral("&Window"), QStringLiteral("&Help")}));
  ASSERT_EQ(Frame().ActionsOf(command::kClose).size(), 1u);
  EXPECT_TRUE(Frame().ActionsOf(command::kSave).front()->isEnabled());
  QAction* siteMap = Frame().ActionsOf(command::kSiteMap).front();
  EXPECT_TRUE(siteMap->isChecked());
  siteMap->trigger();
  EXPECT_FALSE(siteMap->isChecked());
  EXPECT_EQ(doc.mapShown, 0);
  QTest::keyClick(&Frame(), Qt::Key_M, Qt::ControlModifier);
  // Ctrl+M runs the same site-map command as the menu entry.
  EXPECT_EQ(doc.mapShown, 1) << "Ctrl+M shows it again";
  // Filters are on: the menu offers to switch them off, the button is not pressed.
  EXPECT_EQ(Frame().ActionsOf(command::kToggleFilters).front()->text(),
            QString::fromStdString(ToggleFiltersText(true)));

  // With at most one profile shown, the frame title becomes singular.
  App().settings.MaxProfile = 1;
  Frame().UpdateCommandUI();
  EXPECT_EQ(Frame().ProfileFrame()->windowTitle(), QStringLiteral("GPR Profile"));

  Frame().ActionsOf(command::kClose).front()->trigger();
  EXPECT_EQ(Application().Document(), nullptr);
  // Without a project, the menu bar goes back to the four menus shown at start.
  EXPECT_EQ(MenuTitles(Frame()).size(), 4);
  EXPECT_EQ(Frame().windowTitle(), QStringLiteral("BHG Tarvix"));
  // The sub-windows are removed only after pending events have run.
  QApplication::processEvents();
  EXPECT_TRUE(Frame().Wall().subWindowList().isEmpty());
  // The opened project is offered again.
  const auto recent = Frame().ActionsOf(command::kRecentFile);
  ASSERT_EQ(recent.size(), 1u);
  // With only one entry, the recent list shows the bare file name.
  EXPECT_EQ(recent.front()->text(), QStringLiteral("&1 demo-baseline.tvx"));
  EXPECT_TRUE(recent.front()->isEnabled());
}

TEST_F(MainWindowTest, TheTitleNamesTheProjectWhicheverFrameIsActiveAndMarksChanges) {
  CTarvixDoc& doc = OpenDemo();
  // Qt puts the asterisk in place of [*] only while windowModified is set, so the title text stays
  // the same.
  const QString title = QStringLiteral("BHG Tarvix - demo-baseline.tvx[*] ");
  for (QMdiSubWindow* active : {static_cast<QMdiSubWindow*>(Frame().ProfileFrame()),
                                static_cast<QMdiSubWindow*>(dynamic_cast<CMapFrame*>(doc.mapFrame))}) {
    Frame().Wall().setActiveSubWindow(active);
    Frame().UpdateCommandUI();
    EXPECT_EQ(Frame().windowTitle(), title) << active->windowTitle().toStdString();
    EXPECT_FALSE(Frame().isWindowModified());
  }
  doc.InsertMarker(0, 0, {100, 50});
  Frame().UpdateCommandUI();
  EXPECT_TRUE(Frame().isWindowModified());
  EXPECT_EQ(Frame().windowTitle(), title);
  // Undo back to the saved state clears the modified flag again.
  doc.OnEditUndo();
  Frame().UpdateCommandUI();
  EXPECT_FALSE(Frame().isWindowModified()) << "back where it was saved";
}

TEST_F(MainWindowTest, RecentFilesTakeCommandLineProjectsAndTellEqualNamesApart) {
  OpenDemo();
  const std::string first = Application().Document()->GetPathName();
  Application().CloseDocument();
  TempDir copy;
  ASSERT_TRUE(testing::CopyDemoSurvey(copy.Path().string() + "/"));
  const std::string second = copy.File(demo::kDemoBaselineProject);

  // The list is kept at exit; then the program starts with a project, as a file manager does.
  ASSERT_TRUE(Frame().close());
  program_.reset();
  // The project path given in Options opens at start and goes to the top of the recent list, ahead
  // of the first.
  program_ = std::make_unique<TarvixProgram>(TarvixProgram::Options{false, second});
  ASSERT_NE(Application().Document(), nullptr);
  ASSERT_EQ(Application().RecentFiles().Entries(), (std::vector<std::string>{second, first}));
  Application().CloseDocument();
  Frame().UpdateCommandUI();
  std::vector<QString> texts;
  for (int i = 0; i < 2; ++i) texts.push_back(Frame().ActionsOf(command::kRecentFile + i).front()->text());
  const auto folderOf = [](const std::string& path) {
    return QString::fromStdString(std::filesystem::path(path).parent_path().filename().string());
  };
  // Both entries share a file name, so each is shown with its parent folder in front.
  EXPECT_EQ(texts, (std::vector<QString>{
                       QStringLiteral("&1 ") + folderOf(second) + QStringLiteral("/demo-baseline.tvx"),
                       QStringLiteral("&2 ") + folderOf(first) + QStringLiteral("/demo-baseline.tvx")}));
}

TEST_F(MainWindowTest, ClosingTheProfileWindowClosesTheProjectAndRemembersItsWindows) {
  OpenDemo();
  Frame().ProfileFrame()->close();
  QApplication::processEvents();
  EXPECT_EQ(Application().Document(), nullptr);
  // On close, the program stores that the map was visible and the placement of the data view.
  EXPECT_EQ(App().store.ReadInt("MapVisible"), 1);
  const auto placement = App().store.ReadBinary("DataView");
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->size(), 44u);
}

// The close button of the profile window asks as File, Close does, and Cancel keeps everything.
TEST_F(MainWindowTest, ClosingTheProfileWindowWithCancelKeepsTheProjectAndItsMarker) {
  CTarvixDoc& doc = OpenDemo();
  auto& markers = doc.project.sets[0]->profiles[0]->markers.items;
  const std::size_t before = markers.size();
  // A default marker is pushed straight into the profile and the document is marked as changed, so
  // closing has something to ask about.
  markers.push_back(KMarker{});
  doc.SetModifiedFlag();
  QString question;
  auto answer = [&question](QMessageBox::StandardButton button) { return Click(button, question); };
  {
    // Cancel keeps the project, its frame and the unsaved marker.
    ModalScript script({answer(QMessageBox::Cancel)});
    Frame().ProfileFrame()->close();
    QApplication::processEvents();
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(question, QStringLiteral("Save changes to the current project?"));
  ASSERT_EQ(Application().Document(), &doc);
  ASSERT_NE(Frame().ProfileFrame(), nullptr);
  EXPECT_TRUE(Frame().ProfileFrame()->isVisible());
  EXPECT_EQ(markers.size(), before + 1);
  EXPECT_TRUE(doc.IsModified());

  // No discards the change and closes the project.
  ModalScript script({answer(QMessageBox::No)});
  Frame().ProfileFrame()->close();
  QApplication::processEvents();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(Application().Document(), nullptr);
}

// A project that does not load whole says so once; a damaged one asks before Save replaces it.
TEST_F(MainWindowTest, APartOfAProjectThatDoesNotLoadIsToldOnceAndNeverSavedAway) {
  const std::string folder = survey_.Path().string() + "/";
  // A fresh survey is written instead of copied, because this test changes its files.
  ASSERT_TRUE(demo::WriteDemoSurvey(folder));
  const std::string project = folder + demo::kDemoBaselineProject;
  const std::string whole = testing::ReadFileBytes(project);
  // Removing one radar file makes exactly one profile fail to load.
  std::filesystem::remove(folder + "line01.rad");
  QStringList shown;
  QString text;
  auto read = [&](QWidget* modal) {
    Click(QMessageBox::Ok, text)(modal);
    shown << text;
  };
  {
    ModalScript script({read});
    EXPECT_TRUE(Application().OpenDocumentFile(project));
    EXPECT_TRUE(script.Done());
  }
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith(
      QStringLiteral("1 profile of demo-baseline.tvx could not be loaded:\nCannot read header file: ")))
      << shown[0].toStdString();
  Application().Document()->SetModifiedFlag();
  EXPECT_TRUE(Application().Run(command::kSave));
  // Saving a project that loaded only in part leaves the file on disk byte for byte as it was.
  EXPECT_EQ(testing::ReadFileBytes(project), whole);
  Application().CloseDocument();

  // Cut inside the second baseline: the question offers Save, Save As... and Cancel.
  const std::string truncated = whole.substr(0, whole.find("STOP_Y:", whole.find("BASELINE:2")));
  testing::WriteFileBytes(project, truncated);
  shown.clear();
  {
    ModalScript script({read});
    EXPECT_TRUE(Application().OpenDocumentFile(project));
    EXPECT_TRUE(script.Done());
  }
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("demo-baseline.tvx is damaged: it ends inside baseline 2.")));
  Frame().UpdateCommandUI();
  Application().Document()->SetModifiedFlag();
  QStringList buttons;
  ModalScript script({[&buttons](QWidget* modal) {
    auto* box = As<QMessageBox>(modal);
    ASSERT_NE(box, nullptr);
    for (const QAbstractButton* button : box->buttons()) buttons << button->text();
    // Cancel is the default button, so a stray Enter does not overwrite the damaged file.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
    box->button(QMessageBox::Cancel)->click();
  }});
  Application().Run(command::kSave);
  EXPECT_TRUE(script.Done());
  // Sorting makes the check independent of the order the platform lays the buttons out in.
  buttons.sort();
  EXPECT_EQ(buttons,
            (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Save As...")}));
  EXPECT_EQ(testing::ReadFileBytes(project), truncated);
  EXPECT_TRUE(Application().Document()->IsModified());
  // Clearing the flag keeps teardown from asking about saving.
  Application().Document()->SetModifiedFlag(false);
}

TEST_F(MainWindowTest, OptionsSheetRefusesBadValuesAndTakesGoodOnes) {
  QPointer<CMyPropertySheetDialog> sheet;
  auto pressOk = [&sheet] {
    // The click is deferred to the event loop, so it happens after this step has returned, and
    // with it the refusal box that the click opens.
    QTimer::singleShot(
        0, [&sheet] { sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
  };
  QString refusal;
  ModalScript script({[&](QWidget* modal) {
                        sheet = As<CMyPropertySheetDialog>(modal);
                        ASSERT_NE(sheet, nullptr);
                        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Options"));
                        EXPECT_EQ(sheet->Tabs()->tabText(0), QStringLiteral("General"));
                        for (auto* button : sheet->Page(0)->findChildren<QAbstractButton*>())
                          if (button->text() == QStringLiteral("Feet")) button->click();
                        sheet->Tabs()->setCurrentIndex(1);
                        EXPECT_EQ(sheet->Page(1)->findChild<QLabel*>(QStringLiteral("velocityUnit"))->text(),
                                  QStringLiteral("ft/µs"));
                        EXPECT_EQ(sheet->Page(1)->findChild<QLineEdit*>(QStringLiteral("velocity"))->text(),
                                  QStringLiteral("328.08"));
                        auto* count = sheet->Page(1)->findChild<QSpinBox*>(QStringLiteral("maxProfile"));
                        count->setValue(10);
                        count->stepUp();
                        EXPECT_EQ(count->value(), 10) << "the arrows stop at 10";
                        // The arrows stop at 10, but a typed 11 still reaches the sheet's check on
                        // OK, which shows the refusal box.
                        count->setValue(11);
                        pressOk();
                      },
                      [&](QWidget* modal) {
                        auto* box = As<QMessageBox>(modal);
                        ASSERT_NE(box, nullptr);
                        refusal = box->text();
                        box->accept();
                        // The sheet is still open once the box is dismissed. Setting a valid 2 and
                        // pressing OK again lets it close.
                        QTimer::singleShot(0, [&] {
                          sheet->Page(1)->findChild<QSpinBox*>(QStringLiteral("maxProfile"))->setValue(2);
                          pressOk();
                        });
                      }});
  EXPECT_TRUE(Frame().RunCommand(command::kOptions));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(refusal, QStringLiteral("Wrong maximum number of profiles! \nCorrect value is 1 - 10"));
  EXPECT_EQ(App().settings.MaxProfile, 2);
  EXPECT_EQ(App().settings.Units, 1);
  EXPECT_DOUBLE_EQ(App().settings.Velocity, 100.0);
}

TEST_F(MainWindowTest, AddProjectWarnsFirstAndNoEndsIt) {
  OpenDemo();
  QString warning;
  ModalScript script({[&](QWidget* modal) {
    auto* dialog = As<QDialog>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Warning"));
    // The warning text is kept so it can be compared after the dialog has closed.
    warning = dialog->findChild<QLabel*>(QStringLiteral("warning"))->text();
    for (auto* button : dialog->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("&No")) button->click();
  }});
  EXPECT_TRUE(Frame().RunCommand(command::kAddProject));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(warning,
            QStringLiteral("If the radar data files have the same\nname this operation will overwrite \n"
                           "files in the current project directory.\nContinue?"));
  // No file dialog followed: nothing else is open and the project is as it was.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(Application().Document()->IsModified());
}

TEST_F(MainWindowTest, AGpsProjectHasNoMapCoordinateSystemToChoose) {
  OpenDemo();
  // OpenDemo is called first only to put the survey, which includes demo-gps.tvx, into the folder.
  Application().CloseDocument();
  ASSERT_TRUE(Application().OpenDocumentFile(survey_.File("demo-gps.tvx")));
  bool orientationEnabled = true;
  ModalScript script({[&](QWidget* modal) {
    auto* sheet = As<CMyPropertySheetDialog>(modal);
    ASSERT_NE(sheet, nullptr);
    for (auto* button : sheet->Page(0)->findChildren<QAbstractButton*>())
      if (button->text().startsWith(QStringLiteral("Left handed"))) orientationEnabled = button->isEnabled();
    sheet->reject();
  }});
  EXPECT_TRUE(Frame().RunCommand(command::kOptions));
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(orientationEnabled);
}

TEST_F(MainWindowTest, ExitOffersToSaveAndCancelKeepsTheProgramGoing) {
  OpenDemo().SetModifiedFlag();
  App().settings.ZeroLevel = 20;
  QString question;
  auto answer = [&question](QMessageBox::StandardButton button) { return Click(button, question); };
  {
    ModalScript script({answer(QMessageBox::Cancel)});
    // Cancel makes close() return false and keeps the program and its project.
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(question, QStringLiteral("Save changes to the current project?"));
  EXPECT_NE(Application().Document(), nullptr);
  // Settings are not stored while the program keeps running.
  EXPECT_FALSE(App().store.ReadInt("ZeroLevel")) << "nothing written while the program goes on";

  ModalScript script({answer(QMessageBox::No)});
  // No discards the changes, closes the project and lets the frame close.
  EXPECT_TRUE(Frame().close());
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(Application().Document(), nullptr);
  // Closing the frame writes the settings, including the zero level set above.
  EXPECT_EQ(App().store.ReadInt("ZeroLevel"), 20) << "the settings are written at exit";
}

TEST_F(MainWindowTest, AboutBoxNamesTheVersion) {
  QString version;
  ModalScript script({[&](QWidget* modal) {
    auto* about = As<CAboutDlg>(modal);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tarvix"));
    version = about->findChild<QLabel*>(QStringLiteral("version"))->text();
    about->accept();
  }});
  EXPECT_TRUE(Frame().RunCommand(command::kAbout));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(version, QStringLiteral("Version 1.6.3"));
}

TEST_F(MainWindowTest, RemoteControlShowsTheParameterBeingEdited) {
  CRemoteControl& remote = Frame().RemoteBar();
  EXPECT_FALSE(remote.isVisible());
  // With no project open, the radius 2 shows as 20 on the slider, in tenths, as in the hyperbola
  // test.
  Frame().SetRemoteMode(2, RemoteMode::Radius);
  EXPECT_TRUE(remote.isVisible());
  EXPECT_EQ(remote.windowTitle(), QStringLiteral("RADIUS"));
  EXPECT_EQ(remote.Slider()->maximum(), 100);
  EXPECT_EQ(remote.Slider()->value(), 20);
  Frame().SetRemoteMode(0, RemoteMode::Hidden);
  EXPECT_FALSE(remote.isVisible());
}

TEST_F(MainWindowTest, MarkerListBarComesBackWhereItWasClosed) {
  CMarkerControl& bar = Frame().MarkerBar();
  EXPECT_FALSE(bar.isVisible());
  Frame().ActionsOf(command::kMarkerList).front()->trigger();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_TRUE(Frame().ActionsOf(command::kMarkerList).front()->isChecked());
  // The geometry set here is stored when the frame closes. The next program started by Start reads
  // it back.
  bar.setGeometry(300, 200, 520, 260);
  // No project is open, so closing asks nothing.
  Frame().close();
  Start();
  EXPECT_TRUE(Frame().MarkerBar().isVisible());
  EXPECT_EQ(Frame().MarkerBar().geometry(), QRect(300, 200, 520, 260));
}

TEST_F(MainWindowTest, SplashGoesAtTheFirstKeyWhichDoesNothingElse) {
  CSplashWnd::EnableSplashScreen(true);
  CSplashWnd::ShowSplashScreen(&Frame());
  ASSERT_NE(CSplashWnd::Current(), nullptr);
  EXPECT_EQ(CSplashWnd::Current()->size(), QSize(520, 317));
  bool paletteOpened = false;
  // If key P got through to the frame, the palette editor would be the active modal window when
  // this timer fires 200 ms later.
  QTimer::singleShot(200, [&paletteOpened] {
    // The palette editor would be the next modal window.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      paletteOpened = true;
      modal->close();
    }
  });
  // The first key only closes the splash screen.
  QTest::keyClick(&Frame(), Qt::Key_P);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  // The wait lets the 200 ms timer fire before its result is checked.
  QTest::qWait(300);
  EXPECT_FALSE(paletteOpened);

  CSplashWnd::ShowSplashScreen(&Frame());
  ASSERT_NE(CSplashWnd::Current(), nullptr);
  // Shown again and left alone, the splash screen closes by itself within 3000 ms.
  EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() == nullptr; }, 3000));
  // The switch lives on the CSplashWnd class, so it would outlast this test's program unless it is
  // turned off again.
  CSplashWnd::EnableSplashScreen(false);
}

}  // namespace
}  // namespace tarvix
