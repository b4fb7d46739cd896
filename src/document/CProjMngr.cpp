/*
 * Runs the Project Manager on the open document's project: the dialog's events add and remove
 * baselines and profiles, reorder them, switch the project between baseline and GPS type, and
 * refresh the views after each change. In edit mode the project is first written to a free "temp"
 * file beside it; Cancel empties the sets and reads them back from that copy, and OK deletes it.
 * ListedSet picks the set the profile list mirrors, and FillProfiles runs after every change to
 * that set so that profileItems stays index-aligned with its profiles.
 */
#include "document/CProjMngr.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "document/CTarvixDoc.h"
#include "model/FileCopy.h"
#include "model/KBaseLineProfile.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

// Asked before a baseline project becomes a GPS project, which keeps only its first set.
constexpr const char* kManyBaselines =
    "You already have one or more baselines in this project! Do you want to continue?";

void ShowError(const std::string& text) {
  App().ui.ShowMessage({text, "Error", MessageIcon::Error, MessageButtons::Ok});
}

// A profile's data file as the messages name it.
std::string DataFileOf(const std::string& basePath) {
  // The extension follows the application's data width: 32-bit data is named ".rd7", other data
  // ".rd3".
  return basePath + (App().is32BitData ? ".rd7" : ".rd3");
}

std::string BaselineItem(std::size_t number) { return "Baseline " + std::to_string(number); }

// "temp" beside the project, or "temp1", "temp2", ... when a file of that name is there already:
// the safety copy must never replace (and then remove) a project of the user's.
std::string FreeSafetyCopyBase(const std::string& folder) {
  std::error_code error;
  std::string base = folder + "temp";
  // An error from exists counts as absence, so the first name whose check fails is taken.
  for (int n = 1; std::filesystem::exists(base + ".tvx", error); ++n)
    base = folder + "temp" + std::to_string(n);
  return base;
}

// Fresh profiles are placed one metre apart from the first one's distance on, crossing a
// baseline as long as the row at its start.
void LayOutFromFirst(KRadarProfileSet& set) {
  const std::size_t n = set.profiles.size();
  if (n == 0) return;
  // The first distance is rounded through float, and every later profile adds whole metres to that
  // value.
  const float first = static_cast<float>(static_cast<const KBaseLineProfile&>(*set.profiles[0]).xDist2Base);
  // The baseline's stop lies as far out as the last profile is from the first, and a single
  // profile still gets a one-metre baseline. Example: four profiles starting at 2.5 lie at 2.5,
  // 3.5, 4.5 and 5.5, with the stop at 3.
  const double stop = n == 1 ? 1.0 : static_cast<double>(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    auto& profile = static_cast<KBaseLineProfile&>(*set.profiles[i]);
    profile.xDist2Base = first + static_cast<float>(i);
    profile.xAngle = 270.0;
    profile.xLength = 0;
    profile.baselineStart = {0, 0, 0};
    profile.baselineStop = {stop, 0, 0};
  }
}

}  // namespace

// Only edit mode fixes the project type; the Baseline box starts checked for any project that is
// not a GPS project.
CProjMngr::CProjMngr(CTarvixDoc& doc, std::string name, Mode openMode)
    : document(doc),
      projectName(std::move(name)),
      mode(openMode),
      typeFixed(openMode == kEditProject),
      baselineChecked(!doc.project.IsGPSProject()) {}

// A GPS project uses its single set at index 0; a baseline selection outside the sets, including
// -1, gives null, which callers treat as an empty list.
KRadarProfileSet* CProjMngr::ListedSet() const {
  const auto& sets = document.project.sets;
  const int index = baselineChecked ? baselineSelection : 0;
  if (index < 0 || index >= static_cast<int>(sets.size())) return nullptr;
  return sets[static_cast<std::size_t>(index)].get();
}

// Clears the profile selection as well, so callers that want to keep it save it first and put it
// back afterwards, as OnGeneral and OnAdvanced do.
void CProjMngr::FillProfiles(const KRadarProfileSet* set) {
  profileItems.clear();
  profileSelection = -1;
  if (!set) return;
  for (const auto& profile : set->profiles) profileItems.push_back(FileNameOfPath(profile->GetDataPath()));
}

// A structural change reloads the views, while a selection change only refreshes the profile views
// and repaints the maps.
void CProjMngr::ShowStructureChange() { document.StructureChanged(0, CTarvixDoc::ViewRefresh::Reload); }

void CProjMngr::ShowSelection() {
  document.RefreshProfileViews();
  document.RepaintMapViews(false);
}

// The saved set and profile and modifiedAtOpening_ are what OnCancel restores.
bool CProjMngr::OnInitDialog() {
  auto& project = document.project;
  auto& state = document.state;
  savedSet = state.currentSet;
  savedProfile = state.firstProfile;
  baselineChecked = !project.IsGPSProject();
  modifiedAtOpening_ = document.IsModified();
  if (mode == kEditProject) {
    // A failed write removes any partial copy and refuses the dialog, so no edit starts that
    // Cancel could not undo.
    projectFolder = FreeSafetyCopyBase(DirectoryOfPath(projectName));
    if (!project.WriteTo(projectFolder)) {
      RemoveSafetyCopy();
      ShowError("Cannot write the safety copy of the project:\n" + projectFolder +
                ".tvx\nWithout it the Project Manager could not undo its changes.");
      return false;
    }
  }

  baselineItems.clear();
  profileItems.clear();
  // A GPS project lists the profiles of set 0 whatever the saved set was; baseline items are
  // numbered from 1.
  const int listed = baselineChecked ? savedSet : 0;
  for (std::size_t i = 0; i < project.sets.size(); ++i) {
    directionsAllowed = false;
    if (static_cast<int>(i) == listed) FillProfiles(project.sets[i].get());
    if (baselineChecked) baselineItems.push_back(BaselineItem(i + 1));
  }
  const bool hasProfiles = !profileItems.empty();
  // A saved index outside the list becomes -1: savedProfile 5 with three profiles gives no
  // selection.
  const auto Selectable = [](int index, std::size_t count) {
    return index >= 0 && index < static_cast<int>(count) ? index : -1;
  };
  if (baselineChecked) {
    const bool hasBaselines = !baselineItems.empty();
    enabled.deleteBaseline = hasBaselines;
    enabled.addProfiles = hasBaselines;
    enabled.deleteProfile = enabled.advanced = enabled.general = hasProfiles && hasBaselines;
    enabled.ok = hasBaselines;
    baselineSelection = Selectable(savedSet, baselineItems.size());
  } else {
    // A GPS project has no baseline controls; adding profiles stays enabled because AddProfiles
    // creates the set when there is none.
    enabled.deleteProfile = hasProfiles;
    enabled.addProfiles = true;
    enabled.advanced = enabled.general = false;
    enabled.baselineList = enabled.addBaseline = enabled.deleteBaseline = false;
  }
  profileSelection = Selectable(savedProfile, profileItems.size());
  enabled.typeButtons = !typeFixed;
  return true;
}

// The view state follows the selection: the new baseline's first profile becomes selected, or none
// (-1) when it is empty, and General, Advanced and Delete profile follow whether it has profiles.
void CProjMngr::OnBaselineSelected(int index) {
  auto& state = document.state;
  baselineSelection = index;
  state.currentSet = index;
  state.firstProfile = -1;
  FillProfiles(ListedSet());
  if (!profileItems.empty()) {
    profileSelection = 0;
    state.firstProfile = 0;
  }
  enabled.advanced = enabled.general = enabled.deleteProfile = !profileItems.empty();
  ShowSelection();
}

void CProjMngr::OnProfileSelected(int index) {
  profileSelection = index;
  document.state.firstProfile = index;
  ShowSelection();
}

void CProjMngr::OnProfileDoubleClicked() {
  if (enabled.advanced) OnAdvanced();
}

// The new empty set, its list item and the selection are all appended at the end, so
// baselineItems[i] keeps naming sets[i].
void CProjMngr::OnAddBaseline() {
  document.project.sets.push_back(std::make_unique<KRadarProfileSet>());
  baselineItems.push_back(BaselineItem(baselineItems.size() + 1));
  baselineSelection = static_cast<int>(baselineItems.size()) - 1;
  document.state.currentSet = baselineSelection;
  FillProfiles(nullptr);
  enabled.advanced = enabled.deleteProfile = false;
  enabled.addProfiles = enabled.deleteBaseline = enabled.ok = true;
  ShowStructureChange();
}

void CProjMngr::OnDeleteBaseline() {
  if (baselineSelection >= 0 && baselineSelection < static_cast<int>(baselineItems.size())) {
    document.project.RemoveSet(baselineSelection);
    baselineItems.erase(baselineItems.begin() + baselineSelection);
    // The selection keeps its index or moves to the new last entry: deleting index 2 of three
    // leaves 1, deleting the only one leaves -1, and the call below then refills an empty profile
    // list.
    baselineSelection = std::min(baselineSelection, static_cast<int>(baselineItems.size()) - 1);
    if (baselineItems.empty()) enabled.addProfiles = enabled.deleteProfile = false;
    ShowStructureChange();
  }
  OnBaselineSelected(baselineSelection);
  if (baselineItems.empty()) enabled.deleteBaseline = enabled.advanced = enabled.ok = false;
}

// The extensions are stripped because AddProfiles works on base paths.
void CProjMngr::OnAddProfiles() {
  const bool wide = App().is32BitData;
  FileDialogRequest request;
  request.defaultExtension = wide ? "rd7" : "rd3";
  request.filter = FileTypeFilter("DORNEL", request.defaultExtension);
  request.initialDirectory = DirectoryOfPath(projectName);
  if (auto files = App().ui.AskOpenFiles(request)) {
    for (auto& file : *files) file = WithoutExtension(file);
    AddProfiles(std::move(*files));
  }
}

// A GPS project without a set gets one here. The paths are sorted, so profiles enter in name
// order.
bool CProjMngr::AddProfiles(std::vector<std::string> basePaths) {
  auto& project = document.project;
  const bool gps = !baselineChecked;
  if (gps && project.sets.empty()) project.sets.push_back(std::make_unique<KRadarProfileSet>());
  KRadarProfileSet* set = ListedSet();
  if (!set) return false;
  std::sort(basePaths.begin(), basePaths.end());
  bool all = true;
  for (const auto& path : basePaths) {
    if (!gps) {
      // The baseline points, distance and length start at zero with angle 90; LayOutFromFirst
      // below rewrites them.
      if (set->AddBaseLineProfile(path, {0, 0, 0}, {0, 0, 0}, 0, 90.0, 0)) continue;
      ShowError("Tarvix cannot open datafile " + DataFileOf(path));
    } else {
      // 0 means loaded, 1 a data file that would not open; any other value is reported as missing
      // coordinates.
      const int result = set->AddGPSProfile(path);
      if (result == 0) continue;
      ShowError((result == 1 ? "Error opening file " : "2 Can not find file with coordinates for ") +
                DataFileOf(path));
    }
    // Profiles added before the failure stay, and the list is refilled and laid out either way.
    all = false;
    break;
  }
  FillProfiles(set);
  // The last profile becomes selected, or -1 when the set is still empty.
  profileSelection = static_cast<int>(profileItems.size()) - 1;
  document.state.firstProfile = profileSelection;
  if (!gps && !profileItems.empty()) enabled.advanced = enabled.general = true;
  if (gps && !profileItems.empty()) enabled.ok = true;
  enabled.deleteProfile = true;
  // Each call lays out the whole baseline set again from its first profile's distance, so earlier
  // spacing of this set is replaced.
  if (!gps) LayOutFromFirst(*set);
  ShowStructureChange();
  return all;
}

void CProjMngr::OnDeleteProfile() {
  KRadarProfileSet* set = ListedSet();
  // The same index is removed from the set and from the list, as FillProfiles keeps them aligned.
  if (!set || profileSelection < 0 || profileSelection >= static_cast<int>(profileItems.size())) return;
  set->RemoveProfile(profileSelection);
  profileItems.erase(profileItems.begin() + profileSelection);
  profileSelection = std::min(profileSelection, static_cast<int>(profileItems.size()) - 1);
  document.state.firstProfile = profileSelection;
  if (profileItems.empty()) {
    enabled.advanced = enabled.general = enabled.deleteProfile = false;
    // A GPS project with no profiles left cannot be confirmed.
    if (!baselineChecked) enabled.ok = false;
  }
  ShowStructureChange();
}

void CProjMngr::OnProfileDropped(int source, int target) {
  KRadarProfileSet* set = ListedSet();
  const int count = set ? static_cast<int>(set->profiles.size()) : 0;
  // target may equal count, meaning after the last profile.
  if (source < 0 || source >= count || target < 0 || target > count) return;
  // Erasing the source shifts the later entries down by one, so a forward drop lands one earlier.
  // Example: in four profiles, source 1 dropped at target 4 ends at index 3, the end; a drop on
  // source or source+1 leaves the order as it was.
  if (source < target) --target;
  auto moved = std::move(set->profiles[static_cast<std::size_t>(source)]);
  set->profiles.erase(set->profiles.begin() + source);
  set->profiles.insert(set->profiles.begin() + target, std::move(moved));
  // The item is copied because the erase on the next line would leave a reference dangling.
  const std::string item = profileItems[static_cast<std::size_t>(source)];
  profileItems.erase(profileItems.begin() + source);
  profileItems.insert(profileItems.begin() + target, item);
  profileSelection = target;
  document.state.firstProfile = target;
  if (target != source)
    ShowStructureChange();
  else
    ShowSelection();
}

// Builds every profile into a separate set and moves them into sets[0] only when all loaded, so a
// failure leaves the first set untouched; no set or an empty first set converts at once.
bool CProjMngr::ConvertFirstSet(bool toGps) {
  auto& sets = document.project.sets;
  if (sets.empty() || sets[0]->profiles.empty()) return true;
  KRadarProfileSet converted;
  for (const auto& profile : sets[0]->profiles) {
    const std::string path = WithoutExtension(profile->GetDataPath());
    if (!toGps) {
      if (converted.AddBaseLineProfile(path, {0, 0, 0}, {0, 0, 0}, 0, 90.0, 0)) continue;
      ShowError("Tarvix cannot open datafile " + DataFileOf(path));
      return false;
    }
    const int result = converted.AddGPSProfile(path);
    if (result == 0) continue;
    ShowError((result == 1 ? "Error opening file " : "3 Can not find file with coordinates for ") +
              DataFileOf(path));
    return false;
  }
  sets[0]->profiles = std::move(converted.profiles);
  return true;
}

void CProjMngr::OnProjectTypeChosen(bool gps) {
  // Choosing the type the project has already changes nothing.
  if (typeFixed || gps != baselineChecked) return;
  auto& project = document.project;
  const bool hadBaselines = !baselineItems.empty();
  if (gps && hadBaselines &&
      App().ui.ShowMessage({kManyBaselines, "Warning!", MessageIcon::Warning, MessageButtons::YesNo}) !=
          MessageAnswer::Yes)
    return;
  // The profiles are converted before anything goes, so that a profile which cannot become the
  // other kind leaves the project as it was.
  if (!ConvertFirstSet(gps)) return;
  baselineChecked = !gps;
  // Version 1 marks a baseline project and 2 a GPS project, as OnOK also stores.
  project.version = gps ? 2 : 1;
  if (gps) {
    // A GPS project keeps only its first set; the later sets are removed from the end.
    baselineItems.clear();
    baselineSelection = -1;
    while (project.sets.size() > 1) project.RemoveSet(static_cast<int>(project.sets.size()) - 1);
  } else if (!hadBaselines) {
    // A project that had no baselines lists each of its sets as one.
    for (std::size_t i = 0; i < project.sets.size(); ++i) baselineItems.push_back(BaselineItem(i + 1));
    baselineSelection = baselineItems.empty() ? -1 : 0;
  }
  document.state.currentSet = 0;
  const bool hasProfiles = !project.sets.empty() && !project.sets[0]->profiles.empty();
  const bool hasBaselines = !baselineItems.empty();
  enabled.baselineList = enabled.addBaseline = !gps;
  enabled.deleteBaseline = hasBaselines;
  enabled.addProfiles = gps || hasBaselines;
  enabled.general = enabled.advanced = !gps && hasProfiles;
  enabled.deleteProfile = hasProfiles;
  enabled.ok = gps ? hasProfiles : hasBaselines;
  // After the switch the list shows the first set and, when it has profiles, selects its first
  // one.
  FillProfiles(project.sets.empty() ? nullptr : project.sets[0].get());
  if (hasProfiles) {
    profileSelection = 0;
    document.state.firstProfile = 0;
  }
  ShowStructureChange();
}

// The list is refilled only when the layout dialog was confirmed, and the old selection is kept
// while still within the list.
void CProjMngr::OnGeneral() {
  if (!document.EditBaselineLayout(directionsAllowed)) return;
  const int selection = profileSelection;
  FillProfiles(ListedSet());  // the layout may have put the profiles in another order
  profileSelection = selection < static_cast<int>(profileItems.size()) ? selection : -1;
}

void CProjMngr::OnAdvanced() {
  auto& state = document.state;
  // The state names the selected profile before the warning and properties dialog, which edit that
  // profile; a result other than 1 leaves the list as it was.
  if (baselineChecked) state.currentSet = baselineSelection;
  state.firstProfile = profileSelection;
  if (profileSelection < 0 || !document.ConfirmGeometryChange()) return;
  if (document.EditProfileProperties() != 1) return;
  const int selection = profileSelection;
  FillProfiles(ListedSet());  // a changed distance may have put the profiles in another order
  profileSelection = selection < static_cast<int>(profileItems.size()) ? selection : -1;
}

// The project's file name stays and moves into the chosen folder, a separator added when the
// folder lacks one: folder "data" and name "proj" give "data", separator, "proj".
void CProjMngr::OnChooseFolder() {
  std::string start = DirectoryOfPath(projectName);
  if (start.size() > 1) start.pop_back();  // without its separator
  const auto folder = App().ui.AskFolder("Choose directory", start);
  if (!folder) return;
  std::string name = *folder;
  if (name.empty() || name.back() != std::filesystem::path::preferred_separator)
    name += std::filesystem::path::preferred_separator;
  projectName = name + FileNameOfPath(projectName);
}

bool CProjMngr::OnOK() {
  // A name that is only a folder, with no file part, is refused as well.
  if (projectName.empty() || FileNameOfPath(projectName).empty()) {
    App().ui.ShowMessage({"You have to set Project Name!", "ERROR", MessageIcon::Error, MessageButtons::Ok});
    return false;
  }
  // The safety copy is of no use once the changes are kept.
  if (mode == kEditProject) RemoveSafetyCopy();
  document.state.firstProfile = 0;
  document.project.version = baselineChecked ? 1 : 2;
  document.project.basePath = projectName;
  document.SetPathName(projectName + ".tvx", false);
  projectFolder = DirectoryOfPath(projectName);
  return true;
}

void CProjMngr::OnCancel() {
  auto& project = document.project;
  // The base path is kept aside and put back after the read; a new project is left with no sets,
  // as nothing is read.
  const std::string basePath = project.basePath;
  project.sets.clear();
  if (mode == kEditProject) {
    project.Read(projectFolder + ".tvx");
    document.ApplyProfileOrder();
    project.basePath = basePath;
    RemoveSafetyCopy();
  }
  document.state.currentSet = savedSet;
  document.state.firstProfile = savedProfile;
  document.state.ClearMarkerSelection();
  document.ComputeAlignment(0);
  // The project is as it was when the dialog opened, and so is whether it needs saving.
  document.ForgetUndoHistory();
  document.SetModifiedFlag(modifiedAtOpening_);
}

void CProjMngr::RemoveSafetyCopy() {
  // An empty projectFolder names no copy, so nothing is removed.
  if (!projectFolder.empty()) std::remove((projectFolder + ".tvx").c_str());
}

}  // namespace tarvix
