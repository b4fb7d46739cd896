#pragma once

namespace tarvix {

// Every loaded profile keeps its data file open for the lock, so a large project needs more
// descriptors than the usual soft limit of 1024. Raises the process's soft limit of open files
// to its hard limit, as far as the system allows; returns the soft limit in force afterwards
// (-1 when the system does not say).
long RaiseOpenFileLimit();

}  // namespace tarvix
