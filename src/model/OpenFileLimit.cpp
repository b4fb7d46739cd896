/*
 * Reads the open-file limits, tries to raise the soft limit to the hard one, and reports the soft
 * limit that holds afterwards.
 */
#include "model/OpenFileLimit.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <limits>

namespace tarvix {

long RaiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
#if defined(__APPLE__)
    // macOS refuses a soft limit of files beyond OPEN_MAX.
    raised.rlim_cur = std::min<rlim_t>(raised.rlim_cur, OPEN_MAX);
#endif
    // When setrlimit refuses, the old limit stays and is the one reported.
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  if (limit.rlim_cur == RLIM_INFINITY) return std::numeric_limits<long>::max();
  // Clamped so that a limit wider than long cannot turn negative.
  return static_cast<long>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<long>::max()));
}

}  // namespace tarvix
