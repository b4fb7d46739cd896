/*
 * Checks the main window's rules on their own, without running the application: menu contents in
 * both states, recent-file menu texts, title and status pane texts, the frame split, and the
 * marker bar and window placement records. Menus are walked recursively into sets of command ids,
 * so membership is compared rather than order, and an id that appears twice fails. Placement
 * records are round-tripped through an in-memory settings store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/FrameLayout.h"
#include "app/MainFrameTexts.h"
#include "app/MainMenu.h"
#include "app/MarkerBarPlacement.h"
#include "app/WindowPlacement.h"
#include "document/Commands.h"
#include "platform/MemorySettingsStore.h"

namespace tarvix {
namespace {

// Collects every nonzero id in the menu tree, descending into submenus. Zero ids are skipped, and
// each repeat is reported as a failure.
std::set<int> CommandIds(const PopupMenu& items) {
  std::set<int> ids;
  // std::function lets the lambda call itself for each submenu.
  std::function<void(const PopupMenu&)> walk = [&](const PopupMenu& level) {
    for (const auto& item : level) {
      if (item.id != 0) {
        EXPECT_TRUE(ids.insert(item.id).second) << "twice in the menu: " << item.id;
      }
      walk(item.submenu);
    }
  };
  walk(items);
  return ids;
}

TEST(MainMenu, TheProjectMenuAddsTheProjectsCommandsToTheApplicationsOwn) {
  using namespace command;
  const std::set<int> application = {kNew,        kOpen,        kImportSegy,    kPrintSetup, kRecentFile,
                                     kExit,       kOptions,     kChangePalette, kHelpTopics, kAbout,
                                     kMarkerList, kViewToolBar, kViewStatusBar};
  const std::set<int> project = {kClose,        kSave,         kSaveAs,      kAddProject,     kProjectManager,
                                 kConvertToGps, kExportDxf,    kExportAscii, kExportTrelwin,  kExportGis,
                                 kPrint,        kPrintPreview, kSiteMap,     kEditFilterList, kToggleFilters,
                                 kMigration,    kCascade,      kTile,        kArrangeIcons,   kUndo,
                                 kRedo};
  // Without a project the menu holds exactly the application commands. With a project it holds
  // their union with the project commands, so no project command appears while nothing is open.
  EXPECT_EQ(CommandIds(MainMenu(false)), application);
  std::set<int> both = application;
  both.insert(project.begin(), project.end());
  EXPECT_EQ(CommandIds(MainMenu(true)), both);
}

TEST(MainMenu, TopLevelMenusOfBothStates) {
  // Every top-level item must be a submenu; Edit and Window appear only while a project is open.
  auto titles = [](bool projectOpen) {
    std::vector<std::string> texts;
    for (const auto& popup : MainMenu(projectOpen)) {
      EXPECT_TRUE(popup.IsSubmenu());
      texts.push_back(popup.text);
    }
    return texts;
  };
  EXPECT_EQ(titles(false), (std::vector<std::string>{"&File", "&View", "&Tools", "&Help"}));
  EXPECT_EQ(titles(true),
            (std::vector<std::string>{"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"}));
}

TEST(MainMenu, RecentFilesAndFilterToggleTexts) {
  // The recent files stand in the File menu in place of the greyed "Recent File".
  const PopupMenu menu = MainMenu(false, {"/data/North.tvx", "/data/South.tvx"});
  const MenuItem* second = FindMenuItem(menu, command::kRecentFile + 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text, "&2 South.tvx");
  EXPECT_EQ(FindMenuItem(menu, command::kRecentFile)->text, "&1 North.tvx");
  // Without recent paths the placeholder item stays.
  EXPECT_EQ(FindMenuItem(MainMenu(false), command::kRecentFile)->text, "Recent File");
  EXPECT_EQ(ToggleFiltersText(true), "&Disable All Filters\tCtrl+F");
  EXPECT_EQ(ToggleFiltersText(false), "&Enable All Filters\tCtrl+F");
}

TEST(MainMenu, RecentFilesShowAsMuchOfTheirFoldersAsTellsThemApart) {
  struct Case {
    std::vector<std::string> paths;
    std::vector<std::string> texts;
  };
  // Each entry shows the shortest tail of its path, cut at folder boundaries, that no other entry
  // shares. The two demo-baseline.tvx files need one folder each, while Site.tvx stands alone. An
  // & in a name is doubled so the menu does not take it as a mnemonic.
  const Case cases[] = {
      {{"/data/survey/North.tvx"}, {"&1 North.tvx"}},
      {{"/home/ann/demo/demo-baseline.tvx", "/home/ann/copy/demo-baseline.tvx", "/home/ann/demo/Site.tvx"},
       {"&1 demo/demo-baseline.tvx", "&2 copy/demo-baseline.tvx", "&3 Site.tvx"}},
      {{"/s/2024/site/A.tvx", "/s/2025/site/A.tvx", "/t/2025/site/A.tvx"},
       {"&1 2024/site/A.tvx", "&2 s/2025/site/A.tvx", "&3 t/2025/site/A.tvx"}},
      // A path that is the end of another is shown whole.
      {{"/x/A.tvx", "/y/x/A.tvx"}, {"&1 /x/A.tvx", "&2 y/x/A.tvx"}},
      {{"/data/R&D/Site.tvx", "/data/R&D.tvx", "/old/R&D/Site.tvx"},
       {"&1 data/R&&D/Site.tvx", "&2 R&&D.tvx", "&3 old/R&&D/Site.tvx"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    // Each text depends on all the paths, so the whole list is passed with the index.
    for (std::size_t i = 0; i < c.paths.size(); ++i) texts.push_back(RecentFileMenuText(i, c.paths));
    EXPECT_EQ(texts, c.texts) << c.paths.front();
  }
}

TEST(MainFrameTexts, TitleAndIdlePanes) {
  const std::string path = "/home/ann/surveys/Bridge.tvx";
  EXPECT_EQ(MainFrameTitle(nullptr), "BHG Tarvix");
  // The file name and the [*] modified marker appear only when a path is given.
  EXPECT_EQ(MainFrameTitle(&path), "BHG Tarvix - Bridge.tvx[*] ");
  EXPECT_EQ(DataWidthPaneText(true), " (32 bits)");
  EXPECT_EQ(DataWidthPaneText(false), " (16 bits)");
}

TEST(FrameLayout, TheMapTakesTheLeftThirdAndTheProfilesTheRest) {
  // Width 1601 splits at 533, 1601 / 3 rounded down, and both frames take the full height.
  const FrameLayout layout = SideBySideFrames({1601, 900});
  EXPECT_EQ(layout.map, (Rect{0, 0, 533, 900}));
  EXPECT_EQ(layout.profile, (Rect{533, 0, 1601, 900}));
}

TEST(MarkerBarPlacement, StoresTheFrameCornerAndComesBackWhereItWas) {
  MemorySettingsStore store;
  // An empty store gives a hidden bar at the default position and no size.
  const auto first = MarkerBarPlacement::Load(store);
  EXPECT_FALSE(first.visible);
  EXPECT_EQ(first.position, (Point{22, 38}));  // the frame at (20, 20)
  EXPECT_FALSE(first.size);

  // Save stores a 16-byte rectangle record under "MarkerList" and the visibility as "MarkVis".
  MarkerBarPlacement::Save(store, Rect{300, 200, 700, 450}, true);
  const auto bytes = store.ReadBinary("MarkerList");
  // left 298, top 182, right 700, bottom 450
  const std::vector<std::uint8_t> expected = {0x2A, 1, 0, 0, 0xB6, 0, 0, 0, 0xBC, 2, 0, 0, 0xC2, 1, 0, 0};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(store.ReadInt("MarkVis"), 1);

  // Load gives back the top-left corner and the width and height of the rectangle that was saved.
  const auto again = MarkerBarPlacement::Load(store);
  EXPECT_TRUE(again.visible);
  EXPECT_EQ(again.position, (Point{300, 200}));
  EXPECT_EQ(again.size, (Size{400, 250}));
}

// A record of the wrong length falls back to the default position. A rectangle whose right is left
// of its left, and whose bottom is above its top, keeps its position but yields no size.
TEST(MarkerBarPlacement, DamagedRectanglesGiveNoSize) {
  MemorySettingsStore store;
  store.WriteBinary("MarkerList", {1, 2, 3});
  EXPECT_EQ(MarkerBarPlacement::Load(store).position, (Point{22, 38}));
  MarkerBarPlacement::Save(store, Rect{300, 200, 290, 100}, false);
  const auto placement = MarkerBarPlacement::Load(store);
  EXPECT_EQ(placement.position, (Point{300, 200}));
  EXPECT_FALSE(placement.size);
}

TEST(WindowPlacement, RoundTripsThe44ByteRecordAndRefusesDamagedOnes) {
  WindowPlacement placement;
  placement.showCmd = WindowPlacement::kShowMaximized;
  placement.normalPosition = {10, 20, 810, 620};
  // Encode gives a 44-byte record whose first byte is its own length.
  const auto bytes = placement.Encode();
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(bytes[0], 44);
  EXPECT_EQ(bytes[8], 3);
  EXPECT_EQ(bytes[12], 0xFF);  // minimised position -1
  EXPECT_EQ(WindowPlacement::Decode(bytes), placement);

  auto wrongLength = bytes;
  wrongLength[0] = 40;
  auto emptyRect = placement;
  emptyRect.normalPosition = {10, 20, 10, 400};
  // Decode refuses an empty record, one a byte short, one whose length byte is wrong, and one with
  // a zero-width normal rectangle.
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {}, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1), wrongLength, emptyRect.Encode()};
  for (const auto& record : damaged) EXPECT_FALSE(WindowPlacement::Decode(record)) << record.size();

  MemorySettingsStore store;
  // Reading a key that was never written gives no placement.
  EXPECT_FALSE(WindowPlacement::Read(store, "DataView"));
  placement.Write(store, "DataView");
  EXPECT_EQ(WindowPlacement::Read(store, "DataView"), placement);
}

}  // namespace
}  // namespace tarvix
