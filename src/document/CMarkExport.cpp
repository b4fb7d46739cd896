/*
 * Lists each marker type's label and colour for export: the stored name cut to kMaxLabel
 * characters, or "Type k" numbered from one when no name is stored.
 */
#include "document/CMarkExport.h"

#include "settings/AppContext.h"
#include "viewstate/MarkerTypeColour.h"

namespace tarvix {

std::vector<CMarkExport::Entry> CMarkExport::Entries() {
  std::vector<Entry> entries;
  const auto& names = App().settings.markerTypeNames;
  for (int k = 0; k < kMarkerTypeCount; ++k) {
    const auto& name = names[static_cast<std::size_t>(k)];
    entries.push_back(
        {name.empty() ? "Type " + std::to_string(k + 1) : name.substr(0, kMaxLabel), MarkerTypeColour(k)});
  }
  return entries;
}

}  // namespace tarvix
