#pragma once
#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace tarvix {

class CTarvixDoc;
class KRadarProfileSet;

// The Project Manager: builds a new project or edits the open one, working directly on the
// document's project. Every change reaches the project, the profile view and the site map at
// once; Cancel in edit mode puts the project back from a safety copy written at opening.
//
// The dialog's view shows the lists, selections and enabled controls kept here and calls the
// events; the caller runs OnInitDialog before showing it and OnCancel when it was not confirmed.
class CProjMngr : public DialogModel {
 public:
  enum Mode { kNewProject = 0, kEditProject = 1 };
  static constexpr const char* kName = "CProjMngr";
  static constexpr const char* kTitle = "Project Manager";

  CProjMngr(CTarvixDoc& document, std::string projectName, Mode mode);

  std::string DialogName() const override { return kName; }

  CTarvixDoc& document;
  std::string projectName;  // the project file's path without extension, as typed
  Mode mode;
  bool typeFixed;
  // The side of the profiles may be chosen in "General": only for a project that had no
  // baselines when the dialog opened.
  bool directionsAllowed = true;
  int savedSet = 0;
  int savedProfile = 0;
  // Edit mode: the safety copy's base path; after OK the project's folder (with its separator).
  std::string projectFolder;

  // What the controls show.
  bool baselineChecked;  // "Baseline" rather than "GPS support"
  std::vector<std::string> baselineItems;
  int baselineSelection = -1;
  std::vector<std::string> profileItems;
  int profileSelection = -1;
  struct Enabled {
    bool typeButtons = true;
    bool baselineList = true;
    bool addBaseline = true;
    bool deleteBaseline = true;
    bool addProfiles = true;
    bool deleteProfile = true;
    bool general = true;
    bool advanced = true;
    bool ok = true;
  };
  Enabled enabled;

  // Fills the lists and, in edit mode, writes the safety copy; false (after telling the user)
  // when that cannot be written, and the dialog is not to be shown.
  bool OnInitDialog();
  void OnBaselineSelected(int index);
  void OnProfileSelected(int index);
  // A double click on a profile: "Advanced", when it is enabled.
  void OnProfileDoubleClicked();
  void OnAddBaseline();
  void OnDeleteBaseline();
  // "Add" profiles: asks for the files, then adds them.
  void OnAddProfiles();
  // Adds the profiles of these base paths in their order, to the selected baseline (or the GPS
  // set), laid out from its first profile on. Stops at the first that does not load, after
  // telling the user; false then.
  bool AddProfiles(std::vector<std::string> basePaths);
  void OnDeleteProfile();
  // The profile at `source` dropped on the entry at `target` (the list's length: after the last):
  // it goes before that entry.
  void OnProfileDropped(int source, int target);
  // "Baseline" or "GPS support" clicked. The profiles of the first set become profiles of the
  // other kind, all or none.
  void OnProjectTypeChosen(bool gps);
  void OnGeneral();
  void OnAdvanced();
  void OnChooseFolder();
  // OK: with a usable name the project takes its type and name, the document its path, and
  // projectFolder becomes the project's folder. False (after a message) keeps the dialog open.
  bool OnOK();
  // Not confirmed: the project is emptied and, in edit mode, read again from the safety copy.
  void OnCancel();

 private:
  // The set the profiles list shows: the selected baseline, or the GPS project's one set.
  KRadarProfileSet* ListedSet() const;
  void FillProfiles(const KRadarProfileSet* set);
  // Every profile of the first set made again as the other kind; false when one does not load.
  bool ConvertFirstSet(bool toGps);
  void RemoveSafetyCopy();
  void ShowStructureChange();
  void ShowSelection();

  bool modifiedAtOpening_ = false;
};

}  // namespace tarvix
