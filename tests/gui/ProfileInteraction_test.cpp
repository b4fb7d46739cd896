/*
 * Drives the full program window, with a copy of the demo survey open, through mouse and key input
 * on the profile view and its marker list. SetUp redirects the settings into a temporary folder,
 * builds the program, opens the copied baseline project and shows the marker bar. TearDown clears
 * the modified flag before the program is destroyed. Effects are read back from the marker list's
 * rows, the document's markers and selection, and pixels of the painted profile frame. Question
 * and edit dialogs are answered by ModalScript steps declared just before the input that opens
 * them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <filesystem>
#include <memory>

#include "DemoSurvey.h"
#include "DemoSurveyCopy.h"
#include "ModalScript.h"
#include "app/CTarvixApp.h"
#include "document/CTarvixDoc.h"
#include "document/Commands.h"
#include "gui/CChildFrame.h"
#include "gui/CMainFrame.h"
#include "gui/CMarkerControl.h"
#include "gui/CMarkerList.h"
#include "gui/CMrkDlgDialog.h"
#include "gui/CRemoteControl.h"
#include "gui/CSlideToolBar.h"
#include "gui/CTarvixViewWidget.h"
#include "gui/TarvixProgram.h"
#include "settings/AppContext.h"
#include "support/TempDir.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix {
namespace {

using testing::As;
using testing::ModalScript;
using testing::TempDir;

// Drops the alpha byte so pixels compare as plain 0xRRGGBB values.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Answers the next question box with Yes and keeps its text.
ModalScript AnswerYes(QString& question) {
  // ModalScript cannot be copied, so returning it relies on C++17's guaranteed copy elision; the
  // object is built in the caller's variable, where the this captured by its timer stays valid.
  // The step keeps a reference to question, which must outlive the script.
  return ModalScript({[&question](QWidget* modal) {
    auto* box = As<QMessageBox>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text();
    box->button(QMessageBox::Yes)->click();
  }});
}

// The program with the demo survey open, its marker list shown.
class ProfileInteractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the program exists so the QSettings it opens use the test's own folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings_.Path().string()));
    program_ = std::make_unique<TarvixProgram>(TarvixProgram::Options{false, {}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    const std::string folder = survey_.Path().string() + "/";
    // The survey is copied into a temporary folder, so the tests work on a copy.
    ASSERT_TRUE(testing::CopyDemoSurvey(folder));
    ASSERT_TRUE(program_->Application().OpenDocumentFile(folder + demo::kDemoBaselineProject));
    Frame().UpdateCommandUI();
    Frame().MarkerBar().show();
  }
  void TearDown() override {
    // Clears the modified flag first, so destroying the program meets an unmodified document.
    if (auto* doc = program_->Application().Document()) doc->SetModifiedFlag(false);
    program_.reset();
  }
  CMainFrame& Frame() { return program_->MainFrame(); }
  CTarvixDoc& Doc() { return *program_->Application().Document(); }
  CTarvixViewWidget& View() { return Frame().ProfileFrame()->ViewWidget(); }
  // The list is found as a child of the marker bar, which SetUp shows.
  CMarkerList& List() { return *Frame().MarkerBar().findChild<CMarkerList*>(); }
  const QImage& Painted() {
    // Repaints synchronously and returns a reference to the view's frame image, so callers copy it
    // before painting again.
    View().repaint();
    return View().Frame();
  }
  int Rows() { return List().model()->rowCount(); }
  QString Cell(int row, int column) { return List().model()->index(row, column).data().toString(); }
  // A move with no button down, as the window system reports while the mouse is tracked.
  void Hover(QPoint at) {
    // Sent directly with sendEvent, so the view has handled the move before Hover returns.
    QMouseEvent move(QEvent::MouseMove, at, View().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&View(), &move);
  }
  // An empty spot of the first band, clear of the demo's markers.
  QPoint FreeSpot() {
    const Rect image = View().View().ImageRect();
    // For an image starting at x 0 and 400 pixels wide, the spot is at x 207, 30 pixels below the
    // image top.
    return {image.left + image.Width() / 2 + 7, image.top + 30};
  }

  TempDir settings_;
  TempDir survey_;
  std::unique_ptr<TarvixProgram> program_;
};

TEST_F(ProfileInteractionTest, AMarkerToolClickAddsARowAndACrossThatSelectionFramesAndDeleteRemoves) {
  const int before = Rows();
  const QPoint at = FreeSpot();
  const QImage empty = Painted().copy();

  // The second marker tool arms type 2, while the marker it places stores type 1.
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kMarkerTools[1])->trigger();
  EXPECT_EQ(View().Interaction().ArmedMarkerType(), 2);
  QTest::mouseMove(&View(), at);
  QTest::mouseClick(&View(), Qt::LeftButton, {}, at);
  ASSERT_EQ(Rows(), before + 1);
  // The new marker becomes the document's selected marker, and the same row is selected in the
  // list.
  const int row = Doc().state.selectedMarker;
  EXPECT_EQ(Doc().state.selectedMarkerRef->type, 1);
  EXPECT_TRUE(List().selectionModel()->isRowSelected(row, {}));
  const QImage marked = Painted().copy();
  // The pixel at the click point is compared with the unmarked copy.
  EXPECT_NE(Pixel(marked, at.x(), at.y()), Pixel(empty, at.x(), at.y())) << "the cross";

  // Selected: the square 12 pixels around the marker; cleared: no square.
  EXPECT_EQ(Pixel(marked, at.x() - 12, at.y()), 0x000000u);
  // Clearing the list selection removes the square, and selecting the row again brings it back, so
  // the view follows the list.
  List().clearSelection();
  EXPECT_NE(Pixel(Painted(), at.x() - 12, at.y()), 0x000000u);
  List().selectionModel()->select(List().model()->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(Pixel(Painted(), at.x() - 12, at.y()), 0x000000u);

  QString question;
  ModalScript script = AnswerYes(question);
  View().setFocus();
  // Delete on the view asks a question about the one selected marker; the script answers Yes.
  QTest::keyClick(&View(), Qt::Key_Delete);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(question, QStringLiteral("Do you want to delete the marker?"));
  EXPECT_EQ(Rows(), before);
}

TEST_F(ProfileInteractionTest, AFastDragWithAMarkerToolInsertsOnEveryTwentiethTrace) {
  const BandLayout layout = View().View().Layout();
  ASSERT_FALSE(layout.Empty());
  const DisplayedProfile band = layout[0];
  // Display trace g (the trace itself when drawn forward) stands at column g − shift; g = 0 at
  // the image's left edge.
  Doc().state.firstColumn = -band.shift;
  View().View().SetupScrollBars();
  // Checks that SetupScrollBars kept the position rather than clamping it.
  ASSERT_EQ(Doc().state.firstColumn, -band.shift);
  const auto at = [&](int g) { return QPoint(CTarvixView::kOrigin.x + g, CTarvixView::kOrigin.y + 40); };
  // Display trace 200 must still fall inside the image, so the drag ends on it.
  ASSERT_LT(at(200).x(), CTarvixView::kOrigin.x + View().View().ImageRect().Width());
  const KRadarProfile* profile = band.profile;
  const std::size_t before = profile->markers.items.size();

  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kMarkerTools[0])->trigger();
  QTest::mousePress(&View(), Qt::LeftButton, {}, at(0));
  // Only three moves, 70 traces apart, yet markers are expected on every twentieth trace in
  // between.
  for (int g : {70, 140, 200}) QTest::mouseMove(&View(), at(g));
  QTest::mouseRelease(&View(), Qt::LeftButton, {}, at(200));

  std::vector<int> traces;
  std::vector<int> expected;
  for (std::size_t i = before; i < profile->markers.items.size(); ++i)
    traces.push_back(profile->markers.items[i].trace);
  // Display traces 0, 20, ..., 200 give 11 expected markers, each converted to the profile's trace
  // at its column.
  for (int g = 0; g <= 200; g += 20) expected.push_back(band.TraceAtColumn(g - band.shift));
  EXPECT_EQ(traces, expected);
  // One step takes the whole run back.
  Frame().RunCommand(command::kUndo);
  EXPECT_EQ(profile->markers.items.size(), before);
}

TEST_F(ProfileInteractionTest, DeleteInTheMarkerListAsksHowManyAndRemovesTheSelectedRows) {
  const int before = Rows();
  ASSERT_GE(before, 5);
  // Row 3's comment, which is expected in row 0 once rows 0 to 2 are gone.
  const QString third = Cell(3, 4);
  for (int row : {0, 1, 2})
    List().selectionModel()->select(List().model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QString question;
  ModalScript script = AnswerYes(question);
  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Delete);
  EXPECT_TRUE(script.Done());
  // The question counts the selected rows.
  EXPECT_EQ(question, QStringLiteral("Do you want to delete the 3 selected markers?"));
  EXPECT_EQ(Rows(), before - 3);
  EXPECT_EQ(Cell(0, 4), third);
}

TEST_F(ProfileInteractionTest, CtrlZTakesAPlacedMarkerBackAndCtrlYPlacesItAgain) {
  // Window shortcuts reach the frame only while it is the active window.
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QAction* undo = Frame().ActionsOf(command::kUndo).front();
  Frame().UpdateCommandUI();
  // Nothing can be undone right after opening; the action text carries its shortcut after a tab.
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(undo->text(), QStringLiteral("&Undo\tCtrl+Z"));

  const int before = Rows();
  const QPoint at = FreeSpot();
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kMarkerTools[0])->trigger();
  QTest::mouseClick(&View(), Qt::LeftButton, {}, at);
  ASSERT_EQ(Rows(), before + 1);
  Frame().UpdateCommandUI();
  EXPECT_TRUE(undo->isEnabled());
  // After a placement the undo text names the action.
  EXPECT_EQ(undo->text(), QStringLiteral("&Undo Insert Marker\tCtrl+Z"));
  const QRgb marked = Pixel(Painted(), at.x(), at.y());

  struct Step {
    Qt::KeyboardModifiers keys;
    Qt::Key key;
    int rows;
  };
  // Ctrl+Z undoes, Ctrl+Y redoes, and Ctrl+Shift+Z redoes as well; each row count is checked after
  // its key.
  const Step steps[] = {{Qt::ControlModifier, Qt::Key_Z, before},
                        {Qt::ControlModifier, Qt::Key_Y, before + 1},
                        {Qt::ControlModifier, Qt::Key_Z, before},
                        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, before + 1}};
  for (const auto& step : steps) {
    QTest::keyClick(&Frame(), step.key, step.keys);
    EXPECT_EQ(Rows(), step.rows);
    // The cross's pixel is back exactly when the marker is present.
    EXPECT_EQ(Pixel(Painted(), at.x(), at.y()) == marked, step.rows > before) << "the cross";
  }
  Frame().UpdateCommandUI();
  // After the last redo nothing is left to redo, so the action is disabled and its text is plain.
  EXPECT_EQ(Frame().ActionsOf(command::kRedo).front()->text(), QStringLiteral("&Redo\tCtrl+Y"));
  EXPECT_FALSE(Frame().ActionsOf(command::kRedo).front()->isEnabled());
}

TEST_F(ProfileInteractionTest, EditingThroughTheDialogChangesTheRow) {
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kMarkerTools[0])->trigger();
  const QPoint at = FreeSpot();
  QTest::mouseClick(&View(), Qt::LeftButton, {}, at);
  // Triggering the same tool button again leaves the tool, so the double click below does not
  // place another marker.
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kMarkerTools[0])->trigger();
  const int row = Doc().state.selectedMarker;
  ASSERT_GE(row, 0);
  ModalScript script({[](QWidget* modal) {
    auto* dialog = As<CMrkDlgDialog>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("comment"))->setPlainText(QStringLiteral("cable"));
    dialog->findChild<QLineEdit*>(QStringLiteral("sample"))->setText(QStringLiteral("33"));
    dialog->accept();
  }});
  // A double click on the selected marker opens the dialog.
  Hover(at);
  ASSERT_TRUE(View().Interaction().OverSelectedMarker());
  QTest::mouseDClick(&View(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(script.Done());
  // The comment and sample typed in the dialog show in the marker's row.
  EXPECT_EQ(Cell(row, 4), QStringLiteral(" cable"));
  EXPECT_EQ(Cell(row, 3), QStringLiteral(" 33"));
}

TEST_F(ProfileInteractionTest, TheHyperbolaFollowsTheMouseWithoutRecomputingTheRadargram) {
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kHyperbolaTool)->trigger();
  ASSERT_TRUE(View().Interaction().HyperbolaMode());
  const Rect image = View().View().ImageRect();
  const QPoint apex(image.left + 200, image.top + 60);
  Hover(apex);
  Painted();
  // Counts radargram paints after the first paint at the apex; twenty hover-and-repaint steps must
  // not add to it.
  const int paints = View().RadargramPaints();
  for (int dx = 1; dx <= 20; ++dx) {
    Hover(apex + QPoint(dx, 0));
    View().repaint();
  }
  EXPECT_EQ(View().RadargramPaints(), paints);
  // The curve is drawn in yellow through the apex.
  EXPECT_EQ(Pixel(View().Frame(), apex.x() + 20, apex.y()), 0xFFFF00u);
}

TEST_F(ProfileInteractionTest, TheRemoteControlSliderEditsTheChosenParameter) {
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kHyperbolaTool)->trigger();
  ProfileViewInteraction& interaction = View().Interaction();
  // 26 steps to the right with Shift held.
  for (int i = 0; i < 26; ++i) interaction.Handle(KeyInput(Key::Right, {.shift = true}));  // radius 2.6 m
  interaction.OnMenuCommand(HyperbolaTool::kChangeRadius);
  CRemoteControl& bar = Frame().RemoteBar();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.windowTitle(), QStringLiteral("RADIUS"));
  QSlider* slider = bar.Slider();
  EXPECT_EQ(slider->minimum(), 0);
  EXPECT_EQ(slider->maximum(), 100);
  EXPECT_EQ(slider->tickInterval(), 10);
  // 2.6 m shows as 20: whole metres, in tenths.
  EXPECT_EQ(slider->value(), 20) << "whole metres, in tenths";
  // The slider writes back into the current hyperbola: 25 tenths give a radius of 2.5.
  slider->setValue(25);
  EXPECT_FLOAT_EQ(interaction.CurrentHyperbola()->radius, 2.5f);
  // The same item again, or leaving the tool, hides the bar.
  interaction.OnMenuCommand(HyperbolaTool::kChangeRadius);
  EXPECT_FALSE(bar.isVisible());
  interaction.OnMenuCommand(HyperbolaTool::kChangeAngle);
  EXPECT_EQ(bar.windowTitle(), QStringLiteral("ANGLE"));
  // The angle item retitles the bar and shows 90.
  EXPECT_EQ(slider->value(), 90);
  Frame().ProfileFrame()->ToolBar().Buttons().at(CSlideToolBar::kHyperbolaTool)->trigger();
  EXPECT_FALSE(bar.isVisible());
}

}  // namespace
}  // namespace tarvix
