/*
 * Keeps the process-wide context behind one pointer: ScopedAppContext installs a context and
 * restores the previous one on destruction, and App() asserts that one is installed. Loading
 * settings also resets the data width from them, and the unit helpers forward to the current
 * context's settings.
 */
#include "settings/AppContext.h"

#include <cassert>
#include <filesystem>

#include "platform/SettingsStore.h"

namespace tarvix {

namespace {
AppContext* current = nullptr;
}

AppContext::AppContext(SettingsStore& settingsStore, UserInterface& userInterface)
    : store(settingsStore), ui(userInterface) {}

void AppContext::LoadSettings() {
  settings.Load(store);
  ResetDataWidth();
}

void AppContext::SaveSettings() const { settings.Save(store); }

void AppContext::CaptureStartupDirectory() {
  std::error_code error;
  startupDirectory = std::filesystem::current_path(error).string();
  // A failed current_path sets the error and gives an empty string; longer paths are cut to 99
  // characters.
  if (startupDirectory.size() > 99) startupDirectory.resize(99);
}

AppContext& App() {
  assert(current != nullptr && "no application context is installed");
  return *current;
}

ScopedAppContext::ScopedAppContext(AppContext& context) : previous_(current) { current = &context; }

ScopedAppContext::~ScopedAppContext() { current = previous_; }

double MetresToDisplay(double metres) { return App().settings.MetresToDisplay(metres); }
double DisplayToMetres(double display) { return App().settings.DisplayToMetres(display); }
std::string UnitLabel() { return App().settings.UnitLabel(); }

}  // namespace tarvix
