// The SEG-Y import: a file of any bytes made into a profile, or refused with a reason.
#include <filesystem>

#include "FuzzSupport.h"
#include "segy/SegyImport.h"

using namespace tarvix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzApp app;
  const std::string out = fuzz::ScratchFolder() + "/segy-out";
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  const std::string source = fuzz::WriteScratch("input.sgy", fuzz::AsText(data, size));
  for (const bool wide : {false, true}) SegyImport(source, {out, wide, 0.0}).Run();
  return 0;
}
