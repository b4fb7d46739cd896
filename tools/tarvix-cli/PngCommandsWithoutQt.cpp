// The drawing commands of a tarvix-cli built without Qt, which paints and writes the images and PDFs.
#include <iostream>

#include "Commands.h"

namespace tarvix::cli {

namespace {

int NotAvailable(const char* command) {
  std::cerr << "tarvix-cli: " << command << " is not available in this build (it was built without Qt)\n";
  return kFailed;
}

}  // namespace

int RunRender(const std::vector<std::string>&) { return NotAvailable("render"); }

int RunMap(const std::vector<std::string>&) { return NotAvailable("map"); }

int RunPrint(const std::vector<std::string>&) { return NotAvailable("print"); }

}  // namespace tarvix::cli
