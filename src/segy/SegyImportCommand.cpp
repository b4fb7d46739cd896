/*
 * Drives the SEG-Y import from the user interface. Files are chosen in an open dialog and the
 * options once in CSegyImportDlg, and each file becomes a SegyImport with those options. A file
 * whose profile belongs to the open project is refused, an existing profile of that name is
 * replaced only after a Yes, and each failure is shown as it happens. A closing message names
 * every profile written, and the header paths of those profiles are returned.
 */
#include "segy/SegyImportCommand.h"

#include <algorithm>
#include <filesystem>

#include "segy/CSegyImportDlg.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"
#include "settings/TextHelpers.h"

namespace tarvix {

std::vector<std::string> RunSegyImport(const std::vector<std::string>& profilesInUse) {
  UserInterface& ui = App().ui;
  FileDialogRequest request;
  request.title = CSegyImportDlg::kCaption;
  request.filter = filetype::SegyImport();
  const auto files = ui.AskOpenFiles(request);
  // A cancelled or empty selection returns nothing and asks for no options.
  if (!files || files->empty()) return {};
  CSegyImportDlg dialog(*files);
  if (!ui.RunModal(dialog)) return {};

  std::vector<std::string> written;
  std::string names;
  for (const std::string& file : *files) {
    SegyImport import(file, dialog.Options());
    const std::string name = FileNameOfPath(import.BasePath());
    std::error_code error;
    // equivalent compares the files themselves, so two spellings of one path still match; with the
    // error_code overload, a header that does not exist gives false rather than throwing.
    if (std::any_of(profilesInUse.begin(), profilesInUse.end(), [&](const std::string& base) {
          return std::filesystem::equivalent(base + ".rad", import.BasePath() + ".rad", error);
        })) {
      ui.ShowMessage({"Cannot import SEG-Y file:\n" + file + "\nThe profile " + name +
                          " of the open project is in the folder. Choose another folder.",
                      "Error", MessageIcon::Error, MessageButtons::Ok});
      continue;
    }
    // Any answer but Yes skips this file and moves on to the next.
    if (!import.ExistingFiles().empty() &&
        ui.ShowMessage({"A profile " + name + " is already in the folder.\nReplace it, markers and all?",
                        "Question", MessageIcon::Question, MessageButtons::YesNo}) != MessageAnswer::Yes)
      continue;
    std::optional<std::string> failure;
    {
      // The braces end the wait cursor before any message box appears.
      WaitCursor wait(ui);
      failure = import.Run();
    }
    if (failure) {
      ui.ShowMessage({*failure, "Error", MessageIcon::Error, MessageButtons::Ok});
      continue;
    }
    written.push_back(import.BasePath() + ".rad");
    // Names are joined with ", " for the summary.
    names += (names.empty() ? "" : ", ") + name;
  }
  // The summary appears only when at least one profile was written.
  if (!written.empty())
    ui.ShowMessage({"Imported into " + dialog.folder + ":\n" + names +
                        "\n\nFile > New or the Project Manager adds them to a project.",
                    CSegyImportDlg::kCaption, MessageIcon::Information, MessageButtons::Ok});
  return written;
}

}  // namespace tarvix
