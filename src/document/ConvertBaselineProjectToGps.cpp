// "Convert project BL to GPS": the document's baseline project becomes a GPS project placed by the
// geographic positions of its first baseline's end points.
#include <optional>

#include "document/CConvertDlg.h"
#include "document/CTarvixDoc.h"
#include "document/ConvertedProject.h"
#include "document/DocumentHost.h"
#include "document/DocumentWindows.h"
#include "document/UtmBaseline.h"
#include "model/FileCopy.h"
#include "model/KBaseLineProfile.h"
#include "model/TextLines.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"

namespace tarvix {

namespace {

constexpr const char* kLengthQuestion =
    "Coordinates for base line can be wrong because its counted length differs more than 1 meter from the "
    "given one! Do you want to proceed anyway?";

MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons = MessageButtons::Ok) {
  return App().ui.ShowMessage({text, caption, icon, buttons});
}

// Always returns false, so callers can return its result.
bool Refuse(const std::string& text) {
  Show(text, "Warning", MessageIcon::Warning);
  return false;
}

// Why the project cannot be converted, or nothing.
std::optional<std::string> Refusal(const KTarvixProject& project) {
  // Version 1 is the baseline project type, the only one this converts.
  if (project.version != 1) return "Only a baseline project can be converted to a GPS project.";
  if (project.sets.empty() || project.sets[0]->profiles.empty())
    return "The first baseline has no profiles, so there is no baseline to place the project by.";
  return std::nullopt;
}

}  // namespace

void CTarvixDoc::ConvertBaselineProjectToGps() {
  if (const auto refusal = Refusal(project)) {
    Refuse(*refusal);
    return;
  }
  const std::string folder = DirectoryOfPath(project.basePath);
  FileDialogRequest request;
  request.filter = filetype::ProjectFiles();
  request.defaultExtension = "tvx";
  // The suggested name is the project's folder followed by "Project" and the number
  // NextProjectNumber gives plus 1: a result of 4 suggests "Project5".
  request.initialName =
      Format("%s%s%d", folder.c_str(), "Project", NextProjectNumber(folder, "Project", ".tvx") + 1);
  request.overwritePrompt = true;
  const auto chosen = App().ui.AskSaveFile(request);
  if (!chosen) return;
  CConvertDlg endPoints;
  if (!App().ui.RunModal(endPoints)) return;
  ConvertBaselineProjectToGps(*chosen, endPoints);
}

bool CTarvixDoc::ConvertBaselineProjectToGps(const std::string& newProjectPath,
                                             const CConvertDlg& endPoints) {
  // This overload checks again, so it holds when it is called without the one above.
  if (const auto refusal = Refusal(project)) return Refuse(*refusal);
  if (!endPoints.OnOK()) return false;
  // The cast relies on the version check in Refusal.
  const auto& first = static_cast<const KBaseLineProfile&>(*project.sets[0]->profiles[0]);
  const UtmBaseline baseline(endPoints, first.baselineStart, first.baselineStop);
  // Different zones only warn, and the conversion goes on.
  if (baseline.ZonesDiffer())
    Show("The baseline's end points lie in different UTM zones (" + baseline.start.zone + " and " +
             baseline.end.zone + "). Every position is computed in the start point's zone " +
             baseline.start.zone + ".",
         "Warning", MessageIcon::Warning);
  // A counted length that differs from the given one lets the user stop before anything is
  // written.
  if (baseline.LengthsDisagree() &&
      Show(kLengthQuestion, "Warning", MessageIcon::Warning, MessageButtons::YesNo) != MessageAnswer::Yes)
    return false;

  std::optional<std::string> failure;
  {
    ConvertedProject converted(project, WithoutExtension(newProjectPath),
                               App().is32BitData ? ".rd7" : ".rd3");
    // The clash is checked before any file is written, so refusing here leaves the disk unchanged.
    if (const auto replaced = converted.ReplacedSourceFile())
      return Refuse("The new project would replace a file of the project being converted:\n" + *replaced +
                    "\nChoose another name for the new project.");
    WaitCursor wait(App().ui);
    failure = converted.Write(baseline);
    // The written files are kept only on success.
    if (!failure) converted.KeepInto(project);
  }  // what was written and not kept is gone before the user hears of it
  if (failure) {
    Show(*failure + "\nThe project was not converted.", "Error", MessageIcon::Error);
    return false;
  }

  // The view state starts over at the first set and profile, since the converted project is
  // written as a single set.
  state.currentSet = 0;
  state.firstProfile = 0;
  state.selectedProfile = 0;
  state.ClearMarkerSelection();
  // The document's path becomes the new project's .tvx file.
  SetPathName(project.basePath + ".tvx", true);
  host_.Windows().RefreshTitle();
  ForgetUndoHistory();  // its steps were edits of the baseline project's profiles
  // The project has just been written, so it starts unmodified.
  SetModifiedFlag(false);
  ComputeAlignment(0);
  RefreshProfileViews();
  RepaintMapViews(true);
  return true;
}

}  // namespace tarvix
