#pragma once
#include <string>
#include <vector>

#include "platform/Menu.h"

namespace tarvix {

// Commands of the main window itself (bars, windows, the About box), beside those of the
// application and the document.
namespace command {
inline constexpr int kMarkerList = 32776;
inline constexpr int kGoToTenMetres = 32808;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kCascade = 57650;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;
}  // namespace command

// The menu bar: without a project, or the one shown while a project is open, with an entry for
// each recent file (or the greyed "Recent File" when there is none). Commands carry their
// state when the menu is shown, not here.
PopupMenu MainMenu(bool projectOpen, const std::vector<std::string>& recentFiles = {});

// Entry `index` of the recent files as the File menu shows it: "&1 name", the file name, led by
// as many of its folders as tell it from the other entries ("&2 north/Site.tvx").
std::string RecentFileMenuText(std::size_t index, const std::vector<std::string>& recentFiles);

// The filter toggle's text names what choosing it does.
std::string ToggleFiltersText(bool filtersOn);

}  // namespace tarvix
