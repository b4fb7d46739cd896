// The Project Manager's model: what each event does to the project, the lists and the buttons.
#include "document/CProjMngr.h"

#include <filesystem>

#include "document/DocumentFixture.h"
#include "model/KGPSProfile.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;
using testing::ReadFileBytes;
using testing::WriteFileBytes;
using Items = std::vector<std::string>;
namespace fs = std::filesystem;

// One tab-separated coordinate record ending in CR LF; written as a profile's coordinate file, it
// gives that profile a fix.
constexpr const char* kFix = "1\t2026-01-01\t12:00:00\t59.5\tN\t18.0\tE\t12.3\tM\t0.0\r\n";

// A new project's manager over the fixture's folder of profiles a1, a2, b1 (and more on demand).
struct ManagerFixture : DocumentFixture {
  // Every test drives the manager only after OnInitDialog has succeeded, as the dialog would.
  ManagerFixture() { EXPECT_TRUE(manager.OnInitDialog()); }

  // The profiles of the set the manager lists, by file name.
  Items ListedSet() const {
    Items names;
    // A baseline project lists the selected set's profiles; otherwise set 0 is listed, the only
    // set left after a switch to GPS.
    const auto index = manager.baselineChecked ? manager.baselineSelection : 0;
    for (const auto& profile : doc->project.sets.at(static_cast<std::size_t>(index))->profiles)
      names.push_back(fs::path(profile->GetDataPath()).filename().string());
    return names;
  }
  // A new baseline with these profiles.
  void AddBaseline(const Items& names) {
    manager.OnAddBaseline();
    Items files;
    // AddProfiles takes paths without an extension: the stem is appended to the folder, and the
    // loader adds .rad and .rd7 itself, as the messages in the loading test show.
    for (const auto& name : names) files.push_back(folder + fs::path(name).stem().string());
    EXPECT_TRUE(manager.AddProfiles(files));
  }

  // Members are built after the DocumentFixture base, so doc and folder already exist here; the
  // manager starts in new-project mode on a project named Project0 in the fixture's folder.
  CProjMngr manager{*doc, folder + "Project0", CProjMngr::kNewProject};
};

const KBaseLineProfile& Placed(const CTarvixDoc& doc, std::size_t set, std::size_t profile) {
  // The cast assumes a baseline project, whose profiles are KBaseLineProfile objects.
  return static_cast<const KBaseLineProfile&>(*doc.project.sets.at(set)->profiles.at(profile));
}

TEST(CProjMngrTest, OkWaitsForABaselineAndTheProfileButtonsForTheirLists) {
  ManagerFixture f;
  const auto& on = f.manager.enabled;
  EXPECT_TRUE(f.manager.directionsAllowed);
  EXPECT_TRUE(on.typeButtons);
  EXPECT_FALSE(on.ok);
  EXPECT_FALSE(on.deleteBaseline);
  EXPECT_FALSE(on.addProfiles);

  // Adding a baseline creates its set at once and enables OK, deleting the baseline and adding
  // profiles; deleting a profile and the advanced settings wait for a profile.
  f.manager.OnAddBaseline();
  EXPECT_EQ(f.manager.baselineItems, Items{"Baseline 1"});
  EXPECT_EQ(f.doc->project.sets.size(), 1u);
  EXPECT_TRUE(on.ok && on.deleteBaseline && on.addProfiles);
  EXPECT_FALSE(on.deleteProfile || on.advanced);

  f.manager.AddProfiles({f.folder + "a1"});
  EXPECT_TRUE(on.deleteProfile && on.advanced && on.general);

  // Deleting the only baseline empties the project, leaves no current set (−1) and withdraws every
  // button that needs a baseline.
  f.manager.OnDeleteBaseline();
  EXPECT_TRUE(f.manager.baselineItems.empty());
  EXPECT_TRUE(f.doc->project.sets.empty());
  EXPECT_EQ(f.doc->state.currentSet, -1);
  EXPECT_FALSE(on.ok || on.deleteBaseline || on.addProfiles || on.deleteProfile || on.advanced);
}

// Profiles come in the order of their paths, one metre apart, leaving a baseline as long as the
// row on the same side; the last one added is selected.
TEST(CProjMngrTest, AddedProfilesTakeTheDefaultLayoutInTheOrderOfTheirPaths) {
  ManagerFixture f;
  f.manager.OnAddBaseline();
  // The paths go in as b1, a2, a1 and come out sorted, so b1 ends at index 2 and, being the last
  // one added, is selected, with state.firstProfile following it.
  ASSERT_TRUE(f.manager.AddProfiles({f.folder + "b1", f.folder + "a2", f.folder + "a1"}));
  EXPECT_TRUE(f.app.ui.messages.empty());
  EXPECT_EQ(f.manager.profileItems, (Items{"a1.rd7", "a2.rd7", "b1.rd7"}));
  EXPECT_EQ(f.manager.profileSelection, 2);
  EXPECT_EQ(f.doc->state.firstProfile, 2);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& profile = Placed(*f.doc, 0, i);
    // Profile i sits i metres along the baseline at 270°, so three profiles end the baseline at x
    // = 2.
    EXPECT_EQ(profile.xDist2Base, static_cast<double>(i)) << i;
    EXPECT_EQ(profile.xAngle, 270.0) << i;
    EXPECT_EQ(profile.xLength, 0.0) << i;
    EXPECT_EQ(profile.baselineStart.x, 0.0) << i;
    EXPECT_EQ(profile.baselineStop.x, 2.0) << i;
    EXPECT_EQ(profile.baselineStop.y, 0.0) << i;
  }
  EXPECT_TRUE(f.doc->IsModified());
}

TEST(CProjMngrTest, AddingStopsAtTheFirstProfileThatDoesNotLoad) {
  ManagerFixture f;
  f.manager.OnAddBaseline();
  // Sorted, the paths are a1, a15, b1: a1 loads, a15 cannot be read, so AddProfiles returns false
  // and b1 is never tried. Two messages are shown, the header one and then the data file one under
  // the "Error" caption.
  EXPECT_FALSE(f.manager.AddProfiles({f.folder + "b1", f.folder + "a15", f.folder + "a1"}));
  EXPECT_EQ(f.app.ui.MessageTexts(), (Items{"Cannot read header file:\n" + f.folder + "a15.rad",
                                            "Tarvix cannot open datafile " + f.folder + "a15.rd7"}));
  EXPECT_EQ(f.app.ui.messages[1].caption, "Error");
  EXPECT_EQ(f.manager.profileItems, Items{"a1.rd7"});
}

TEST(CProjMngrTest, AProfileDroppedOnAnEntryGoesBeforeIt) {
  struct Case {
    int source;
    int target;
    Items order;
    int firstProfile;
    bool modified;
  };
  // When the source lies above the target, taking it out first lowers the target by one: dropping
  // 0 on 2 removes a1 from a1, a2, b1 and puts it at index 1, which becomes firstProfile. Dropping
  // 0 on 1 lands it where it was, so nothing changes and the document stays unmodified; a target
  // of 3, past the last entry, moves the profile to the end.
  const Case cases[] = {
      {0, 2, {"a2.rd7", "a1.rd7", "b1.rd7"}, 1, true},  // the target is lowered by one
      {2, 0, {"b1.rd7", "a1.rd7", "a2.rd7"}, 0, true},
      {0, 3, {"a2.rd7", "b1.rd7", "a1.rd7"}, 2, true},  // below the last entry
      {0, 1, {"a1.rd7", "a2.rd7", "b1.rd7"}, 0, false},
  };
  for (const auto& c : cases) {
    ManagerFixture f;
    f.AddBaseline({"a1.rd7", "a2.rd7", "b1.rd7"});
    // Clears the flag left by adding the profiles so that only the drop can set it.
    f.doc->SetModifiedFlag(false);
    f.manager.OnProfileDropped(c.source, c.target);
    EXPECT_EQ(f.ListedSet(), c.order) << c.source << " on " << c.target;
    EXPECT_EQ(f.manager.profileItems, c.order) << c.source << " on " << c.target;
    EXPECT_EQ(f.doc->state.firstProfile, c.firstProfile) << c.source << " on " << c.target;
    EXPECT_EQ(f.doc->IsModified(), c.modified) << c.source << " on " << c.target;
  }
}

// Baselines keep their numbers: after the second of three goes, the next one is a second
// "Baseline 3".
TEST(CProjMngrTest, BaselineEntriesAreNotRenumbered) {
  ManagerFixture f;
  f.AddBaseline({"a1.rd7"});
  f.AddBaseline({"a2.rd7"});
  f.AddBaseline({"b1.rd7"});
  // Deleting the middle baseline selects the entry that took its place, index 1, the third
  // baseline with b1, and makes set 1 current.
  f.manager.OnBaselineSelected(1);
  f.manager.OnDeleteBaseline();
  EXPECT_EQ(f.manager.baselineItems, (Items{"Baseline 1", "Baseline 3"}));
  EXPECT_EQ(f.manager.baselineSelection, 1);
  EXPECT_EQ(f.manager.profileItems, Items{"b1.rd7"});
  EXPECT_EQ(f.doc->state.currentSet, 1);
  f.manager.OnAddBaseline();
  EXPECT_EQ(f.manager.baselineItems, (Items{"Baseline 1", "Baseline 3", "Baseline 3"}));
  EXPECT_EQ(f.doc->project.sets.size(), 3u);
}

// Only the first baseline's profiles stay, as GPS profiles; a profile without coordinates
// leaves the project as it was.
TEST(CProjMngrTest, SwitchingThreeBaselinesToGpsKeepsTheFirstOnesProfiles) {
  struct Case {
    const char* name;
    MessageAnswer answer;
    bool a2HasFixes;
    bool switched;
  };
  const Case cases[] = {
      {"yes", MessageAnswer::Yes, true, true},
      {"no", MessageAnswer::No, true, false},
      {"a profile without coordinates", MessageAnswer::Yes, false, false},
  };
  for (const auto& c : cases) {
    ManagerFixture f;
    // Besides a1, a2 and b1 the folder gets a profile c1 for the third baseline; only a1 always
    // has coordinates.
    f.survey.Profile("c1", 4, 6, true);
    f.survey.Coordinates("a1", kFix);
    if (c.a2HasFixes) f.survey.Coordinates("a2", kFix);
    f.AddBaseline({"a1.rd7", "a2.rd7"});
    f.AddBaseline({"b1.rd7"});
    f.AddBaseline({"c1.rd7"});
    // The answer is queued before the event, because the warning about existing baselines is shown
    // during OnProjectTypeChosen.
    f.app.ui.Answer(c.answer);
    f.manager.OnProjectTypeChosen(true);

    Items messages = {"You already have one or more baselines in this project! Do you want to continue?"};
    // A missing coordinate file for a2 is reported after the warning and stops the switch even
    // though the answer was Yes.
    if (!c.a2HasFixes) messages.push_back("3 Can not find file with coordinates for " + f.folder + "a2.rd7");
    EXPECT_EQ(f.app.ui.MessageTexts(), messages) << c.name;
    EXPECT_EQ(f.app.ui.messages[0].caption, "Warning!") << c.name;
    EXPECT_EQ(f.manager.baselineChecked, !c.switched) << c.name;
    const auto& project = f.doc->project;
    ASSERT_EQ(project.sets.size(), c.switched ? 1u : 3u) << c.name;
    // Version 2 marks a GPS project and 1 a baseline project; the first set keeps its two profiles
    // whether or not the switch happened, and they are GPS profiles only when it did.
    EXPECT_EQ(project.version, c.switched ? 2 : 1) << c.name;
    EXPECT_EQ(project.sets[0]->profiles.size(), 2u) << c.name;
    for (const auto& profile : project.sets[0]->profiles)
      EXPECT_EQ(profile->IsGPSProfile(), c.switched) << c.name;
    if (!c.switched) {
      EXPECT_EQ(f.manager.baselineItems.size(), 3u) << c.name;
      continue;
    }
    EXPECT_TRUE(f.manager.baselineItems.empty());
    EXPECT_EQ(f.manager.profileItems, (Items{"a1.rd7", "a2.rd7"}));
    EXPECT_EQ(f.doc->state.currentSet, 0);
    // A GPS project has no baselines to add and no general or advanced settings.
    EXPECT_FALSE(f.manager.enabled.addBaseline || f.manager.enabled.general || f.manager.enabled.advanced);
    // In a GPS project the last profile takes OK with it.
    f.manager.OnDeleteProfile();
    EXPECT_TRUE(f.manager.enabled.ok);
    f.manager.OnDeleteProfile();
    EXPECT_FALSE(f.manager.enabled.ok);
  }
}

// Cancel puts back what was deleted from the copy written at opening, which must not take the
// place of a file of the user's, and leaves no copy behind.
TEST(CProjMngrTest, CancelInEditModePutsTheProjectBackFromItsSafetyCopy) {
  for (const bool ok : {false, true}) {
    DocumentFixture f;
    f.OpenSite();
    f.doc->SetPathName(f.sitePath, false);
    // temp.tvx is taken by a file of the user's, so the copy written at opening goes to temp1.tvx
    // instead and this file must come through untouched.
    WriteFileBytes(f.folder + "temp.tvx", "the user's own project");
    std::string safetyCopy;
    // The scripted dialog runs while the command executes, and its return value stands for the
    // dialog's result. Inside, one profile and one baseline are deleted from the two-set site,
    // leaving a single set.
    f.app.ui.Dialog("CProjMngr", [&](DialogModel& model) {
      auto& manager = static_cast<CProjMngr&>(model);
      safetyCopy = manager.projectFolder + ".tvx";
      EXPECT_TRUE(fs::exists(safetyCopy));
      manager.OnDeleteProfile();
      manager.OnDeleteBaseline();
      EXPECT_EQ(manager.document.project.sets.size(), 1u);
      // The && skips OnOK on the cancel pass, so only the OK pass commits the deletions.
      return ok && manager.OnOK();
    });
    f.doc->Commands().Run(command::kProjectManager);

    EXPECT_EQ(safetyCopy, f.folder + "temp1.tvx");
    EXPECT_FALSE(fs::exists(safetyCopy)) << ok;
    EXPECT_EQ(ReadFileBytes(f.folder + "temp.tvx"), "the user's own project");
    const auto& sets = f.doc->project.sets;
    // After OK the deletions stand: one set of one profile. After Cancel the site comes back from
    // the copy as two sets, the first with two profiles, and the document is unmodified.
    ASSERT_EQ(sets.size(), ok ? 1u : 2u) << ok;
    EXPECT_EQ(sets[0]->profiles.size(), ok ? 1u : 2u) << ok;
    // profileShift is resized to the number of sets on both paths.
    EXPECT_EQ(f.doc->state.profileShift.size(), sets.size()) << ok;
    EXPECT_EQ(f.doc->project.basePath, f.folder + "site") << ok;
    EXPECT_EQ(f.doc->IsModified(), ok) << ok;
  }
}

TEST(CProjMngrTest, TheFolderButtonMovesTheProjectNameToTheChosenFolder) {
  ManagerFixture f;
  // The chosen folder replaces the directory part and the name Project0 is kept; a cancelled
  // chooser, given as nullopt, leaves the name as it is.
  f.app.ui.Folder(f.folder + "chosen");
  f.manager.OnChooseFolder();
  EXPECT_EQ(f.manager.projectName, f.folder + "chosen/Project0");
  f.app.ui.Folder(std::nullopt);
  f.manager.OnChooseFolder();
  EXPECT_EQ(f.manager.projectName, f.folder + "chosen/Project0");
}

}  // namespace
}  // namespace tarvix
