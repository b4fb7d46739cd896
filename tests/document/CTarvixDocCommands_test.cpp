/*
 * Tests the document's commands through a DocumentFixture whose OpenSite loads a site of two
 * baselines, whose app.ui scripts dialogs, file choices and answers, and whose host.log records
 * what the host windows and attached views do. Covered are adding another project file, the
 * enabled and checked states of commands, showing and hiding the site map, the map at open from a
 * stored setting, the order in which views are told to reload or repaint, and the Project Manager
 * command. Scripted dialogs and file choices are registered before the command that shows them
 * runs.
 */
#include <filesystem>
#include <functional>

#include "document/CFileWarnDlg.h"
#include "document/CProjMngr.h"
#include "document/DocumentFixture.h"
#include "platform/MemorySettingsStore.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;
using testing::EventLog;
namespace fs = std::filesystem;

TEST(CTarvixDocCommandsTest, AddProjectRefusesItselfAndOtherTypesAndMergesTheRest) {
  struct Case {
    const char* name;
    bool warningAccepted;
    std::function<std::optional<std::string>(DocumentFixture&)> chosen;
    std::vector<std::string> messages;
    std::size_t sets;
  };
  // The own-file case spells the extension in capitals and is still recognised as the open
  // project. The last case builds a one-profile baseline project in a separate folder, so the
  // merge must bring c1's files over.
  const Case cases[] = {
      {"warning declined", false, nullptr, {}, 2},
      {"file dialog cancelled", true, [](DocumentFixture&) { return std::nullopt; }, {}, 2},
      {"own file",
       true,
       [](DocumentFixture& f) { return f.folder + "site.TVX"; },
       {"It is not possible to add a project to itself."},
       2},
      {"GPS project",
       true,
       [](DocumentFixture& f) { return f.projects.GpsProject("gps", {}); },
       {"It is not possible to combine projects of different types (version numbers)."},
       2},
      {"baseline project elsewhere",
       true,
       [](DocumentFixture& f) {
         fs::create_directory(f.folder + "other");
         testing::SurveyBuilder(f.folder + "other").Profile("c1", 4, 6, true);
         return testing::ProjectBuilder(f.folder + "other").BaselineProject("extra", {{{"c1", 1}}});
       },
       {},
       3},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    f.OpenSite();
    f.host.log.clear();
    // The warning dialog comes first; declining it ends the command before any file dialog is
    // shown.
    f.app.ui.Dialog("CFileWarnDlg", [&](DialogModel&) { return c.warningAccepted; });
    // Only cases past the warning queue a file; std::nullopt stands for a cancelled file dialog.
    if (c.chosen) f.app.ui.OpenFile(c.chosen(f));
    f.doc->OnAddProject();

    EXPECT_EQ(f.app.ui.MessageTexts(), c.messages) << c.name;
    EXPECT_EQ(f.app.ui.fileDialogs.size(), c.warningAccepted ? 1u : 0u) << c.name;
    if (c.warningAccepted) {
      const auto& request = f.app.ui.fileDialogs[0];
      EXPECT_EQ(request.filter, "Tarvix project files (*.tvx)|*.tvx|All files (*.*)|*.*||");
      EXPECT_EQ(request.defaultExtension, "tvx");
      // The file dialog starts on the open project's path without its extension.
      EXPECT_EQ(request.initialName, f.folder + "site");
    }
    EXPECT_EQ(f.doc->project.sets.size(), c.sets) << c.name;
    // Only the merge adds a set, and only the merge marks the document modified.
    const bool merged = c.sets == 3;
    EXPECT_EQ(f.doc->IsModified(), merged) << c.name;
    if (!merged) continue;
    EXPECT_TRUE(fs::exists(f.folder + "c1.rad"));  // the added profile's files come along
    EXPECT_EQ(f.Profile(2, 0).GetDataPath(), f.folder + "c1.rd7");
    // profileShift gains an entry for the new set, holding one shift for its single profile.
    EXPECT_EQ(f.doc->state.profileShift.size(), 3u);
    EXPECT_EQ(f.doc->state.profileShift[2].size(), 1u);
  }
}

TEST(CTarvixDocCommandsTest, AddProjectUpdatesEveryViewAfterMerging) {
  DocumentFixture f;
  f.OpenSite();
  testing::RecordingProfileView profile(f.host.log);
  testing::RecordingMapView map(f.host.log);
  f.doc->AttachView(profile);
  f.doc->AttachView(map);
  f.app.ui.Dialog("CFileWarnDlg", [](DialogModel&) { return true; });
  f.app.ui.OpenFile(f.projects.BaselineProject("extra", {{{"b1", 1}}}));
  f.doc->OnAddProject();
  EXPECT_EQ(f.doc->project.sets.size(), 3u);
  // After the merge each attached view gets one update with hint 0, in the order the views were
  // attached.
  EXPECT_EQ(f.host.log, (EventLog{"profile update 0", "map update 0"}));
}

TEST(CTarvixDocCommandsTest, CommandStatesFollowTheProjectAndTheDisplayState) {
  DocumentFixture f;
  f.OpenSite();
  auto& commands = f.doc->Commands();
  using namespace command;
  const auto enabled = [&](int id) { return commands.State(id).value_or(CommandState{}).enabled; };

  // Gives no state because kNew is the application's command, not the document's.
  EXPECT_FALSE(commands.State(kNew));  // the application's
  // Recent-file entries are disabled here, and running one reports failure.
  for (int entry = 0; entry < kRecentFileCount; ++entry) EXPECT_FALSE(enabled(kRecentFile + entry));
  EXPECT_FALSE(commands.Run(kRecentFile));
  for (int id :
       {kSave, kSaveAs, kAddProject, kSiteMap, kProjectManager, kToggleFilters, kMigration, kArrangeIcons})
    EXPECT_TRUE(enabled(id)) << id;

  // The exports are always there but for the GPS point list; the conversion is for baseline
  // projects only.
  for (int id : {kExportDxf, kExportAscii, kExportGis, kConvertToGps}) EXPECT_TRUE(enabled(id)) << id;
  EXPECT_FALSE(enabled(kExportTrelwin));
  // Version 2 makes the project a GPS one: the conversion to GPS is disabled and refuses to run,
  // while the GPS point list export turns on.
  f.doc->project.version = 2;
  EXPECT_FALSE(enabled(kConvertToGps));
  EXPECT_FALSE(commands.Run(kConvertToGps));
  EXPECT_TRUE(enabled(kExportTrelwin));

  struct FilterCase {
    int currentSet;
    bool emptySet;
    bool enabled;
  };
  // The site has sets 0 and 1; the filter list needs a current set that exists and has profiles,
  // so 2, −1 and an emptied set 1 disable it. The emptied set comes last because the clearing
  // persists.
  for (const auto& c : {FilterCase{0, false, true}, FilterCase{1, false, true}, FilterCase{2, false, false},
                        FilterCase{-1, false, false}, FilterCase{1, true, false}}) {
    f.doc->state.currentSet = c.currentSet;
    if (c.emptySet) f.doc->project.sets[1]->profiles.clear();
    EXPECT_EQ(enabled(kEditFilterList), c.enabled) << c.currentSet << c.emptySet;
  }
}

TEST(CTarvixDocCommandsTest, SiteMapTogglesTheFrameAndTilesWhenShowing) {
  DocumentFixture f;
  auto& commands = f.doc->Commands();
  const auto checked = [&] { return commands.State(command::kSiteMap)->checked; };
  EXPECT_FALSE(checked());
  // The first run creates the map frame, the second hides it and the third shows it again; tiling
  // follows each run that leaves the map showing.
  const EventLog steps[] = {{"create map", "tile"}, {"hide map"}, {"show map", "tile"}};
  const bool checks[] = {true, false, true};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    f.host.log.clear();
    EXPECT_TRUE(commands.Run(command::kSiteMap));
    EXPECT_EQ(f.host.log, steps[i]) << i;
    EXPECT_EQ(checked(), checks[i]) << i;
  }
  // Destroying the frame clears the check, so the next run creates the frame anew.
  f.doc->MapFrameDestroyed();
  EXPECT_FALSE(checked());
  // When creation fails nothing is tiled and the command stays unchecked.
  f.host.windows.mapFrameFails = true;
  f.host.log.clear();
  commands.Run(command::kSiteMap);
  EXPECT_EQ(f.host.log, EventLog{"create map"});
  EXPECT_FALSE(checked());
}

TEST(CTarvixDocCommandsTest, ShowMapAtOpenFollowsTheStoredSetting) {
  struct Case {
    std::optional<int> stored;
    EventLog log;
    int shown;
  };
  // A missing setting acts as 1 and shows the map, while a stored 0 creates no frame.
  // mapVisibleAtOpen records the stored value or 1, and ShowMapAtOpen returns true either way.
  const Case cases[] = {{std::nullopt, {"create map"}, 1}, {1, {"create map"}, 1}, {0, {}, 0}};
  for (const auto& c : cases) {
    DocumentFixture f;
    if (c.stored) f.app.store.WriteInt("MapVisible", *c.stored);
    EXPECT_TRUE(f.doc->ShowMapAtOpen());
    EXPECT_EQ(f.host.log, c.log);
    EXPECT_EQ(f.doc->mapShown, c.shown);
    EXPECT_EQ(f.doc->mapVisibleAtOpen, c.stored.value_or(1));
  }
}

TEST(CTarvixDocCommandsTest, ViewCommandsReachTheRightViewsInOrder) {
  struct Case {
    const char* name;
    std::function<void(CTarvixDoc&)> run;
    EventLog log;
  };
  // Views are attached as first, map, second and first again, the repeat being ignored. Refreshing
  // profile views reloads, resets the scroll bars and repaints each profile view in turn, skipping
  // the map; toggling filters reaches each profile view with a repaint and then refreshes them
  // all; an update reaches all three views in attach order with ResetScrolling logged as 1.
  const Case cases[] = {
      {"refresh profile views",
       [](CTarvixDoc& d) { d.RefreshProfileViews(); },
       {"first reload", "first scroll bars", "first repaint", "second reload", "second scroll bars",
        "second repaint"}},
      {"repaint maps", [](CTarvixDoc& d) { d.RepaintMapViews(false); }, {"map repaint"}},
      {"refit maps", [](CTarvixDoc& d) { d.RepaintMapViews(true); }, {"map initial update", "map repaint"}},
      {"migration",
       [](CTarvixDoc& d) { d.Commands().Run(command::kMigration); },
       {"first reload", "first repaint"}},
      {"filters",
       [](CTarvixDoc& d) { d.Commands().Run(command::kToggleFilters); },
       {"first toggle filters", "first repaint", "second toggle filters", "second repaint", "first reload",
        "first scroll bars", "first repaint", "second reload", "second scroll bars", "second repaint"}},
      {"arrange", [](CTarvixDoc& d) { d.Commands().Run(command::kArrangeIcons); }, {"tile"}},
      {"update",
       [](CTarvixDoc& d) { d.UpdateAllViews(ViewHint::ResetScrolling); },
       {"first update 1", "map update 1", "second update 1"}},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    testing::RecordingProfileView first(f.host.log, "first");
    testing::RecordingProfileView second(f.host.log, "second");
    testing::RecordingMapView map(f.host.log);
    f.doc->AttachView(first);
    f.doc->AttachView(map);
    f.doc->AttachView(second);
    f.doc->AttachView(first);  // once only
    c.run(*f.doc);
    EXPECT_EQ(f.host.log, c.log) << c.name;
  }
  // A fresh document starts with migration off, and the command's check follows the toggle.
  DocumentFixture f;
  EXPECT_FALSE(f.doc->state.migrationOn);
  f.doc->Commands().Run(command::kMigration);
  EXPECT_TRUE(f.doc->Commands().State(command::kMigration)->checked);
}

TEST(CTarvixDocCommandsTest, ProjectManagerEditsTheOpenProjectAndRedrawsEitherWay) {
  for (const bool ok : {true, false}) {
    DocumentFixture f;
    f.OpenSite();
    f.app.settings().CurDir = "old/";
    testing::RecordingProfileView profile(f.host.log);
    testing::RecordingMapView map(f.host.log);
    f.doc->AttachView(profile);
    f.doc->AttachView(map);
    // The scripted dialog checks that the command opens the manager in edit mode on the site, with
    // the type fixed and the name being the site path without extension; on OK one set is removed
    // and committed.
    f.app.ui.Dialog("CProjMngr", [&](DialogModel& model) {
      auto& manager = static_cast<CProjMngr&>(model);
      EXPECT_EQ(manager.mode, CProjMngr::kEditProject);
      EXPECT_TRUE(manager.typeFixed);
      EXPECT_EQ(manager.projectName, f.folder + "site");
      if (!ok) return false;
      manager.document.project.sets.pop_back();
      return manager.OnOK();
    });
    f.doc->Commands().Run(command::kProjectManager);
    const EventLog redraw = {"profile reload", "profile scroll bars", "profile repaint", "map repaint"};
    // OK updates the title before the shared redraw and moves CurDir to the project's folder;
    // Cancel leaves CurDir and the two shifts alone, yet the views redraw in both cases.
    EventLog expected = ok ? EventLog{"title"} : EventLog{};
    expected.insert(expected.end(), redraw.begin(), redraw.end());
    EXPECT_EQ(f.host.log, expected) << ok;
    EXPECT_EQ(f.app.settings().CurDir, ok ? f.folder : "old/") << ok;
    EXPECT_EQ(f.doc->state.profileShift.size(), ok ? 1u : 2u) << ok;
  }
}

TEST(CTarvixDocCommandsTest, ProjectManagerRefusesAnEmptyName) {
  DocumentFixture f;
  // An empty name and a name ending in a separator with no file part are both refused, each with
  // the same message under "ERROR", and the document gets no path.
  for (const char* name : {"", "folder/"}) {
    CProjMngr manager(*f.doc, name, CProjMngr::kNewProject);
    EXPECT_FALSE(manager.OnOK()) << name;
  }
  EXPECT_EQ(f.app.ui.MessageTexts(), std::vector<std::string>(2, "You have to set Project Name!"));
  EXPECT_EQ(f.app.ui.messages[0].caption, "ERROR");
  EXPECT_TRUE(f.doc->GetPathName().empty());
}

}  // namespace
}  // namespace tarvix
