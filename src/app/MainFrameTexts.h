#pragma once
#include <string>

namespace tarvix {

// The main window's caption: the program's title, and the open project's file name whichever of
// its frames is active. "[*]" stands where the window marks a modified project.
std::string MainFrameTitle(const std::string* documentPath);

// The status bar's indicator panes when no view fills them: the data width while a project is
// open, nothing without one.
std::string DataWidthPaneText(bool is32BitData);
inline constexpr const char* kEmptyPaneText = " ";

}  // namespace tarvix
