/*
 * Tests of the map view's mouse, keyboard and command handling on a small site of profiles. Clicks
 * pick the nearest profile or a visible marker, and Ctrl adds to the marker selection. Right
 * clicks build a context menu whose items open the document's dialogs and exports, double clicks
 * edit, Shift with an arrow steps the first displayed profile, and toggle commands report their
 * check marks. Most cases build a fresh fixture so that no state leaks between them. Results are
 * read from doc.state, the host's marker list, the profile view's refresh count and the scripted
 * UI's records.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"

namespace tarvix {
namespace {

using testing::MapFixture;

// Right-handed: two baselines along x, at y 0 and y 40, with vertical profiles 20 m long
// crossing the first at x 20, 40 and 60 and the second at x 90. A profile's distance is that
// from its whole line, beyond its ends too.
struct SiteFixture : MapFixture {
  // The default size is 600 by 400 pixels, which the scales test's pixel cases rely on.
  explicit SiteFixture(int width = 600, int height = 400) {
    app.settings().Orientation = 1;
    // The three profiles become profiles 0, 1 and 2 of set 0 in order of x, as the click cases
    // expect: x 20 is profile 0 and x 40 is profile 1.
    for (const double x : {20.0, 40.0, 60.0}) AddBaseline(0, {0, 0, 0}, {100, 0, 0}, x, 90, 10, 201);
    AddBaseline(1, {0, 40, 0}, {100, 40, 0}, 90, 90, 10, 201);
    // Markers take global indices in the order they are added: 0 "pipe", 1 the second one at the
    // same trace, 2 the hidden one on profile (0, 2), and 3 the unnamed one on set 1. The tests
    // check IsMarkerSelected with these numbers.
    AddMarker(Profile(0, 1), 100, "pipe");
    AddMarker(Profile(0, 1), 100, "second at the same place");
    // Taken after both markers on this profile are added; tests compare selectedMarkerRef with
    // this pointer.
    pipe = &Profile(0, 1).markers.items.front();
    AddMarker(Profile(0, 2), 100, "hidden", 1, false);
    AddMarker(Profile(1, 0), 50, "");
    Show(width, height);
    // Set after Show so that every test starts from profile 2, and a click that picks profile 0 or
    // 1 visibly changes firstProfile.
    doc.state.firstProfile = 2;
  }
  KRadarProfile& Profile(std::size_t set, std::size_t profile) {
    return *doc.project.sets[set]->profiles[profile];
  }
  Point Pixel(double x, double y) const { return view.WorldToScreen({x, y, 0}); }
  // The pixel of the trace's position, whether or not a marker lies there.
  Point MarkerPixel(std::size_t set, std::size_t profile, int trace) {
    return view.WorldToScreen(Profile(set, profile).GetTracePosition(trace));
  }
  KMarker* pipe;
};

// Worked distances: (33, 0) is 7 from x 40 and 13 from x 20, so it picks profile 1. (74, -8) is 14
// from x 60 and 16 from x 90, so it picks set 0 profile 2. (95, -5) is 5 from the line at x 90
// although it lies far beyond that profile's end on the baseline at y 40.
TEST(MapSelectTest, AClickMakesTheNearestProfileTheFirstDisplayedOne) {
  struct Case {
    double x, y;
    int set, profile;
  };
  const Case cases[] = {{33, 0, 0, 1}, {27, 5, 0, 0}, {74, -8, 0, 2}, {85, 45, 1, 0}, {95, -5, 1, 0}};
  for (const auto& c : cases) {
    SiteFixture f;
    // Read before the click so that exactly one refresh of the profile view is required.
    const int refreshes = f.profileView.refreshes;
    const auto response = f.view.OnLButtonDown(f.Pixel(c.x, c.y), {});
    EXPECT_EQ(f.doc.state.currentSet, c.set) << c.x << "," << c.y;
    EXPECT_EQ(f.doc.state.firstProfile, c.profile) << c.x << "," << c.y;
    EXPECT_EQ(f.doc.state.selectedProfile, c.profile) << c.x << "," << c.y;
    EXPECT_EQ(f.profileView.refreshes, refreshes + 1);
    EXPECT_TRUE(response.repaint);
  }
}

// The offsets are added to the marker's pixel. dx 4 puts the click 4 pixels right of the marker,
// which is the marker 4 left of the click and still a hit. dx -4 puts the marker 4 right of the
// click, which misses.
TEST(MapSelectTest, AClickNearAVisibleMarkerSelectsTheFirstOfItsProfile) {
  struct Case {
    const char* name;
    int dx, dy;
    bool hit;
  };
  // The hit box reaches 4 pixels left and up, 3 right and down.
  const Case cases[] = {{"on it", 0, 0, true},
                        {"3 right, 3 down", -3, -3, true},
                        {"4 left, 4 up", 4, 4, true},
                        {"4 right", -4, 0, false},
                        {"5 left", 5, 0, false}};
  for (const auto& c : cases) {
    SiteFixture f;
    const Point marker = f.MarkerPixel(0, 1, 100);
    f.view.OnLButtonDown({marker.x + c.dx, marker.y + c.dy}, {});
    // selectedMarker is the global index, so 0 is the pipe; a miss leaves -1 and a null reference.
    EXPECT_EQ(f.doc.state.selectedMarker, c.hit ? 0 : -1) << c.name;
    EXPECT_EQ(f.doc.state.selectedMarkerRef, c.hit ? f.pipe : nullptr) << c.name;
    EXPECT_EQ(f.host.markerList.IsMarkerSelected(0), c.hit) << c.name;
    // The second marker at the same place is passed over.
    EXPECT_FALSE(f.host.markerList.IsMarkerSelected(1)) << c.name;
    // The flag a following double click reads, so it is set only on a hit.
    EXPECT_EQ(f.view.lastClickHitMarker, c.hit) << c.name;
  }
}

TEST(MapSelectTest, TheProfileViewIsToldToShowTheClickedMarkerOrTrace) {
  struct Case {
    const char* name;
    std::size_t profile;
    int trace;
    bool marker;
  };
  const Case cases[] = {{"the pipe marker", 1, 100, true},
                        {"a trace without markers", 0, 50, false},
                        {"a hidden marker's trace", 2, 100, false},
                        {"the first trace", 0, 0, false}};
  for (const auto& c : cases) {
    SiteFixture f;
    // Given a sample before the click so that the shown place must carry the marker's sample 140,
    // not an empty one.
    f.pipe->sample = 140;
    const Point click = f.MarkerPixel(0, c.profile, c.trace);
    f.view.OnLButtonDown(click, {});
    ASSERT_TRUE(f.profileView.shown) << c.name;
    const ProfilePlace& shown = *f.profileView.shown;
    EXPECT_EQ(shown.profile, &f.Profile(0, c.profile)) << c.name;
    if (c.marker) {
      // Profile 1, trace 100, sample 140, marker 0: the marker's own place.
      EXPECT_EQ(shown, (ProfilePlace{&f.Profile(0, 1), 100, 140, 0})) << c.name;
    } else {
      // Several traces can share the clicked pixel: the first of them is taken.
      EXPECT_EQ(f.MarkerPixel(0, c.profile, shown.trace), click) << c.name;
      // Traces from c.trace - 5 up to c.trace are accepted because neighbouring traces can map to
      // the same pixel. For "the first trace" this forces trace 0.
      EXPECT_LE(shown.trace, c.trace) << c.name;
      EXPECT_GE(shown.trace, c.trace - 5) << c.name;
      EXPECT_FALSE(shown.sample) << c.name;
      EXPECT_EQ(shown.marker, -1) << c.name;
    }
  }
}

TEST(MapSelectTest, HiddenMarkersCannotBeClicked) {
  SiteFixture f;
  // The hidden marker is global index 2 on profile (0, 2).
  f.view.OnLButtonDown(f.MarkerPixel(0, 2, 100), {});
  EXPECT_EQ(f.doc.state.selectedMarker, -1);
  EXPECT_FALSE(f.host.markerList.IsMarkerSelected(2));
}

TEST(MapSelectTest, CtrlKeepsTheSelectionAndAddsToIt) {
  SiteFixture f;
  f.view.OnLButtonDown(f.MarkerPixel(0, 1, 100), {});
  // (90, -9) lies on the line of set 1's profile with no marker under it. With Ctrl, marker 0
  // stays selected and stays the current one.
  f.view.OnLButtonDown(f.Pixel(90, -9), {.ctrl = true});
  EXPECT_TRUE(f.host.markerList.IsMarkerSelected(0));
  EXPECT_EQ(f.doc.state.selectedMarker, 0);
  // A Ctrl click on marker 3 adds it and makes it the current one, while 0 stays selected.
  f.view.OnLButtonDown(f.MarkerPixel(1, 0, 50), {.ctrl = true});
  EXPECT_TRUE(f.host.markerList.IsMarkerSelected(0));
  EXPECT_TRUE(f.host.markerList.IsMarkerSelected(3));
  EXPECT_EQ(f.doc.state.selectedMarker, 3);
  // Without Ctrl a click elsewhere clears everything.
  f.view.OnLButtonDown(f.Pixel(90, -9), {});
  EXPECT_FALSE(f.host.markerList.IsMarkerSelected(0) || f.host.markerList.IsMarkerSelected(3));
  EXPECT_EQ(f.doc.state.selectedMarker, -1);
}

TEST(MapSelectTest, WithScalesOnlyThePlotAreaTakesTheMouse) {
  struct Case {
    bool scales;
    Point point;
    bool handled;
  };
  // 30 pixels from the left edge is in the scales' frame; 50 is the first pixel of the plot.
  const Case cases[] = {{true, {30, 200}, false}, {false, {30, 200}, true},  {true, {50, 200}, true},
                        {true, {549, 200}, true}, {true, {550, 200}, false}, {true, {300, 350}, false}};
  for (const auto& c : cases) {
    SiteFixture f;
    // Scales are shown by default, so the command turns them off here.
    if (!c.scales) f.view.OnCommand(mapcommand::kShowScales);
    const int refreshes = f.profileView.refreshes;
    f.view.OnLButtonDown(c.point, {});
    if (!c.scales) {
      // With no scales the click at x 30 is in the plot, and it picks profile 0 of set 0.
      EXPECT_EQ(f.doc.state.firstProfile, 0);
    }
    EXPECT_EQ(f.profileView.refreshes, refreshes + (c.handled ? 1 : 0)) << c.point.x << "," << c.point.y;
    // A context menu opens exactly where a left click is handled.
    EXPECT_EQ(f.view.OnRButtonDown(c.point, {}).contextMenu.has_value(), c.handled);
    f.view.OnMouseMove(c.point);
    // The last mouse point is stored even outside the plot area.
    EXPECT_EQ(f.view.lastMousePoint, c.point);
  }
}

TEST(MapContextMenuTest, OffersTrelwinOnlyInGpsProjectsWhereThereAreNoProperties) {
  struct Case {
    const char* name;
    int version;
    bool markerSelected;
    bool profiles;
    bool editMarker, properties, exports, trelwin;
  };
  // Edit marker needs a selected marker. Properties is given only in baseline projects with
  // profiles, and Export needs profiles. Trelwin appears in the Export submenu of GPS projects
  // even when the set is empty and Export is greyed.
  const Case cases[] = {
      {"baseline", 1, false, true, false, true, true, false},
      {"baseline with a marker", 1, true, true, true, true, true, false},
      {"empty baseline set", 1, false, false, false, false, false, false},
      {"GPS", 2, true, true, true, false, true, true},
      {"empty GPS set", 2, false, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    MapFixture f(c.version);
    f.Set(0);
    // Version 2 projects get a GPS profile and version 1 projects a baseline profile; the void
    // casts let the conditional operator serve as an if/else.
    if (c.profiles)
      c.version == 2 ? (void)f.AddGps(5, {{1, 50, 10}, {5, 50.001, 10}})
                     : (void)f.AddBaseline(0, {0, 0, 0}, {10, 0, 0}, 5, 90, 1, 21);
    f.Show();
    f.doc.state.selectedMarker = c.markerSelected ? 0 : -1;
    const MapContextMenu menu = BuildMapContextMenu(f.doc.project, f.doc.state, {7, 9});
    ASSERT_EQ(menu.items.size(), 4u) << c.name;
    EXPECT_EQ(menu.items[0].text, "Edit marker");
    EXPECT_EQ(menu.items[0].enabled, c.editMarker) << c.name;
    EXPECT_EQ(menu.items[1].text, "Properties");
    EXPECT_EQ(menu.items[1].enabled, c.properties) << c.name;
    // Item 2 is a separator: no text and id 0.
    EXPECT_TRUE(menu.items[2].text.empty() && menu.items[2].id == 0);
    EXPECT_EQ(menu.items[3].text, "Export");
    EXPECT_EQ(menu.items[3].enabled, c.exports) << c.name;
    std::vector<std::string> exports;
    for (const auto& item : menu.items[3].submenu) exports.push_back(item.text);
    const std::vector<std::string> expected =
        c.trelwin ? std::vector<std::string>{"DXF", "ASCII", "Trelwin", "GIS layers..."}
                  : std::vector<std::string>{"DXF", "ASCII", "GIS layers..."};
    EXPECT_EQ(exports, expected) << c.name;
    EXPECT_EQ(menu.at, (Point{7, 9}));
  }
}

TEST(MapContextMenuTest, OpensOnlyOverAnExistingSetAfterSelecting) {
  SiteFixture f;
  // The right click selects the marker under it before the menu is built, so Edit marker is
  // enabled.
  const auto response = f.view.OnRButtonDown(f.MarkerPixel(0, 1, 100), {});
  ASSERT_TRUE(response.contextMenu.has_value());
  EXPECT_TRUE(FindMenuItem(response.contextMenu->items, mapmenu::kEditMarker)->enabled);
  EXPECT_EQ(f.doc.state.selectedMarker, 0);
  // A right click does not count as the first click of a double click.
  EXPECT_FALSE(f.view.lastClickHitMarker);

  MapFixture empty;
  // No set is added to this fixture, so a current set index of 0 still yields no menu.
  empty.Show();
  empty.doc.state.currentSet = 0;
  EXPECT_FALSE(empty.view.OnRButtonDown({300, 200}, {}).contextMenu.has_value());
}

// The document's dialog of this name answers OK (or Cancel) and is recorded as run.
void Answer(testing::TestApp& app, const char* dialog, bool ok) {
  // Each call queues one answer for one run of the named dialog; a run with no answer left fails
  // the test.
  app.ui.Dialog(dialog, [ok](DialogModel&) { return ok; });
}

TEST(MapContextMenuTest, EditingChoicesOpenTheDocumentsDialogs) {
  struct Case {
    int id;
    const char* dialog;
    bool modified;
  };
  const Case cases[] = {
      {mapmenu::kEditMarker, "CMrkDlg", false},
      {mapmenu::kProperties, "CPropDlg", true},  // confirmed: the profile may have moved
  };
  for (const auto& c : cases) {
    SiteFixture f;
    // Selects the pipe marker, so both menu choices have something to work on.
    f.view.OnRButtonDown(f.MarkerPixel(0, 1, 100), {});
    Answer(f.app, c.dialog, true);
    f.view.OnContextMenuCommand(c.id);
    EXPECT_EQ(f.app.ui.dialogsRun, std::vector<std::string>{c.dialog}) << c.id;
    EXPECT_TRUE(f.app.ui.messages.empty()) << c.id;
    // Only Properties confirmed with OK marks the document modified; the marker dialog leaves it
    // unmodified.
    EXPECT_EQ(f.doc.IsModified(), c.modified) << c.id;
  }
}

TEST(MapContextMenuTest, ExportChoicesStartTheDocumentsExports) {
  struct Case {
    int id;
    const char* dialog;     // the first dialog of the export, or
    const char* extension;  // the save dialog it opens first
  };
  for (const auto& c : {Case{mapmenu::kExportDxf, "CExportDlg", ""}, Case{mapmenu::kExportAscii, "", "txt"},
                        Case{mapmenu::kExportGis, "CGisExportDlg", ""}}) {
    SiteFixture f;
    f.view.OnRButtonDown(f.MarkerPixel(0, 1, 100), {});  // selects a marker: no question first
    // An empty dialog name means the export opens a save-file dialog instead.
    if (*c.dialog) f.app.ui.Dialog(c.dialog, [](DialogModel&) { return false; });
    // Cancels the save dialog; for ASCII it must ask for extension "txt".
    if (*c.extension) f.app.ui.SaveFile(std::nullopt);
    f.view.OnContextMenuCommand(c.id);
    // Every queued answer must have been used, so each export reached its first dialog.
    EXPECT_TRUE(f.app.ui.ScriptDone()) << c.id;
    EXPECT_EQ(f.app.ui.dialogsRun,
              *c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{});
    ASSERT_EQ(f.app.ui.fileDialogs.size(), *c.extension ? 1u : 0u) << c.id;
    for (const auto& request : f.app.ui.fileDialogs) EXPECT_EQ(request.defaultExtension, c.extension);
    EXPECT_TRUE(f.app.ui.messages.empty());
  }
}

TEST(MapContextMenuTest, TrelwinIsNotOfferedInBaselineProjects) {
  SiteFixture f;
  // Clicks the baseline between profiles, where no marker lies, so Edit marker is greyed. Any
  // dialog run here would also fail, because none is scripted.
  f.view.OnRButtonDown(f.Pixel(50, 0), {});
  f.view.OnContextMenuCommand(mapmenu::kExportTrelwin);
  f.view.OnContextMenuCommand(mapmenu::kEditMarker);  // greyed: nothing selected
  EXPECT_TRUE(f.app.ui.dialogsRun.empty());
  EXPECT_TRUE(f.app.ui.messages.empty());
}

TEST(MapDoubleClickTest, EditsTheClickedMarkerOrTheCurrentProfile) {
  struct Case {
    const char* name;
    int version;
    bool onMarker;
    int tool;
    bool ok;
    std::vector<std::string> dialogs;
    bool modified;
  };
  // Properties is not opened for a GPS profile. With the zoom tool active, no dialog opens either.
  // A cancelled Properties dialog leaves the document unmodified.
  const Case cases[] = {
      {"marker", 1, true, 0, true, {"CMrkDlg"}, false},
      {"profile, confirmed", 1, false, 0, true, {"CPropDlg"}, true},
      {"profile, cancelled", 1, false, 0, false, {"CPropDlg"}, false},
      {"zoom tool", 1, true, mapcommand::kZoomIn, true, {}, false},
      {"GPS profile", 2, false, 0, true, {}, false},
  };
  for (const auto& c : cases) {
    MapFixture f(c.version);
    KRadarProfile& profile =
        c.version == 2 ? static_cast<KRadarProfile&>(f.AddGps(20, {{1, 50, 10}, {20, 50.001, 10.001}}))
                       : f.AddBaseline(0, {0, 0, 0}, {100, 0, 0}, 50, 90, 10, 201);
    MapFixture::AddMarker(profile, 10, "m");
    f.Show();
    for (const auto& dialog : c.dialogs) Answer(f.app, dialog.c_str(), c.ok);
    // With a tool active, no single click precedes the double click.
    if (c.tool) f.view.OnCommand(c.tool);
    const Point marker = f.view.WorldToScreen(profile.GetTracePosition(10));
    // 40 pixels right of the marker is off the marker but still near its profile.
    const Point at = c.onMarker ? marker : Point{marker.x + 40, marker.y};
    // As in a real double click, a single click comes first. On the marker it sets
    // lastClickHitMarker, which the double click must clear again.
    if (!c.tool) f.view.OnLButtonDown(at, {});
    f.view.OnLButtonDblClk(at);
    EXPECT_EQ(f.app.ui.dialogsRun, c.dialogs) << c.name;
    EXPECT_EQ(f.doc.IsModified(), c.modified) << c.name;
    EXPECT_FALSE(f.view.lastClickHitMarker) << c.name;
  }
}

TEST(MapKeyboardTest, ShiftArrowsStepTheFirstDisplayedProfileWithinTheSet) {
  struct Case {
    int first;
    Key key;
    int expected;
  };
  // The first displayed profile is clamped to 0..2, the three profiles of set 0; a step at either
  // end leaves it in place.
  const Case cases[] = {{1, Key::Left, 0}, {0, Key::Left, 0}, {1, Key::Right, 2}, {2, Key::Right, 2}};
  for (const auto& c : cases) {
    SiteFixture f;
    f.doc.state.currentSet = 0;
    f.doc.state.firstProfile = c.first;
    const int x = f.view.scrollX;
    const int refreshes = f.profileView.refreshes;
    const auto response = f.view.OnKeyDown(c.key, {.shift = true});
    EXPECT_EQ(f.doc.state.firstProfile, c.expected);
    const bool moved = c.expected != c.first;
    // A refresh and a repaint happen only when the first profile actually moves.
    EXPECT_EQ(f.profileView.refreshes, refreshes + (moved ? 1 : 0));
    EXPECT_EQ(response.repaint, moved);
    EXPECT_EQ(f.view.scrollX, x);  // no scrolling with Shift
  }
  SiteFixture none;
  // Set 1 is the last set, so set 5 does not exist and the key changes nothing.
  none.doc.state.currentSet = 5;
  none.view.OnKeyDown(Key::Right, {.shift = true});
  EXPECT_EQ(none.doc.state.firstProfile, 2);
}

TEST(MapCommandTest, ToggleCommandsShowTheirCheckMarks) {
  // One fixture for all cases: each command builds on the state the previous ones left.
  SiteFixture f;
  struct Case {
    int id;
    bool checkedAfter;
  };
  // Zoom in is checked, then zoom out takes over, then zoom in takes over again, then zoom in is
  // unchecked by a second press. The grid starts off, and scales start on.
  const Case cases[] = {{mapcommand::kZoomIn, true},   {mapcommand::kZoomOut, true},
                        {mapcommand::kZoomIn, true},   {mapcommand::kZoomIn, false},
                        {mapcommand::kShowGrid, true}, {mapcommand::kShowScales, false},
                        {mapcommand::kShowGrid, true}, {mapcommand::kUtmDisplay, true}};
  for (const auto& c : cases) {
    f.view.OnCommand(c.id);
    EXPECT_TRUE(f.view.StateOf(c.id).enabled) << c.id;
    EXPECT_EQ(f.view.StateOf(c.id).checked, c.checkedAfter) << c.id;
  }
  // Zoom in and zoom out exclude each other.
  EXPECT_FALSE(f.view.StateOf(mapcommand::kZoomOut).checked);
  // The grid waits for the scales: it did not change while they were hidden.
  EXPECT_TRUE(f.view.showGrid);
}

}  // namespace
}  // namespace tarvix
