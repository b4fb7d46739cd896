/*
 * Implements the platform's UserInterface with Qt: message boxes, the file, folder and colour
 * pickers, a counted wait cursor, progress dialogs and the modal dialogs of the core's dialog
 * models. File filters in the core's "Description|*.a;*.b|" form are translated to Qt name filters
 * by the helpers in the anonymous namespace, and a saved path gets its default extension before
 * the overwrite question is asked. RunModal finds a dialog model's view by name among the
 * factories given to RegisterDialog, so those must be registered first. The destructor pops any
 * wait cursors still outstanding.
 */
#include "gui/QtUserInterface.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <sstream>
#include <vector>

namespace tarvix {

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Paths go back to the core in the platform's own spelling.
std::string ToPath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// getline drops a trailing empty piece: "a;b;" gives {"a", "b"}, ";a" gives {"", "a"}, and an
// empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed, not tabs; an empty or all-space text gives an empty string.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The patterns of "*.a;*.b" for Qt: separated by spaces, "*.*" as "*".
std::vector<std::string> QtPatterns(const std::string& patterns) {
  // For example " *.txt ; *.*;" gives {"*.txt", "*"}; empty pieces between separators are dropped.
  std::vector<std::string> result;
  for (const std::string& raw : Split(patterns, ';')) {
    const std::string pattern = Trimmed(raw);
    if (!pattern.empty()) result.push_back(pattern == "*.*" ? "*" : pattern);
  }
  return result;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : separator) + part;
  return joined;
}

// The description without a trailing "(patterns)" that repeats `patterns`.
std::string WithoutOwnPatterns(const std::string& description, const std::string& patterns) {
  // For example ("Text files (*.txt, *.log)", "*.txt;*.log") gives "Text files", while ("Text
  // (*.txt)", "*.log") keeps the whole description, since its brackets name other patterns.
  const std::string trimmed = Trimmed(description);
  const auto open = trimmed.rfind('(');
  if (trimmed.empty() || trimmed.back() != ')' || open == std::string::npos) return trimmed;
  // inside is the text between the last '(' and the closing ')'; commas and spaces become
  // separators, so "*.txt, *.log" compares equal to "*.txt;*.log".
  const std::string inside = trimmed.substr(open + 1, trimmed.size() - open - 2);
  std::string normalised = inside;
  std::replace(normalised.begin(), normalised.end(), ',', ';');
  std::replace(normalised.begin(), normalised.end(), ' ', ';');
  if (QtPatterns(normalised) != QtPatterns(patterns)) return trimmed;
  return Trimmed(trimmed.substr(0, open));
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
    // SaveSaveAsCancel reuses Yes and No, which ShowMessage relabels "Save" and "Save As...".
    case MessageButtons::SaveSaveAsCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// The dialog counts in thousandths of the job, as its range is an int.
class ProgressDialogReport : public ProgressReport {
 public:
  ProgressDialogReport(QWidget* parent, const std::string& title, const std::string& text,
                       std::uint64_t total)
      : dialog_(ToQString(text), QStringLiteral("Cancel"), 0, kSteps, parent), total_(total) {
    dialog_.setWindowTitle(ToQString(title));
    dialog_.setWindowModality(Qt::ApplicationModal);
    // The dialog appears only after 500 ms of work, so short jobs never flash it.
    dialog_.setMinimumDuration(500);
    dialog_.setValue(0);
  }
  bool Report(std::uint64_t done) override {
    // done is scaled to thousandths: 250 of 1000 gives 250, 3 of 7 gives 428; done beyond total is
    // capped at kSteps, and a zero total counts as finished.
    const auto step =
        total_ == 0 ? kSteps : static_cast<int>(std::min<std::uint64_t>(done, total_) * kSteps / total_);
    if (step != dialog_.value()) dialog_.setValue(step);  // also lets the dialog take the Cancel click
    return !dialog_.wasCanceled();
  }

 private:
  static constexpr int kSteps = 1000;
  QProgressDialog dialog_;
  std::uint64_t total_;
};

}  // namespace

std::string QtNameFilter(const std::string& filter) {
  const std::vector<std::string> parts = Split(filter, '|');
  std::vector<std::string> filters;
  // Parts come in description and pattern pairs; the loop stops at the first empty description,
  // which is how the "||" terminator ends the list, or when a description has no pattern part
  // after it.
  for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
    const std::vector<std::string> patterns = QtPatterns(parts[i + 1]);
    // A pair with no usable pattern is skipped rather than shown as an empty filter.
    if (patterns.empty()) continue;
    const std::string description = WithoutOwnPatterns(parts[i], parts[i + 1]);
    // Example: "Text (*.txt)|*.txt|All|*.*||" gives "Text (*.txt);;All (*)"; an empty description
    // gives just "(patterns)".
    filters.push_back(description + (description.empty() ? "(" : " (") + Joined(patterns, " ") + ")");
  }
  return Joined(filters, ";;");
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  // The extension may be given with or without its leading dot; both give the same result.
  const std::string suffix = !extension.empty() && extension.front() == '.' ? extension.substr(1) : extension;
#ifdef _WIN32
  const auto nameStart = path.find_last_of("\\/");
#else
  const auto nameStart = path.rfind('/');
#endif
  const std::string name = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
  // A name with any dot, even a leading one, counts as having an extension, and an empty name, as
  // in a path ending in a separator, is left alone. Example: ("dir/plan", ".tpx") gives
  // "dir/plan.tpx".
  if (suffix.empty() || name.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + suffix;
}

// Each SetWaitCursor(true) pushed one override cursor; popping those still left keeps a wait
// cursor from outliving the interface.
QtUserInterface::~QtUserInterface() {
  while (waitCursorDepth_ > 0) SetWaitCursor(false);
}

void QtUserInterface::RegisterDialog(std::string name, DialogFactory factory) {
  factories_[std::move(name)] = std::move(factory);
}

MessageAnswer QtUserInterface::ShowMessage(const Message& message) {
  QMessageBox box(ToQtIcon(message.icon), ToQString(message.caption), ToQString(message.text),
                  ToQtButtons(message.buttons), parent_);
  // Messages quote file names and comments, which must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (message.buttons == MessageButtons::SaveSaveAsCancel) {
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Save"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Save As..."));
  }
  // Replacing a file in part is never the default.
  box.setDefaultButton(message.buttons == MessageButtons::SaveSaveAsCancel ? QMessageBox::Cancel
                       : message.buttons == MessageButtons::YesNo ||
                               message.buttons == MessageButtons::YesNoCancel
                           ? QMessageBox::Yes
                           : QMessageBox::Ok);
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return CautiousAnswer(message.buttons);  // closed without a button
  }
}

std::unique_ptr<QFileDialog> QtUserInterface::MakeFileDialog(const FileDialogRequest& request,
                                                             const char* defaultTitle) const {
  const QString title = request.title.empty() ? QString::fromLatin1(defaultTitle) : ToQString(request.title);
  auto dialog = std::make_unique<QFileDialog>(parent_, title, ToQString(request.initialDirectory));
  dialog->setWindowModality(Qt::ApplicationModal);
  const std::string filters = QtNameFilter(request.filter);
  // setNameFilters takes a list, so the joined string is split again on ";;"; with no usable
  // filter none is set.
  if (!filters.empty()) dialog->setNameFilters(ToQString(filters).split(QStringLiteral(";;")));
  dialog->setDefaultSuffix(ToQString(request.defaultExtension));
  if (!request.initialName.empty()) dialog->selectFile(ToQString(request.initialName));
  return dialog;
}

std::optional<std::vector<std::string>> QtUserInterface::RunOpenDialog(const FileDialogRequest& request,
                                                                       bool multiple) const {
  auto dialog = MakeFileDialog(request, "Open");
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  // Cancelling and accepting with nothing selected both give nullopt, so a returned list always
  // holds at least one path.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  std::vector<std::string> paths;
  for (const QString& file : dialog->selectedFiles()) paths.push_back(ToPath(file));
  return paths;
}

std::optional<std::string> QtUserInterface::AskOpenFile(const FileDialogRequest& request) {
  auto paths = RunOpenDialog(request, false);
  if (!paths) return std::nullopt;
  // RunOpenDialog never returns an empty list, so front() always has an element.
  return paths->front();
}

std::optional<std::vector<std::string>> QtUserInterface::AskOpenFiles(const FileDialogRequest& request) {
  return RunOpenDialog(request, true);
}

std::optional<std::string> QtUserInterface::AskSaveFile(const FileDialogRequest& request) {
  auto dialog = MakeFileDialog(request, "Save As");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The question is asked here, after the extension is added, so it names the file to be written.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  // After a refused replacement the dialog runs again with the file name preselected, so another
  // name can be picked; cancelling ends the loop with nullopt.
  while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
    // Native dialogs may ignore the default suffix.
    const QString path = ToQString(
        WithDefaultExtension(dialog->selectedFiles().front().toStdString(), request.defaultExtension));
    const QFileInfo file(path);
    // Without overwritePrompt an existing file is returned without asking.
    if (!request.overwritePrompt || !file.exists()) return ToPath(path);
    const Message replace{file.fileName().toStdString() + " already exists.\nDo you want to replace it?",
                          dialog->windowTitle().toStdString(), MessageIcon::Warning, MessageButtons::YesNo};
    if (ShowMessage(replace) == MessageAnswer::Yes) return ToPath(path);
    dialog->selectFile(file.fileName());
  }
  return std::nullopt;
}

std::optional<std::string> QtUserInterface::AskFolder(const std::string& title, const std::string& start) {
  const QString folder = QFileDialog::getExistingDirectory(parent_, ToQString(title), ToQString(start));
  // An empty result means the dialog was cancelled.
  if (folder.isEmpty()) return std::nullopt;
  return ToPath(folder);
}

std::optional<Colour> QtUserInterface::AskColour(Colour initial) {
  const QColor chosen =
      QColorDialog::getColor(QColor::fromRgb(RedOf(initial), GreenOf(initial), BlueOf(initial)), parent_);
  // An invalid colour means the dialog was cancelled.
  if (!chosen.isValid()) return std::nullopt;
  return Rgb(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
             static_cast<std::uint8_t>(chosen.blue()));
}

void QtUserInterface::Beep() { QApplication::beep(); }

void QtUserInterface::SetWaitCursor(bool waiting) {
  if (waiting) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each true pushes one cursor and adds one to the depth; each false pops one, never below
    // zero.
    ++waitCursorDepth_;
  } else if (waitCursorDepth_ > 0) {
    // An unmatched "done" must not take away a cursor somebody else set.
    QApplication::restoreOverrideCursor();
    --waitCursorDepth_;
  }
}

std::unique_ptr<ProgressReport> QtUserInterface::ShowProgress(const std::string& title,
                                                              const std::string& text, std::uint64_t total) {
  // The report owns the dialog, so the dialog closes when the caller drops the report.
  return std::make_unique<ProgressDialogReport>(parent_, title, text, total);
}

bool QtUserInterface::RunModal(DialogModel& model) {
  const std::string name = model.DialogName();
  const auto found = factories_.find(name);
  if (found == factories_.end()) {
    // A model with no registered dialog is logged and treated like a dialog that was cancelled.
    qWarning("RunModal: no dialog is registered for the dialog model \"%s\"; nothing is shown", name.c_str());
    return false;
  }
  std::unique_ptr<QDialog> dialog = found->second(model, parent_);
  // A factory that returns null also counts as not accepted.
  if (!dialog) return false;
  return dialog->exec() == QDialog::Accepted;
}

}  // namespace tarvix
