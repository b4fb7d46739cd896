#include "segy/SegyImportCommand.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "segy/CSegyImportDlg.h"
#include "support/SegyFixture.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::SegyFixture;
using testing::TempDir;
using testing::TestApp;
using testing::WriteFileBytes;

// Three files, one of them not SEG-Y; a profile of the second's name is in the folder already.
// The first is imported, the user keeps the old second, the third is refused: the messages say
// so in order and the summary names what was imported.
TEST(SegyImportCommandTest, ImportsEachFileAskingBeforeReplacingAndTellingWhatWasRefused) {
  TestApp app;
  TempDir source;
  TempDir folder;
  SegyFixture segy;
  segy.traces = {{1, 2, 3}, {4, 5, 6}};
  const std::vector<std::string> files = {source.File("north.sgy"), source.File("south.sgy"),
                                          source.File("notes.sgy")};
  ASSERT_TRUE(segy.Write(files[0]));
  ASSERT_TRUE(segy.Write(files[1]));
  WriteFileBytes(files[2], "field notes");
  WriteFileBytes(folder.File("south.rad"), "SAMPLES:3\r\n");

  app.ui.OpenFiles(files)
      .Dialog(CSegyImportDlg::kName,
              [&](DialogModel& model) {
                auto& dialog = static_cast<CSegyImportDlg&>(model);
                EXPECT_EQ(dialog.folder, source.Path().string() + "/");
                EXPECT_FALSE(dialog.wide);
                dialog.folder = folder.Path().string();
                return dialog.OnOK();
              })
      .Answer(MessageAnswer::No);
  EXPECT_EQ(RunSegyImport(), (std::vector<std::string>{folder.File("north.rad")}));

  ASSERT_EQ(app.ui.messages.size(), 3u);
  EXPECT_EQ(app.ui.messages[0].text,
            "A profile south is already in the folder.\nReplace it, markers and all?");
  EXPECT_EQ(app.ui.messages[1].caption, "Error");
  EXPECT_EQ(app.ui.messages[1].text.rfind("Cannot import SEG-Y file:\n" + files[2] + "\n", 0), 0u);
  EXPECT_EQ(app.ui.messages[2].text.rfind("Imported into " + folder.Path().string() + ":\nnorth\n", 0), 0u);
  EXPECT_EQ(app.ui.fileDialogs.at(0).filter, "SEG-Y files (*.sgy;*.segy)|*.sgy;*.segy|All files (*.*)|*.*||");
  EXPECT_TRUE(std::filesystem::exists(folder.File("north.rd3")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("south.rd3")));
  EXPECT_TRUE(app.ui.ScriptDone());
}

// A profile of the open project is never replaced: the project would write its header over the
// new one.
TEST(SegyImportCommandTest, NeverReplacesAProfileOfTheOpenProject) {
  TestApp app;
  TempDir folder;
  SegyFixture segy;
  segy.traces = {{1, 2, 3}};
  ASSERT_TRUE(segy.Write(folder.File("line.sgy")));
  WriteFileBytes(folder.File("line.rad"), "SAMPLES:3\r\n");
  app.ui.OpenFiles(std::vector<std::string>{folder.File("line.sgy")})
      .Dialog(CSegyImportDlg::kName, [](DialogModel&) { return true; });
  EXPECT_TRUE(RunSegyImport({folder.Path().string() + "/./line"}).empty());
  ASSERT_EQ(app.ui.MessageTexts().size(), 1u);
  EXPECT_NE(app.ui.MessageTexts()[0].find("The profile line of the open project is in the folder."),
            std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(folder.File("line.rad")), "SAMPLES:3\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("line.rd3")));
}

// OK keeps the dialog open, after saying why, for a missing folder or an interval that is not a
// positive number; an interval typed in feet goes to the import in metres.
TEST(SegyImportCommandTest, TheDialogTakesAnExistingFolderAndAPositiveIntervalInTheDisplayUnit) {
  TestApp app;
  TempDir folder;
  app.settings().Units = 1;  // feet
  app.settings().ProfSize = 2;
  CSegyImportDlg dialog({folder.File("a.sgy")});
  EXPECT_TRUE(dialog.wide);
  EXPECT_EQ(dialog.TraceIntervalLabel(), "Trace interval (ft)");
  struct Case {
    std::string folder;
    std::string interval;
    bool accepted;
    double metres;
  };
  const std::vector<Case> cases = {
      {folder.File("gone"), "", false, 0},      {folder.Path().string(), "abc", false, 0},
      {folder.Path().string(), "-1", false, 0}, {folder.Path().string(), "0.1 m", false, 0},
      {folder.Path().string(), "", true, 0},    {folder.Path().string(), " 0.5 ", true, 0.1524}};
  for (const Case& c : cases) {
    dialog.folder = c.folder;
    dialog.traceInterval = c.interval;
    app.ui.messages.clear();
    EXPECT_EQ(dialog.OnOK(), c.accepted) << c.folder << " " << c.interval;
    EXPECT_EQ(app.ui.messages.size(), c.accepted ? 0u : 1u);
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(dialog.Options().traceInterval, c.metres);
    }
  }
}

}  // namespace
}  // namespace tarvix
