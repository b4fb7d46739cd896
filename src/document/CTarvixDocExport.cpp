// The document's exports of the project's markers: DXF, the marker table, the Trelwin point list
// and GIS layers.
#include <string_view>

#include "document/CMarkExport.h"
#include "document/CTarvixDoc.h"
#include "document/DocumentHost.h"
#include "document/MapDocumentView.h"
#include "document/MarkerTextExports.h"
#include "dxf/CDXFObject.h"
#include "dxf/CExportDlg.h"
#include "gis/CGisExportDlg.h"
#include "gis/GisLayers.h"
#include "model/FileCopy.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"
#include "settings/TextHelpers.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

// Shows a warning box with the given buttons and returns the user's answer; it serves both as a
// yes/no question and, with Ok alone, as a plain notice.
MessageAnswer Ask(const std::string& text, MessageButtons buttons) {
  return App().ui.ShowMessage({text, "Warning", MessageIcon::Warning, buttons});
}

// An export that could not be written says so rather than leaving the user to look for it.
void TellNotWritten(const std::string& path, const std::string& reason = "") {
  // The reason goes on a line of its own, and only when the writer gave one.
  Ask("Cannot write the file:\n" + path + (reason.empty() ? "" : "\n" + reason), MessageButtons::Ok);
}

// A type's name as part of a file name: its stored name, or "Type<n>"; characters no file name
// may hold become "_".
std::string TypeFileName(int type) {
  // Type indices count from 0, while the fallback name counts from 1: type 2 with no stored name
  // becomes "Type3".
  const std::string& stored = App().settings.StoredTypeName(type);
  std::string name = stored.empty() ? "Type" + std::to_string(type + 1) : stored;
  for (char& c : name)
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  return name;
}

}  // namespace

// Every export filters markers through this test, so the rows selected in the host's marker list
// decide what is written.
bool CTarvixDoc::IsSelected(int globalMarker) const {
  return host_.MarkerList().IsMarkerSelected(globalMarker);
}

bool CTarvixDoc::MapShowsUtm() const {
  // The first map view among the document's views decides; with no map view the answer is false,
  // and exports use latitude and longitude.
  for (const auto* view : views_)
    if (const auto* map = dynamic_cast<const MapDocumentView*>(view)) return map->ShowsUtm();
  return false;
}

void CTarvixDoc::ExportMarkers(ExportKind kind) {
  // A Trelwin export of a project that is not a GPS project returns without any message.
  if (kind == ExportKind::Trelwin && !project.IsGPSProject()) return;
  const std::string defaultName = WithoutExtension(FileNameOfPath(pathName_));
  int total = 0;
  int selected = 0;
  // One walk counts all markers and the selected ones, so the counts agree with the list's global
  // indices.
  ForEachMarker(project, [&](const KRadarProfile&, const KMarker&, int global) {
    ++total;
    if (IsSelected(global)) ++selected;
  });
  // If there are markers but none is selected, the user may select them all; `selected` is then
  // set to `total`, so the DXF dialog shows the counts as they now are.
  if (total > 0 && selected == 0) {
    if (Ask("There are no selected markers for export! Do you want to select all and continue?",
            MessageButtons::YesNo) != MessageAnswer::Yes)
      return;
    for (int global = 0; global < total; ++global) host_.MarkerList().SelectMarker(global, true);
    selected = total;
  }
  // With no markers at all, continuing still runs the chosen export with nothing selected.
  if (total == 0 && Ask("There are no markers in this project! Do you want to continue anyway?",
                        MessageButtons::YesNo) != MessageAnswer::Yes)
    return;
  switch (kind) {
    case ExportKind::Dxf:
      return ExportDxf(defaultName, selected, total);
    case ExportKind::Trelwin:
      return ExportTrelwin(defaultName);
    case ExportKind::Ascii:
      return ExportAscii(defaultName);
    case ExportKind::Gis:
      return ExportGis(defaultName);
  }
}

// The result is empty when no file is chosen, and every export then stops without a message.
std::optional<std::string> CTarvixDoc::AskExportFile(const std::string& extension,
                                                     const std::string& initialName,
                                                     const std::string& filter) const {
  FileDialogRequest request;
  request.filter = filter;
  request.defaultExtension = extension;
  request.initialName = initialName;
  // Beside the project, where its other files are.
  request.initialDirectory = DirectoryOfPath(pathName_);
  request.overwritePrompt = true;
  return App().ui.AskSaveFile(request);
}

void CTarvixDoc::ExportDxf(const std::string& defaultName, int selected, int total) {
  CExportDlg dialog(selected, total, project.version);
  if (!App().ui.RunModal(dialog)) return;
  // A content mask of 0 means nothing to write, so the export ends before asking for a file.
  const std::uint8_t content = dialog.ContentFlags();
  if (content == 0) return;
  const auto path = AskExportFile("dxf", defaultName + ".dxf", filetype::Dxf());
  if (!path) return;
  // The DXF writer gets the selection test, the chosen content flags, the dialog's radius and the
  // coordinate order from the settings.
  CDXFObject dxf(
      project, [this](int global) { return IsSelected(global); }, content, dialog.radius,
      App().settings.CoordOrder);
  if (!dxf.Write(*path)) TellNotWritten(*path);
}

void CTarvixDoc::ExportTrelwin(const std::string& defaultName) {
  CMarkExport chooser;
  if (!App().ui.RunModal(chooser)) return;
  const int type = chooser.selected;
  // The check covers every marker of the project, selected or not, so a file may still be written
  // with no points if none of that type is selected.
  if (!HasMarkerOfType(project, type)) {
    Ask("There are no markers of such type!", MessageButtons::Ok);
    return;
  }
  // For a project file "site.tvx" and type 0 with no stored name, the suggested name is
  // "site_Type1.txp".
  const auto path =
      AskExportFile("txp", defaultName + "_" + TypeFileName(type) + ".txp", filetype::Trelwin());
  if (path && !WriteTrelwinPoints(
                  *path, project, [this](int global) { return IsSelected(global); }, type))
    TellNotWritten(*path);
}

void CTarvixDoc::ExportAscii(const std::string& defaultName) {
  const auto path = AskExportFile("txt", defaultName + ".txt", filetype::Ascii());
  if (!path) return;
  const auto coordinates = MapShowsUtm() ? GpsTableCoordinates::Utm : GpsTableCoordinates::LatitudeLongitude;
  if (!WriteMarkerTable(
          *path, project, [this](int global) { return IsSelected(global); }, coordinates))
    TellNotWritten(*path);
}

void CTarvixDoc::ExportGis(const std::string& defaultName) {
  CGisExportDlg dialog(project.IsGPSProject(), MapShowsUtm());
  if (!App().ui.RunModal(dialog)) return;
  // The chosen format supplies both the extension used for the file name and the dialog's filter.
  const GisFormatInfo& format = InfoOf(dialog.format);
  const auto path = AskExportFile(format.extension, defaultName + "." + format.extension, format.Filter());
  if (!path) return;
  std::string error;
  if (!WriteGisLayers(
          *path, project, [this](int global) { return IsSelected(global); }, dialog.Options(), error))
    TellNotWritten(GisOutputPath(*path, dialog.format), error);
}

}  // namespace tarvix
