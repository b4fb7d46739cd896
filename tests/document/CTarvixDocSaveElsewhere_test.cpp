// Saving a project into a folder its profiles are not in: the profiles go with it.
#include <filesystem>
#include <functional>
#include <map>

#include "document/DocumentFixture.h"
#include "support/FailingDisk.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;
using testing::ReadFileBytes;
using testing::WriteFileBytes;
using Items = std::vector<std::string>;
namespace fs = std::filesystem;

// Every file below the fixture's folder with its content.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Only regular files go into the map, so an empty folder such as X does not show. Two snapshots
  // compare equal only when the same relative paths hold the same bytes, whatever order the
  // iterator visits them in.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path().string());
  return files;
}

// The site with a companion of a1 and b1 and a marker on a1 that is not saved yet.
struct SiteToCopy : DocumentFixture {
  SiteToCopy() {
    WriteFileBytes(folder + "a1.add", "additional");
    WriteFileBytes(folder + "b1.em", "em");
    OpenSite();
    // The document gets the site's path, so the checks below can tell whether Save As moved it or
    // left it on sitePath.
    doc->SetPathName(sitePath, false);
    // The marker exists only in memory; the copy must write it into the new folder while the old
    // a1.mrk keeps its saved content.
    AddMarker(0, 0, 3, "unsaved");
    doc->SetModifiedFlag();
    // X is the target folder, and it starts empty, so nothing is in the copy's way.
    fs::create_directory(folder + "X");
  }
};

// The new project opens on its own: the old folder's profiles are gone when it is read.
TEST(SaveElsewhereTest, SaveAsIntoAnotherFolderTakesTheProfilesAlong) {
  SiteToCopy f;
  const std::string markersBefore = ReadFileBytes(f.folder + "a1.mrk");
  // Queues the answer to the file dialog that OnFileSaveAs opens next.
  f.app.ui.SaveFile(f.folder + "X/Name.tvx");
  f.doc->OnFileSaveAs();
  EXPECT_TRUE(f.app.ui.messages.empty());
  // A single progress run that finishes: done equals total, and total is above zero.
  ASSERT_EQ(f.app.ui.progress.size(), 1u);
  EXPECT_EQ(f.app.ui.progress[0].text, "Copying the profiles to " + f.folder + "X/");
  EXPECT_GT(f.app.ui.progress[0].total, 0u);
  EXPECT_EQ(f.app.ui.progress[0].done, f.app.ui.progress[0].total);

  // Every profile's .rad and .rd7, a1's .mrk, and both companion files written by the fixture.
  for (const char* file :
       {"a1.rad", "a1.rd7", "a1.add", "a1.mrk", "a2.rad", "a2.rd7", "b1.rad", "b1.rd7", "b1.em"})
    EXPECT_TRUE(fs::exists(f.folder + "X/" + file)) << file;
  EXPECT_EQ(ReadFileBytes(f.folder + "X/a1.add"), "additional");
  EXPECT_EQ(ReadFileBytes(f.folder + "a1.mrk"), markersBefore);  // the old project is as it was
  EXPECT_EQ(f.doc->GetPathName(), f.folder + "X/Name.tvx");
  EXPECT_EQ(f.doc->project.basePath, f.folder + "X/Name");
  EXPECT_EQ(f.Profile(0, 0).GetDataPath(), f.folder + "X/a1.rd7");  // the copies from now on
  EXPECT_EQ(f.Comments(), Items{"unsaved"});
  EXPECT_FALSE(f.doc->IsModified());

  // The old profile files and the old project file are removed, so the read below can only succeed
  // from the files in X.
  for (const char* name : {"a1", "a2", "b1"})
    for (const char* ext : {".rad", ".rd7", ".mrk"}) fs::remove(f.folder + name + ext);
  fs::remove(f.sitePath);
  KTarvixProject saved;
  ASSERT_TRUE(saved.Read(f.folder + "X/Name.tvx"));
  ASSERT_EQ(saved.sets.size(), 2u);
  EXPECT_EQ(saved.sets[0]->profiles.size(), 2u);
  EXPECT_EQ(saved.sets[1]->profiles.size(), 1u);
  // The marker that was never saved in place is in the copied project.
  ASSERT_EQ(saved.sets[0]->profiles[0]->markers.items.size(), 1u);
  EXPECT_EQ(saved.sets[0]->profiles[0]->markers.items[0].comment, "unsaved");
  EXPECT_TRUE(f.app.ui.messages.empty());
}

// A profile that did not load stays listed in the project saved elsewhere, in its place, with
// the files it has, as a save in place keeps it.
TEST(SaveElsewhereTest, AProfileThatDidNotLoadStaysListed) {
  DocumentFixture f;
  // Without a1.rad the profile a1 fails to load when the site opens.
  fs::remove(f.folder + "a1.rad");
  f.OpenSite();
  fs::create_directory(f.folder + "X");
  f.app.ui.SaveFile(f.folder + "X/Name.tvx");
  f.doc->OnFileSaveAs();
  EXPECT_EQ(f.doc->GetPathName(), f.folder + "X/Name.tvx");
  KTarvixProject saved;
  ASSERT_TRUE(saved.Read(f.folder + "X/Name.tvx"));
  ASSERT_EQ(saved.sets.size(), 2u);
  // The unloaded profile keeps its name, its position 0 in the set and its xDist2Base of 1.
  ASSERT_EQ(saved.sets[0]->unloaded.size(), 1u);
  EXPECT_EQ(saved.sets[0]->unloaded[0].name, "a1");
  EXPECT_EQ(saved.sets[0]->unloaded[0].position, 0u);
  EXPECT_EQ(saved.sets[0]->unloaded[0].xDist2Base, 1);
  ASSERT_EQ(saved.sets[0]->profiles.size(), 1u);
  // a2 is now the only loaded profile of the first set, and it points into X.
  EXPECT_EQ(saved.sets[0]->profiles[0]->GetDataPath(), f.folder + "X/a2.rd7");
  // The file a1 still has is copied byte for byte, even though the profile did not load.
  EXPECT_EQ(ReadFileBytes(f.folder + "X/a1.rd7"), ReadFileBytes(f.folder + "a1.rd7"));
}

// Whatever stops the copy, both folders stay as they were and the old project stays open.
TEST(SaveElsewhereTest, ACopyThatFailsOrIsStoppedLeavesBothFoldersAsTheyWere) {
  using Runner = std::function<bool(const std::function<bool()>&)>;
  struct Case {
    const char* name;
    bool readOnlyTarget;
    bool stopped;
    Runner run;
  };
  // Runs the save as it is, with no failure injected; used for the stopped case.
  const Runner direct = [](const std::function<bool()>& save) { return save(); };
  const Case cases[] = {
      {"read-only folder", true, false,
       [](const std::function<bool()>& save) { return testing::InReadOnlyProcess(save); }},
      {"full disk", false, false,
       [](const std::function<bool()>& save) {
         bool result = false;
         testing::WithFullDisk(60, [&] { result = save(); });
         return result;
       }},
      {"stopped by the user", false, true, direct},
  };
  for (const auto& c : cases) {
    SiteToCopy f;
    // A file in the way that the save is told to replace, so a failed save must put it back.
    WriteFileBytes(f.folder + "X/a2.rd7", "another survey's line");
    if (c.stopped) f.app.ui.stopProgressAt = 100;
    const auto before = FilesBelow(f.dir.Path());
    if (c.readOnlyTarget) fs::permissions(f.folder + "X", fs::perms(0555));
    f.app.ui.SaveFile(f.folder + "X/Name.tvx").Answer(MessageAnswer::Yes);  // replace a2.rd7
    // The checks run inside the runner and come back as one flag, because the runner decides how
    // the save is run.
    const bool held = c.run([&] {
      f.doc->OnFileSaveAs();
      const Items texts = f.app.ui.MessageTexts();
      // A stopped copy shows only the replace question; a failed copy adds a second message that
      // names a source file in the old folder and says the project was not saved.
      const bool reported = c.stopped ? texts.size() == 1
                                      : texts.size() == 2 &&
                                            texts[1].starts_with("Cannot copy file:\n" + f.folder) &&
                                            texts[1].ends_with("\nThe project was not saved.");
      // The document keeps its old path, base path and data paths, is still modified and still
      // holds the unsaved marker.
      return reported && f.doc->GetPathName() == f.sitePath && f.doc->project.basePath == f.folder + "site" &&
             f.Profile(0, 0).GetDataPath() == f.folder + "a1.rd7" && f.doc->IsModified() &&
             f.Comments() == Items{"unsaved"};
    });
    // Restored in every case before the snapshot, so the folder can be read and compared.
    fs::permissions(f.folder + "X", fs::perms(0755));
    EXPECT_TRUE(held) << c.name;
    // Equal maps mean nothing was added, removed or changed, X/a2.rd7 included.
    EXPECT_EQ(FilesBelow(f.dir.Path()), before) << c.name;
  }
}

TEST(SaveElsewhereTest, FilesInTheWayAreReplacedOnlyWhenTheUserSaysSo) {
  for (const auto answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SiteToCopy f;
    WriteFileBytes(f.folder + "X/a2.rd7", "another survey's line");
    WriteFileBytes(f.folder + "X/b1.mrk", "another survey's markers");
    f.app.ui.SaveFile(f.folder + "X/Name.tvx").Answer(answer);
    f.doc->OnFileSaveAs();
    ASSERT_EQ(f.app.ui.messages.size(), 1u);
    // Every conflicting name is listed, separated by commas, in a single question.
    EXPECT_EQ(f.app.ui.messages[0].text, "The profiles are copied beside the project, but the folder\n" +
                                             f.folder +
                                             "X/\nalready holds files of their names:\na2.rd7, b1.mrk\n"
                                             "Do you want to replace them?");
    const bool replaced = answer == MessageAnswer::Yes;
    // With No nothing is written: no project file, a2.rd7 untouched, and the document keeps the
    // site's path.
    EXPECT_EQ(fs::exists(f.folder + "X/Name.tvx"), replaced);
    EXPECT_EQ(ReadFileBytes(f.folder + "X/a2.rd7") == ReadFileBytes(f.folder + "a2.rd7"), replaced);
    EXPECT_EQ(f.doc->GetPathName(), replaced ? f.folder + "X/Name.tvx" : f.sitePath);
  }
}

// Profiles of one name from two folders cannot both lie beside the project.
TEST(SaveElsewhereTest, TwoProfilesOfOneNameAreNotSavedIntoOneFolder) {
  DocumentFixture f;
  fs::create_directory(f.folder + "other");
  testing::SurveyBuilder(f.folder + "other").Profile("a1", 4, 6, true);
  f.doc->project.sets.push_back(std::make_unique<KRadarProfileSet>());
  // Two profiles named a1, taken from two folders, go into the first set.
  for (const std::string& base : {f.folder + "a1", f.folder + "other/a1"})
    ASSERT_TRUE(f.doc->project.sets[0]->AddBaseLineProfile(base, {}, {1, 0, 0}, 0, 270, 0));
  fs::create_directory(f.folder + "X");
  // Refused before anything is written, so X stays empty.
  EXPECT_FALSE(f.doc->OnSaveDocument(f.folder + "X/new.tvx"));
  EXPECT_EQ(f.app.ui.MessageTexts(),
            Items{"Two profiles of the project are named a1: only one of them can lie "
                  "beside the project in\n" +
                  f.folder + "X/\nThe project was not saved."});
  EXPECT_TRUE(fs::is_empty(f.folder + "X"));
}

}  // namespace
}  // namespace tarvix
