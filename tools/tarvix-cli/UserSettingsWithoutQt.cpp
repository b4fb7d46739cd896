#include "UserSettings.h"

#include "platform/MemorySettingsStore.h"

namespace tarvix::cli {

// The program keeps its settings through Qt, which this build does without: every run starts from
// the settings of a first run, changed only by --set.
std::unique_ptr<SettingsStore> OpenUserSettings() { return std::make_unique<MemorySettingsStore>(); }

}  // namespace tarvix::cli
