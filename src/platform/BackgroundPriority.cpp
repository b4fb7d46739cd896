#include "platform/BackgroundPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tarvix {

namespace {

// Niceness of background threads: they still get a share of a busy processor, a small one.
[[maybe_unused]] constexpr int kBackgroundNiceness = 10;

}  // namespace

void LowerThisThreadsPriority() {
#if defined(__linux__)
  // On Linux the niceness belongs to the thread, not the process.
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  const int current = ::getpriority(PRIO_PROCESS, thread);
  if (current < kBackgroundNiceness) ::setpriority(PRIO_PROCESS, thread, kBackgroundNiceness);
#endif
}

}  // namespace tarvix
