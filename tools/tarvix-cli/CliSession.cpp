/*
 * Sets up one command-line run and the helpers that commands share. CliSession layers an overlay
 * store over the user's settings and builds an app context on it. That context stays current for
 * the session's lifetime, and Start must run before commands to apply the --set overrides and load
 * the settings. The free functions open documents, print the collected messages, load --filters
 * and strip profile file extensions.
 */
#include "CliSession.h"

#include <iostream>

#include "document/CTarvixDoc.h"
#include "filters/ScopedFilterList.h"
#include "model/FileCopy.h"
#include "model/SafeFileWriter.h"

namespace tarvix::cli {

// Members initialise in declaration order: the user store, the overlay that wraps it, the
// interface, the context over both, then the scope that makes it current.
CliSession::CliSession()
    : userSettings_(OpenUserSettings()), store_(*userSettings_), context_(store_, ui_), scope_(context_) {}

bool CliSession::Start(const CommandLine& line, std::string& error) {
  // The first rejected override ends Start with the store's reason, before any settings are
  // loaded.
  for (const auto& [name, value] : line.overrides)
    if (!store_.Override(name, value, error)) return false;
  ReportFileSizeLimitAsError();
  context_.CaptureStartupDirectory();
  context_.LoadSettings();
  return true;
}

bool OpenDocument(CTarvixDoc& document, const std::string& path, const SilentUserInterface& ui) {
  if (document.OnOpenDocument(path)) {
    document.SetPathName(path, false);
    return true;
  }
  PrintMessagesToStderr(ui);
  return false;
}

MessageAnswer CliUserInterface::ShowMessage(const Message& message) {
  const MessageAnswer cautious = SilentUserInterface::ShowMessage(message);
  const bool question =
      message.buttons == MessageButtons::YesNo || message.buttons == MessageButtons::YesNoCancel;
  // Only yes/no questions are turned into Yes. Other messages keep the silent interface's answer.
  return answerYes && question ? MessageAnswer::Yes : cautious;
}

bool IsProjectPath(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".tvx") == 0;
}

void PrintMessagesToStderr(const SilentUserInterface& ui) {
  for (const auto& message : ui.Messages())
    std::cerr << "tarvix-cli: " << message.caption << ": " << message.text << "\n";
}

bool LoadFiltersOption(const CommandLine& line, bool& filtered) {
  filtered = line.options.count("filters") != 0;
  // True without the option, or when Load returns nonzero. A zero from Load counts as an
  // unreadable file.
  if (!filtered || FilterList().Load(line.options.at("filters")) != 0) return true;
  std::cerr << "tarvix-cli: cannot read the filters file " << line.options.at("filters") << "\n";
  return false;
}

std::string ProfileBasePath(const std::string& path) {
  // "/s/a1.rd3" becomes "/s/a1". A path that is only an extension, or that has any other ending,
  // is returned unchanged.
  for (const char* extension : {".rad", ".rd3", ".rd7", ".mrk", ".cor"}) {
    const std::string ext(extension);
    if (path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
      return WithoutExtension(path);
  }
  return path;
}

}  // namespace tarvix::cli
