/*
 * A user interface driven by queued answers. Tests queue answers for messages, file and folder
 * dialogs, colours and named dialogs beforehand, and each request takes the next answer of its
 * kind. Messages, file dialog requests, dialog runs and progress are recorded for assertions. A
 * request with no answer left adds a test failure without stopping the test, and gets a fallback.
 * ScriptDone tells whether every queued answer was used. The queueing methods return *this so
 * answers can be chained.
 */
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace tarvix::testing {

namespace {
template <typename T>
T Next(std::deque<T>& queue, const char* what, T fallback) {
  // An unscripted request is reported but answered, so the code under test runs on.
  if (queue.empty()) {
    ADD_FAILURE() << "no scripted answer for " << what;
    return fallback;
  }
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}
}  // namespace

ScriptedUserInterface& ScriptedUserInterface::Answer(MessageAnswer answer) {
  answers_.push_back(answer);
  return *this;
}
ScriptedUserInterface& ScriptedUserInterface::OpenFile(std::optional<std::string> path) {
  openFiles_.push_back(std::move(path));
  return *this;
}
ScriptedUserInterface& ScriptedUserInterface::OpenFiles(std::optional<std::vector<std::string>> paths) {
  openFileLists_.push_back(std::move(paths));
  return *this;
}
ScriptedUserInterface& ScriptedUserInterface::SaveFile(std::optional<std::string> path) {
  saveFiles_.push_back(std::move(path));
  return *this;
}
ScriptedUserInterface& ScriptedUserInterface::Folder(std::optional<std::string> path) {
  folders_.push_back(std::move(path));
  return *this;
}
ScriptedUserInterface& ScriptedUserInterface::PickColour(std::optional<Colour> colour) {
  colours_.push_back(colour);
  return *this;
}
ScriptedUserInterface& ScriptedUserInterface::Dialog(const std::string& name, DialogScript script) {
  dialogs_[name].push_back(std::move(script));
  return *this;
}

MessageAnswer ScriptedUserInterface::ShowMessage(const Message& message) {
  messages.push_back(message);
  // Messages with only an OK button need no script.
  if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  // The description is a temporary that lives until Next returns.
  return Next(answers_, ("message \"" + message.text + "\"").c_str(), CautiousAnswer(message.buttons));
}

std::optional<std::string> ScriptedUserInterface::AskOpenFile(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  // The template argument is explicit because std::nullopt alone would deduce a different T than
  // the queue's.
  return Next<std::optional<std::string>>(openFiles_, "open-file dialog", std::nullopt);
}

std::optional<std::vector<std::string>> ScriptedUserInterface::AskOpenFiles(
    const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return Next<std::optional<std::vector<std::string>>>(openFileLists_, "multi-file dialog", std::nullopt);
}

std::optional<std::string> ScriptedUserInterface::AskSaveFile(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return Next<std::optional<std::string>>(saveFiles_, "save-file dialog", std::nullopt);
}

// Folder and colour requests are answered but not recorded.
std::optional<std::string> ScriptedUserInterface::AskFolder(const std::string&, const std::string&) {
  return Next<std::optional<std::string>>(folders_, "folder dialog", std::nullopt);
}

std::optional<Colour> ScriptedUserInterface::AskColour(Colour) {
  return Next<std::optional<Colour>>(colours_, "colour dialog", std::nullopt);
}

bool ScriptedUserInterface::RunModal(DialogModel& model) {
  const std::string name = model.DialogName();
  // Recorded before the lookup, so unscripted dialogs still appear in dialogsRun.
  dialogsRun.push_back(name);
  // operator[] creates an empty queue for a new name; ScriptDone counts such queues as done.
  auto& queue = dialogs_[name];
  // An unscripted dialog behaves as cancelled.
  auto script = Next<DialogScript>(queue, ("dialog " + name).c_str(), [](DialogModel&) { return false; });
  return script(model);
}

namespace {
class RecordedProgress : public ProgressReport {
 public:
  RecordedProgress(ScriptedUserInterface& ui, std::size_t index) : ui_(ui), index_(index) {}
  bool Report(std::uint64_t done) override {
    // An index rather than a reference, because later ShowProgress calls may reallocate progress.
    ui_.progress[index_].done = done;
    // Returns false once done reaches stopProgressAt: with 5, Report(4) continues and Report(5)
    // stops.
    return !ui_.stopProgressAt || done < *ui_.stopProgressAt;
  }

 private:
  ScriptedUserInterface& ui_;
  std::size_t index_;
};
}  // namespace

std::unique_ptr<ProgressReport> ScriptedUserInterface::ShowProgress(const std::string& title,
                                                                    const std::string& text,
                                                                    std::uint64_t total) {
  // Each report starts with nothing done.
  progress.push_back({title, text, total, 0});
  return std::make_unique<RecordedProgress>(*this, progress.size() - 1);
}

std::vector<std::string> ScriptedUserInterface::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : messages) texts.push_back(message.text);
  return texts;
}

bool ScriptedUserInterface::ScriptDone() const {
  bool dialogsDone = true;
  // Every named dialog queue must be empty as well.
  for (const auto& [name, queue] : dialogs_) dialogsDone = dialogsDone && queue.empty();
  return answers_.empty() && openFiles_.empty() && openFileLists_.empty() && saveFiles_.empty() &&
         folders_.empty() && colours_.empty() && dialogsDone;
}

}  // namespace tarvix::testing
