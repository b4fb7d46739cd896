// The palette file reader of the palette library; a palette it accepts must come back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/CPaletteFile.h"

using namespace tarvix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  huelisk::CPalette palette = huelisk::CPalette::GreyRamp();
  std::string error;
  if (!huelisk::CPaletteFile::Parse(fuzz::AsText(data, size), palette, error)) return 0;
  huelisk::CPalette again = huelisk::CPalette::GreyRamp();
  if (!huelisk::CPaletteFile::Parse(huelisk::CPaletteFile::Format(palette), again, error) ||
      !(again == palette))
    std::abort();
  return 0;
}
