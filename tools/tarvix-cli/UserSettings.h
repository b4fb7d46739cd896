#pragma once
#include <memory>

#include "platform/SettingsStore.h"

namespace tarvix::cli {

// The settings the user's program keeps; a run reads them and never writes them.
std::unique_ptr<SettingsStore> OpenUserSettings();

}  // namespace tarvix::cli
