/*
 * Hands a palette record to the Huelisk library's editor as raw bytes that are edited in place,
 * and passes each preview the library shows on to the caller's Preview.
 */
#include "gui/HueliskPaletteEditor.h"

#include <bit>
#include <cstring>

#include "huelisk.h"
#include "settings/AppSettings.h"

namespace tarvix {

// The library edits the record's bytes: little-endian pixels followed by the gain.
static_assert(std::endian::native == std::endian::little);

void HueliskPaletteEditor::PalEdit(PaletteRecord& record, const std::string& startupDirectory,
                                   const Preview& preview) {
  // The lambda captures nothing, so it converts to a plain function pointer. The Preview travels
  // through the context pointer instead.
  const auto show = [](const unsigned char* shown, void* context) {
    PaletteRecord palette;
    // Each shown buffer is copied into a PaletteRecord of its own before it is passed on.
    std::memcpy(&palette, shown, sizeof palette);
    (*static_cast<const Preview*>(context))(palette);
  };
  ::PalEditPreview(reinterpret_cast<unsigned char*>(&record), startupDirectory.c_str(),
                   preview ? +show : nullptr, const_cast<Preview*>(&preview));
}

}  // namespace tarvix
