// The ".rad" header reader, and writing what it read.
#include "FuzzSupport.h"
#include "model/KHeaderInfo.h"

using namespace tarvix;

// Reads the input as header.rad, calls each derived getter, writes the header and reads the
// written file again; results go unchecked, so only crashes and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzApp app;
  const std::string base = fuzz::ScratchFolder() + "/header";
  fuzz::WriteScratch("header.rad", fuzz::AsText(data, size));
  KHeaderInfo header;
  if (!header.Read(base)) return 0;
  header.GetFrequency();
  header.GetTimeWindow();
  header.GetSignalPosition();
  header.GetStackingTime();
  header.GetStackExponent();
  header.GetAntennaFrequency();
  header.Write();
  KHeaderInfo again;
  again.Read(base);
  return 0;
}
