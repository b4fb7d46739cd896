/*
 * Runs the application's own commands around at most one open document. State and Run ask the
 * document's command table first and fall back to OwnState. Opening goes through OpenDocumentFile
 * and Adopt, which also makes the filter preview use the current palette. Closing always goes
 * through CloseDocument. OnOptions copies the settings into a property sheet and back; a changed
 * profile size closes the project and saves and reloads the settings.
 */
#include "app/CTarvixApp.h"

#include "app/AppWindows.h"
#include "app/CMyPropertySheet.h"
#include "app/PaletteEditor.h"
#include "app/RecentFileStore.h"
#include "document/CTarvixDoc.h"
#include "model/FileCopy.h"
#include "model/SafeFileWriter.h"
#include "platform/UserInterface.h"
#include "profileview/SampleColourMap.h"
#include "segy/SegyImportCommand.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

constexpr const char* kProjectWillClose = "Current project will be closed!";

// A run without a window system: nothing to create, tile or retitle.
class NoWindows : public AppWindows {
 public:
  // Shell() returns this object when no window system is plugged in, so callers never check for
  // null; there is then no map frame.
  MapFrame* CreateMapFrame(CTarvixDoc&) override { return nullptr; }
  void TileWindows() override {}
  void RefreshTitle() override {}
  void OpenDocumentWindows(CTarvixDoc&) override {}
  void CloseDocumentWindows(CTarvixDoc&) override {}
};

NoWindows noWindows;

MessageAnswer Warn(const std::string& text, MessageIcon icon, MessageButtons buttons) {
  return App().ui.ShowMessage({text, "Warning", icon, buttons});
}

// gpsHeight stays 0 without a document. Orientation may be edited unless the open project is a GPS
// project.
void FillSheet(CMyPropertySheet& sheet, const CTarvixDoc* document) {
  const auto& s = App().settings;
  auto& gpr = sheet.profiles;
  gpr.maxProfile = s.MaxProfile;
  gpr.zeroLevel = s.ZeroLevel;
  gpr.velocity = s.Velocity;
  gpr.vertScale = s.VertScale;
  gpr.profOrder = s.ProfOrder;
  gpr.profSize = s.ProfSize;
  gpr.gpsHeight = 0;
  auto& general = sheet.general;
  general.units = s.Units;
  general.titleFlag = s.TitleFlag;
  general.titleText = s.TitleText;
  general.orientation = s.Orientation;
  general.coordOrder = s.CoordOrder;
  general.orientationAllowed = !document || !document->project.IsGPSProject();
  for (std::size_t i = 0; i < sheet.markers.names.size(); ++i) sheet.markers.names[i] = s.markerTypeNames[i];
  if (!document) return;
  // The headers share one antenna height; the last profile's stands for all.
  for (const auto& set : document->project.sets)
    for (const auto& profile : set->profiles) gpr.gpsHeight = profile->header.gpsHeight;
}

// The base paths of the open project's profiles.
std::vector<std::string> ProfilesOf(const CTarvixDoc* document) {
  std::vector<std::string> bases;
  // Without a document the list is empty, and the SEG-Y import still runs with it.
  if (!document) return bases;
  for (const auto& set : document->project.sets)
    for (const auto& profile : set->profiles) bases.push_back(WithoutExtension(profile->GetDataPath()));
  return bases;
}

}  // namespace

CTarvixApp::CTarvixApp(AppWindows* windows, PaletteEditor* paletteEditor, RecentFileStore* recentFileStore)
    : windows_(windows), paletteEditor_(paletteEditor), recentFileStore_(recentFileStore) {}

CTarvixApp::~CTarvixApp() = default;

AppWindows& CTarvixApp::Shell() const { return windows_ ? *windows_ : noWindows; }

void CTarvixApp::InitInstance() {
  ReportFileSizeLimitAsError();
  if (recentFileStore_) recentFiles_.Load(*recentFileStore_);
  App().CaptureStartupDirectory();
  App().LoadSettings();
}

void CTarvixApp::ExitInstance() {
  App().SaveSettings();
  if (recentFileStore_) recentFiles_.Save(*recentFileStore_);
}

// The preview callback reads the palette on each call, so a palette changed after opening still
// shows in the filter editor.
void CTarvixApp::Adopt(std::unique_ptr<CTarvixDoc> document) {
  document_ = std::move(document);
  // The filter editor previews the traces in the palette and gain the views paint with.
  document_->filters.List().previewColours = [](const void* samples, bool wide, std::uint32_t* pixels,
                                                std::size_t count) {
    ColourSamples(App().settings.Palette, samples, wide, pixels, count);
  };
  Shell().OpenDocumentWindows(*document_);
}

// The document stays alive through OnCloseDocument and the window closing, and is destroyed only
// after both.
void CTarvixApp::CloseDocument() {
  if (!document_) return;
  document_->OnCloseDocument();
  Shell().CloseDocumentWindows(*document_);
  document_.reset();
}

// The warning offers only OK, so an open project closes without a save question. If OnNewDocument
// fails, no document is left open.
void CTarvixApp::OnFileNew() {
  if (document_) {
    Warn(kProjectWillClose, MessageIcon::Warning, MessageButtons::Ok);
    CloseDocument();
  }
  auto document = std::make_unique<CTarvixDoc>(*this);
  if (document->OnNewDocument()) Adopt(std::move(document));
}

// The warning comes before the file dialog, so cancelling the dialog after OK leaves no project
// open.
void CTarvixApp::OnFileOpen() {
  FileDialogRequest request;
  request.filter = filetype::ProjectFiles();
  request.overwritePrompt = true;
  if (document_) {
    if (Warn(kProjectWillClose, MessageIcon::Warning, MessageButtons::OkCancel) != MessageAnswer::Ok) return;
    CloseDocument();
  }
  const auto path = App().ui.AskOpenFile(request);
  if (path) OpenDocumentFile(*path);
}

bool CTarvixApp::OpenDocumentFile(const std::string& name) {
  if (document_) return false;
  // SetPathName records the absolute form of the path.
  const std::string path = AbsolutePath(name);
  auto document = std::make_unique<CTarvixDoc>(*this);
  if (!document->OnOpenDocument(path)) return false;
  document->SetPathName(path, true);
  Adopt(std::move(document));
  return true;
}

void CTarvixApp::OnOpenRecentFile(std::size_t index) {
  // An index outside the list, or an already open document, does nothing.
  if (document_ || index >= recentFiles_.Entries().size()) return;
  // A file that no longer opens leaves the list.
  if (!OpenDocumentFile(recentFiles_.Entries()[index])) recentFiles_.Remove(index);
}

void CTarvixApp::OnOptions() {
  CMyPropertySheet sheet;
  FillSheet(sheet, document_.get());
  sheet.Open();
  // On cancel, pages that wrote settings while being left can restore them, as the units page
  // does.
  if (!App().ui.RunModal(sheet)) {
    sheet.OnCancel();
    return;
  }
  auto& context = App();
  auto& s = context.settings;
  const auto& gpr = sheet.profiles;
  s.MaxProfile = gpr.maxProfile;
  s.ZeroLevel = gpr.zeroLevel;
  s.Velocity = gpr.velocity;
  s.VertScale = gpr.vertScale;
  s.ProfOrder = gpr.profOrder;
  // Compared before the assignment, as the orientation is below.
  const bool sizeChanged = gpr.profSize != s.ProfSize;
  if (sizeChanged) {
    s.ProfSize = gpr.profSize;
    context.ResetDataWidth();
  }
  const auto& general = sheet.general;
  s.Units = general.units;
  s.TitleFlag = general.titleFlag;
  s.TitleText = general.titleText;
  const bool orientationChanged = general.orientation != s.Orientation;
  s.Orientation = general.orientation;
  s.CoordOrder = general.coordOrder;
  if (document_) document_->WriteAntennaHeight(gpr.gpsHeight);
  for (std::size_t i = 0; i < sheet.markers.names.size(); ++i) s.markerTypeNames[i] = sheet.markers.names[i];

  // Instead of ApplySettings, the settings are saved and reloaded, because the data width changed.
  if (sizeChanged) {
    // Profiles are opened with one data width; a project cannot change it while open.
    if (document_) {
      Warn("File format was changed. Opened project will be closed!", MessageIcon::Error, MessageButtons::Ok);
      CloseDocument();
    }
    context.SaveSettings();
    context.LoadSettings();
    return;
  }
  if (document_) document_->ApplySettings(orientationChanged);
}

void CTarvixApp::OnChangePalette() {
  if (!paletteEditor_) return;
  // The views show each palette the user makes at once; the settings keep the record as the editor
  // leaves it, which Cancel leaves as it was.
  PaletteRecord edited = App().settings.Palette;
  paletteEditor_->PalEdit(edited, App().startupDirectory, [this](const PaletteRecord& shown) {
    App().settings.Palette = shown;
    if (document_) document_->UpdateAllViews(ViewHint::Repaint);
  });
  // Keeps the record as PalEdit left it, over whatever the live callback last showed.
  App().settings.Palette = edited;
  if (document_) document_->UpdateAllViews(ViewHint::Repaint);
}

void CTarvixApp::OnFileClose() {
  if (document_ && document_->SaveModified()) CloseDocument();
}

bool CTarvixApp::OnCloseProfileWindow() {
  // A false SaveModified means the user cancelled, and the project stays open.
  if (!document_ || !document_->SaveModified()) return false;
  // The site map reopens with the next project when it was open at this close.
  document_->mapVisibleAtOpen = document_->mapFrame ? 1 : 0;
  CloseDocument();
  return true;
}

bool CTarvixApp::OnAppExit() {
  // With no document, CloseDocument returns at once, and the settings are still saved.
  if (document_ && !document_->SaveModified()) return false;
  CloseDocument();
  ExitInstance();
  return true;
}

// nullopt means the application does not own the id, which differs from a disabled state. For
// example, with 3 recent entries the ids kRecentFile to kRecentFile+2 are enabled and the rest of
// the range is disabled.
std::optional<CommandState> CTarvixApp::OwnState(int id) const {
  using namespace command;
  if (id >= kRecentFile && id < kRecentFile + kRecentFileCount)
    return CommandState{!document_ &&
                        static_cast<std::size_t>(id - kRecentFile) < recentFiles_.Entries().size()};
  switch (id) {
    case kNew:
    case kOpen:
    case kImportSegy:
    case kOptions:
    case kExit:
      return CommandState{true};
    case kClose:
      return CommandState{document_ != nullptr};
    case kChangePalette:
      return CommandState{paletteEditor_ != nullptr};
    default:
      return std::nullopt;
  }
}

// The document's answer wins whenever it knows the id, even when it reports it disabled. An id
// known to neither gets a default CommandState.
CommandState CTarvixApp::State(int id) const {
  if (document_)
    if (const auto state = document_->Commands().State(id)) return *state;
  return OwnState(id).value_or(CommandState{});
}

bool CTarvixApp::Run(int id) {
  using namespace command;
  // Any id the document has a state for goes to the document, enabled or not, and the document's
  // result is returned.
  if (document_ && document_->Commands().State(id)) return document_->Commands().Run(id);
  const auto state = OwnState(id);
  // Unknown or disabled ids return false without running anything.
  if (!state || !state->enabled) return false;
  if (id >= kRecentFile && id < kRecentFile + kRecentFileCount) {
    OnOpenRecentFile(static_cast<std::size_t>(id - kRecentFile));
    return true;
  }
  switch (id) {
    case kNew:
      OnFileNew();
      break;
    case kOpen:
      OnFileOpen();
      break;
    case kImportSegy:
      RunSegyImport(ProfilesOf(document_.get()));
      break;
    case kOptions:
      OnOptions();
      break;
    case kChangePalette:
      OnChangePalette();
      break;
    case kClose:
      OnFileClose();
      break;
    case kExit:
      OnAppExit();
      break;
    default:
      return false;
  }
  // True means a handler ran, not that it succeeded.
  return true;
}

}  // namespace tarvix
