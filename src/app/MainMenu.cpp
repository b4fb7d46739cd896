#include "app/MainMenu.h"

#include "document/Commands.h"
#include "document/DocumentCommandTable.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

MenuItem Item(std::string text, int id) { return {id, std::move(text)}; }
MenuItem Separator() { return MenuItem::Separator(); }
MenuItem Popup(std::string text, PopupMenu items) { return {std::move(text), std::move(items)}; }

PopupMenu RecentFileItems(const std::vector<std::string>& recentFiles) {
  if (recentFiles.empty()) return {Item("Recent File", command::kRecentFile)};
  PopupMenu items;
  for (std::size_t i = 0; i < recentFiles.size(); ++i)
    items.push_back(Item(RecentFileMenuText(i, recentFiles[i]), command::kRecentFile + static_cast<int>(i)));
  return items;
}

}  // namespace

PopupMenu MainMenu(bool projectOpen, const std::vector<std::string>& recentFiles) {
  using namespace command;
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
  bar.insert(bar.end(), {Popup("&View", std::move(view)), Popup("&Tools", std::move(tools))});
  if (projectOpen)
    bar.push_back(Popup("&Window", {Item("&Cascade", kCascade), Item("&Tile", kTile),
                                    Item("&Arrange Icons", kArrangeIcons)}));
  bar.push_back(
      Popup("&Help", {Item("&Help topics", kHelpTopics), Separator(), Item("&About Tarvix", kAbout)}));
  return bar;
}

std::string RecentFileMenuText(std::size_t index, const std::string& path) {
  // A '&' in a file name is shown, not taken as a mnemonic.
  std::string name;
  for (const char c : FileNameOfPath(path)) {
    if (c == '&') name += '&';
    name += c;
  }
  return "&" + std::to_string(index + 1) + " " + name;
}

std::string ToggleFiltersText(bool filtersOn) {
  return filtersOn ? "&Disable All Filters\tCtrl+F" : "&Enable All Filters\tCtrl+F";
}

}  // namespace tarvix
