#pragma once
#include <functional>
#include <string>

namespace tarvix {

struct PaletteRecord;

// The modal palette editor: edits the record in place; files it offers start in the folder.
// While it is open, `preview` gets each palette the user makes.
class PaletteEditor {
 public:
  using Preview = std::function<void(const PaletteRecord& shown)>;
  virtual ~PaletteEditor() = default;
  virtual void PalEdit(PaletteRecord& record, const std::string& startupDirectory,
                       const Preview& preview) = 0;
};

}  // namespace tarvix
