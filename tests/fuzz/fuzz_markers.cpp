// The ".mrk" marker reader; what it read must survive writing and reading again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "model/KMarkerList.h"

using namespace tarvix;

// A list that reads must write, and reading it back must give the same count and traces. Each
// comment is compared with its KMarker::OneLine form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzApp app;
  const std::string base = fuzz::ScratchFolder() + "/markers";
  fuzz::WriteScratch("markers.mrk", fuzz::AsText(data, size));
  KMarkerList list;
  if (!list.Read(base)) return 0;
  if (!list.Write()) std::abort();
  KMarkerList again;
  if (!again.Read(base) || again.items.size() != list.items.size()) std::abort();
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (again.items[i].comment != KMarker::OneLine(list.items[i].comment) ||
        again.items[i].trace != list.items[i].trace)
      std::abort();
  return 0;
}
