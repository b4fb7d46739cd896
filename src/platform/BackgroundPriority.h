#pragma once

namespace tarvix {

// Lowers the calling thread's scheduling priority, so that work in the background (and the
// threads it starts, which inherit the priority) yields the processor to the user-interface thread.
void LowerThisThreadsPriority();

}  // namespace tarvix
