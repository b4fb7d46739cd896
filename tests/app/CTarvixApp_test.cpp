/*
 * Drives the application object through an AppFixture whose scripted UI records message boxes,
 * file dialogs and dialogs run, and whose event log records window updates. Each test queues
 * answers or dialog handlers on f.app.ui before it invokes a command, because the command takes
 * them in the order they were queued when it asks. The test then checks the recorded messages, the
 * open document, the settings store's write log and the window events. The tests cover New, Open,
 * recent files, Options, the palette and filter previews, start-up and exit, closing, and saving
 * under a file-size limit or from a relative path.
 */
#include "app/CTarvixApp.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/AppFixture.h"
#include "app/CMyPropertySheet.h"
#include "document/CProjMngr.h"
#include "document/CTarvixDoc.h"

namespace tarvix {
namespace {

using testing::AppFixture;
using testing::EventLog;
using testing::ReadFileBytes;
namespace fs = std::filesystem;

// Tests compare whole message sequences against these texts, so a change of wording in the
// application has to be made here too.
const char* const kWillClose = "Current project will be closed!";
const char* const kSaveQuestion = "Save changes to the current project?";
const char* const kFormatChanged = "File format was changed. Opened project will be closed!";

using Texts = std::vector<std::string>;

// Dialog handler for the project manager. It casts the model to CProjMngr, which holds only while
// it is registered under the "CProjMngr" name. It gives the new project one empty profile set and
// returns what OnOK gives as the dialog's result.
bool NewProject(DialogModel& model) {
  auto& manager = static_cast<CProjMngr&>(model);
  manager.document.project.sets.push_back(std::make_unique<KRadarProfileSet>());
  return manager.OnOK();
}

// First run: the modified project draws the Ok-only close warning and then the save question.
// Cancel to the question still closes the project, and a project-manager handler that returns
// false leaves no document. Second run: NewProject creates the default-named project in CurDir,
// and no further message appears because nothing was open.
TEST(CTarvixAppTest, NewWithAModifiedProjectWarnsAsksAndClosesItWhateverTheAnswer) {
  AppFixture f;
  f.OpenSite().SetModifiedFlag();
  f.app.settings().CurDir = f.folder;
  f.app.ui.Answer(MessageAnswer::Cancel);
  f.app.ui.Dialog("CProjMngr", [](DialogModel&) { return false; });
  // Run reports whether the command ran; it is true here even though no project results.
  EXPECT_TRUE(f.tarvix.Run(command::kNew));

  EXPECT_EQ(f.app.ui.MessageTexts(), (Texts{kWillClose, kSaveQuestion}));
  const auto& warning = f.app.ui.messages[0];
  EXPECT_EQ(warning.caption, "Warning");
  EXPECT_EQ(warning.icon, MessageIcon::Warning);
  EXPECT_EQ(warning.buttons, MessageButtons::Ok);
  EXPECT_EQ(f.tarvix.Document(), nullptr);  // closed unsaved, and the new one was cancelled
  EXPECT_EQ(f.log, EventLog{"close windows"});
  EXPECT_EQ(f.tarvix.MarkerList().Document(), nullptr);

  // Replacing the handler makes the next New produce a project.
  f.app.ui.Dialog("CProjMngr", NewProject);
  f.tarvix.Run(command::kNew);
  ASSERT_NE(f.tarvix.Document(), nullptr);
  EXPECT_EQ(f.tarvix.Document()->GetPathName(), f.folder + "Project0.tvx");
  EXPECT_EQ(f.app.ui.messages.size(), 2u);  // no project was open
  // The log accumulates over both runs, so the second New adds only "open windows".
  EXPECT_EQ(f.log, (EventLog{"close windows", "open windows"}));
}

// Table of File, Open outcomes. The close warning, with Ok and Cancel, comes before the file
// dialog. Cancel on the warning stops before the dialog and keeps the same document. Cancelling
// the file dialog after the warning leaves no project.
TEST(CTarvixAppTest, OpenWarnsBeforeTheFileDialogAndItsCancelLeavesNoProject) {
  struct Case {
    const char* name;
    bool projectOpen;
    bool modified;
    std::vector<MessageAnswer> answers;
    bool fileDialogShown;
    bool chooseSite;
    Texts messages;
    bool projectAfter;
  };
  // Fields in order: label, whether a project is open first, whether it is modified, the queued
  // answers, whether the file dialog is expected, whether that dialog returns the site path, the
  // expected message texts, and whether a document exists afterwards.
  const Case cases[] = {
      {"no project, file chosen", false, false, {}, true, true, {}, true},
      {"warning cancelled", true, false, {MessageAnswer::Cancel}, false, false, {kWillClose}, true},
      {"file dialog cancelled", true, false, {MessageAnswer::Ok}, true, false, {kWillClose}, false},
      {"modified, not saved, cancelled",
       true,
       true,
       {MessageAnswer::Ok, MessageAnswer::No},
       true,
       false,
       {kWillClose, kSaveQuestion},
       false},
  };
  for (const auto& c : cases) {
    AppFixture f;
    // Passing the case's flag means only the modified case is asked about saving.
    if (c.projectOpen) f.OpenSite().SetModifiedFlag(c.modified);
    const auto* before = f.tarvix.Document();
    for (auto answer : c.answers) f.app.ui.Answer(answer);
    // The dialog result is queued only when a dialog is expected; nullopt makes the scripted
    // dialog return as if cancelled.
    if (c.fileDialogShown) f.app.ui.OpenFile(c.chooseSite ? std::optional(f.sitePath) : std::nullopt);
    f.tarvix.OnFileOpen();

    EXPECT_EQ(f.app.ui.MessageTexts(), c.messages) << c.name;
    if (!c.messages.empty()) {
      EXPECT_EQ(f.app.ui.messages[0].buttons, MessageButtons::OkCancel);
    }
    // ASSERT stops the case before fileDialogs[0] could be read from an empty list.
    ASSERT_EQ(f.app.ui.fileDialogs.size(), c.fileDialogShown ? 1u : 0u) << c.name;
    if (c.fileDialogShown) {
      const auto& request = f.app.ui.fileDialogs[0];
      // Pipe-separated description and pattern pairs ending in a double bar; no default extension
      // or initial name is given.
      EXPECT_EQ(request.filter, "Tarvix project files (*.tvx)|*.tvx|All files (*.*)|*.*||");
      EXPECT_EQ(request.defaultExtension, "");
      EXPECT_EQ(request.initialName, "");
    }
    EXPECT_EQ(f.tarvix.Document() != nullptr, c.projectAfter) << c.name;
    if (c.projectOpen && c.projectAfter) {
      // Pointer equality shows the original document survived and was not replaced by a new one.
      EXPECT_EQ(f.tarvix.Document(), before) << c.name;
    }
    if (c.chooseSite) {
      EXPECT_EQ(f.tarvix.Document()->GetPathName(), f.sitePath);
      // Opening a file records it as the only recent entry.
      EXPECT_EQ(f.tarvix.RecentFiles().Entries(), Texts{f.sitePath});
      EXPECT_EQ(f.log, EventLog{"open windows"});
    }
  }
}

TEST(CTarvixAppTest, RecentFilesOpenWhileNoProjectIsOpenAndDropFilesThatFail) {
  AppFixture f;
  f.recentStore.paths = {f.folder + "gone.tvx", f.sitePath};
  f.tarvix.InitInstance();
  using command::kRecentFile;
  // Recent ids run from kRecentFile, one per stored path. With two paths, kRecentFile + 1 is the
  // last enabled id.
  EXPECT_TRUE(f.tarvix.State(kRecentFile + 1).enabled);
  EXPECT_FALSE(f.tarvix.State(kRecentFile + 2).enabled);

  // The first entry is the missing file: opening it fails with a message and removes the entry.
  // The site moves up to kRecentFile, so the same id opens it next.
  EXPECT_TRUE(f.tarvix.Run(kRecentFile));
  EXPECT_EQ(f.app.ui.MessageTexts(), Texts{"Cannot open project file."});
  EXPECT_EQ(f.tarvix.RecentFiles().Entries(), Texts{f.sitePath});
  EXPECT_TRUE(f.tarvix.Run(kRecentFile));
  ASSERT_NE(f.tarvix.Document(), nullptr);
  EXPECT_FALSE(f.tarvix.State(kRecentFile).enabled);  // one project at a time
  // Run returns false for a disabled command.
  EXPECT_FALSE(f.tarvix.Run(kRecentFile));
}

TEST(CTarvixAppTest, RecentFileListKeepsTheFourNewestOnce) {
  RecentFileList list;
  // Trace: adding a to e leaves e, d, c, b, newest first, with a dropped at four entries. Adding c
  // again moves it to the front without a duplicate, giving c, e, d, b. The empty path is ignored.
  for (const char* path : {"a", "b", "c", "d", "e", "c", ""}) list.Add(path);
  EXPECT_EQ(list.Entries(), (Texts{"c", "e", "d", "b"}));
  // Remove(1) drops e; index 9 is out of range and changes nothing.
  list.Remove(1);
  list.Remove(9);
  EXPECT_EQ(list.Entries(), (Texts{"c", "d", "b"}));
  testing::MemoryRecentFileStore store;
  store.paths = {"x", "", "y", "x", "z", "w", "v"};
  // Load leaves the store's paths in their order, skipping the empty one and the repeated x, and
  // keeps four.
  list.Load(store);
  EXPECT_EQ(list.Entries(), (Texts{"x", "y", "z", "w"}));
}

// Every sheet field comes from the settings except the antenna height. With baseline profiles open
// the height expected is 2.5, the second set's header value rather than the first's 1.5. It is 0
// with no project or with a GPS project. Orientation is enabled in every case except the GPS one.
TEST(CTarvixAppTest, OptionsFillTheSheetFromTheSettingsAndTheOpenProject) {
  struct Case {
    const char* name;
    int project;  // 0 none, 1 baseline, 2 GPS
    double antennaHeight;
    bool orientationAllowed;
  };
  const Case cases[] = {{"no project", 0, 0, true}, {"baselines", 1, 2.5, true}, {"GPS", 2, 0, false}};
  for (const auto& c : cases) {
    AppFixture f;
    auto& s = f.app.settings();
    s.MaxProfile = 7;
    s.ZeroLevel = 12;
    s.Velocity = 110.5;
    s.VertScale = 1;
    s.ProfOrder = 1;
    s.ProfSize = 2;
    s.TitleFlag = 1;
    s.TitleText = "Site";
    s.CoordOrder = 1;
    s.markerTypeNames[6] = "Seventh";
    if (c.project == 1) {
      auto& doc = f.OpenSite();
      doc.project.sets[0]->profiles[0]->header.gpsHeight = 1.5;
      doc.project.sets[1]->profiles[0]->header.gpsHeight = 2.5;
    }
    if (c.project == 2) {
      ASSERT_TRUE(f.tarvix.OpenDocumentFile(f.projects.GpsProject("gps", {})));
    }
    // The handler runs inside Options and checks the sheet. Returning false closes the sheet
    // without applying anything.
    f.app.ui.Dialog("CMyPropertySheet", [&](DialogModel& model) {
      auto& sheet = static_cast<CMyPropertySheet&>(model);
      // The sheet opens on its first page.
      EXPECT_EQ(sheet.ActivePage(), 0);
      const auto& gpr = sheet.profiles;
      EXPECT_EQ(gpr.maxProfile, 7);
      EXPECT_EQ(gpr.zeroLevel, 12);
      EXPECT_EQ(gpr.velocity, 110.5);
      EXPECT_EQ(gpr.vertScale, 1);
      EXPECT_EQ(gpr.profOrder, 1);
      EXPECT_EQ(gpr.profSize, 2);
      EXPECT_EQ(gpr.gpsHeight, c.antennaHeight) << c.name;
      EXPECT_EQ(sheet.general.titleFlag, 1);
      EXPECT_EQ(sheet.general.titleText, "Site");
      EXPECT_EQ(sheet.general.coordOrder, 1);
      EXPECT_EQ(sheet.general.IsOrientationEnabled(), c.orientationAllowed) << c.name;
      EXPECT_EQ(sheet.markers.names[6], "Seventh");
      return false;
    });
    f.tarvix.Run(command::kOptions);
    // Each case uses a fresh fixture, so exactly one dialog has run.
    EXPECT_EQ(f.app.ui.dialogsRun, Texts{"CMyPropertySheet"});
  }
}

// Ok with a project open copies the sheet into the settings and rewrites each profile's header
// with the new antenna height. The profiles are reordered for ProfOrder 1, and the views get the
// reload, scroll, repaint and initial-update events in the logged order.
TEST(CTarvixAppTest, OptionsOkRewritesHeadersReordersAndRedrawsTheProject) {
  AppFixture f;
  f.OpenSite();
  f.app.ui.Dialog("CMyPropertySheet", [](DialogModel& model) {
    auto& sheet = static_cast<CMyPropertySheet&>(model);
    sheet.profiles.profOrder = 1;
    sheet.profiles.gpsHeight = 3.25;
    sheet.profiles.maxProfile = 6;
    sheet.general.orientation = 1;
    sheet.general.units = 1;
    sheet.markers.names[0] = "Pipe";
    return sheet.PressOk();
  });
  f.tarvix.OnOptions();

  const auto& s = f.app.settings();
  EXPECT_EQ(s.ProfOrder, 1);
  EXPECT_EQ(s.MaxProfile, 6);
  EXPECT_EQ(s.Orientation, 1);
  EXPECT_EQ(s.Units, 1);
  EXPECT_EQ(s.markerTypeNames[0], "Pipe");
  auto& doc = *f.tarvix.Document();
  // With ProfOrder 1 the first profile of set 0 is a2.
  EXPECT_EQ(fs::path(doc.project.sets[0]->profiles[0]->GetDataPath()).stem(), "a2");
  for (const char* name : {"a1", "a2", "b1"})
    EXPECT_NE(ReadFileBytes(f.folder + name + ".rad").find("TX_GPS_HEIGHT:3.250"), std::string::npos) << name;
  EXPECT_EQ(f.log, (EventLog{"profile reload", "profile scroll bars", "profile repaint", "map repaint",
                             "profile initial update", "map initial update"}));
  EXPECT_TRUE(f.app.store.WriteLog().empty());  // settings are stored at exit
  EXPECT_TRUE(f.app.ui.messages.empty());
}

// Changing the data size on Ok closes any open project with an error-icon warning, and asks the
// save question if the project was modified. Cancel to that question does not keep the project.
// The new settings are written to the store at once, and ProfSize 1 turns is32BitData off.
TEST(CTarvixAppTest, ADataSizeChangeClosesTheProjectAndStoresTheSettingsAtOnce) {
  struct Case {
    const char* name;
    bool projectOpen;
    bool modified;
    Texts messages;
  };
  const Case cases[] = {
      {"modified project, save cancelled", true, true, {kFormatChanged, kSaveQuestion}},
      {"unmodified project", true, false, {kFormatChanged}},
      {"no project", false, false, {}},
  };
  for (const auto& c : cases) {
    AppFixture f;
    if (c.projectOpen) f.OpenSite().SetModifiedFlag(c.modified);
    // Only the modified case asks to save; Cancel there still lets the close go ahead.
    if (c.modified) f.app.ui.Answer(MessageAnswer::Cancel);
    f.app.ui.Dialog("CMyPropertySheet", [](DialogModel& model) {
      auto& sheet = static_cast<CMyPropertySheet&>(model);
      sheet.profiles.profSize = 1;
      sheet.general.units = 1;
      return sheet.PressOk();
    });
    f.tarvix.OnOptions();

    EXPECT_EQ(f.app.ui.MessageTexts(), c.messages) << c.name;
    if (c.projectOpen) {
      EXPECT_EQ(f.app.ui.messages[0].caption, "Warning");
      EXPECT_EQ(f.app.ui.messages[0].icon, MessageIcon::Error);
    }
    // No document remains in any case, even after the save question was cancelled.
    EXPECT_EQ(f.tarvix.Document(), nullptr) << c.name;
    EXPECT_EQ(f.app.store.ReadInt("ProfSize"), 1) << c.name;
    EXPECT_EQ(f.app.store.ReadInt("Units"), 1) << c.name;
    EXPECT_FALSE(f.app.context.is32BitData) << c.name;
    // Without a project nothing is closed, so no window events are logged.
    EXPECT_EQ(f.log, c.projectOpen ? EventLog{"close windows"} : EventLog{}) << c.name;
  }
}

// Returning false discards every edit, including those made after switching to page 1. The
// settings keep the values the fixture started with, the header file stays byte-identical, and
// nothing is stored or logged.
TEST(CTarvixAppTest, OptionsCancelChangesNothing) {
  AppFixture f;
  f.OpenSite();
  const std::string header = ReadFileBytes(f.folder + "a1.rad");
  f.app.ui.Dialog("CMyPropertySheet", [](DialogModel& model) {
    auto& sheet = static_cast<CMyPropertySheet&>(model);
    sheet.general.units = 1;
    sheet.SelectPage(1);
    sheet.profiles.profSize = 1;
    sheet.profiles.gpsHeight = 9;
    sheet.profiles.maxProfile = 2;
    return false;
  });
  f.tarvix.OnOptions();
  EXPECT_EQ(f.app.settings().Units, 0);
  EXPECT_EQ(f.app.settings().MaxProfile, 4);
  EXPECT_EQ(f.app.settings().ProfSize, 0);
  EXPECT_NE(f.tarvix.Document(), nullptr);
  EXPECT_EQ(ReadFileBytes(f.folder + "a1.rad"), header);
  EXPECT_TRUE(f.app.store.WriteLog().empty());
  EXPECT_TRUE(f.log.empty());
}

// The palette editor receives the start-up directory, and while it is open the views paint with
// the palette being edited. Ok keeps the editor's result, gain 2.5 here, while cancelling leaves
// the 1.5 set beforehand. Both cases update each view twice.
TEST(CTarvixAppTest, ChangePalettePreviewsInTheViewsAndKeepsTheRecordOnlyOnOk) {
  const struct {
    bool accept;
    float gain;
  } cases[] = {{true, 2.5f}, {false, 1.5f}};
  for (const auto& c : cases) {
    AppFixture f;
    f.tarvix.InitInstance();
    f.OpenSite();
    f.app.settings().Palette.gain = 1.5f;
    f.palette.accept = c.accept;
    EXPECT_TRUE(f.tarvix.Run(command::kChangePalette));
    EXPECT_EQ(f.palette.directory, f.app.context.startupDirectory);
    EXPECT_EQ(f.palette.gainWhileOpen, 7.0f) << "the views paint with the palette being edited";
    EXPECT_EQ(f.app.settings().Palette.gain, c.gain) << c.accept;
    // Once for the preview, once for the palette kept.
    EXPECT_EQ(f.log, (EventLog{"profile update 0", "map update 0", "profile update 0", "map update 0"}));
  }

  // A bare CTarvixApp, not set up by the fixture, reports the command disabled, and Run returns
  // false.
  CTarvixApp withoutEditor;
  EXPECT_FALSE(withoutEditor.State(command::kChangePalette).enabled);
  EXPECT_FALSE(withoutEditor.Run(command::kChangePalette));
}

// The filter list's preview callback maps samples through the palette and gain in the settings at
// the time of each call, not through values taken when the project opened.
TEST(CTarvixAppTest, TheFilterEditorPreviewsInThePaletteAndGainInForce) {
  AppFixture f;
  f.tarvix.InitInstance();
  CTarvixDoc& doc = f.OpenSite();
  const auto& colours = doc.filters.List().previewColours;
  ASSERT_TRUE(colours);
  // A grey ramp with two marked entries: sample 0 lands on entry 32, and 63 is the top entry.
  PaletteRecord palette = PaletteRecord::GreyRamp();
  palette.colours[32] = Rgb(10, 20, 30);
  palette.colours[63] = Rgb(200, 0, 0);
  f.app.settings().Palette = palette;
  const std::int16_t samples[] = {0, 16000};
  std::uint32_t pixels[2] = {};
  colours(samples, false, pixels, 2);
  EXPECT_EQ(pixels[0], Rgb(10, 20, 30));
  EXPECT_NE(pixels[1], Rgb(200, 0, 0)) << "at gain 1 half scale is not the top entry";
  // A gain set later is the one the next preview takes.
  f.app.settings().Palette.gain = 4.0f;
  colours(samples, false, pixels, 2);
  // At gain 4, sample 16000 reaches the top entry.
  EXPECT_EQ(pixels[1], Rgb(200, 0, 0));
}

// Start-up reads the settings store, so ProfSize 1 turns is32BitData off; it also records the
// current directory and loads the recent list. Cancel to the save question at exit keeps the
// project and writes nothing. The next exit, answered No, closes the project, writes each setting
// once and saves the recent list once.
TEST(CTarvixAppTest, StartUpReadsTheStoreAndExitWritesItOnce) {
  AppFixture f;
  f.app.store.WriteInt("ProfSize", 1);
  f.app.store.WriteInt("Units", 1);
  // The write log is cleared so that only the application's own writes are counted later.
  f.app.store.ClearWriteLog();
  f.recentStore.paths = {f.sitePath};
  f.tarvix.InitInstance();
  EXPECT_EQ(f.app.settings().Units, 1);
  EXPECT_FALSE(f.app.context.is32BitData);
  EXPECT_EQ(f.app.context.startupDirectory, fs::current_path().string());
  EXPECT_EQ(f.tarvix.RecentFiles().Entries(), Texts{f.sitePath});

  f.app.settings().ProfSize = 0;  // the project's files are 32-bit
  f.app.context.is32BitData = true;
  f.OpenSite().SetModifiedFlag();
  f.app.ui.Answer(MessageAnswer::Cancel);
  // Run(kExit) answered Cancel returns without closing anything.
  f.tarvix.Run(command::kExit);
  EXPECT_NE(f.tarvix.Document(), nullptr);  // the user went back to the project
  EXPECT_TRUE(f.app.store.WriteLog().empty());

  f.app.ui.Answer(MessageAnswer::No);
  // OnAppExit returns true once the project is closed without saving.
  EXPECT_TRUE(f.tarvix.OnAppExit());
  EXPECT_EQ(f.tarvix.Document(), nullptr);
  EXPECT_EQ(f.app.ui.MessageTexts(), (Texts{kSaveQuestion, kSaveQuestion}));
  const auto& written = f.app.store.WriteLog();
  // Each listed key, including "Type #13", appears exactly once in the write log.
  for (const char* name : {"ZeroLevel", "ProfSize", "Velocity", "Palette", "CurDir", "Type #13"})
    EXPECT_EQ(std::count(written.begin(), written.end(), name), 1) << name;
  EXPECT_EQ(f.recentStore.saves, 1);
}

// Close is disabled with no project, while New, Open, Options and Exit stay enabled. A modified
// project enables Save. Cancel to the save question keeps the project, and the next Close answered
// No closes it.
TEST(CTarvixAppTest, CloseKeepsTheProjectWhenTheSaveQuestionIsCancelled) {
  AppFixture f;
  EXPECT_FALSE(f.tarvix.State(command::kClose).enabled);
  for (auto id : {command::kNew, command::kOpen, command::kOptions, command::kExit})
    EXPECT_TRUE(f.tarvix.State(id).enabled) << id;
  f.OpenSite().SetModifiedFlag();
  EXPECT_TRUE(f.tarvix.State(command::kSave).enabled);
  // Answers are taken in order: Cancel by the first Close, No by the second.
  f.app.ui.Answer(MessageAnswer::Cancel).Answer(MessageAnswer::No);
  EXPECT_TRUE(f.tarvix.Run(command::kClose));
  EXPECT_NE(f.tarvix.Document(), nullptr);
  EXPECT_TRUE(f.tarvix.Run(command::kClose));
  EXPECT_EQ(f.tarvix.Document(), nullptr);
  EXPECT_EQ(f.app.ui.MessageTexts(), (Texts{kSaveQuestion, kSaveQuestion}));
}

// Closing with No discards the inserted marker and its undo step. Reopening the site starts with
// no undo history and no marker, because the insert was never saved.
TEST(CTarvixAppTest, ClosingTheProjectClearsItsUndoHistory) {
  AppFixture f;
  f.OpenSite().InsertMarker(0, 0, {2, 1});
  EXPECT_TRUE(f.tarvix.State(command::kUndo).enabled);
  f.app.ui.Answer(MessageAnswer::No);
  EXPECT_TRUE(f.tarvix.Run(command::kClose));
  EXPECT_FALSE(f.tarvix.State(command::kUndo).enabled);
  f.OpenSite();
  EXPECT_FALSE(f.tarvix.State(command::kUndo).enabled);
  EXPECT_FALSE(f.tarvix.Run(command::kUndo));
  EXPECT_TRUE(f.tarvix.Document()->project.sets[0]->profiles[0]->markers.items.empty()) << "not saved";
}

// The profile window's close button runs the same close as File, Close: Cancel keeps the project
// and its changes, a failed save keeps them too, No closes.
TEST(CTarvixAppTest, ClosingTheProfileWindowHonoursCancel) {
  AppFixture f;
  // With nothing open the handler returns false; it returns true only when the project actually
  // closes.
  EXPECT_FALSE(f.tarvix.OnCloseProfileWindow());
  CTarvixDoc& doc = f.OpenSite();
  // The added marker lets the check below show that the unsaved change survived the Cancel.
  doc.project.sets[0]->profiles[0]->markers.items.push_back(KMarker{});
  doc.SetModifiedFlag();
  f.app.ui.Answer(MessageAnswer::Cancel);
  EXPECT_FALSE(f.tarvix.OnCloseProfileWindow());
  ASSERT_EQ(f.tarvix.Document(), &doc);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.project.sets[0]->profiles[0]->markers.items.size(), 1u);
  f.app.ui.Answer(MessageAnswer::No);
  EXPECT_TRUE(f.tarvix.OnCloseProfileWindow());
  EXPECT_EQ(f.tarvix.Document(), nullptr);
  EXPECT_EQ(f.app.ui.MessageTexts(), (Texts{kSaveQuestion, kSaveQuestion}));
}

// Under a file-size limit (ulimit -f, some quotas) a save is refused like on a full disk: the
// program reports it and goes on with the user's changes, and leaves no temporary file behind.
TEST(CTarvixAppTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  AppFixture f;
  const std::string before = ReadFileBytes(f.sitePath);
  // The limit is set in a forked child so that neither the rlimit nor SIGXFSZ touches the test
  // process; the child reports through its exit status.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The default action ends the process, so the child fails to exit 0 if the save lets the
    // signal terminate the program.
    signal(SIGXFSZ, SIG_DFL);
    f.tarvix.InitInstance();
    CTarvixDoc& doc = f.OpenSite();
    doc.SetPathName(f.sitePath, false);
    doc.SetModifiedFlag();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 16 bytes; the hard limit read above is kept.
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool saved = doc.DoFileSave();
    // Success needs a false save, exactly one message starting with "Cannot save project:\n", and
    // a document that is still modified.
    const bool reported =
        f.app.ui.messages.size() == 1 && f.app.ui.messages[0].text.rfind("Cannot save project:\n", 0) == 0;
    // _exit skips the forked copy's destructors and atexit handlers, so the fixture is cleaned up
    // only in the parent.
    _exit(!saved && reported && doc.IsModified() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // The original file is unchanged, and no .tmp file remains in the fixture folder.
  EXPECT_EQ(ReadFileBytes(f.sitePath), before);
  for (const auto& entry : fs::directory_iterator(f.dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A project named relative to the start folder (`tarvix site.tvx`) is the same file once opening
// has made the project's folder the current one: saving writes it again without asking where.
TEST(CTarvixAppTest, AProjectOpenedByARelativeNameSavesInPlace) {
  AppFixture f;
  const fs::path start = f.dir.Path() / "elsewhere";
  fs::create_directory(start);
  // Changing the current directory makes "../site.tvx" resolve to the fixture's site.
  fs::current_path(start);
  ASSERT_TRUE(f.tarvix.OpenDocumentFile("../site.tvx"));
  CTarvixDoc& doc = *f.tarvix.Document();
  // The stored path is absolute and normalised, so it stays valid after opening changes the
  // current directory.
  EXPECT_EQ(doc.GetPathName(), fs::absolute(f.sitePath).lexically_normal().string());
  doc.SetModifiedFlag();
  EXPECT_TRUE(doc.DoFileSave());
  // No file dialog was needed to choose where to save.
  EXPECT_TRUE(f.app.ui.fileDialogs.empty());
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace
}  // namespace tarvix
