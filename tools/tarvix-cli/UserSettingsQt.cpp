/*
 * Opens the user's settings through the Qt settings store.
 */
#include "UserSettings.h"

#include "qtplatform/QtSettingsStore.h"

namespace tarvix::cli {

std::unique_ptr<SettingsStore> OpenUserSettings() { return std::make_unique<QtSettingsStore>(); }

}  // namespace tarvix::cli
