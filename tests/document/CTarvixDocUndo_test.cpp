/*
 * Checks undo and redo of document edits against the marker list, the saved files and the modified
 * flag. UndoFixture opens the site with its markers and saves it at once, so every case starts
 * from a saved point with files on disk to compare against. Its helpers take snapshots of the
 * folder's bytes and of the list's rows, select list rows, and answer the marker dialog through a
 * callback before the edit opens it. Each case runs an edit, undoes it, saves, compares the files,
 * then redoes it.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "document/CMrkDlg.h"
#include "document/DocumentCommandTable.h"
#include "document/DocumentFixture.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;

// The site with its markers, saved.
struct UndoFixture : DocumentFixture {
  // Saving right after opening places the saved point at the start of the history.
  UndoFixture() {
    OpenSiteWithMarkers();
    Save();
  }
  void Save() { EXPECT_TRUE(doc->OnSaveDocument(sitePath)); }
  // Every file of the project folder, by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[entry.path().filename().string()] = bytes.str();
    }
    return files;
  }
  std::vector<MarkerListModel::Row> Rows() const {
    std::vector<MarkerListModel::Row> rows;
    for (int r = 0; r < host.list.RowCount(); ++r) rows.push_back(host.list.RowTexts(r));
    return rows;
  }
  void Select(std::initializer_list<int> rows) {
    // Each listed row is selected in turn, so one edit can cover several markers.
    for (int row : rows) host.list.SelectMarker(row, true);
  }
  void EditWith(std::function<void(CMrkDlg&)> change) {
    // The callback is registered before EditSelectedMarker opens the dialog; it casts the model to
    // CMrkDlg and applies the case's change.
    app.ui.Dialog(CMrkDlg::kName, [change](DialogModel& model) {
      change(static_cast<CMrkDlg&>(model));
      return true;
    });
    doc->EditSelectedMarker();
  }
};

TEST(CTarvixDocUndoTest, EachEditUndoneRestoresTheListAndTheSavedFilesByteForByte) {
  struct Case {
    const char* step;
    std::function<void(UndoFixture&)> edit;
    // False for edits that leave the saved files alone, and such an edit does not set the modified
    // flag.
    bool changesFiles;
  };
  const Case cases[] = {
      {"Insert Marker",
       [](UndoFixture& f) {
         f.doc->InsertMarker(6, 1, {3, 2});
       },
       true},
      {"Move Marker", [](UndoFixture& f) { f.doc->MoveMarker(f.Profile(0, 0).markers.items[1], 5, 1); },
       true},
      {"Edit Marker",
       [](UndoFixture& f) {
         f.Select({2});
         f.EditWith([](CMrkDlg& d) {
           d.type = 4;
           d.trace = 0;
           d.comment = "pipe";
         });
       },
       true},
      {"Edit Markers",
       [](UndoFixture& f) {
         f.Select({0, 3});
         f.EditWith([](CMrkDlg& d) { d.comment = "cable"; });
       },
       true},
      {"Delete Markers",
       [](UndoFixture& f) {
         f.Select({0, 2, 3});
         // Queues Yes for the confirmation that the delete asks.
         f.app.ui.Answer(MessageAnswer::Yes);
         f.doc->DeleteSelectedMarkers();
       },
       true},
      {"Hide Markers", [](UndoFixture& f) { f.doc->SetMarkersVisible(CTarvixDoc::MarkerScope::All, false); },
       false},
      {"Move First Arrival", [](UndoFixture& f) { f.doc->SetFirstArrival(9); }, false},
  };
  for (const auto& c : cases) {
    UndoFixture f;
    const auto savedFiles = f.Files();
    const auto savedRows = f.Rows();
    c.edit(f);
    const auto editedRows = f.Rows();
    // The history names its top step as the case's step.
    EXPECT_EQ(f.doc->History().UndoName(), c.step);
    EXPECT_EQ(f.doc->IsModified(), c.changesFiles) << c.step;

    f.doc->OnEditUndo();
    EXPECT_EQ(f.Rows(), savedRows) << c.step;
    // Checked after every undo, so undoing Hide Markers must make every marker visible again.
    for (const auto* profile : {&f.Profile(0, 0), &f.Profile(0, 1), &f.Profile(1, 0)})
      for (const auto& marker : profile->markers.items) EXPECT_EQ(marker.visible, 1) << c.step;
    // Undoing Move First Arrival puts the app's ZeroLevel setting back to 0.
    EXPECT_EQ(f.app.settings().ZeroLevel, 0) << c.step;
    EXPECT_FALSE(f.doc->IsModified()) << c.step;
    // Each case makes one step, so after its undo nothing is left to undo.
    EXPECT_FALSE(f.doc->History().CanUndo()) << c.step;
    EXPECT_EQ(f.doc->History().RedoName(), c.step);
    // The selection names one of the project's markers, or none.
    const KMarker* selected = f.doc->state.selectedMarkerRef;
    // The selection must still be found in the project, so no pointer to a deleted or moved-out
    // marker is left selected.
    EXPECT_EQ(LocateMarker(f.doc->project, selected).marker, selected) << c.step;
    f.Save();
    // A save after the undo writes exactly the bytes saved before the edit.
    EXPECT_EQ(f.Files(), savedFiles) << c.step;

    f.doc->OnEditRedo();
    EXPECT_EQ(f.Rows(), editedRows) << c.step;
    EXPECT_EQ(f.doc->IsModified(), c.changesFiles) << c.step;
  }
}

TEST(CTarvixDocUndoTest, TheModifiedFlagFollowsTheHistoryToAndFromTheSavedPoint) {
  UndoFixture f;
  auto& m0 = f.Profile(0, 0).markers.items[0];
  f.doc->MoveMarker(m0, 3, 1);
  f.doc->MoveMarker(m0, 4, 1);
  // The saved point now lies after the second move.
  f.Save();
  f.doc->OnEditUndo();
  EXPECT_TRUE(f.doc->IsModified()) << "one step before the saved point";
  f.doc->OnEditRedo();
  EXPECT_FALSE(f.doc->IsModified()) << "back at the saved point";
  f.doc->OnEditUndo();
  // Two steps back is where the first save was, but the saved point has moved on, so the document
  // is modified.
  f.doc->OnEditUndo();
  EXPECT_TRUE(f.doc->IsModified());
  // A new edit drops the steps that could have been redone, and with the saved move among
  // them the saved point can no longer be reached.
  f.doc->OnEditRedo();
  f.doc->SetFirstArrival(5);
  EXPECT_FALSE(f.doc->History().CanRedo());
  EXPECT_TRUE(f.doc->IsModified());
  f.doc->OnEditUndo();
  EXPECT_TRUE(f.doc->IsModified());
  // Steps that leave the files alone do not lose it.
  f.Save();
  f.doc->SetFirstArrival(6);
  f.doc->OnEditUndo();
  f.doc->SetFirstArrival(7);
  // First-arrival steps do not touch the files, so undoing one and making another keeps the
  // document at its saved state.
  EXPECT_FALSE(f.doc->IsModified());

  // A change outside the history stays until it is saved, wherever the history goes.
  UndoFixture g;
  g.doc->MoveMarker(g.Profile(0, 0).markers.items[0], 3, 1);
  // Marks the document modified outside the history, so no undo can clear the flag.
  g.doc->SetModifiedFlag();
  g.doc->OnEditUndo();
  EXPECT_TRUE(g.doc->IsModified());
}

TEST(CTarvixDocUndoTest, AStructureChangeClearsTheHistoryAndTheMenuSaysSo) {
  UndoFixture f;
  auto& commands = f.doc->Commands();
  EXPECT_EQ(commands.State(command::kUndo)->text, "&Undo\tCtrl+Z");
  EXPECT_FALSE(commands.State(command::kUndo)->enabled);
  f.doc->MoveMarker(f.Profile(0, 0).markers.items[0], 3, 1);
  EXPECT_TRUE(commands.State(command::kUndo)->enabled);
  EXPECT_EQ(commands.State(command::kUndo)->text, "&Undo Move Marker\tCtrl+Z");
  EXPECT_TRUE(commands.Run(command::kUndo));
  EXPECT_EQ(commands.State(command::kRedo)->text, "&Redo Move Marker\tCtrl+Y");
  EXPECT_TRUE(commands.Run(command::kRedo));
  EXPECT_EQ(f.Profile(0, 0).markers.items[0].trace, 3);

  // Accepts the file warning dialog that adding a project may show.
  f.app.ui.Dialog("CFileWarnDlg", [](DialogModel&) { return true; });
  f.app.ui.OpenFile(f.projects.BaselineProject("extra", {{{"b1", 1}}}));
  f.doc->OnAddProject();
  ASSERT_EQ(f.doc->project.sets.size(), 3u);
  // Adding a project clears the history: Undo is disabled, its text loses the step name and
  // running it fails.
  EXPECT_FALSE(commands.State(command::kUndo)->enabled);
  EXPECT_EQ(commands.State(command::kUndo)->text, "&Undo\tCtrl+Z");
  EXPECT_FALSE(commands.Run(command::kUndo));
  // The cleared history still leaves the added project unsaved.
  EXPECT_TRUE(f.doc->IsModified());
}

TEST(CTarvixDocUndoTest, StepsThatNoLongerFitTheProjectAreDroppedNotApplied) {
  struct Case {
    const char* name;
    std::function<void(UndoFixture&)> unreported;  // a change that did not tell the document
  };
  const Case cases[] = {
      {"markers gone", [](UndoFixture& f) { f.Profile(0, 0).markers.items.clear(); }},
      {"profile gone",
       [](UndoFixture& f) {
         f.doc->project.sets[0]->profiles.erase(f.doc->project.sets[0]->profiles.begin());
       }},
  };
  for (const auto& c : cases) {
    UndoFixture f;
    // The step targets the second marker of the first profile, which the unreported change then
    // removes.
    f.doc->MoveMarker(f.Profile(0, 0).markers.items[1], 5, 1);
    c.unreported(f);
    f.doc->OnEditUndo();
    // Undo finds that its target is gone and drops both stacks instead of applying the step; the
    // document stays modified.
    EXPECT_FALSE(f.doc->History().CanUndo()) << c.name;
    EXPECT_FALSE(f.doc->History().CanRedo()) << c.name;
    EXPECT_TRUE(f.doc->IsModified()) << c.name;
  }
}

}  // namespace
}  // namespace tarvix
