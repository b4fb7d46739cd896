#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/AppContext.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SilentUserInterface.h"

namespace tarvix::fuzz {

// A fresh application context for one input: its own settings and a user interface that keeps
// the messages, so no input sees what another left.
class FuzzApp {
 public:
  FuzzApp() : context(store, ui), scope_(context) {}

  MemorySettingsStore store;
  SilentUserInterface ui;
  AppContext context;

 private:
  ScopedAppContext scope_;
};

// The folder of this fuzzing process, made once and left empty of inputs between runs.
const std::string& ScratchFolder();
// Writes `bytes` as the scratch folder's file `name`; its full path.
std::string WriteScratch(const std::string& name, std::string_view bytes);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tarvix::fuzz
