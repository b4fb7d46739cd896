/*
 * Drives the document through its life with a scripted application: creating a project through the
 * project manager, opening, saving, saving under another name and closing. It also covers saves
 * that fail or that meet a damaged or partly loaded file. Each test builds a DocumentFixture and
 * queues dialog handlers, message answers and save-file choices in app.ui before the call that
 * consumes them. It then checks the files on disk, the messages shown, the document's flags and
 * what the host recorded.
 */
#include <filesystem>
#include <functional>

#include "document/CProjMngr.h"
#include "document/DocumentFixture.h"
#include "support/FailingDisk.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;
using testing::ReadFileBytes;
using testing::WriteFileBytes;
namespace fs = std::filesystem;

const char* const kSaveQuestion = "Save changes to the current project?";

// The stem of the first profile's data file shows which way the set was sorted.
std::string FirstProfileName(const CTarvixDoc& doc, std::size_t set) {
  return fs::path(doc.project.sets.at(set)->profiles.at(0)->GetDataPath()).stem().string();
}

TEST(CTarvixDocTest, NextProjectNumberIsOneAboveTheLargestNumberFound) {
  struct Case {
    std::vector<const char*> files;
    int expected;
  };
  // The folder string must end in a separator, since the call only prefixes names with it. Only
  // names that start with the prefix and end in the extension count, and digits are read up to the
  // first other character. Project7b gives 7, so the next number is 8. With only Project.tvx the
  // largest number is 0, so the result is 1.
  const Case cases[] = {
      {{"Project.tvx", "Project2.tvx", "Project7b.tvx"}, 8},  // numbers read: 0, 2, 7
      {{}, 0},
      {{"Project.tvx"}, 1},
      {{"Project9.rad", "MyProject5.tvx", "Projectile.tvx"}, 1},  // only "ile", read as 0, matches
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    for (const char* name : c.files) WriteFileBytes(dir.File(name), "");
    EXPECT_EQ(CTarvixDoc::NextProjectNumber(dir.Path().string() + "/", "Project", ".tvx"), c.expected)
        << c.files.size() << " files";
  }
}

TEST(CTarvixDocTest, NewProposesTheNextNameAndTakesTheProjectTheManagerBuilt) {
  DocumentFixture f;
  for (const char* name : {"Project.tvx", "Project2.tvx", "Project7b.tvx"})
    WriteFileBytes(f.folder + name, "");
  f.app.settings().CurDir = f.folder;
  f.app.settings().ProfOrder = 1;
  std::string proposed;
  // The handler records the proposed name and builds a one-set project of two profiles in the
  // manager's own document. It then renames the project to made/Survey and accepts, and the
  // document takes that project over.
  f.app.ui.Dialog("CProjMngr", [&](DialogModel& model) {
    auto& manager = static_cast<CProjMngr&>(model);
    proposed = manager.projectName;
    EXPECT_EQ(manager.mode, CProjMngr::kNewProject);
    EXPECT_FALSE(manager.typeFixed);
    EXPECT_EQ(manager.document.project.basePath, proposed);
    auto& project = manager.document.project;
    project.sets.push_back(std::make_unique<KRadarProfileSet>());
    EXPECT_TRUE(project.sets[0]->AddBaseLineProfile(f.folder + "a1", {}, {}, 0, 270, 1));
    EXPECT_TRUE(project.sets[0]->AddBaseLineProfile(f.folder + "a2", {}, {}, 0, 270, 2));
    manager.projectName = f.folder + "made/Survey";
    return manager.OnOK();
  });

  ASSERT_TRUE(f.doc->OnNewDocument());
  EXPECT_EQ(proposed, f.folder + "Project8");
  // parent_path of a path ending in a separator drops only the separator. So this expects the
  // current directory to be the starting folder itself, not made/.
  EXPECT_EQ(fs::current_path(), fs::path(f.folder).parent_path());
  EXPECT_TRUE(f.doc->IsModified());
  EXPECT_EQ(f.doc->loaded, 1);
  EXPECT_EQ(f.doc->GetPathName(), f.folder + "made/Survey.tvx");
  EXPECT_EQ(f.doc->project.basePath, f.folder + "made/Survey");
  // A new project does not enter the recent files; Save As below does add its file.
  EXPECT_TRUE(f.host.recentFiles.empty());
  EXPECT_EQ(f.app.settings().CurDir, f.folder + "made/");
  EXPECT_EQ(FirstProfileName(*f.doc, 0), "a2");  // the configured descending order
  EXPECT_EQ(f.doc->state.crossingColumn.size(), 1u);
  EXPECT_EQ(f.host.list.Document(), f.doc.get());
}

TEST(CTarvixDocTest, NewWithoutAFolderStartsInTheCurrentOneAndFailsWithoutAUsableProject) {
  struct Case {
    const char* name;
    std::function<bool(CProjMngr&)> manager;
  };
  // An OnOK that fails, here on a baseline profile without data, fails the new document just as a
  // cancel does.
  const Case cases[] = {
      {"cancelled", [](CProjMngr&) { return false; }},
      {"a baseline profile without data cannot be aligned",
       [](CProjMngr& manager) {
         manager.document.project.sets.push_back(std::make_unique<KRadarProfileSet>());
         manager.document.project.sets[0]->profiles.push_back(std::make_unique<KBaseLineProfile>());
         return manager.OnOK();
       }},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    // With no CurDir set, the proposal starts from the process's current directory, and the empty
    // folder gives number 0. Whether cancelled or refused, the document stays unloaded, but CurDir
    // has already been set.
    fs::current_path(f.dir.Path());
    std::string proposed;
    f.app.ui.Dialog("CProjMngr", [&](DialogModel& model) {
      auto& manager = static_cast<CProjMngr&>(model);
      proposed = manager.projectName;
      return c.manager(manager);
    });
    EXPECT_FALSE(f.doc->OnNewDocument()) << c.name;
    EXPECT_EQ(f.doc->loaded, 0) << c.name;
    EXPECT_EQ(f.app.settings().CurDir, fs::current_path().string() + "/") << c.name;
    EXPECT_EQ(proposed, fs::current_path().string() + "/Project0") << c.name;
  }
}

TEST(CTarvixDocTest, OpenSortsAlignsAndReportsAnUnreadableFile) {
  struct Case {
    const char* file;
    int profOrder;
    bool opens;
    const char* firstProfile;
  };
  // ProfOrder 0 sorts a1 first and ProfOrder 1 sorts a2 first. A missing file gives exactly one
  // error message and nothing loaded.
  const Case cases[] = {
      {"site.tvx", 0, true, "a1"},
      {"site.tvx", 1, true, "a2"},
      {"missing.tvx", 0, false, ""},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    f.app.settings().ProfOrder = c.profOrder;
    EXPECT_EQ(f.doc->OnOpenDocument(f.folder + c.file), c.opens) << c.file;
    EXPECT_EQ(f.doc->loaded, c.opens ? 1 : 0);
    if (!c.opens) {
      ASSERT_EQ(f.app.ui.messages.size(), 1u);
      EXPECT_EQ(f.app.ui.messages[0].text, "Cannot open project file.");
      EXPECT_EQ(f.app.ui.messages[0].caption, "Error");
      EXPECT_EQ(f.app.ui.messages[0].icon, MessageIcon::Error);
      continue;
    }
    EXPECT_TRUE(f.app.ui.messages.empty());
    EXPECT_EQ(FirstProfileName(*f.doc, 0), c.firstProfile);
    // Two entries, the first holding two: one per set of the site, and one per profile of its
    // first set.
    EXPECT_EQ(f.doc->state.profileShift.size(), 2u);
    EXPECT_EQ(f.doc->state.profileShift[0].size(), 2u);
    EXPECT_FALSE(f.doc->IsModified());
  }
}

// Beside its profiles a project saved under another name keeps its own name until the next Save.
TEST(CTarvixDocTest, SaveAsGivesTheDocumentTheFileItWroteAndTheNextSaveWritesItAgain) {
  DocumentFixture f;
  f.OpenSite();
  f.doc->SetPathName(f.sitePath, false);
  f.doc->SetModifiedFlag();
  // The chosen name has an upper-case extension. The file is written as Name.tvx, and no Name.TVX
  // appears.
  f.app.ui.SaveFile(f.folder + "Name.TVX");

  f.doc->OnFileSaveAs();
  const std::string written = f.folder + "Name.tvx";
  ASSERT_EQ(f.app.ui.fileDialogs.size(), 1u);
  EXPECT_EQ(f.app.ui.fileDialogs[0].defaultExtension, "tvx");
  EXPECT_EQ(f.app.ui.fileDialogs[0].filter, "Tarvix project (*.tvx)|*.tvx|All files (*.*)|*.*||");
  EXPECT_EQ(f.app.ui.fileDialogs[0].initialName, f.folder + "site");
  EXPECT_TRUE(f.app.ui.fileDialogs[0].overwritePrompt);
  EXPECT_TRUE(fs::exists(written));
  EXPECT_FALSE(fs::exists(f.folder + "Name.TVX"));
  EXPECT_EQ(f.doc->GetPathName(), written);
  EXPECT_EQ(f.host.recentFiles, std::vector<std::string>{written});
  EXPECT_FALSE(f.doc->IsModified());
  EXPECT_EQ(f.doc->project.basePath, f.folder + "site");  // until the next Save
  EXPECT_EQ(f.host.log, testing::EventLog{"title"});
  EXPECT_TRUE(f.app.ui.progress.empty());  // nothing to copy

  // Overwriting the new file with junk shows that the next Save rewrites it at the same path
  // without a dialog. Only then does basePath move to Name. Distances are written with three
  // decimals.
  WriteFileBytes(written, "stale");
  static_cast<KBaseLineProfile&>(f.Profile(1, 0)).xDist2Base = 12.5;
  f.doc->SetModifiedFlag();
  ASSERT_TRUE(f.doc->DoFileSave());
  EXPECT_EQ(f.app.ui.fileDialogs.size(), 1u);  // the path was writable: no dialog
  EXPECT_EQ(f.doc->project.basePath, f.folder + "Name");
  EXPECT_NE(ReadFileBytes(written).find("X_DIST2BASE:12.500"), std::string::npos);
  EXPECT_FALSE(f.doc->IsModified());
}

TEST(CTarvixDocTest, SaveWithoutAFileOnDiskAsksWhereToSave) {
  for (const bool hasPath : {false, true}) {
    DocumentFixture f;
    f.OpenSite();
    // With no path, or with a path whose file was never written, DoFileSave asks where to save. It
    // offers the path if one is set and basePath otherwise, under a filter other than Save As's.
    f.doc->project.basePath = f.folder + "Project3";
    if (hasPath) f.doc->SetPathName(f.folder + "Project3.tvx", false);  // set by the Project Manager
    f.app.ui.SaveFile(f.folder + "Chosen.tvx");
    ASSERT_TRUE(f.doc->DoFileSave()) << hasPath;
    ASSERT_EQ(f.app.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(f.app.ui.fileDialogs[0].filter, "Tarvix project Files (*.tvx)|*.tvx||");
    EXPECT_EQ(f.app.ui.fileDialogs[0].initialName, f.folder + (hasPath ? "Project3.tvx" : "Project3"));
    EXPECT_TRUE(fs::exists(f.folder + "Chosen.tvx"));
    EXPECT_EQ(f.doc->GetPathName(), f.folder + "Chosen.tvx");
    EXPECT_EQ(f.host.recentFiles, std::vector<std::string>{f.folder + "Chosen.tvx"});
  }
}

TEST(CTarvixDocTest, SaveModifiedFollowsTheAnswer) {
  struct Case {
    bool modified;
    std::optional<MessageAnswer> answer;
    bool result;
    bool stillModified;
    bool written;
  };
  // An unmodified document asks nothing. Yes saves, No clears the flag without writing, and Cancel
  // returns false and keeps the changes.
  const Case cases[] = {
      {false, std::nullopt, true, false, false},
      {true, MessageAnswer::Yes, true, false, true},
      {true, MessageAnswer::No, true, false, false},
      {true, MessageAnswer::Cancel, false, true, false},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    f.OpenSite();
    f.doc->SetPathName(f.sitePath, false);
    const auto before = ReadFileBytes(f.sitePath);
    WriteFileBytes(f.sitePath, before + "\r\n");  // any save rewrites this
    f.doc->SetModifiedFlag(c.modified);
    if (c.answer) f.app.ui.Answer(*c.answer);
    EXPECT_EQ(f.doc->SaveModified(), c.result);
    EXPECT_EQ(f.doc->IsModified(), c.stillModified);
    // Any save puts back the original bytes without the added line break, so a difference shows
    // that a write happened.
    EXPECT_EQ(ReadFileBytes(f.sitePath) != before + "\r\n", c.written);
    ASSERT_EQ(f.app.ui.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(f.app.ui.messages[0].text, kSaveQuestion);
      EXPECT_EQ(f.app.ui.messages[0].buttons, MessageButtons::YesNoCancel);
    }
  }
}

TEST(CTarvixDocTest, CloseAsksOnceClosesWhateverTheAnswerAndResetsTheDataWidth) {
  // Even a Cancel answer to the save question lets the close go on, and closing clears the 32-bit
  // data flag. The list keeps pointing at the document until the document object is destroyed.
  DocumentFixture f;
  f.OpenSite();
  f.doc->SetModifiedFlag();
  f.app.settings().ProfSize = 1;
  f.app.context.is32BitData = true;
  f.app.ui.Answer(MessageAnswer::Cancel);
  f.doc->OnCloseDocument();
  EXPECT_EQ(f.app.ui.MessageTexts(), std::vector<std::string>{kSaveQuestion});
  EXPECT_FALSE(f.app.context.is32BitData);
  EXPECT_EQ(f.host.list.Document(), f.doc.get());
  f.doc.reset();
  EXPECT_EQ(f.host.list.Document(), nullptr);
  EXPECT_EQ(f.host.list.RowCount(), 0);
}

// A save that cannot write must say so and keep the changes, so the user can save elsewhere.
TEST(CTarvixDocTest, AFailedSaveIsReportedAndTheDocumentStaysModified) {
  using Runner = std::function<bool(const std::function<bool()>&)>;
  struct Case {
    const char* name;
    bool readOnlyFolder;
    Runner run;
  };
  // Each runner wraps the save, one in a read-only process and one under a full disk. All checks
  // are folded into the bool the wrapped code returns, so they are judged inside that run.
  const Case cases[] = {
      {"read-only folder", true,
       [](const std::function<bool()>& save) { return testing::InReadOnlyProcess(save); }},
      {"full disk", false,
       [](const std::function<bool()>& save) {
         bool result = false;
         testing::WithFullDisk(16, [&] { result = save(); });
         return result;
       }},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    f.OpenSite();
    f.doc->SetPathName(f.sitePath, false);
    f.AddMarker(0, 0, 2, "new");
    f.doc->SetModifiedFlag();
    const std::string before = ReadFileBytes(f.sitePath);
    const auto filesBefore = std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator());
    // Yes answers the first save question, and No answers the second one, which closing asks.
    f.app.ui.Answer(MessageAnswer::Yes).Answer(MessageAnswer::No);
    if (c.readOnlyFolder) {
      // Anybody may write the file itself, but no new file can be made beside it.
      fs::permissions(f.sitePath, fs::perms(0666));
      // The file stays writable, so in this case only the folder's permissions can make the save
      // fail.
      fs::permissions(f.dir.Path(), fs::perms(0555));
    }
    const bool held = c.run([&] {
      const bool saved = f.doc->SaveModified();
      const auto& shown = f.app.ui.messages;
      // Every file that could not be written is named.
      const bool reported = shown.size() == 2 &&
                            shown[1].text == "Cannot save project:\n" + f.sitePath + "\n" + f.folder +
                                                 "a1.mrk\n" + f.folder + "a2.mrk\n" + f.folder + "b1.mrk" &&
                            shown[1].caption == "Error" && shown[1].icon == MessageIcon::Error;
      const bool keptChanges = f.doc->IsModified() && f.Comments() == std::vector<std::string>{"new"};
      // Closing still offers to save.
      f.doc->SaveModified();
      return !saved && reported && keptChanges && shown.size() == 3 && shown[2].text == kSaveQuestion;
    });
    // The folder gets write permission back before the expectations, so the temporary folder can
    // be removed whatever the outcome.
    fs::permissions(f.dir.Path(), fs::perms(0755));
    EXPECT_TRUE(held) << c.name;
    // The project file's bytes and the folder's file count are unchanged: the failed save neither
    // changed the project file nor left another file behind.
    EXPECT_EQ(ReadFileBytes(f.sitePath), before) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator()), filesBefore)
        << c.name;
  }
}

// A save whose project file was written but one marker file was not names only that file.
TEST(CTarvixDocTest, AFailedSaveNamesOnlyTheFilesThatFailed) {
  DocumentFixture f;
  fs::create_directory(f.folder + "a2.mrk");  // no file can replace a folder
  f.OpenSite();
  f.doc->SetPathName(f.sitePath, false);
  f.AddMarker(0, 0, 2, "new");
  // The project file and the other marker files are written. a1.mrk gains the new marker's line,
  // and only a2.mrk is named in the error.
  EXPECT_FALSE(f.doc->OnSaveDocument(f.sitePath));
  EXPECT_EQ(f.app.ui.MessageTexts(),
            std::vector<std::string>{"Cannot save project:\n" + f.folder + "a2.mrk"});
  EXPECT_NE(ReadFileBytes(f.folder + "a1.mrk").find("\tnew\r\n"), std::string::npos);
}

// Saving a project found damaged at opening replaces its file only when the user says so.
TEST(CTarvixDocTest, SavingADamagedProjectAsksBeforeItReplacesTheFile) {
  const struct {
    const char* name;
    MessageAnswer answer;
    bool saved;
    bool replaced;
  } cases[] = {
      {"cancel", MessageAnswer::Cancel, false, false},
      {"save anyway", MessageAnswer::Yes, true, true},
      {"save as", MessageAnswer::No, true, false},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    // Cut inside the second baseline: its end point STOP_Y was 0 and the baseline had b1.
    const std::string whole = ReadFileBytes(f.sitePath);
    // If no STOP_X followed BASELINE:2, find would give npos and substr would keep the whole file,
    // so the damage message below would not match.
    const std::string truncated = whole.substr(0, whole.find("STOP_X:", whole.find("BASELINE:2")));
    WriteFileBytes(f.sitePath, truncated);
    f.OpenSite();
    f.doc->SetPathName(f.sitePath, false);
    ASSERT_EQ(f.app.ui.MessageTexts(),
              std::vector<std::string>{
                  "site.tvx is damaged: it ends inside baseline 2.\nWhat could be read is open; "
                  "saving asks before it replaces the file."});
    f.app.ui.messages.clear();
    f.doc->SetModifiedFlag();
    // Yes replaces the file with what was read. No goes to Save As, here rescued.tvx, and leaves
    // the damaged file as it was. Cancel saves nothing and keeps the changes.
    f.app.ui.Answer(c.answer);
    if (c.answer == MessageAnswer::No) f.app.ui.SaveFile(f.folder + "rescued.tvx");
    EXPECT_EQ(f.doc->DoFileSave(), c.saved) << c.name;
    ASSERT_EQ(f.app.ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(
        f.app.ui.messages[0].text,
        "site.tvx is damaged: it ends inside baseline 2.\nSaving will replace it with the 1 baseline and 2 "
        "profiles that could be read. Save anyway?");
    EXPECT_EQ(f.app.ui.messages[0].buttons, MessageButtons::SaveSaveAsCancel);
    EXPECT_EQ(ReadFileBytes(f.sitePath) == truncated, !c.replaced) << c.name;
    EXPECT_EQ(f.doc->IsModified(), !c.saved) << c.name;
    if (c.answer == MessageAnswer::No) {
      EXPECT_EQ(f.doc->GetPathName(), f.folder + "rescued.tvx");
      EXPECT_TRUE(fs::exists(f.folder + "rescued.tvx"));
    }
    // Once the file holds what is open, saving asks no more.
    if (!c.saved) continue;
    f.doc->SetModifiedFlag();
    EXPECT_TRUE(f.doc->DoFileSave());
    EXPECT_EQ(f.app.ui.messages.size(), 1u) << c.name;
  }
}

// A project that loads only in part keeps the rest in its file: saving it, with or without the
// user's edits, leaves every entry the user did not delete.
TEST(CTarvixDocTest, APartlyLoadedProjectSavesEveryEntryBack) {
  DocumentFixture f;
  {
    // The file as the program writes it.
    f.OpenSite();
    f.doc->SetPathName(f.sitePath, false);
    ASSERT_TRUE(f.doc->OnSaveDocument(f.sitePath));
  }
  // The first save rewrote site.tvx in the program's own format, so the later comparison is
  // against bytes the program writes itself.
  const std::string whole = ReadFileBytes(f.sitePath);
  fs::remove(f.folder + "a1.rad");
  fs::remove(f.folder + "b1.rd7");  // with the data size detected, b1.rd3 is then looked for
  // A fresh document replaces the first one, which is destroyed before the site is reopened.
  f.doc = std::make_unique<CTarvixDoc>(f.host);
  f.app.ui.messages.clear();
  f.OpenSite();
  f.doc->SetPathName(f.sitePath, false);
  EXPECT_EQ(
      f.app.ui.MessageTexts(),
      std::vector<std::string>{"2 profiles of site.tvx could not be loaded:\nCannot read header file: " +
                               f.folder + "a1.rad\nCannot read data file: " + f.folder +
                               "b1.rd3\n\nThey stay in the project file and are saved back unchanged."});
  f.AddMarker(0, 0, 1, "kept");
  f.doc->SetModifiedFlag();
  EXPECT_TRUE(f.doc->DoFileSave());
  EXPECT_EQ(ReadFileBytes(f.sitePath), whole);
  EXPECT_EQ(f.app.ui.messages.size(), 1u);  // nothing was asked
}

// The filter chain is found beside the project whatever folder the program started in, and saved
// there.
TEST(CTarvixDocTest, TheFilterChainTravelsWithTheProject) {
  DocumentFixture f;
  WriteFileBytes(f.folder + "filters.dat", "SIEVEX32 FILTERS 1\r\ndcremoval on\r\n");
  testing::TempDir elsewhere;
  fs::current_path(elsewhere.Path());
  // Opening from another folder moves the current directory to the project's folder and loads the
  // chain from beside the project file.
  f.OpenSite();
  EXPECT_EQ(f.doc->filters.List().GetSize(), 1);
  EXPECT_EQ(fs::current_path(), fs::path(f.dir.Path()));

  // Saved under another folder, the chain goes there too.
  fs::create_directory(f.folder + "copy");
  fs::current_path(elsewhere.Path());
  // Marking the chain edited makes Save As write it. The chain lands beside the new project file,
  // not in the current folder.
  f.doc->filters.List().edited = true;
  f.app.ui.SaveFile(f.folder + "copy/site.tvx");
  EXPECT_TRUE(f.doc->SaveAs());
  EXPECT_EQ(ReadFileBytes(f.folder + "copy/filters.dat"), ReadFileBytes(f.folder + "filters.dat"));
  EXPECT_FALSE(fs::exists(elsewhere.File("filters.dat")));
}

}  // namespace
}  // namespace tarvix
