/*
 * Builds the main window's menu bar as plain data: items, separators and popups that carry command
 * ids. MainMenu assembles the File, View, Tools and Help popups, and adds the Edit and Window
 * popups and the project commands while a project is open. Recent-file entries take consecutive
 * ids from kRecentFile. Their texts come from RecentFileMenuText, which shortens each path to the
 * fewest trailing parts that no other entry shares, using DistinctName and LastParts.
 */
#include "app/MainMenu.h"

#include "document/Commands.h"
#include "document/DocumentCommandTable.h"

namespace tarvix {

namespace {

#ifdef _WIN32
// On Windows both slash kinds split a path; elsewhere a backslash stays part of a name.
constexpr const char* kSeparators = "\\/";
#else
constexpr const char* kSeparators = "/";
#endif

MenuItem Item(std::string text, int id) { return {id, std::move(text)}; }
MenuItem Separator() { return MenuItem::Separator(); }
MenuItem Popup(std::string text, PopupMenu items) { return {std::move(text), std::move(items)}; }

// The path from its `parts`-th last part on: the file name for 1, the whole path when it has no
// more parts.
std::string LastParts(const std::string& path, int parts) {
  std::size_t end = path.size();
  for (int i = 0; i < parts; ++i) {
    // A path that starts with a separator runs out at 0, so the whole path is returned.
    if (end == 0) return path;
    // Each pass searches left of the last cut, so it moves one separator further left. For "a/b/c"
    // with parts 2, the cuts fall at 3 and then 1, giving "b/c".
    const std::size_t cut = path.find_last_of(kSeparators, end - 1);
    // When the path has fewer separators than parts, the whole path is returned.
    if (cut == std::string::npos) return path;
    end = cut;
  }
  return path.substr(end + 1);
}

// The shortest end of the path that no other entry ends in.
std::string DistinctName(std::size_t index, const std::vector<std::string>& paths) {
  const std::string& path = paths[index];
  // The name grows one part at a time: "x/north/Site.tvx" beside "y/south/Site.tvx" shares
  // "Site.tvx" at 1 and becomes "north/Site.tvx" at 2.
  for (int parts = 1;; ++parts) {
    const std::string name = LastParts(path, parts);
    bool shared = false;
    for (std::size_t other = 0; other < paths.size() && !shared; ++other)
      shared = other != index && LastParts(paths[other], parts) == name;
    // Once the name is the whole path the loop stops, so two identical entries still end.
    if (!shared || name == path) return name;
  }
}

PopupMenu RecentFileItems(const std::vector<std::string>& recentFiles) {
  // The lone placeholder uses kRecentFile itself.
  if (recentFiles.empty()) return {Item("Recent File", command::kRecentFile)};
  PopupMenu items;
  for (std::size_t i = 0; i < recentFiles.size(); ++i)
    items.push_back(Item(RecentFileMenuText(i, recentFiles), command::kRecentFile + static_cast<int>(i)));
  return items;
}

}  // namespace

PopupMenu MainMenu(bool projectOpen, const std::vector<std::string>& recentFiles) {
  using namespace command;
  // The File menu runs: New, Open, Import; then the project commands or a lone separator; then
  // Print Setup, the recent files, and Exit.
  PopupMenu file = {Item("&New\tCtrl+N", kNew), Item("&Open...\tCtrl+O", kOpen),
                    Item("&Import SEG-Y...", kImportSegy)};
  if (projectOpen) {
    file.insert(file.end(),
                {Item("&Close", kClose), Item("&Save\tCtrl+S", kSave), Item("Save &As...", kSaveAs),
                 Separator(), Item("&Add Project...", kAddProject), Item("Project Manager", kProjectManager),
                 Item("Convert project BL to GPS", kConvertToGps), Separator(),
                 Popup("Export", {Item("DXF", kExportDxf), Item("ASCII", kExportAscii),
                                  Item("Trelwin", kExportTrelwin), Item("GIS layers...", kExportGis)}),
                 Separator(), Item("&Print...\tCtrl+P", kPrint), Item("Print Pre&view", kPrintPreview)});
  } else {
    file.push_back(Separator());
  }
  file.insert(file.end(), {Item("P&rint Setup...", kPrintSetup), Separator()});
  const PopupMenu recent = RecentFileItems(recentFiles);
  file.insert(file.end(), recent.begin(), recent.end());
  file.insert(file.end(), {Separator(), Item("E&xit", kExit)});

  PopupMenu view = {Item("&Toolbar", kViewToolBar), Item("&Status Bar", kViewStatusBar),
                    Item("&Marker List", kMarkerList)};
  PopupMenu tools = {Item("&Options", kOptions), Item("Change &Palette\tP", kChangePalette)};
  if (projectOpen) {
    view.push_back(Item("Site Map\tCtrl+M", kSiteMap));
    tools.insert(tools.end(),
                 {Separator(), Item("Edit &Filter List\tF", kEditFilterList),
                  Item(ToggleFiltersText(true), kToggleFilters), Item("&Migration", kMigration)});
  }
  PopupMenu bar = {Popup("&File", std::move(file))};
  if (projectOpen)
    bar.push_back(Popup("&Edit", {Item(UndoMenuText(""), kUndo), Item(RedoMenuText(""), kRedo)}));
  // The bar's order is File, Edit (project only), View, Tools, Window (project only), Help.
  bar.insert(bar.end(), {Popup("&View", std::move(view)), Popup("&Tools", std::move(tools))});
  if (projectOpen)
    bar.push_back(Popup("&Window", {Item("&Cascade", kCascade), Item("&Tile", kTile),
                                    Item("&Arrange Icons", kArrangeIcons)}));
  bar.push_back(
      Popup("&Help", {Item("&Help topics", kHelpTopics), Separator(), Item("&About Tarvix", kAbout)}));
  return bar;
}

std::string RecentFileMenuText(std::size_t index, const std::vector<std::string>& recentFiles) {
  // A '&' in a file name is shown, not taken as a mnemonic.
  std::string name;
  for (const char c : DistinctName(index, recentFiles)) {
    if (c == '&') name += '&';
    name += c;
  }
  // Index 0 with the name "A&B.tvx" gives "&1 A&&B.tvx"; the leading '&' makes the digit the
  // mnemonic.
  return "&" + std::to_string(index + 1) + " " + name;
}

std::string ToggleFiltersText(bool filtersOn) {
  // Both texts keep the Ctrl+F accelerator.
  return filtersOn ? "&Disable All Filters\tCtrl+F" : "&Enable All Filters\tCtrl+F";
}

}  // namespace tarvix
