/*
 * Test fixture that starts the whole program with its QSettings in a temporary folder of its own
 * and copies the demo survey into a second temporary folder. SetUp points the settings there
 * before it builds the program, then waits until the main frame is on screen. Open keeps one
 * project open at a time: it closes the current one, opens the named project from the survey
 * folder and refreshes the command UI. Map finds the site map's view among the frame's
 * sub-windows.
 */
#pragma once
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QSettings>
#include <QTest>
#include <memory>
#include <string>

#include "DemoSurvey.h"
#include "DemoSurveyCopy.h"
#include "app/CTarvixApp.h"
#include "document/CTarvixDoc.h"
#include "gui/CMainFrame.h"
#include "gui/CMapFrame.h"
#include "gui/CMapViewWidget.h"
#include "gui/CWallFrame.h"
#include "gui/TarvixProgram.h"
#include "support/TempDir.h"

namespace tarvix::testing {

// The program over a settings folder of its own, with the demo survey beside it.
class DemoProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must come before the program is built, so that the program reads and writes its
    // settings in this test's folder and not in the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings_.Path().string()));
    // ASSERT in SetUp ends the test before a program is started over a folder that is empty or
    // only half filled.
    ASSERT_TRUE(CopyDemoSurvey(folder_));
    program_ = std::make_unique<TarvixProgram>(TarvixProgram::Options{false, {}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
  }
  void TearDown() override { program_.reset(); }

  CMainFrame& Frame() { return program_->MainFrame(); }
  // Opens one of the demo projects, closing the one open before.
  CTarvixDoc& Open(const char* project) {
    if (program_->Application().Document()) program_->Application().CloseDocument();
    EXPECT_TRUE(program_->Application().OpenDocumentFile(folder_ + project));
    // Refreshing the command UI makes the actions' enabled and checked states match the new
    // document before a test looks at them.
    Frame().UpdateCommandUI();
    EXPECT_NE(program_->Application().Document(), nullptr);
    return *program_->Application().Document();
  }
  // Returns the view of the first CMapFrame among the sub-windows, or nullptr when no site map is
  // open.
  CMapViewWidget* Map() {
    for (QMdiSubWindow* window : Frame().Wall().subWindowList())
      if (auto* frame = qobject_cast<CMapFrame*>(window)) return frame->ViewWidget();
    return nullptr;
  }

  TempDir settings_;
  TempDir survey_;
  // This is valid only because survey_ is declared above it, since members are initialised in
  // declaration order.
  std::string folder_ = survey_.Path().string() + "/";
  std::unique_ptr<TarvixProgram> program_;
};

}  // namespace tarvix::testing
