// The ".tvx" project reader, both versions, over a folder that holds a few real profiles, and
// writing what it read.
#include "FuzzSupport.h"
#include "model/KTarvixProject.h"

using namespace tarvix;

namespace {

// Profiles "a" and "b" (4 samples, 6 traces, both widths, markers and fixes) that names in a
// project can reach.
void WriteProfiles() {
  static const bool written = [] {
    for (const char* name : {"a", "b"}) {
      const std::string base(name);
      fuzz::WriteScratch(base + ".rad", "SAMPLES:4\r\nLAST TRACE:6\r\nDISTANCE INTERVAL:0.5\r\n");
      fuzz::WriteScratch(base + ".rd3", std::string(4 * 6 * 2, '\x01'));
      fuzz::WriteScratch(base + ".rd7", std::string(4 * 6 * 4, '\x02'));
      fuzz::WriteScratch(base + ".mrk", "HEADER VERSION:100\r\n1\t2\t3\tpipe\r\n");
      fuzz::WriteScratch(
          base + ".cor",
          "1\td\tt\t59.5\tN\t18.0\tE\t12.3\tM\t0.0\r\n6\td\tt\t59.6\tN\t18.1\tE\t12.0\tM\t0.0\r\n");
    }
    return true;
  }();
  (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteProfiles();
  fuzz::FuzzApp app;
  const std::string path = fuzz::WriteScratch("site.tvx", fuzz::AsText(data, size));
  KTarvixProject project;
  if (!project.Read(path)) return 0;
  project.WriteTo(fuzz::ScratchFolder() + "/copy");
  KTarvixProject again;
  again.Read(fuzz::ScratchFolder() + "/copy.tvx");
  return 0;
}
