#pragma once
#include <memory>
#include <string>

#include "CommandLine.h"
#include "OverlaySettingsStore.h"
#include "UserSettings.h"
#include "platform/SilentUserInterface.h"
#include "settings/AppContext.h"

namespace tarvix {
class CTarvixDoc;
}

namespace tarvix::cli {

// Keeps every message; questions get the answer that changes nothing, or Yes once a run's
// command line said so.
class CliUserInterface : public SilentUserInterface {
 public:
  MessageAnswer ShowMessage(const Message& message) override;
  bool answerYes = false;
};

// One run of the tool: the user's settings with the run's overrides, a user interface that
// keeps every message, and the application context over both.
class CliSession {
 public:
  CliSession();

  // Applies the overrides and loads the settings; false (with a reason) on a bad override.
  bool Start(const CommandLine& line, std::string& error);

  AppContext& app() { return context_; }
  const SilentUserInterface& ui() const { return ui_; }
  // Yes/no questions are answered Yes from now on (a command's --yes).
  void AnswerYes() { ui_.answerYes = true; }

 private:
  std::unique_ptr<SettingsStore> userSettings_;
  OverlaySettingsStore store_;
  CliUserInterface ui_;
  AppContext context_;
  ScopedAppContext scope_;
};

// Opens a project as the program's document; false, with the messages shown printed, when it
// did not open.
bool OpenDocument(CTarvixDoc& document, const std::string& path, const SilentUserInterface& ui);

// True for a project file name (".tvx").
bool IsProjectPath(const std::string& path);

// The messages the program would have shown, one a line on standard error.
void PrintMessagesToStderr(const SilentUserInterface& ui);

// The chain of "--filters FILE" when the line gives one: `filtered` tells whether it did. False,
// after saying so, when the file cannot be read. Without the option nothing is filtered, whatever
// filter settings the folder holds.
bool LoadFiltersOption(const CommandLine& line, bool& filtered);

// A path given as a base path or as one of a profile's own files, without that extension.
std::string ProfileBasePath(const std::string& path);

}  // namespace tarvix::cli
