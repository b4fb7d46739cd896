/*
 * Flattens a marker comment into the single line the marker file keeps, making each white-space
 * character a space.
 */
#include "model/KMarker.h"

namespace tarvix {

std::string KMarker::OneLine(const std::string& text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one line break
    const bool space = c == '\r' || c == '\n' || c == '\t' || c == '\v' || c == '\f' || c == ' ';
    // Example: "\r\n a\tb" becomes "a b".
    if (space && line.empty()) continue;
    line.push_back(space ? ' ' : c);
  }
  return line;
}

}  // namespace tarvix
