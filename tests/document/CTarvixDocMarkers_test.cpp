/*
 * Checks marker edits made through the document. These cover deleting the rows selected in the
 * host's marker list after a confirmation, and moving markers, changing their visibility or
 * setting the first arrival. A recording view writes each repaint into host.log. The tests clear
 * that log just before the edit, so it holds only the edit's own events.
 */
#include <functional>

#include "document/DocumentFixture.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;
using testing::EventLog;

// Members are built before the constructor body runs, so AttachView receives a view that is
// already constructed and logging into host.log.
struct MarkerFixture : DocumentFixture {
  MarkerFixture() {
    OpenSiteWithMarkers();
    doc->AttachView(view);
  }
  testing::RecordingProfileView view{host.log};
};

TEST(DeleteSelectedMarkersTest, AsksForOneOrSeveralAndRemovesTheSelectedRows) {
  struct Case {
    std::vector<int> selected;
    MessageAnswer answer;
    const char* question;
    std::vector<std::string> remaining;
  };
  // One row gets the singular question, and several rows give their count. On No the document
  // keeps the last selected row, which is 2 for rows 1 and 2.
  const Case cases[] = {
      {{1}, MessageAnswer::Yes, "Do you want to delete the marker?", {"m0", "m2", "m3"}},
      {{0, 3}, MessageAnswer::Yes, "Do you want to delete the 2 selected markers?", {"m1", "m2"}},
      {{0, 1, 2, 3}, MessageAnswer::Yes, "Do you want to delete the 4 selected markers?", {}},
      {{1, 2}, MessageAnswer::No, "Do you want to delete the 2 selected markers?", {"m0", "m1", "m2", "m3"}},
  };
  for (const auto& c : cases) {
    MarkerFixture f;
    for (int row : c.selected) f.host.list.SelectMarker(row, true);
    f.host.log.clear();
    f.app.ui.Answer(c.answer);
    f.doc->DeleteSelectedMarkers();

    ASSERT_EQ(f.app.ui.messages.size(), 1u);
    const auto& question = f.app.ui.messages[0];
    EXPECT_EQ(question.text, c.question);
    EXPECT_EQ(question.caption, "Warning");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(f.Comments(), c.remaining);
    const bool deleted = c.answer == MessageAnswer::Yes;
    EXPECT_EQ(f.doc->IsModified(), deleted);
    EXPECT_EQ(f.host.log, deleted ? EventLog{"profile update 0"} : EventLog{});
    EXPECT_EQ(f.host.list.RowCount(), static_cast<int>(c.remaining.size()));
    if (deleted) {
      EXPECT_FALSE(f.host.list.IsMarkerSelected(0));  // the list was filled again
      EXPECT_EQ(f.doc->state.selectedMarker, -1);
      EXPECT_EQ(f.doc->state.selectedMarkerRef, nullptr);
    } else {
      EXPECT_EQ(f.doc->state.selectedMarker, c.selected.back());
    }
  }
}

TEST(DeleteSelectedMarkersTest, WithoutASelectedRowNothingIsAsked) {
  MarkerFixture f;
  f.doc->DeleteSelectedMarkers();  // no marker selected at all
  f.host.list.SelectMarker(2, true);
  f.host.list.MarkersChanged(0, f.doc.get());  // a refill keeps the document's selected marker
  EXPECT_EQ(f.doc->state.selectedMarker, 2);
  // Deleting goes by the list's selected rows. After the refill row 2 is no longer selected,
  // although the document still holds 2. So nothing is asked, the document's selection is cleared
  // and all four markers stay.
  f.doc->DeleteSelectedMarkers();
  EXPECT_TRUE(f.app.ui.messages.empty());
  EXPECT_EQ(f.doc->state.selectedMarker, -1);
  EXPECT_EQ(f.doc->state.selectedMarkerRef, nullptr);
  EXPECT_EQ(f.Comments().size(), 4u);
  EXPECT_FALSE(f.doc->IsModified());
}

}  // namespace
}  // namespace tarvix

namespace tarvix {
namespace {

using testing::DocumentFixture;
using testing::EventLog;

TEST(DocumentEditsTest, OnlyEditsThatChangeTheFilesMarkTheProjectAndEveryEditRepaintsOnce) {
  struct Case {
    const char* name;
    std::function<void(CTarvixDoc&)> edit;
    bool modified;
    bool repainted;
    int zeroLevel = 0;
  };
  // Looked up again after each edit, so the checks see the marker's state after the change.
  const auto m1 = [](CTarvixDoc& d) -> const KMarker& {
    return d.project.sets[0]->profiles[0]->markers.items[1];
  };
  // Only a move to a new place marks the project modified. Hiding markers and setting the first
  // arrival repaint once without marking it, and edits that change nothing do neither.
  const Case cases[] = {
      {"move", [&](CTarvixDoc& d) { d.MoveMarker(m1(d), 5, 3); }, true, true},
      {"move to where it is", [&](CTarvixDoc& d) { d.MoveMarker(m1(d), m1(d).trace, m1(d).sample); }, false,
       false},
      {"hide all", [](CTarvixDoc& d) { d.SetMarkersVisible(CTarvixDoc::MarkerScope::All, false); }, false,
       true},
      {"show all, all shown", [](CTarvixDoc& d) { d.SetMarkersVisible(CTarvixDoc::MarkerScope::All, true); },
       false, false},
      {"first arrival", [](CTarvixDoc& d) { d.SetFirstArrival(7); }, false, true, 7},
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    f.OpenSite();
    for (int trace : {1, 2}) f.AddMarker(0, 0, trace, "m");
    f.host.list.MarkersChanged(0, f.doc.get());
    f.host.list.SelectMarker(1, true);
    testing::RecordingProfileView view(f.host.log);
    f.doc->AttachView(view);
    f.host.log.clear();
    c.edit(*f.doc);
    EXPECT_EQ(f.doc->IsModified(), c.modified) << c.name;
    EXPECT_EQ(f.host.log, c.repainted ? EventLog{"profile update 0"} : EventLog{}) << c.name;
    // Rows that only changed keep the list's selection.
    EXPECT_TRUE(f.host.list.IsMarkerSelected(1)) << c.name;
    // Column 2 of row 1 shows the trace with a leading space, so after the move to trace 5 it
    // reads " 5".
    EXPECT_EQ(f.host.list.RowTexts(1)[2], " " + std::to_string(m1(*f.doc).trace)) << c.name;
    // Only the first arrival edit writes ZeroLevel, here 7.
    EXPECT_EQ(f.app.settings().ZeroLevel, c.zeroLevel) << c.name;
  }
}

}  // namespace
}  // namespace tarvix
