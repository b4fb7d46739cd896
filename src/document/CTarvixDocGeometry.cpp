// The geometry dialogs: "General" lays out a baseline, "Advanced properties" edits one profile's
// crossing and its baseline's end points, and the warning before them.
#include <cstdlib>

#include "document/CAdvDlg.h"
#include "document/CAdvWarning.h"
#include "document/CPropDlg.h"
#include "document/CTarvixDoc.h"
#include "model/KBaseLineProfile.h"
#include "model/TextLines.h"
#include "platform/SettingsStore.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

// Keys in the settings store that keep the dialogs' choices between runs.
constexpr const char* kWarnFlag = "AdvWarnFlag";
constexpr const char* kAdvState = "AdvState";
constexpr const char* kAdvDist = "AdvDist";
// A bit of the stored dialog state, kept or changed by both dialogs.
constexpr int kEverySecondOpposite = 8;
constexpr const char* kShiftQuestion =
    "Distance to baseline start point was changed. \nDo you want to change it for all following profiles?";

// With nothing stored the state is 3, which leaves the bit for every second profile opposite
// clear.
int AdvState() { return App().store.ReadInt(kAdvState).value_or(3); }

}  // namespace

// Null when the current set index lies outside the project's sets.
KRadarProfileSet* CTarvixDoc::CurrentSet() {
  if (state.currentSet < 0 || state.currentSet >= static_cast<int>(project.sets.size())) return nullptr;
  return project.sets[static_cast<std::size_t>(state.currentSet)].get();
}

bool CTarvixDoc::ConfirmGeometryChange() {
  // A stored flag of 0 skips the warning; with no stored flag the warning shows. Cancelling it
  // refuses the change, and its checkbox is saved only when it is accepted.
  if (App().store.ReadInt(kWarnFlag).value_or(1) == 0) return true;
  CAdvWarning warning;
  if (!App().ui.RunModal(warning)) return false;
  App().store.WriteInt(kWarnFlag, warning.showEveryTime ? 1 : 0);
  return true;
}

bool CTarvixDoc::EditBaselineLayout(bool directionsEnabled) {
  const KRadarProfileSet* set = CurrentSet();
  if (!set || set->profiles.empty()) return false;
  CAdvDlg dialog;
  dialog.unitLabel = UnitLabel();
  dialog.SetState(AdvState());
  // The interval is read back from its stored text, "1" if none; text that is no number gives 0.
  dialog.interval = std::strtod(App().store.ReadString(kAdvDist).value_or("1").c_str(), nullptr);
  dialog.directionsEnabled = directionsEnabled;
  if (!App().ui.RunModal(dialog)) return false;
  return ApplyBaselineLayout(dialog);
}

bool CTarvixDoc::ApplyBaselineLayout(const CAdvDlg& dialog) {
  KRadarProfileSet* set = CurrentSet();
  // GPS projects are refused here, whatever the dialog returned.
  if (!set || set->profiles.empty() || project.IsGPSProject()) return false;
  dialog.LayOut(*set);
  // The profiles are sorted again after the layout has changed them.
  set->SortProfiles();
  // The interval is kept as shown, so that it comes back the same in feet.
  App().store.WriteString(kAdvDist, Format("%g", dialog.interval));
  App().store.WriteInt(kAdvState, dialog.State());
  // A reload refreshes every view after the geometry change.
  StructureChanged(0, ViewRefresh::Reload);
  return true;
}

std::optional<CPropDlg> CTarvixDoc::ProfilePropertiesDialog() {
  const KRadarProfileSet* set = CurrentSet();
  if (!set || project.IsGPSProject() || state.firstProfile < 0 ||
      state.firstProfile >= static_cast<int>(set->profiles.size()))
    return std::nullopt;
  CPropDlg dialog;
  // The cast to a baseline profile relies on the GPS check above.
  dialog.Fill(
      static_cast<const KBaseLineProfile&>(*set->profiles[static_cast<std::size_t>(state.firstProfile)]));
  dialog.everySecondOpposite = (AdvState() & kEverySecondOpposite) != 0;
  return dialog;
}

// Returns 1 when the change was applied and 0 when there was no profile or the dialog was
// cancelled.
int CTarvixDoc::EditProfileProperties() {
  auto dialog = ProfilePropertiesDialog();
  if (!dialog || !App().ui.RunModal(*dialog)) return 0;
  ApplyProfileProperties(*dialog);
  return 1;
}

bool CTarvixDoc::ApplyProfileProperties(const CPropDlg& dialog) {
  KRadarProfileSet* set = CurrentSet();
  const int index = state.firstProfile;
  if (!set || project.IsGPSProject() || index < 0 || index >= static_cast<int>(set->profiles.size()))
    return false;
  double shift = 0;
  // The question is about the following profiles, so it is not asked for the last one. On Yes the
  // shift is the new distance minus the shown one, 12.5 - 10 = 2.5; otherwise it stays 0.
  if (dialog.DistanceChanged() && index != static_cast<int>(set->profiles.size()) - 1 &&
      App().ui.ShowMessage({kShiftQuestion, "Question", MessageIcon::Question, MessageButtons::YesNo}) ==
          MessageAnswer::Yes)
    shift = dialog.distanceToStart - dialog.shownDistanceToStart;
  dialog.ApplyTo(*set, index, shift);
  const int advState = AdvState();
  // Only the one bit changes: a state of 3 becomes 11 when it is set and stays 3 when it is
  // cleared.
  App().store.WriteInt(kAdvState, dialog.everySecondOpposite ? advState | kEverySecondOpposite
                                                             : advState & ~kEverySecondOpposite);
  set->SortProfiles();
  StructureChanged(0, ViewRefresh::Reload);
  return true;
}

}  // namespace tarvix
