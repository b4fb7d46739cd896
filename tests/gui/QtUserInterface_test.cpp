/*
 * Tests QtUserInterface's modal dialog registry, message boxes, open and save file dialogs and
 * wait cursor, along with the free helpers QtNameFilter and WithDefaultExtension. Each modal
 * window is answered by a ModalScript step, which receives the next modal widget that opens and
 * acts on it. The test then checks Done() to confirm every step ran. The shared steps SaveAs,
 * Answer and Cancel let one case table for AskSaveFile describe a whole dialog exchange as a list
 * of steps.
 */
#include "gui/QtUserInterface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>

#include "FileDialogAnswer.h"
#include "ModalScript.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::As;
using testing::ModalScript;
using testing::TempDir;
using testing::WriteFileBytes;

// A filter is pairs of description and patterns separated by '|' and ended by '||'. The cases
// expect "*.*" to become "*", ';'-separated patterns to be joined by spaces, anything after '||'
// to be dropped, a missing end to still give a filter, and a pair with no patterns to give
// nothing.
TEST(QtNameFilterTest, ConvertsTheBarSeparatedFormToQtFilters) {
  struct Case {
    const char* filter;
    const char* qt;
  };
  const Case cases[] = {
      {"Tarvix project files (*.tvx)|*.tvx|All files (*.*)|*.*||",
       "Tarvix project files (*.tvx);;All files (*)"},
      {"Marker files|*.mrk||", "Marker files (*.mrk)"},
      {"Radar data|*.rd3;*.rd7||", "Radar data (*.rd3 *.rd7)"},
      {"Images (*.png;*.bmp)|*.png; *.bmp||", "Images (*.png *.bmp)"},
      {"Radar data (16 bit)|*.rd3||", "Radar data (16 bit) (*.rd3)"},
      {"Text|*.txt||Not a filter|*.x", "Text (*.txt)"},
      {"Without the end|*.txt", "Without the end (*.txt)"},
      {"No patterns||", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilter(c.filter), c.qt) << c.filter;
}

// The cases pin down several rules. A dot in a folder name ("/data.2024") is not taken as an
// extension. A leading dot in the extension is not doubled. An empty extension or a path ending in
// a separator leaves the path unchanged.
TEST(WithDefaultExtensionTest, AddsTheExtensionOnlyToANameWithoutOne) {
  struct Case {
    const char* path;
    const char* extension;
    const char* result;
  };
  const Case cases[] = {
      {"/data/survey", "tvx", "/data/survey.tvx"},
      {"/data/survey.tvx", "tvx", "/data/survey.tvx"},
      {"/data/survey.old", "tvx", "/data/survey.old"},
      {"/data.2024/survey", "tvx", "/data.2024/survey.tvx"},
      {"survey", ".txt", "survey.txt"},
      {"/data/survey", "", "/data/survey"},
      {"/data/", "tvx", "/data/"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.result) << c.path;
}

// DialogName returns whatever name the test passes, so RunModal can be aimed at a registered or an
// unregistered dialog. value stays 0 unless the dialog writes back.
class ProbeModel : public DialogModel {
 public:
  explicit ProbeModel(std::string name) : name_(std::move(name)) {}
  std::string DialogName() const override { return name_; }
  int value = 0;

 private:
  std::string name_;
};

TEST(QtUserInterfaceRunModalTest, RunsTheRegisteredDialogAndReportsOk) {
  QWidget window;
  QtUserInterface ui;
  ui.SetParentWidget(&window);
  QWidget* parentSeen = nullptr;
  bool acceptNext = true;
  // The factory records the parent it is given and schedules accept or reject with a zero-delay
  // timer, so the answer comes only after the dialog has entered its modal loop.
  ui.RegisterDialog("Probe", [&](DialogModel& model, QWidget* parent) {
    parentSeen = parent;
    auto dialog = std::make_unique<QDialog>(parent);
    auto* probe = dynamic_cast<ProbeModel*>(&model);
    // The dialog writes back to its model only when accepted.
    QObject::connect(dialog.get(), &QDialog::accepted, [probe] { probe->value = 42; });
    if (acceptNext)
      QTimer::singleShot(0, dialog.get(), &QDialog::accept);
    else
      QTimer::singleShot(0, dialog.get(), &QDialog::reject);
    return dialog;
  });

  // Both outcomes run against one registration. Accept makes RunModal return true and sets value
  // to 42. Reject returns false and leaves value at 0. Both see the widget passed to
  // SetParentWidget as the parent.
  for (const bool accept : {true, false}) {
    ProbeModel model("Probe");
    acceptNext = accept;
    EXPECT_EQ(ui.RunModal(model), accept);
    EXPECT_EQ(model.value, accept ? 42 : 0);
    EXPECT_EQ(parentSeen, &window);
  }
}

// These are globals because qInstallMessageHandler takes a plain function pointer, which cannot
// capture local state.
QtMessageHandler previousHandler = nullptr;
std::vector<std::string> warnings;

void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) warnings.push_back(text.toStdString());
}

TEST(QtUserInterfaceRunModalTest, AnUnknownDialogShowsNothingAndSaysWhy) {
  QtUserInterface ui;
  int built = 0;
  ui.RegisterDialog("Probe", [&](DialogModel&, QWidget*) {
    ++built;
    return std::make_unique<QDialog>();
  });
  // No factory is registered under "ProjMngr". The test expects false, no factory call, and
  // exactly one warning that quotes the name.
  ProbeModel model("ProjMngr");
  warnings.clear();
  // The recorder is installed only around RunModal, and the previous handler is put back right
  // after so later output goes where it did before.
  previousHandler = qInstallMessageHandler(RecordWarnings);
  const bool ok = ui.RunModal(model);
  qInstallMessageHandler(previousHandler);
  EXPECT_FALSE(ok);
  EXPECT_EQ(built, 0);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"ProjMngr\""), std::string::npos) << warnings[0];
}

TEST(QtUserInterfaceMessageTest, ShowsTheTextCaptionIconAndButtonsAndReturnsTheAnswer) {
  struct Case {
    Message message;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton click;
    MessageAnswer answer;
  };
  // Each case maps a MessageIcon and MessageButtons pair to a QMessageBox icon and set of standard
  // buttons, clicks one button, and expects the matching MessageAnswer. The markup case, together
  // with the PlainText check, requires the text to be shown as written.
  const Case cases[] = {
      {{"File format was changed.", "Warning", MessageIcon::Error, MessageButtons::Ok},
       QMessageBox::Critical,
       QMessageBox::Ok,
       QMessageBox::Ok,
       MessageAnswer::Ok},
      {{"Current project will be closed!", "Warning", MessageIcon::Warning, MessageButtons::OkCancel},
       QMessageBox::Warning,
       QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Cancel,
       MessageAnswer::Cancel},
      {{"Save changes to the current project?", "Question", MessageIcon::Question,
        MessageButtons::YesNoCancel},
       QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::No,
       MessageAnswer::No},
      {{"<b>not markup</b>", "Information", MessageIcon::Information, MessageButtons::YesNo},
       QMessageBox::Information,
       QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes,
       MessageAnswer::Yes},
  };
  QtUserInterface ui;
  for (const Case& c : cases) {
    ModalScript script({[&](QWidget* modal) {
      auto* box = As<QMessageBox>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text().toStdString(), c.message.text);
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->windowTitle().toStdString(), c.message.caption);
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->standardButtons(), c.buttons);
      EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
      box->button(c.click)->click();
    }});
    EXPECT_EQ(ui.ShowMessage(c.message), c.answer) << c.message.text;
    EXPECT_TRUE(script.Done());
  }
}

// Types `name` into the save dialog and presses Save.
ModalScript::Step SaveAs(const std::string& name) {
  return [name](QWidget* modal) {
    auto* dialog = As<QFileDialog>(modal);
    ASSERT_NE(dialog, nullptr);
    testing::TypeIntoFileDialog(*dialog, QString::fromStdString(name));
  };
}

// The box text is stored through text before the click, so the test can compare the exact question
// after AskSaveFile returns.
ModalScript::Step Answer(QMessageBox::StandardButton button, std::string* text) {
  return [button, text](QWidget* modal) {
    auto* box = As<QMessageBox>(modal);
    ASSERT_NE(box, nullptr);
    *text = box->text().toStdString();
    box->button(button)->click();
  };
}

// Rejects whichever dialog is open, so it serves both the file dialog and the closing of a
// reopened one.
void Cancel(QWidget* modal) {
  auto* dialog = As<QDialog>(modal);
  ASSERT_NE(dialog, nullptr);
  dialog->reject();
}

TEST(QtUserInterfaceSaveFileTest, AddsTheExtensionAndAsksBeforeReplacingTheFileToBeWritten) {
  const TempDir dir;
  WriteFileBytes(dir.File("survey.tvx"), "existing");
  const FileDialogRequest request{
      "Save project", "Tarvix project files (*.tvx)|*.tvx||", "tvx", "", dir.Path().string(), true};
  FileDialogRequest noPrompt = request;
  noPrompt.overwritePrompt = false;
  QtUserInterface ui;
  std::string question;
  struct Case {
    const char* label;
    // A reference is enough because request and noPrompt are locals that outlive the loop.
    const FileDialogRequest& request;
    std::deque<ModalScript::Step> steps;
    std::optional<std::string> result;
    bool asked;
  };
  // In the "no" cases the step after the question is the file dialog again, so declining to
  // replace reopens the dialog. With overwritePrompt false, an existing name is returned without
  // asking.
  const Case cases[] = {
      {"a new name", request, {SaveAs("fresh")}, dir.File("fresh.tvx"), false},
      {"replace: yes",
       request,
       {SaveAs("survey"), Answer(QMessageBox::Yes, &question)},
       dir.File("survey.tvx"),
       true},
      {"replace: no, then cancel",
       request,
       {SaveAs("survey"), Answer(QMessageBox::No, &question), Cancel},
       std::nullopt,
       true},
      {"replace: no, then another name",
       request,
       {SaveAs("survey"), Answer(QMessageBox::No, &question), SaveAs("other.tvx")},
       dir.File("other.tvx"),
       true},
      {"no prompt asked for", noPrompt, {SaveAs("survey")}, dir.File("survey.tvx"), false},
      {"cancel", request, {Cancel}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    // The question is cleared per case, so a case that never asks must leave it empty.
    question.clear();
    ModalScript script(c.steps);
    EXPECT_EQ(ui.AskSaveFile(c.request), c.result) << c.label;
    EXPECT_TRUE(script.Done()) << c.label;
    EXPECT_EQ(question, c.asked ? "survey.tvx already exists.\nDo you want to replace it?" : "") << c.label;
  }
  // The existing file still holds its bytes, since AskSaveFile only returns a path and writes
  // nothing.
  EXPECT_EQ(testing::ReadFileBytes(dir.File("survey.tvx")), "existing");
}

TEST(QtUserInterfaceOpenFileTest, OpensWithTheRequestedTitleFilterAndFolder) {
  const TempDir dir;
  WriteFileBytes(dir.File("a.tvx"), "a");
  WriteFileBytes(dir.File("b.tvx"), "b");
  QtUserInterface ui;
  // The empty title is expected to appear as "Open". The filter is expected in Qt form, and the
  // dialog is expected to start in the given folder.
  const FileDialogRequest request{
      "", "Tarvix project files (*.tvx)|*.tvx|All files (*.*)|*.*||", "", "", dir.Path().string(), false};
  // Picks `names` (one or several, quoted) in an open dialog of the given mode.
  auto pick = [&](QFileDialog::FileMode mode, const char* names) -> ModalScript::Step {
    // dir is captured by reference and names by pointer to a literal; both remain valid while the
    // step runs inside the test.
    return [&dir, mode, names](QWidget* modal) {
      auto* dialog = As<QFileDialog>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
      EXPECT_EQ(dialog->nameFilters(), QStringList({QStringLiteral("Tarvix project files (*.tvx)"),
                                                    QStringLiteral("All files (*)")}));
      EXPECT_EQ(std::filesystem::path(dialog->directory().absolutePath().toStdString()), dir.Path());
      EXPECT_EQ(dialog->fileMode(), mode);
      testing::TypeIntoFileDialog(*dialog, QString::fromLatin1(names));
    };
  };
  {
    ModalScript script({pick(QFileDialog::ExistingFile, "b.tvx")});
    EXPECT_EQ(ui.AskOpenFile(request), dir.File("b.tvx"));
  }
  {
    // Several quoted names separated by a space select several files, which are expected back as
    // full paths in the order typed.
    ModalScript script({pick(QFileDialog::ExistingFiles, "\"a.tvx\" \"b.tvx\"")});
    EXPECT_EQ(ui.AskOpenFiles(request), (std::vector<std::string>{dir.File("a.tvx"), dir.File("b.tvx")}));
  }
  {
    ModalScript script({Cancel});
    EXPECT_EQ(ui.AskOpenFile(request), std::nullopt);
  }
}

TEST(QtUserInterfaceWaitCursorTest, NestedCallsAreBalancedAndNeverTakeAnotherCursor) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  // An outside cursor is pushed first, to check that SetWaitCursor(false) never removes a cursor
  // it did not set.
  QApplication::setOverrideCursor(Qt::CrossCursor);  // somebody else's
  {
    QtUserInterface ui;
    ui.SetWaitCursor(true);
    ui.SetWaitCursor(true);
    // Two trues and one false leave one level of waiting, so the wait cursor stays.
    ui.SetWaitCursor(false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetWaitCursor(false);
    // The second false already restored the cross cursor. This third, unmatched false must leave
    // that cursor in place.
    ui.SetWaitCursor(false);  // unmatched
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    ui.SetWaitCursor(true);
    // Going away while waiting gives the cursor back.
  }
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  // Removes the test's own cross cursor, so the stack ends empty as it began.
  QApplication::restoreOverrideCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tarvix
