// The document's funnel: every change of the project reaches the model, the modified flag, the
// marker list and the views here.
#include <map>
#include <set>

#include "document/CTarvixDoc.h"
#include "document/DocumentHost.h"
#include "settings/AppContext.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

void CTarvixDoc::Apply(const ProjectEdit& requested, std::optional<ListUpdate> list) {
  ProjectEdit edit = requested;
  edit.DropNoChanges();
  if (edit.Empty()) return;
  edit.Apply(true);
  history_.Record(edit);
  ShowEdit(edit, list);
}

void CTarvixDoc::ShowEdit(const ProjectEdit& edit, std::optional<ListUpdate> list) {
  auto& markerList = host_.MarkerList();
  if (edit.InsertsOrRemoves() || list == ListUpdate::Rebuild) {
    // The selected marker may have moved or gone.
    if (edit.InsertsOrRemoves()) state.ClearMarkerSelection();
    markerList.MarkersChanged(0, this);
  } else {
    std::map<const KRadarProfile*, int> firstRow;
    int row = 0;
    for (const auto& set : project.sets)
      for (const auto& profile : set->profiles) {
        firstRow[profile.get()] = row;
        row += static_cast<int>(profile->markers.items.size());
      }
    std::set<int> rows;
    for (const auto& marker : edit.markers)
      rows.insert(firstRow[marker.profile] + static_cast<int>(marker.index));
    for (int changed : rows) markerList.MarkersChanged(changed + 1, this);
  }
  UpdateAllViews(ViewHint::Repaint);
}

void CTarvixDoc::BeginEditRun(const std::string& name) { history_.BeginRun(name); }

void CTarvixDoc::EndEditRun() { history_.EndRun(); }

void CTarvixDoc::OnEditUndo() { TakeStep(false); }

void CTarvixDoc::OnEditRedo() { TakeStep(true); }

void CTarvixDoc::TakeStep(bool forward) {
  const ProjectEdit* next = history_.Next(forward);
  if (!next) return;
  // A structure changed without telling the document leaves steps that no longer fit; they
  // are dropped rather than applied to the wrong markers.
  if (!next->Fits(project, forward)) {
    ForgetUndoHistory();
    return;
  }
  const ProjectEdit* edit = forward ? history_.StepForward() : history_.StepBack();
  edit->Apply(forward);
  ShowEdit(*edit, std::nullopt);
}

void CTarvixDoc::SetModifiedFlag(bool modified) {
  modifiedOutsideHistory_ = modified;
  if (!modified) history_.MarkSaved();
}

void CTarvixDoc::ForgetUndoHistory() {
  // What the forgotten steps changed stays unsaved.
  if (history_.ChangedSinceSave()) modifiedOutsideHistory_ = true;
  history_.Clear();
}

void CTarvixDoc::TakeGroundVelocity(double velocity) {
  App().settings.Velocity = velocity;
  UpdateAllViews(ViewHint::Repaint);
}

void CTarvixDoc::WriteAntennaHeight(double height) {
  for (auto& set : project.sets)
    for (auto& profile : set->profiles) {
      profile->header.gpsHeight = height;
      profile->header.Write();
    }
}

void CTarvixDoc::ApplySettings(bool orientationChanged) {
  ApplyProfileOrder();
  ComputeAlignment(0);
  RefreshProfileViews();
  RepaintMapViews(false);
  if (orientationChanged) InitialUpdateAllViews();
}

void CTarvixDoc::StructureChanged(int fromSet, ViewRefresh refresh) {
  ForgetUndoHistory();
  // Markers may have gone or moved to another place in the list.
  state.ClearMarkerSelection();
  SetModifiedFlag();
  ComputeAlignment(fromSet);
  if (refresh == ViewRefresh::Repaint) {
    UpdateAllViews(ViewHint::Repaint);
  } else {
    RefreshProfileViews();
    RepaintMapViews(false);
  }
}

}  // namespace tarvix
