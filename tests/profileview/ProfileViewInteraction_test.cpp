/*
 * Drives the profile view's interaction object with mouse, key, wheel, menu and remote-control
 * input through InteractionFixture, then checks the resulting markers, selection, undo history,
 * scroll position, settings and status texts. Each test builds a fresh fixture, adds baseline
 * profiles, shows the view at 620×400 and sends events. The fixture's host list, application
 * settings, window and remote recorder report the side effects. Clicks written as 50 plus a column
 * or row show that the image starts 50 pixels in from the view's left and top edges.
 */
#include "profileview/ProfileViewInteraction.h"

#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "profileview/RadargramMenu.h"

namespace tarvix {
namespace {

using testing::InteractionFixture;

// Marker traces in list order, so comparisons check insertion order as well as values.
std::vector<int> TracesOf(const KRadarProfile& profile) {
  std::vector<int> traces;
  for (const auto& m : profile.markers.items) traces.push_back(m.trace);
  return traces;
}

TEST(ProfileViewInteractionTest, ClickingWithAMarkerToolInsertsAtTheTraceUnderTheMouse) {
  struct Case {
    bool forward;
    int shift;
    int column;  // image column clicked, first column 0
    int expectedTrace;
  };
  // Forward with shift −300: column 350 gives trace 350−300 = 50. A reversed 1000-trace profile
  // maps column 100 to 1000−1−100 = 899. Unshifted forward column 0 gives trace 0.
  const Case cases[] = {{true, -300, 350, 50}, {false, 0, 100, 899}, {true, 0, 0, 0}};
  for (const auto& c : cases) {
    InteractionFixture f;
    auto& profile = f.AddBaseline(0, "DAT_0001", 64, 1000, 0, c.forward);
    f.Show(620, 400);
    ASSERT_EQ(f.view.Displayed().front().forward, c.forward);
    f.doc.state.profileShift[0][0] = c.shift;
    // Zeroing the first column keeps scrolling out of the column-to-trace mapping.
    f.doc.state.firstColumn = 0;
    f.interaction.OnMarkerTool(3);
    const Point p{50 + c.column, 50 + 20};
    f.Press(p);
    f.Release(p);
    ASSERT_EQ(profile.markers.items.size(), 1u) << c.column;
    const KMarker& m = profile.markers.items.front();
    EXPECT_EQ(m.trace, c.expectedTrace);
    // Row 20 below the image top becomes sample 20, and marker tool 3 inserts type 2.
    EXPECT_EQ(m.sample, 20);
    EXPECT_EQ(m.type, 2);
    EXPECT_EQ(m.visible, 1);
    // The insert marks the document modified and selects the new marker, which is row 0 of the
    // host list.
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.SelectedRows(), std::vector<int>{0});
    EXPECT_EQ(f.host.list.RowCount(), 1);
  }
}

TEST(ProfileViewInteractionTest, TheViewsInitialUpdateAndEveryToolChangeStartAfresh) {
  InteractionFixture f;
  auto& profile = f.AddBaseline(0, "a", 64, 400);
  f.Show(620, 400);
  // The view set up again (Options after an orientation change) leaves no marker tool armed.
  f.interaction.OnMarkerTool(3);
  // A fresh initial update disarms the marker tool, so ArmedMarkerType reads 0.
  f.doc.InitialUpdateAllViews();
  EXPECT_EQ(f.interaction.ArmedMarkerType(), 0);
  // The hyperbola tool stays on: only its button leaves it.
  f.interaction.OnHyperbolaTool();
  // The hyperbola tool survives it; the second OnHyperbolaTool below toggles it off so later
  // clicks reach the marker tool.
  f.doc.InitialUpdateAllViews();
  EXPECT_TRUE(f.interaction.HyperbolaMode());
  f.interaction.OnHyperbolaTool();

  // The mouse over the first-arrival handle, then a tool armed from the tool bar: a click in
  // the image inserts a marker rather than dragging the first arrival.
  f.app.settings().ZeroLevel = 12;
  // With ZeroLevel 12 the point (20, 62) lies in the left margin on the first-arrival handle.
  f.Move({20, 50 + 12});
  ASSERT_TRUE(f.interaction.OverFirstArrival());
  // Arming a tool drops the hover state, so the press inserts a marker at trace 40 and ZeroLevel
  // stays 12.
  f.interaction.OnMarkerTool(1);
  EXPECT_FALSE(f.interaction.OverFirstArrival());
  f.Press(f.At(40, 20));
  f.Release(f.At(40, 20));
  EXPECT_FALSE(f.interaction.DraggingFirstArrival());
  EXPECT_EQ(TracesOf(profile), std::vector<int>{40});
  EXPECT_EQ(f.app.settings().ZeroLevel, 12);
}

TEST(ProfileViewInteractionTest, DraggingAMarkerToolInsertsOnEveryTwentiethTraceWhateverTheMouseSpeed) {
  struct Case {
    const char* name;
    int press;
    std::vector<int> moves;  // columns of the first band, row 10
    std::vector<int> traces;
  };
  // Inserted traces start at the pressed trace and add every multiple of 20 crossed, filling gaps
  // left by fast moves, in either direction. Traces already passed are not inserted twice: going
  // back to 30 adds nothing and going on to 130 adds only 120. With 400 traces nothing past 399 is
  // added, so 300 to 420 stops at 380.
  const Case cases[] = {
      {"slowly", 0, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 39, 40, 41}, {0, 20, 40}},
      {"fast, in three moves", 0, {70, 140, 200}, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
      {"from between the twentieths", 5, {65}, {5, 20, 40, 60}},
      {"to the left", 100, {35}, {100, 80, 60, 40}},
      {"back over the run and beyond", 0, {100, 30, 130}, {0, 20, 40, 60, 80, 100, 120}},
      {"beyond the profile's end", 300, {420}, {300, 320, 340, 360, 380}},
  };
  for (const auto& c : cases) {
    InteractionFixture f;
    auto& profile = f.AddBaseline(0, "a", 64, 400);
    f.Show(620, 400);
    f.interaction.OnMarkerTool(1);
    if (c.press > 0) {
      // Scrolls so the pressed trace lies 100 columns into the image, then refreshes the scroll
      // bars to match the new first column.
      f.doc.state.firstColumn = c.press - 100;
      f.view.SetupScrollBars();
    }
    f.Press(f.At(c.press, 10));
    for (int column : c.moves) f.Move(f.At(column, 10));
    f.Release(f.At(c.moves.back(), 10));
    EXPECT_EQ(TracesOf(profile), c.traces) << c.name;
    // Every marker of one drag shares a single undo entry named Insert Markers.
    EXPECT_EQ(f.doc.History().UndoName(), "Insert Markers") << c.name;
  }
}

TEST(ProfileViewInteractionTest, AMarkerToolDraggedOffTheProfileBeepsAtEveryMoveThatEndsThere) {
  InteractionFixture f;
  auto& profile = f.AddBaseline(0, "a", 64, 120);
  f.Show(620, 400);
  f.interaction.OnMarkerTool(1);
  f.DragAlongRow(0, 100, 10);
  EXPECT_EQ(TracesOf(profile), (std::vector<int>{0, 20, 40, 60, 80, 100}));
  // On a 120-trace profile the drag to 100 inserts six markers without a beep.
  EXPECT_EQ(f.app.ui.beeps, 0);
  // Both moves end past trace 119, so each beeps once and inserts nothing.
  f.Move(f.At(140, 12));
  f.Move(f.At(160, 12));
  EXPECT_EQ(f.app.ui.beeps, 2);
  EXPECT_EQ(profile.markers.items.size(), 6u);
  f.Release(f.At(160, 12));
  // After release, moving back over the profile inserts nothing.
  f.Move(f.At(60, 12));
  EXPECT_EQ(profile.markers.items.size(), 6u) << "the button is up";
}

TEST(ProfileViewInteractionTest, ARunOfMarkersInsertedByOneDragUndoesAsOneStep) {
  InteractionFixture f;
  auto& profile = f.AddBaseline(0, "a", 64, 120);
  f.Show(620, 400);
  f.interaction.OnMarkerTool(1);
  f.DragAlongRow(0, 100, 10);
  f.Release(f.At(100, 10));
  const std::vector<int> run{0, 20, 40, 60, 80, 100};
  ASSERT_EQ(TracesOf(profile), run);
  EXPECT_EQ(f.doc.History().UndoName(), "Insert Markers");
  // A later click adds its own single-marker step on top of the drag's step.
  f.Click(f.At(110, 30));
  EXPECT_EQ(f.doc.History().UndoName(), "Insert Marker");

  // Undo removes the clicked marker at 110 first, then the whole run; with nothing left, the
  // document is unmodified and the list is empty.
  f.doc.OnEditUndo();
  EXPECT_EQ(TracesOf(profile), run);
  f.doc.OnEditUndo();
  EXPECT_TRUE(profile.markers.items.empty());
  EXPECT_EQ(f.host.list.RowCount(), 0);
  EXPECT_FALSE(f.doc.History().CanUndo());
  EXPECT_FALSE(f.doc.IsModified());
  // Redo restores all six markers and their six list rows at once.
  f.doc.OnEditRedo();
  EXPECT_EQ(TracesOf(profile), run);
  EXPECT_EQ(f.host.list.RowCount(), 6);
}

TEST(ProfileViewInteractionTest, ClicksSelectTheMarkerHitAndCtrlKeepsTheOthers) {
  InteractionFixture f;
  auto& profile = f.AddBaseline(0, "a", 64, 400);
  f.AddMarker(profile, 100, 20, 1);
  f.AddMarker(profile, 200, 30, 2);
  f.Show(620, 400);
  struct Step {
    Point at;
    bool ctrl;
    std::vector<int> selected;
  };
  // The hit box of a marker at (100, 20) runs from 8 pixels left and above to 7 right and below,
  // both inclusive, so 92 and 207 hit while 208 misses. Ctrl adds to the selection, a plain click
  // off the markers clears it, and a plain click on an unselected marker selects only that one.
  const Step steps[] = {
      {f.At(100, 20), false, {0}},
      {f.At(207, 37), true, {0, 1}},  // the hit box reaches 7 pixels right and down
      {f.At(300, 5), false, {}},
      {f.At(92, 12), false, {0}},  // left and top edges belong to the box
      {f.At(208, 30), false, {}},  // the right edge does not
      {f.At(200, 30), false, {1}},
      {f.At(100, 20), true, {0, 1}},
      {f.At(200, 30), false, {0, 1}},  // a press on a selected marker drags the selection as it is
  };
  for (const auto& s : steps) {
    f.Click(s.at, {s.ctrl, false});
    EXPECT_EQ(f.SelectedRows(), s.selected) << s.at.x << "," << s.at.y;
  }
  // Clicks without moving leave both markers' traces unchanged.
  EXPECT_EQ(profile.markers.items[0].trace, 100);
  EXPECT_EQ(profile.markers.items[1].trace, 200);
}

TEST(ProfileViewInteractionTest, ADraggedMarkerStaysWithinTheVisibleTracesAndSamples) {
  struct Case {
    int dx;
    int dy;
    int trace;
    int sample;
  };
  // First column 100 of a 500-column image: the visible traces are 100..600.
  const Case cases[] = {
      {+250, +5, 550, 15}, {+400, 0, 300, 10}, {-250, 0, 100, 10}, {0, -50, 300, 0}, {+10, +500, 310, 62}};
  // Marker at trace 300, sample 10: +250 lands at 550 and −250 stops at the first visible trace
  // 100. −50 rows stops at sample 0, +500 rows stops at sample 62, and a +400 move leaves the
  // marker at 300.
  for (const auto& c : cases) {
    InteractionFixture f;
    auto& profile = f.AddBaseline(0, "a", 64, 1000);
    f.AddMarker(profile, 300, 10, 1);
    f.Show(620, 400);
    f.doc.state.firstColumn = 100;
    const Point from = f.At(300, 10);
    const Point to{from.x + c.dx, from.y + c.dy};
    // A press on a marker asks for mouse capture, and the release gives it back.
    EXPECT_TRUE(f.Press(from).capture.value_or(false));
    f.Move(to);
    const ViewResponse up = f.Release(to);
    EXPECT_EQ(up.capture, std::optional<bool>(false));
    EXPECT_EQ(profile.markers.items[0].trace, c.trace) << c.dx;
    EXPECT_EQ(profile.markers.items[0].sample, c.sample) << c.dy;
    // Column 2 of the marker's list row shows the trace after a leading space.
    EXPECT_EQ(f.host.list.RowTexts(0)[2], " " + std::to_string(c.trace));
    // A marker that stays where it was leaves the project as it was.
    EXPECT_EQ(f.doc.IsModified(), c.trace != 300 || c.sample != 10) << c.dx;
  }
}

TEST(ProfileViewInteractionTest, HoveringAMarkerOfAnotherBandDragsItWithinItsOwnProfile) {
  InteractionFixture f;
  auto& top = f.AddBaseline(0, "a", 64, 1000);
  auto& bottom = f.AddBaseline(0, "b", 64, 50);
  f.AddMarker(top, 40, 10, 1);
  f.AddMarker(bottom, 10, 10, 1);
  f.Show(620, 400);
  // Selects the top band's marker, then ctrl-adds the bottom band's, leaving the bottom profile
  // the last one clicked.
  f.Click(f.At(40, 10, 0));
  f.Click(f.At(10, 10, 1), {true, false});
  ASSERT_EQ(f.SelectedRows(), (std::vector<int>{0, 1}));
  // Back over the first band's marker: the drag must use its profile, not the last clicked one.
  f.Move(f.At(40, 10, 0));
  ASSERT_TRUE(f.interaction.OverSelectedMarker());
  f.Press(f.At(40, 10, 0));
  f.Move(f.At(140, 10, 0));
  f.Release(f.At(140, 10, 0));
  // Only the hovered top marker moves, by the 100 columns dragged.
  EXPECT_EQ(top.markers.items[0].trace, 140);
  EXPECT_EQ(bottom.markers.items[0].trace, 10);
}

TEST(ProfileViewInteractionTest, MovesThatOnlyChangeTheOverlayLeaveTheRadargramAlone) {
  InteractionFixture f;
  auto& profile = f.AddBaseline(0, "a", 64, 400);
  f.AddMarker(profile, 100, 20, 1);
  f.Show(620, 400);
  f.interaction.OnHyperbolaTool();
  f.window.invalidations = 0;
  // x steps by 7 from 60; the last value under 300 is 60 + 34×7 = 298, where the apex ends.
  // Hyperbola moves report an overlay change and invalidate nothing.
  for (int x = 60; x < 300; x += 7) EXPECT_TRUE(f.Move(f.At(x, 30)).overlay);
  EXPECT_EQ(f.interaction.CurrentHyperbola()->apex, f.At(298, 30));
  EXPECT_EQ(f.window.invalidations, 0);
  f.interaction.OnHyperbolaTool();

  // A marker drag also redraws only the overlay until release, which invalidates the window.
  f.Press(f.At(100, 20));
  f.window.invalidations = 0;
  for (int x = 100; x < 200; x += 5) EXPECT_TRUE(f.Move(f.At(x, 20)).overlay);
  EXPECT_EQ(f.window.invalidations, 0);
  f.Release(f.At(195, 20));
  EXPECT_GT(f.window.invalidations, 0);
}

TEST(ProfileViewInteractionTest, TheFirstArrivalLineFollowsTheMouseWithFeedbackLines) {
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 400);
  f.Show(620, 400);
  f.app.settings().ZeroLevel = 12;
  const Point handle{20, 50 + 14};  // left margin, 2 pixels below the first arrival
  // Two rows below the first arrival still shows the resize cursor; five rows below shows the
  // arrow.
  EXPECT_EQ(f.Move(handle).cursor, Cursor::SizeNorthSouth);
  EXPECT_EQ(f.Move({20, 50 + 17}).cursor, Cursor::Arrow);
  f.Move(handle);
  f.Press(handle);
  // The press was 2 rows below the line, and the line keeps that offset: a move to row 24 puts it
  // at row 22, so y = 50 + 22 = 72.
  f.Move({22, 50 + 24});
  f.Move({22, 50 - 16});
  testing::RecordingCanvas overlay;
  f.interaction.DrawOverlay(overlay);
  // One strip per band at the first arrival before the last move, across the image.
  const auto inverted = overlay.CallsOf(testing::RecordingCanvas::Op::InvertRect);
  ASSERT_EQ(inverted.size(), 1u);
  EXPECT_EQ(inverted[0].rect, (Rect{50, 72, 450, 73}));
  f.Release({22, 50 - 16});
  EXPECT_FALSE(f.interaction.DraggingFirstArrival());
  // Release at row −16 keeps the 2-row offset, giving −18.
  EXPECT_EQ(f.app.settings().ZeroLevel, -18) << "no limit";
}

TEST(ProfileViewInteractionTest, ArrowKeysTuneTheHyperbolaWithinItsLimits) {
  struct Case {
    Key key;
    bool shift;
    int presses;
    float velocity;
    float radius;
  };
  // Plain arrows step the velocity by 1 within 0..300, so 250 presses from 100 stop at 300 and 150
  // presses stop at 0. Shift arrows step the radius by 0.1 and not below 0, so 1000 presses reach
  // 100.
  const Case cases[] = {{Key::Right, false, 250, 300, 0},
                        {Key::Left, false, 150, 0, 0},
                        {Key::Left, true, 3, 100, 0},
                        {Key::Right, true, 1000, 100, 100}};
  for (const auto& c : cases) {
    InteractionFixture f;
    f.AddBaseline(0, "a", 64, 400);
    f.Show(620, 400);
    f.app.settings().Velocity = 100;
    f.interaction.OnHyperbolaTool();
    const int firstColumn = f.doc.state.firstColumn;
    for (int i = 0; i < c.presses; ++i) f.PressKey(c.key, {false, c.shift});
    EXPECT_FLOAT_EQ(f.interaction.CurrentHyperbola()->velocity, c.velocity);
    EXPECT_NEAR(f.interaction.CurrentHyperbola()->radius, c.radius, 0.01);
    // While the hyperbola tool is on, arrow keys do not scroll.
    EXPECT_EQ(f.doc.state.firstColumn, firstColumn);
  }
}

TEST(ProfileViewInteractionTest, WheelAndKeysScrollWithinTheBars) {
  struct Case {
    int startColumn;
    int wheel;
    int expected;
  };
  // 2000 traces in a 500-column image: columns 0..1500.
  const Case cases[] = {{0, 120, 120}, {300, -120, 180}, {100, -240, 0}, {1450, 120, 1500}};
  // A wheel delta moves the first column by the same count, kept within 0..1500; scrolled is true
  // only when the column changes.
  for (const auto& c : cases) {
    InteractionFixture f;
    f.AddBaseline(0, "a", 64, 2000);
    f.Show(620, 400);
    f.doc.state.firstColumn = c.startColumn;
    EXPECT_EQ(f.Wheel(c.wheel).scrolled, c.startColumn != c.expected);
    EXPECT_EQ(f.doc.state.firstColumn, c.expected) << c.startColumn << " " << c.wheel;
  }
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 2000);
  f.Show(620, 400);
  f.PressKey(Key::Right);
  f.PressKey(Key::Right);
  f.PressKey(Key::Left);
  // Each arrow key scrolls 10 columns: 0 + 10 + 10 − 10 = 10.
  EXPECT_EQ(f.doc.state.firstColumn, 10);
}

TEST(ProfileViewInteractionTest, CtrlGGoesTenKilometresOfTracesInUnlessTheIntervalIsUnknown) {
  struct Case {
    double interval;
    int expected;
  };
  // The target column is 10000 divided by the interval, so 200 for 50 and 250 for 40; an interval
  // of 0 leaves the column at 30.
  const Case cases[] = {{50.0, 200}, {40.0, 250}, {0.0, 30}};
  for (const auto& c : cases) {
    InteractionFixture f;
    auto& profile = f.AddBaseline(0, "a", 64, 2000);
    f.Show(620, 400);
    f.doc.state.firstColumn = 30;
    profile.header.distanceInterval = c.interval;
    f.interaction.OnGoTo();
    EXPECT_EQ(f.doc.state.firstColumn, c.expected) << c.interval;
  }
}

TEST(ProfileViewInteractionTest, StatusPanesNameTheProfileAndTheTraceUnderTheMouse) {
  struct Case {
    bool forward;
    bool wide;
    int column;
    const char* profileText;
    const char* traceText;
  };
  // A reversed 200-trace profile maps column 30 to 200 − 1 − 30 = 169. Column 250 lies past its
  // 200 traces, so the trace pane is blank. The 32-bit flag switches the name's suffix and the bit
  // count.
  const Case cases[] = {{true, false, 30, "Profile: DAT_0001.rd3  (16 bits)", "Trace: 30   Sample: 7"},
                        {false, true, 30, "Profile: DAT_0001.rd7  (32 bits)", "Trace: 169   Sample: 7"},
                        {true, false, 250, "Profile: DAT_0001.rd3  (16 bits)", " "}};
  for (const auto& c : cases) {
    InteractionFixture f;
    f.app.context.is32BitData = c.wide;
    f.AddBaseline(0, "DAT_0001", 64, 200, 0, c.forward);
    f.AddBaseline(0, "DAT_0002", 64, 400, 0, true);
    f.Show(620, 400);
    f.doc.state.profileShift[0][0] = 0;
    f.Move(f.At(c.column, 7));
    EXPECT_EQ(f.interaction.ProfilePaneText(), c.profileText);
    EXPECT_EQ(f.interaction.TracePaneText(), c.traceText);
  }
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 200);
  f.Show(620, 400);
  f.app.settings().Velocity = 98.5;
  f.interaction.OnHyperbolaTool();
  // In hyperbola mode the profile pane shows velocity and radius with two decimals instead.
  EXPECT_EQ(f.interaction.ProfilePaneText(), "Velocity: 98.50 m/\u00b5s  Radius:  0.00 m");
}

TEST(ProfileViewInteractionTest, StatusPanesAreBlankWhenTheMouseIsNotOverARadargram) {
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 200);
  f.Show(620, 400);
  EXPECT_EQ(f.interaction.ProfilePaneText(), " ");  // the mouse has not come yet
  struct Case {
    const char* name;
    InputEvent away;
  };
  // Leaving the view, moving into the left margin or moving below the image each blanks both panes
  // after a valid hover.
  const Case cases[] = {{"left the view", MouseInput(Gesture::Leave, {})},
                        {"in the left margin", MouseInput(Gesture::Move, {20, 80})},
                        {"under the image", MouseInput(Gesture::Move, {f.At(30, 0).x, 390})}};
  for (const auto& c : cases) {
    f.Move(f.At(30, 7));
    ASSERT_EQ(f.interaction.TracePaneText(), "Trace: 30   Sample: 7") << c.name;
    f.interaction.Handle(c.away);
    EXPECT_EQ(f.interaction.ProfilePaneText(), " ") << c.name;
    EXPECT_EQ(f.interaction.TracePaneText(), " ") << c.name;
  }
  // The hyperbola's numbers apply wherever the mouse is.
  f.interaction.OnHyperbolaTool();
  f.interaction.Handle(MouseInput(Gesture::Leave, {}));
  // In hyperbola mode the profile pane keeps its text even after the mouse leaves.
  EXPECT_NE(f.interaction.ProfilePaneText(), " ");
}

TEST(ProfileViewInteractionTest, TheRadargramMenuEnablesWhatApplies) {
  InteractionFixture f;
  f.app.settings().markerTypeNames[1] = "Pipe";
  auto& top = f.AddBaseline(0, "a", 64, 400);
  f.AddBaseline(0, "b", 64, 200);
  f.AddMarker(top, 100, 20, 5);
  f.Show(620, 400);
  // Aligning the second band's profile at column 0 puts column 300 past its 200 traces.
  f.doc.state.profileShift[0][1] = 0;

  PopupMenu menu = f.ContextMenu(f.At(300, 10, 1));
  ASSERT_EQ(menu.size(), 6u);
  EXPECT_EQ(menu[0].text, "Insert marker");
  EXPECT_FALSE(menu[0].enabled) << "past the second profile's end";
  // Seven marker types; names come from markerTypeNames where set, and the last command id is 16.
  ASSERT_EQ(menu[0].submenu.size(), 7u);
  EXPECT_EQ(menu[0].submenu[0].text, "Marker 1");
  EXPECT_EQ(menu[0].submenu[1].text, "Pipe");
  EXPECT_EQ(menu[0].submenu[6].id, 16);
  EXPECT_FALSE(menu[1].enabled);
  EXPECT_FALSE(menu[2].enabled);
  EXPECT_TRUE(menu[3].IsSeparator());
  EXPECT_EQ(menu[4].text, "Filters");
  EXPECT_EQ(menu[5].text, "Order for baseline profiles");
  EXPECT_TRUE(menu[5].submenu[0].checked);
  EXPECT_FALSE(menu[5].submenu[1].checked);

  // Opening the menu over the marker at (100, 20) selects it, which enables the second entry.
  menu = f.ContextMenu(f.At(100, 20, 0));
  EXPECT_TRUE(menu[0].enabled);
  EXPECT_TRUE(menu[1].enabled) << "the marker under the mouse is selected";
  EXPECT_EQ(f.SelectedRows(), std::vector<int>{0});
  // Command 11, the submenu's second entry, inserts a marker of type 1 at trace 100, where the
  // menu was opened.
  f.interaction.OnMenuCommand(11);
  ASSERT_EQ(top.markers.items.size(), 2u);
  EXPECT_EQ(top.markers.items[1].type, 1);
  EXPECT_EQ(top.markers.items[1].trace, 100);

  f.interaction.OnMenuCommand(radargrammenu::kFromBaselineEnd);
  EXPECT_TRUE(f.doc.state.baselineOrderFromEnd);
  // A point in the left margin gives an empty menu.
  menu = f.ContextMenu({10, 10});
  EXPECT_TRUE(menu.empty()) << "outside the image";
}

TEST(ProfileViewInteractionTest, AGpsProjectOffersProjectionAndAlignment) {
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 400);
  f.Show(620, 400);
  // Project version 2 replaces the baseline order entry with two GPS submenus, for seven entries
  // in all.
  f.doc.project.version = 2;
  auto menu = f.ContextMenu(f.At(10, 10));
  ASSERT_EQ(menu.size(), 7u);
  EXPECT_EQ(menu[5].text, "Direction for GPS profiles");
  EXPECT_EQ(menu[6].text, "Horizontal alignment for GPS profiles");
  f.interaction.OnMenuCommand(radargrammenu::kVerticalProjection);
  f.interaction.OnMenuCommand(radargrammenu::kAlignRight);
  menu = f.ContextMenu(f.At(10, 10));
  // The chosen projection and alignment come back checked, each as its submenu's second entry.
  EXPECT_TRUE(menu[5].submenu[1].checked);
  EXPECT_FALSE(menu[5].submenu[0].checked);
  EXPECT_TRUE(menu[6].submenu[1].checked);
}

TEST(ProfileViewInteractionTest, TheHyperbolaMenuHandsOneParameterToTheRemoteControl) {
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 400);
  f.Show(620, 400);
  f.app.settings().Velocity = 110;
  f.interaction.OnHyperbolaTool();
  auto menu = f.ContextMenu(f.At(10, 10));
  ASSERT_EQ(menu.size(), 6u);
  EXPECT_EQ(menu[2].text, "Change raduis");
  EXPECT_TRUE(menu[4].IsSeparator());

  RemoteControlModel remote;
  f.interaction.OnMenuCommand(HyperbolaTool::kChangeVelocity);
  f.PressKey(Key::Right, {false, true});  // radius 0.1 … 2.5
  for (int i = 0; i < 24; ++i) f.PressKey(Key::Right, {false, true});
  // Switches the parameter to radius; a remote position of 25 then gives radius 2.5, the same
  // value the keys reached.
  f.interaction.OnMenuCommand(HyperbolaTool::kChangeRadius);
  EXPECT_EQ(f.interaction.HyperbolaParameter(), RemoteMode::Radius);
  remote.SetRemoteMode(2, RemoteMode::Radius);
  EXPECT_TRUE(f.interaction.OnRemotePosition(remote, 25).overlay);
  EXPECT_FLOAT_EQ(f.interaction.CurrentHyperbola()->radius, 2.5f);
  // The bar's numbers follow every change, from the keys as from the slider.
  EXPECT_FLOAT_EQ(f.remote.shown.radius, 2.5f);
  // Plain Left still changes the velocity, 110 to 109, and the bar shows the new value with angle
  // 90.
  f.PressKey(Key::Left);
  EXPECT_FLOAT_EQ(f.remote.shown.velocity, 109.0f);
  EXPECT_FLOAT_EQ(f.remote.shown.angle, 90.0f);
  f.PressKey(Key::Right);
  menu = f.ContextMenu(f.At(10, 10));
  // Right restores 110, and the menu checks the radius item as the active parameter.
  EXPECT_TRUE(menu[2].checked);
  EXPECT_FALSE(menu[1].checked);
  f.interaction.OnMenuCommand(HyperbolaTool::kChangeRadius);
  // Choosing radius again comes before Set Velocity, which reports the current velocity and leaves
  // the setting at 110.
  EXPECT_EQ(f.interaction.OnMenuCommand(HyperbolaTool::kSetVelocity).statusMessage,
            "Ground velocity set to 110 m/\u00b5s");
  // Arming a marker tool leaves the hyperbola tool and hides the bar.
  f.interaction.OnMarkerTool(2);
  EXPECT_FALSE(f.interaction.HyperbolaMode());
  using Call = testing::RecordingRemote::Call;
  // The recorded bar calls: shown for velocity at 110, switched to radius, then hidden twice, the
  // last time with 0.
  EXPECT_EQ(f.remote.calls, (std::vector<Call>{{110, RemoteMode::Velocity},
                                               {2, RemoteMode::Radius},
                                               {2, RemoteMode::Hidden},
                                               {0, RemoteMode::Hidden}}));
  EXPECT_DOUBLE_EQ(f.app.settings().Velocity, 110);
}

TEST(ProfileViewInteractionTest, DeleteAsksAndRemovesTheSelectedMarker) {
  InteractionFixture f;
  auto& profile = f.AddBaseline(0, "a", 64, 400);
  f.AddMarker(profile, 100, 20, 1);
  f.Show(620, 400);
  // With nothing selected, Delete asks nothing; once a marker is selected and Yes is queued,
  // Delete asks once and removes the marker and its list row.
  f.PressKey(Key::Delete);
  EXPECT_TRUE(f.app.ui.messages.empty()) << "nothing selected";
  f.Click(f.At(100, 20));
  f.app.ui.Answer(MessageAnswer::Yes);
  f.PressKey(Key::Delete);
  EXPECT_EQ(f.app.ui.MessageTexts(), std::vector<std::string>{"Do you want to delete the marker?"});
  EXPECT_TRUE(profile.markers.items.empty());
  EXPECT_EQ(f.host.list.RowCount(), 0);
}

}  // namespace
}  // namespace tarvix
