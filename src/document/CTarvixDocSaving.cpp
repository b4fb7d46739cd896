// Where the project is written: beside its profiles, or into another folder, which then gets
// copies of the profiles so that the project opens there on its own.
#include <optional>

#include "document/CTarvixDoc.h"
#include "document/RelocatedProject.h"
#include "model/FileCopy.h"
#include "platform/UserInterface.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

constexpr std::size_t kFilesNamed = 6;

MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons = MessageButtons::Ok) {
  return App().ui.ShowMessage({text, caption, icon, buttons});
}

std::string ReplaceQuestion(const std::string& folder, const std::vector<std::string>& files) {
  std::string names;
  for (std::size_t i = 0; i < files.size() && i < kFilesNamed; ++i)
    names += (i ? ", " : "") + FileNameOfPath(files[i]);
  if (files.size() > kFilesNamed) names += " and " + std::to_string(files.size() - kFilesNamed) + " more";
  return "The profiles are copied beside the project, but the folder\n" + folder +
         "\nalready holds files of their names:\n" + names + "\nDo you want to replace them?";
}

}  // namespace

bool CTarvixDoc::WriteProjectAs(const std::string& basePath, bool adoptName) {
  const std::string folder = DirectoryOfPath(basePath);
  std::optional<std::string> failure;
  bool stopped = false;
  {
    RelocatedProject relocated(project, basePath);
    if (!relocated.NeedsCopies()) {
      if (adoptName) project.basePath = basePath;
      std::vector<std::string> failed;
      if (adoptName ? project.Write(failed) : project.WriteTo(basePath, failed)) return true;
      ShowSaveError(failed);
      return false;
    }
    if (const auto name = relocated.NameClash()) {
      Show("Two profiles of the project are named " + *name +
               ": only one of them can lie beside the project in\n" + folder + "\nThe project was not saved.",
           "Error", MessageIcon::Error);
      return false;
    }
    const auto replaced = relocated.ReplacedFiles();
    if (!replaced.empty() && Show(ReplaceQuestion(folder, replaced), "Warning", MessageIcon::Warning,
                                  MessageButtons::YesNo) != MessageAnswer::Yes)
      return false;
    {
      const auto progress = App().ui.ShowProgress("Saving the project", "Copying the profiles to " + folder,
                                                  relocated.BytesToCopy());
      failure = relocated.Write(*progress);
    }
    stopped = relocated.Stopped();
    if (!failure) relocated.KeepInto(project);
  }  // what was written and not kept is gone before the user hears of it
  if (failure) {
    if (!stopped) Show(*failure + "\nThe project was not saved.", "Error", MessageIcon::Error);
    return false;
  }
  // From now on the project is the one of the copies.
  ApplyProfileOrder();
  state.ClearMarkerSelection();
  ForgetUndoHistory();  // its steps were edits of the profiles left behind
  ComputeAlignment(0);
  RefreshProfileViews();
  RepaintMapViews(false);
  return true;
}

}  // namespace tarvix
