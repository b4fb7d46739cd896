/*
 * Runs the open project's lifecycle and its menu commands. New proposes the next free "ProjectN"
 * name and lets the Project Manager build the project. Open reads the file after making its folder
 * current. Both sort the sets and compute the alignment before setting `loaded`. Saving always
 * ends in OnSaveDocument or SaveAs, which write through WriteProjectAs and then clear the modified
 * state. DoFileSave and SaveAs ask for a file when needed and then update the path and title.
 * Commands change the project, then reach the views through `views_`, which AttachView and
 * DetachView maintain, and reach the marker list through MarkersChanged.
 */
#include "document/CTarvixDoc.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "document/CFileWarnDlg.h"
#include "document/CProjMngr.h"
#include "document/DocumentHost.h"
#include "document/DocumentWindows.h"
#include "document/MapDocumentView.h"
#include "document/MapFrame.h"
#include "document/ProfileDocumentView.h"
#include "model/FileCopy.h"
#include "model/TextLines.h"
#include "platform/SettingsStore.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"
#include "settings/TextHelpers.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerListModel.h"
#include "viewstate/ProfileAlignment.h"

namespace tarvix {

namespace {

// Returns the button the user pressed; Tell discards it.
MessageAnswer Ask(const std::string& text, const std::string& caption, MessageIcon icon,
                  MessageButtons buttons) {
  return App().ui.ShowMessage({text, caption, icon, buttons});
}

void Tell(const std::string& text, const std::string& caption, MessageIcon icon) {
  Ask(text, caption, icon, MessageButtons::Ok);
}

// The project file a chosen name stands for: the project writer always adds ".tvx" to the base
// path, so that is the file on disk whatever case the name's extension had.
std::string ProjectFileFor(const std::string& chosen) { return WithoutExtension(chosen) + ".tvx"; }

// The original platform's file dialogs made the chosen file's folder the current one, and the
// filter settings are found there: opening or saving a project does the same, so its filter chain
// travels with it whatever folder the program was started from.
// The path comes back absolute, so that it still names the same file in the new current folder.
std::string EnterProjectFolder(const std::string& projectFile) {
  // The path is made absolute before the folder changes, so a relative name still resolves to the
  // chosen file.
  const std::string file = AbsolutePath(projectFile);
  std::error_code error;
  // A failure to change folder is swallowed by the error code; the absolute path is returned
  // either way.
  std::filesystem::current_path(std::filesystem::path(file).parent_path(), error);
  return file;
}

bool CanWriteExistingFile(const std::string& path) {
  std::error_code error;
  // A missing path, a directory or a filesystem error gives false, which sends DoFileSave to the
  // file dialog.
  if (!std::filesystem::is_regular_file(path, error)) return false;
#ifdef _WIN32
  // Mode 2 asks for write permission.
  return _access(path.c_str(), 2) == 0;
#else
  return access(path.c_str(), W_OK) == 0;
#endif
}

}  // namespace

CTarvixDoc::CTarvixDoc(DocumentHost& host) : host_(host) {}

CTarvixDoc::~CTarvixDoc() { host_.MarkerList().MarkersChanged(0, nullptr); }

void CTarvixDoc::SetPathName(const std::string& path, bool addToRecentFiles) {
  pathName_ = path;
  if (addToRecentFiles) host_.AddToRecentFiles(path);
}

void CTarvixDoc::ApplyProfileOrder() {
  // Any nonzero ProfOrder sorts every set descending.
  const bool descending = App().settings.ProfOrder != 0;
  for (auto& set : project.sets) {
    set->SetDescending(descending);
    set->SortProfiles();
  }
}

bool CTarvixDoc::OnNewDocument() {
  auto& settings = App().settings;
  std::error_code error;
  // A remembered folder becomes current. Otherwise the current folder is remembered, ending in a
  // separator, because "Project" is appended to CurDir directly.
  if (!settings.CurDir.empty()) {
    std::filesystem::current_path(settings.CurDir, error);
  } else {
    std::string directory = std::filesystem::current_path(error).string();
    if (directory.empty() || directory.back() != std::filesystem::path::preferred_separator)
      directory += std::filesystem::path::preferred_separator;
    settings.CurDir = directory;
  }
  // For example, a folder holding Project3.tvx and Project7.tvx gives 8, so the base path becomes
  // ".../Project8".
  const int number = NextProjectNumber(settings.CurDir, "Project", ".tvx");
  project.basePath = settings.CurDir + "Project" + std::to_string(number);

  CProjMngr manager(*this, project.basePath, CProjMngr::kNewProject);
  manager.OnInitDialog();
  // When the user cancels, the manager's OnCancel runs and New fails.
  if (!App().ui.RunModal(manager)) {
    manager.OnCancel();
    return false;
  }
  return AcceptNewProject(manager.projectFolder);
}

bool CTarvixDoc::AcceptNewProject(const std::string& projectFolder) {
  ApplyProfileOrder();
  // If the alignment cannot be computed, `loaded` stays 0 and the new project is refused.
  if (!ComputeAlignment(0)) return false;
  loaded = 1;
  SetModifiedFlag();
  App().settings.CurDir = projectFolder;
  return true;
}

int CTarvixDoc::NextProjectNumber(const std::string& directory, const std::string& prefix,
                                  const std::string& extension) {
  // The prefix may carry folder parts, so the joined pattern is split into a folder to scan and a
  // name prefix to match.
  const std::string pattern = directory + prefix;
  const std::string folder = DirectoryOfPath(pattern);
  const std::string namePrefix = FileNameOfPath(pattern);
  std::error_code error;
  std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
  // A folder that cannot be read counts as having no matches.
  if (error) return 0;
  bool matched = false;
  long long largest = 0;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    // The name must be long enough to hold both the prefix and the extension, and must start and
    // end with them.
    if (name.size() < namePrefix.size() + extension.size() || !name.starts_with(namePrefix) ||
        !name.ends_with(extension))
      continue;
    std::string rest = name.substr(namePrefix.size());
    // Keeps the text between the prefix and the first dot: "Project12.tvx" gives "12".
    // "Project.tvx" gives "", which counts as 0.
    rest = rest.substr(0, rest.find('.'));
    const long long number = ExtractInt(rest).value_or(0);
    // The first match starts `largest`; later matches keep the maximum.
    largest = matched ? std::max(largest, number) : number;
    matched = true;
  }
  // The +1 is capped at INT_MAX so the cast cannot overflow. No match gives 0, while an existing
  // Project0.tvx gives 1.
  return matched ? static_cast<int>(std::min<long long>(largest + 1, INT_MAX)) : 0;
}

bool CTarvixDoc::OnOpenDocument(const std::string& path) {
  // The project's folder becomes current before reading, so the filter settings there are found.
  if (!project.Read(EnterProjectFolder(path))) {
    Tell("Cannot open project file.", "Error", MessageIcon::Error);
    return false;
  }
  ApplyProfileOrder();
  if (!ComputeAlignment(0)) return false;
  loaded = 1;
  return true;
}

void CTarvixDoc::ShowSaveError(const std::vector<std::string>& files) const {
  std::string text = "Cannot save project:";
  for (const auto& file : files) text += "\n" + file;
  Tell(text, "Error", MessageIcon::Error);
}

bool CTarvixDoc::OnSaveDocument(const std::string& path) {
  // A damaged project file holds more than was read: it is replaced only when the user says so.
  if (!project.damage.empty() && WithoutExtension(AbsolutePath(path)) == project.basePath) {
    std::size_t profiles = 0;
    // Both loaded and unloaded profiles of every set count toward the number that will be saved.
    for (const auto& set : project.sets) profiles += set->profiles.size() + set->unloaded.size();
    const std::string file = FileNameOfPath(project.basePath + ".tvx");
    // The baseline count appears only for version 1 projects.
    const std::string kept = project.version == 1 ? Counted(project.sets.size(), "baseline") + " and " : "";
    switch (Ask(file + " is damaged: " + project.damage + ".\nSaving will replace it with the " + kept +
                    Counted(profiles, "profile") + " that could be read. Save anyway?",
                "Question", MessageIcon::Question, MessageButtons::SaveSaveAsCancel)) {
      // The first button answers Yes and saves here. The second answers No and switches to Save
      // As. Anything else abandons the save.
      case MessageAnswer::Yes:
        break;
      case MessageAnswer::No:
        return SaveAs();
      default:
        return false;
    }
  }
  // With adoptName true the project takes this base path. On failure, the damage note and the
  // modified flag stay as they were.
  if (!WriteProjectAs(WithoutExtension(EnterProjectFolder(path)), true)) return false;
  project.damage.clear();
  SetModifiedFlag(false);
  return true;
}

bool CTarvixDoc::DoFileSave() {
  // An existing, writable file is saved in place; otherwise the user picks a name.
  if (CanWriteExistingFile(pathName_)) return OnSaveDocument(pathName_);
  FileDialogRequest request;
  request.filter = filetype::ProjectTemplate();
  request.defaultExtension = "tvx";
  // A document with no path yet starts the dialog from the project's base path.
  request.initialName = pathName_.empty() ? project.GetBasePath() : pathName_;
  request.overwritePrompt = true;
  const auto chosen = App().ui.AskSaveFile(request);
  if (!chosen || !OnSaveDocument(*chosen)) return false;
  // Records the ".tvx" file the writer produced, whatever extension the typed name had.
  SetPathName(ProjectFileFor(*chosen), true);
  host_.Windows().RefreshTitle();
  return true;
}

void CTarvixDoc::OnFileSaveAs() { SaveAs(); }

bool CTarvixDoc::SaveAs() {
  FileDialogRequest request;
  request.filter = filetype::Project();
  request.defaultExtension = "tvx";
  request.initialName = project.GetBasePath();
  request.overwritePrompt = true;
  const auto chosen = App().ui.AskSaveFile(request);
  if (!chosen) return false;
  // ".tvx" is fixed before entering the folder, so the written file and the document's path agree.
  const std::string written = EnterProjectFolder(ProjectFileFor(*chosen));
  // In the same folder the project keeps its own base path until the next Save, which takes the
  // document's path.
  if (!WriteProjectAs(WithoutExtension(written), false)) return false;
  // The document is now the file just written, which holds everything that was read.
  project.damage.clear();
  // Reached only after a successful write, so a failed Save As leaves the old path and title.
  SetPathName(written, true);
  host_.Windows().RefreshTitle();
  SetModifiedFlag(false);
  return true;
}

bool CTarvixDoc::SaveModified() {
  // An unmodified document closes without a question.
  if (!IsModified()) return true;
  switch (Ask("Save changes to the current project?", "Question", MessageIcon::Question,
              MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
      return DoFileSave();
    case MessageAnswer::No:
      // Choosing No clears the flag, so nothing asks again for these changes.
      SetModifiedFlag(false);
      return true;
    default:
      return false;
  }
}

void CTarvixDoc::OnCloseDocument() {
  host_.MarkerList().MarkersChanged(0, this);
  // The result is ignored; the data width is reset whatever the answer.
  SaveModified();
  App().ResetDataWidth();
}

void CTarvixDoc::OnAddProject() {
  CFileWarnDlg warning;
  if (!App().ui.RunModal(warning)) return;

  FileDialogRequest request;
  request.filter = filetype::ProjectFiles();
  request.defaultExtension = "tvx";
  request.initialName = project.GetBasePath();
  request.overwritePrompt = true;
  // Counted before the merge, so StructureChanged recomputes the alignment from the first added
  // set onward.
  const int setsBefore = static_cast<int>(project.sets.size());
  const auto chosen = App().ui.AskOpenFile(request);
  if (!chosen) return;
  // Compares without extension against the project's base path.
  if (WithoutExtension(*chosen) == project.basePath) {
    Tell("It is not possible to add a project to itself.", "Warning", MessageIcon::Warning);
    return;
  }
  KTarvixProject added;
  added.Read(*chosen);
  // Only the version is compared before the sets are merged in.
  if (added.version != project.version) {
    Tell("It is not possible to combine projects of different types (version numbers).", "Warning",
         MessageIcon::Warning);
    return;
  }
  project.Merge(added);
  StructureChanged(setsBefore, ViewRefresh::Repaint);
}

void CTarvixDoc::OnProjectManager() {
  CProjMngr manager(*this, project.GetBasePath(), CProjMngr::kEditProject);
  // If the manager cannot initialise, the command ends with no refresh and no loss of undo
  // history.
  if (!manager.OnInitDialog()) return;
  if (App().ui.RunModal(manager)) {
    // On confirm, the manager's folder becomes the next default and the alignment is recomputed
    // from the first set.
    App().settings.CurDir = manager.projectFolder;
    host_.Windows().RefreshTitle();
    ComputeAlignment(0);
  } else {
    manager.OnCancel();
  }
  // The manager works on the project itself: whatever it changed cannot be undone.
  ForgetUndoHistory();
  RefreshProfileViews();
  RepaintMapViews(false);
}

void CTarvixDoc::OnSiteMap() {
  // mapShown is 1 while the frame is visible. An existing frame toggles, and hiding returns
  // without re-tiling.
  if (mapFrame) {
    if (mapShown == 1) {
      mapShown = 0;
      mapFrame->Show(false);
      return;
    }
    mapShown = 1;
    mapFrame->Show(true);
  } else {
    mapFrame = host_.Windows().CreateMapFrame(*this);
    // If creation fails, mapShown stays 0 and nothing is tiled.
    if (!mapFrame) return;
    mapShown = 1;
  }
  host_.Windows().TileWindows();
}

bool CTarvixDoc::CurrentSetHasProfiles() const {
  const auto* set = state.CurrentSet(project);
  return set && !set->profiles.empty();
}

void CTarvixDoc::OnEditFilterList() {
  const auto* set = state.CurrentSet(project);
  // Nothing happens without a current set or with a selected index outside its profiles.
  if (!set || state.selectedProfile < 0 || state.selectedProfile >= static_cast<int>(set->profiles.size()))
    return;
  // A false result leaves the document unmodified and the views as they are.
  if (!set->profiles[static_cast<std::size_t>(state.selectedProfile)]->EditFilters()) return;
  SetModifiedFlag();
  RefreshProfileViews();
}

void CTarvixDoc::OnToggleFilters() {
  // Each profile view is toggled and repainted at once, then all of them reload and repaint again
  // through RefreshProfileViews.
  for (auto* view : views_)
    if (auto* profileView = dynamic_cast<ProfileDocumentView*>(view)) {
      profileView->ToggleFilters();
      profileView->RepaintNow();
    }
  RefreshProfileViews();
}

void CTarvixDoc::OnMigration() {
  // The flag flips for the whole document, but the loop returns after the first profile view it
  // reloads.
  state.migrationOn = !state.migrationOn;
  for (auto* view : views_)
    if (auto* profileView = dynamic_cast<ProfileDocumentView*>(view)) {
      profileView->ReloadTraceWindow();
      profileView->RepaintNow();
      return;
    }
}

void CTarvixDoc::OnArrangeIcons() { host_.Windows().TileWindows(); }

bool CTarvixDoc::ShowMapAtOpen() {
  // A missing stored value counts as 1, so the map opens by default.
  mapVisibleAtOpen = App().store.ReadInt("MapVisible").value_or(1);
  if (mapVisibleAtOpen != 0) {
    mapFrame = host_.Windows().CreateMapFrame(*this);
    if (mapFrame) mapShown = 1;
  }
  return true;
}

void CTarvixDoc::MapFrameDestroyed() {
  // Clearing the pointer makes the next OnSiteMap create a new frame rather than show a destroyed
  // one.
  mapFrame = nullptr;
  mapShown = 0;
}

bool CTarvixDoc::ComputeAlignment(int fromSet) {
  // The qualified name calls the free function, not this member. The marker list is refilled only
  // when the alignment succeeds.
  if (!tarvix::ComputeAlignment(state, project, fromSet)) return false;
  host_.MarkerList().MarkersChanged(0, this);
  return true;
}

void CTarvixDoc::RefreshProfileViews() {
  for (auto* view : views_)
    if (auto* profileView = dynamic_cast<ProfileDocumentView*>(view)) {
      profileView->ReloadTraceWindow();
      profileView->SetupScrollBars();
      profileView->RepaintNow();
    }
}

void CTarvixDoc::ShowInProfileViews(const ProfilePlace& place) {
  for (auto* view : views_)
    if (auto* profileView = dynamic_cast<ProfileDocumentView*>(view)) profileView->ShowPlace(place);
  RefreshProfileViews();
}

void CTarvixDoc::RepaintMapViews(bool refit) {
  for (auto* view : views_)
    if (auto* mapView = dynamic_cast<MapDocumentView*>(view)) {
      // With refit, the view is set up from scratch before it repaints.
      if (refit) mapView->OnInitialUpdate();
      mapView->RepaintNow();
    }
}

void CTarvixDoc::UpdateAllViews(ViewHint hint) {
  for (auto* view : views_) view->OnUpdate(hint);
}

void CTarvixDoc::InitialUpdateAllViews() {
  for (auto* view : views_) view->OnInitialUpdate();
}

void CTarvixDoc::AttachView(DocumentView& view) {
  // A view already attached is not added twice, so it is not updated twice.
  if (std::find(views_.begin(), views_.end(), &view) == views_.end()) views_.push_back(&view);
}

// Removes every entry pointing at the view.
void CTarvixDoc::DetachView(DocumentView& view) { std::erase(views_, &view); }

}  // namespace tarvix
