#include "model/DescriptorReserve.h"

#include <fcntl.h>
#include <unistd.h>

namespace tarvix {

namespace {
// Enough for saving the project and everything the windows open on the way.
constexpr int kReserved = 32;
}  // namespace

DescriptorReserve::DescriptorReserve() {
  for (int i = 0; i < kReserved; ++i) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) break;
    held_.push_back(fd);
  }
}

DescriptorReserve::~DescriptorReserve() {
  for (const int fd : held_) ::close(fd);
}

}  // namespace tarvix
