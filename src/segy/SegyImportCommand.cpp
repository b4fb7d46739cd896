#include "segy/SegyImportCommand.h"

#include "segy/CSegyImportDlg.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {
constexpr const char* kSegyFilter = "SEG-Y files (*.sgy;*.segy)|*.sgy;*.segy|All files (*.*)|*.*||";
}  // namespace

std::vector<std::string> RunSegyImport() {
  UserInterface& ui = App().ui;
  FileDialogRequest request;
  request.title = CSegyImportDlg::kCaption;
  request.filter = kSegyFilter;
  const auto files = ui.AskOpenFiles(request);
  if (!files || files->empty()) return {};
  CSegyImportDlg dialog(*files);
  if (!ui.RunModal(dialog)) return {};

  std::vector<std::string> written;
  std::string names;
  for (const std::string& file : *files) {
    SegyImport import(file, dialog.Options());
    const std::string name = FileNameOfPath(import.BasePath());
    if (!import.ExistingFiles().empty() &&
        ui.ShowMessage({"A profile " + name + " is already in the folder.\nReplace it, markers and all?",
                        "Question", MessageIcon::Question, MessageButtons::YesNo}) != MessageAnswer::Yes)
      continue;
    std::optional<std::string> failure;
    {
      WaitCursor wait(ui);
      failure = import.Run();
    }
    if (failure) {
      ui.ShowMessage({*failure, "Error", MessageIcon::Error, MessageButtons::Ok});
      continue;
    }
    written.push_back(import.BasePath() + ".rad");
    names += (names.empty() ? "" : ", ") + name;
  }
  if (!written.empty())
    ui.ShowMessage({"Imported into " + dialog.folder + ":\n" + names +
                        "\n\nFile > New or the Project Manager adds them to a project.",
                    CSegyImportDlg::kCaption, MessageIcon::Information, MessageButtons::Ok});
  return written;
}

}  // namespace tarvix
