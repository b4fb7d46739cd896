/*
 * Builds the main frame's caption and the status bar's data-width text.
 */
#include "app/MainFrameTexts.h"

#include "settings/TextHelpers.h"

namespace tarvix {

std::string MainFrameTitle(const std::string* documentPath) {
  std::string title = "BHG Tarvix";
  // A null path leaves only the program title; otherwise the file name follows a dash.
  if (documentPath) title += " - " + FileNameOfPath(*documentPath) + "[*] ";
  return title;
}

std::string DataWidthPaneText(bool is32BitData) { return is32BitData ? " (32 bits)" : " (16 bits)"; }

}  // namespace tarvix
