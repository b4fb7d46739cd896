/*
 * Tests MarkerListModel against a stub document that owns a project and a DisplayState. The model
 * lists every marker of every profile as one row. A change argument of 0 refills the list, while a
 * positive one refreshes a single row. Selections are copied into the document's state and repaint
 * its views. The Recorder observer logs each notification as text, so the tests can compare the
 * order and number of notifications exactly.
 */
#include "viewstate/MarkerListModel.h"

#include <gtest/gtest.h>

#include "model/KBaseLineProfile.h"
#include "model/KTarvixProject.h"
#include "support/TestApp.h"
#include "viewstate/DisplayState.h"
#include "viewstate/MarkerListDocument.h"

namespace tarvix {
namespace {

// Returns its own project and state, and counts repaint requests so selection tests can check how
// many changes repainted.
struct ListDocument : MarkerListDocument {
  KTarvixProject& Project() override { return project; }
  DisplayState& State() override { return state; }
  void RepaintAllViews() override { ++repaints; }

  KTarvixProject project;
  DisplayState state;
  int repaints = 0;
};

struct Recorder : MarkerListModel::Observer {
  void RowsReset() override { log.push_back("reset"); }
  void RowChanged(int row) override { log.push_back("row " + std::to_string(row)); }
  void SelectionChanged(int row) override { log.push_back("selection " + std::to_string(row)); }
  void RevealRow(int row) override { log.push_back("reveal " + std::to_string(row)); }
  std::vector<std::string> log;
};

// Visibility is stored as 1 or 0, and the type is narrowed to 16 bits, so −2 stays −2.
KMarker Marker(int type, int trace, int sample, std::string comment, bool visible = true) {
  KMarker marker;
  marker.type = static_cast<std::int16_t>(type);
  marker.trace = trace;
  marker.sample = sample;
  marker.comment = std::move(comment);
  marker.visible = visible ? 1 : 0;
  return marker;
}

// Two sets: a1 with two markers, a2 with one, then b1 with one.
struct Fixture {
  Fixture() {
    AddProfile(0, "/survey/a1.rd3", {Marker(3, 5, 7, "pipe"), Marker(20, 6, 8, "")});
    AddProfile(0, "/survey/a2.rd3", {Marker(0, 1, 2, "hidden", false)});
    AddProfile(1, "/survey/b1.rd3", {Marker(-2, 3, 4, "odd")});
    // The observer is attached before any refill. Tests clear the log after their first
    // MarkersChanged when they want only later notifications.
    list.SetObserver(&recorder);
  }
  // Pads the project with empty sets up to the requested index, so set 1 can be filled directly
  // after set 0.
  void AddProfile(std::size_t set, const std::string& path, std::vector<KMarker> markers) {
    auto& sets = document.project.sets;
    while (sets.size() <= set) sets.push_back(std::make_unique<KRadarProfileSet>());
    auto profile = std::make_unique<KBaseLineProfile>();
    profile->dataPath = path;
    profile->markers.items = std::move(markers);
    sets[set]->profiles.push_back(std::move(profile));
  }
  // Gives a reference into the project, so a test can change a marker without the list being told.
  KMarker& MarkerOf(std::size_t set, std::size_t profile, std::size_t marker) {
    return document.project.sets[set]->profiles[profile]->markers.items[marker];
  }

  testing::TestApp app;
  ListDocument document;
  MarkerListModel list;
  Recorder recorder;
};

// Rows follow set, then profile, then marker order: a1's two markers, a2's, then b1's. Every cell
// starts with a space. The type column shows the type's name when one is set. Types 20 and −2 show
// type 0's name, so they display "Void" once type 0 is named. With no names set, they show their
// own numbers.
TEST(MarkerListModelTest, RowsListEveryMarkerInGlobalOrder) {
  struct Case {
    const char* type0Name;
    const char* type3Name;
    std::vector<std::string> typeTexts;
  };
  const Case cases[] = {
      {"", "", {" 3", " 20", " 0", " -2"}},
      {"Void", "Cable", {" Cable", " Void", " Void", " Void"}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.app.settings().markerTypeNames[0] = c.type0Name;
    f.app.settings().markerTypeNames[3] = c.type3Name;
    f.list.MarkersChanged(0, &f.document);
    ASSERT_EQ(f.list.RowCount(), 4);
    EXPECT_EQ(f.list.RowTexts(0), (MarkerListModel::Row{" a1.rd3", c.typeTexts[0], " 5", " 7", " pipe"}));
    EXPECT_EQ(f.list.RowTexts(2), (MarkerListModel::Row{" a2.rd3", c.typeTexts[2], " 1", " 2", " hidden"}));
    EXPECT_EQ(f.list.RowTexts(3), (MarkerListModel::Row{" b1.rd3", c.typeTexts[3], " 3", " 4", " odd"}));
    EXPECT_EQ(f.list.RowTexts(1)[1], c.typeTexts[1]);
    // An empty comment still gives a single space.
    EXPECT_EQ(f.list.RowTexts(1)[4], " ");
  }
}

TEST(MarkerListModelTest, RefillsForgetTheSelectionAndARowCanBeRefreshedAlone) {
  Fixture f;
  f.list.MarkersChanged(0, &f.document);
  f.list.SelectMarker(1, true);
  f.MarkerOf(0, 0, 0).comment = "pipe, deeper";
  f.MarkerOf(0, 0, 1).comment = "not refreshed";
  f.recorder.log.clear();

  // An argument of n above 0 refreshes only row n − 1. Here that picks up row 0's new comment,
  // leaves row 1's text stale, keeps the selection and logs "row 0".
  f.list.MarkersChanged(0 + 1, &f.document);
  EXPECT_EQ(f.list.RowTexts(0)[4], " pipe, deeper");
  EXPECT_EQ(f.list.RowTexts(1)[4], " ");
  EXPECT_TRUE(f.list.IsMarkerSelected(1));
  // A row past the end is ignored and logs nothing.
  f.list.MarkersChanged(99, &f.document);  // no such row

  // A full refill rereads every marker and drops the list's selection, but it does not touch the
  // document's selectedMarker.
  f.list.MarkersChanged(0, &f.document);
  EXPECT_FALSE(f.list.IsMarkerSelected(1));
  EXPECT_EQ(f.list.RowTexts(1)[4], " not refreshed");
  EXPECT_EQ(f.document.state.selectedMarker, 1);  // until the next change of selection

  f.list.MarkersChanged(0, nullptr);
  EXPECT_EQ(f.list.RowCount(), 0);
  EXPECT_EQ(f.list.Document(), nullptr);
  // One "row" entry for the single refresh, then one "reset" for each refill, including the one
  // with no document.
  EXPECT_EQ(f.recorder.log, (std::vector<std::string>{"row 0", "reset", "reset"}));
}

// A true second argument adds to the selection, while false replaces it. Only the replacing select
// of row 2 logs a reveal. Selecting an already selected row, or a row past the end, leaves the log
// and the repaint count as they were. The three later calls raise the repaints from 2 to 6.
// Clearing with −1 logs one deselection for each row that was selected, here rows 0 and 2.
TEST(MarkerListModelTest, SelectionChangesMoveTheDocumentsSelectedMarker) {
  Fixture f;
  f.list.MarkersChanged(0, &f.document);
  f.recorder.log.clear();
  auto& state = f.document.state;

  f.list.SelectMarker(2, false);
  EXPECT_EQ(state.selectedMarker, 2);
  EXPECT_EQ(state.selectedMarkerRef, &f.MarkerOf(0, 1, 0));
  f.list.SelectMarker(3, true);  // others keep their state
  EXPECT_TRUE(f.list.IsMarkerSelected(2));
  EXPECT_EQ(state.selectedMarkerRef, &f.MarkerOf(1, 0, 0));
  f.list.SelectMarker(3, true);  // already selected: nothing happens
  f.list.SelectMarker(7, false);
  EXPECT_FALSE(f.list.IsMarkerSelected(7));
  EXPECT_FALSE(f.list.IsMarkerSelected(-1));
  EXPECT_EQ(f.document.repaints, 2);

  // A click moves the selection: the old row's loss comes first.
  f.list.SetRowSelected(3, false);
  f.list.SetRowSelected(0, true);
  EXPECT_EQ(state.selectedMarker, 0);

  f.list.SelectMarker(-1, false);
  EXPECT_FALSE(f.list.IsMarkerSelected(0));
  EXPECT_FALSE(f.list.IsMarkerSelected(2));
  EXPECT_EQ(state.selectedMarker, -1);
  EXPECT_EQ(state.selectedMarkerRef, nullptr);
  EXPECT_EQ(f.document.repaints, 6);
  EXPECT_EQ(f.recorder.log, (std::vector<std::string>{"selection 2", "reveal 2", "selection 3", "selection 3",
                                                       "selection 0", "selection 0", "selection 2"}));
}

// A hidden marker gets the same grey as type 10. Type 9 shares type 2's green, and types 14 and −1
// get black. A selected row has white text on the Rgb(0, 127, 127) background even when hidden.
// Only selected rows have a background.
TEST(MarkerListModelTest, RowColoursShowTypeVisibilityAndSelection) {
  struct Case {
    int type;
    bool visible;
    bool selected;
    Colour text;
    std::optional<Colour> background;
  };
  const Case cases[] = {
      {2, true, false, Rgb(0, 255, 0), std::nullopt},      {4, true, false, Rgb(128, 128, 0), std::nullopt},
      {10, true, false, Rgb(208, 208, 208), std::nullopt}, {2, false, false, Rgb(208, 208, 208), std::nullopt},
      {9, true, false, Rgb(0, 255, 0), std::nullopt},      {14, true, false, Rgb(0, 0, 0), std::nullopt},
      {-1, true, false, Rgb(0, 0, 0), std::nullopt},       {2, false, true, Rgb(255, 255, 255), Rgb(0, 127, 127)},
  };
  for (const auto& c : cases) {
    Fixture f;
    // Replaces the first marker before the refill, so row 0 shows it.
    f.MarkerOf(0, 0, 0) = Marker(c.type, 0, 0, "", c.visible);
    f.list.MarkersChanged(0, &f.document);
    if (c.selected) f.list.SelectMarker(0, true);
    const auto colours = f.list.ColoursOf(0);
    EXPECT_EQ(colours.text, c.text) << c.type << " " << c.visible;
    EXPECT_EQ(colours.background, c.background) << c.type << " " << c.visible;
  }
}

}  // namespace
}  // namespace tarvix
