#pragma once
#include <optional>
#include <string>
#include <vector>

#include "document/DocumentCommandTable.h"
#include "document/DocumentView.h"
#include "document/EditHistory.h"
#include "document/ProjectEdit.h"
#include "filters/ScopedFilterList.h"
#include "model/KTarvixProject.h"
#include "platform/Geometry.h"
#include "viewstate/DisplayState.h"
#include "viewstate/MarkerListDocument.h"

namespace tarvix {

class CAdvDlg;
class CConvertDlg;
class CPropDlg;
class DocumentHost;
class DocumentView;
class MapFrame;
struct ProfilePlace;

// The one open project: its model, the profile view's state, its filter list, its lifecycle
// (new, open, save, add, close) and the commands of its menu. Every change of the project goes
// through the document's named operations, which mark it modified and tell the marker list and
// the views in one place.
class CTarvixDoc : public MarkerListDocument {
 public:
  explicit CTarvixDoc(DocumentHost& host);
  ~CTarvixDoc() override;
  CTarvixDoc(const CTarvixDoc&) = delete;
  CTarvixDoc& operator=(const CTarvixDoc&) = delete;

  // Declared first so that it outlives the project: each project starts from an empty chain.
  ScopedFilterList filters;
  KTarvixProject project;
  DisplayState state;
  MapFrame* mapFrame = nullptr;
  int mapShown = 0;
  int mapVisibleAtOpen = 1;
  int loaded = 0;  // New or Open produced a usable project

  // Lifecycle. Each On... returns false when the document is not usable afterwards.
  // New: the Project Manager builds the project under a proposed name.
  bool OnNewDocument();
  // The new project the Project Manager built is taken on, its folder (ending in a separator)
  // remembered for the next one; false when it cannot be shown.
  bool AcceptNewProject(const std::string& projectFolder);
  bool OnOpenDocument(const std::string& path);
  // Writes the project under the path's base name; false, after telling the user, when any of
  // its files could not be written (the document then stays modified). Profiles from another
  // folder are copied beside the project file first, and the project holds the copies. A project
  // file found damaged at opening is replaced only after the user agrees (or chooses Save As).
  bool OnSaveDocument(const std::string& path);
  // "&Save": the document's path, or a chosen one when it has none or cannot be written there.
  bool DoFileSave();
  // "Save &As...": into another folder the profiles go with the project, as in a save there.
  void OnFileSaveAs();
  // "Save &As...": false when the user cancelled or a file could not be written.
  bool SaveAs();
  // Offers to save a modified project; false when the user cancelled or the save failed.
  bool SaveModified();
  // Everything before the document goes: the save question (whose Cancel does not stop the
  // closing) and the data width for the next project.
  void OnCloseDocument();

  // Modified: changed outside the undo history since the last save, or by the steps taken or
  // taken back since.
  bool IsModified() const { return modifiedOutsideHistory_ || history_.ChangedSinceSave(); }
  // True: a change that Undo does not take back; false: saved (or given up), as it now is.
  void SetModifiedFlag(bool modified = true);
  const std::string& GetPathName() const { return pathName_; }
  void SetPathName(const std::string& path, bool addToRecentFiles);

  // Commands of the project's menu.
  DocumentCommandTable& Commands() { return commands_; }
  void OnAddProject();
  void OnProjectManager();
  void OnSiteMap();
  void OnEditFilterList();
  void OnToggleFilters();
  void OnMigration();
  void OnArrangeIcons();
  bool CurrentSetHasProfiles() const;
  // "Convert project BL to GPS": asks for the new project's file and the first baseline's end
  // points, then converts.
  void ConvertBaselineProjectToGps();
  // Turns the baseline project into a GPS project written as `newProjectPath` and holds it from
  // then on. False, with the project as it was and no new file left, when the conversion is
  // refused, the user stops it at the length question, or a file cannot be written.
  bool ConvertBaselineProjectToGps(const std::string& newProjectPath, const CConvertDlg& endPoints);

  // The geometry of a baseline's profiles, from the Project Manager and the site map.
  // The warning before a profile's geometry is edited, while the user keeps it on; false when
  // the user cancelled it.
  bool ConfirmGeometryChange();
  // "General" for the current set; true when it was confirmed and the set laid out.
  bool EditBaselineLayout(bool directionsEnabled);
  bool ApplyBaselineLayout(const CAdvDlg& dialog);
  // "Advanced properties" for the first shown profile of the current set; 1 when confirmed.
  int EditProfileProperties();
  // The dialog filled for that profile; nothing when it is not a baseline profile.
  std::optional<CPropDlg> ProfilePropertiesDialog();
  // The dialog's values for that profile, after asking whether the following profiles move
  // with a changed distance; false when there is no such baseline profile.
  bool ApplyProfileProperties(const CPropDlg& dialog);

  // Operations for the views, the map and the marker list.
  bool ShowMapAtOpen();
  void MapFrameDestroyed();
  bool ComputeAlignment(int fromSet);
  // The exports of the project's markers: the questions about the selection, then the format's
  // own dialogs and the file. Nothing in the project changes; "select all" selects every marker.
  enum class ExportKind { Dxf = 0, Ascii = 1, Trelwin = 2, Gis = 3 };
  void ExportMarkers(ExportKind kind);
  // Whether the site map shows UTM; with no site map, whether it would open in UTM (it does not).
  bool MapShowsUtm() const;
  // The number after the prefix that is one more than the largest among the matching files of
  // the directory; 0 when there is none.
  static int NextProjectNumber(const std::string& directory, const std::string& prefix,
                               const std::string& extension);

  // Edits of the interpretation, each applied through Apply.
  // A new marker of `type` on band `band` of the view at display trace g = point.x (the trace
  // itself when the band is drawn forward) and sample point.y; it becomes the selected marker.
  void InsertMarker(int type, int band, Point point);
  // A marker of the project moved to another trace and sample of its profile.
  void MoveMarker(const KMarker& marker, int trace, int sample);
  // The "Edit Marker" dialog for the selected marker, or for the comment of every selected one.
  void EditSelectedMarker();
  // Asks, then removes every marker selected in the marker list.
  void DeleteSelectedMarkers();
  enum class MarkerScope { Selected, Type, All };
  // Shows or hides the selected markers, those of the selected marker's type, or all.
  void SetMarkersVisible(MarkerScope scope, bool visible);
  // The first arrival ("ZeroLevel") at another sample.
  void SetFirstArrival(int level);

  // How the marker list learns of an edit: its changed rows set again, or the whole list filled
  // again (with nothing selected).
  enum class ListUpdate { Rows, Rebuild };
  // The one way an edit of the interpretation reaches the project: it is applied and recorded
  // for Undo (the document is modified when the project's files differ by it), the marker list
  // is told (rebuilt when markers came or went, unless asked otherwise) and every view repaints.
  void Apply(const ProjectEdit& edit, std::optional<ListUpdate> list = std::nullopt);
  // The edits applied until EndEditRun undo as one step named `name` (a drag that inserts a run
  // of markers).
  void BeginEditRun(const std::string& name);
  void EndEditRun();

  // Undo and Redo walk the project's edits; the marker list is filled again and the views repaint.
  void OnEditUndo();
  void OnEditRedo();
  const EditHistory& History() const { return history_; }
  // The project changed in a way Undo cannot take back (its structure): the history goes, and
  // with it anything to undo or redo.
  void ForgetUndoHistory();

  // Changes beyond the interpretation.
  // Adds to the list's selection every marker of the selected marker's type, or every marker.
  void SelectMarkersOfType(bool all);
  // The hyperbola's velocity becomes the ground velocity ("Velocity"); the views follow.
  void TakeGroundVelocity(double velocity);
  // Every profile's header gets the GPS antenna height and is written at once.
  void WriteAntennaHeight(double height);
  // Settings the profile order, the alignment and the views depend on have changed: the sets
  // are sorted again, the alignment recomputed and every view refreshed; a new map orientation
  // sets every view up again.
  void ApplySettings(bool orientationChanged);
  enum class ViewRefresh {
    Repaint,  // every view repaints
    Reload    // the profile views read their traces again, the site maps repaint
  };
  // After a flow or dialog has changed the project's structure (profiles added, removed,
  // reordered or moved): the undo history and the marker selection are forgotten, the document
  // is marked modified, the alignment is recomputed from `fromSet`, the marker list filled again
  // and the views refreshed.
  void StructureChanged(int fromSet, ViewRefresh refresh);

  void RefreshProfileViews();
  // Every profile view scrolls to the place (the site map's click) and is refreshed.
  void ShowInProfileViews(const ProfilePlace& place);
  void RepaintMapViews(bool refit);
  void UpdateAllViews(ViewHint hint);
  void InitialUpdateAllViews();
  // Every set takes the configured profile order and is sorted again.
  void ApplyProfileOrder();

  void AttachView(DocumentView& view);
  void DetachView(DocumentView& view);

  KTarvixProject& Project() override { return project; }
  DisplayState& State() override { return state; }
  void RepaintAllViews() override { UpdateAllViews(ViewHint::Repaint); }

 private:
  void ShowSaveError(const std::vector<std::string>& files) const;
  KRadarProfileSet* CurrentSet();
  // Writes the project as `basePath` + ".tvx", copying profiles from elsewhere beside it; with
  // `adoptName` (or when profiles were copied) the project takes that base path as its own.
  bool WriteProjectAs(const std::string& basePath, bool adoptName);
  void ExportDxf(const std::string& defaultName, int selected, int total);
  void ExportTrelwin(const std::string& defaultName);
  void ExportAscii(const std::string& defaultName);
  void ExportGis(const std::string& defaultName);
  std::optional<std::string> AskExportFile(const std::string& extension, const std::string& initialName,
                                           const std::string& filter) const;
  bool IsSelected(int globalMarker) const;
  // Tells the marker list and the views what an edit changed.
  void ShowEdit(const ProjectEdit& edit, std::optional<ListUpdate> list);
  void TakeStep(bool forward);

  DocumentHost& host_;
  DocumentCommandTable commands_{*this};
  std::vector<DocumentView*> views_;
  std::string pathName_;
  EditHistory history_;
  bool modifiedOutsideHistory_ = false;
};

}  // namespace tarvix
