/*
 * Tests the profile view's layout: scroll-bar ranges, scroll positions pulled back into range,
 * centring on a place shown from the map, the marker ring, lining up bands by baseline crossing or
 * GPS, which profiles are displayed, and update hints. Each test builds a ViewFixture, adds
 * profiles and calls Show with a client size. It then reads the result back from the view, the
 * document state, or a RecordingWindow attached with SetWindow. Scroll positions are pulled back
 * inside ImageRect and SetupScrollBars, so tests call one of them before checking the state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ViewFixture.h"
#include "profileview/ProfileViewWindow.h"
#include "viewstate/DisplayedProfiles.h"

namespace tarvix {
namespace {

using testing::RecordingCanvas;
using testing::ViewFixture;

// The window side of the view: what it was last told to show.
struct RecordingWindow : ProfileViewWindow {
  // Each override only records the call, so the test can check how often the view invalidated or
  // repainted and what bars and highlight time it last sent.
  void Invalidate() override { ++invalidated; }
  void UpdateNow() override { ++updated; }
  void ApplyScrollBars(const ScrollBarState& h, const ScrollBarState& v) override {
    horizontal = h;
    vertical = v;
  }
  void EndHighlightAfter(int milliseconds) override { highlightMilliseconds = milliseconds; }
  int invalidated = 0;
  int highlightMilliseconds = 0;
  int updated = 0;
  ScrollBarState horizontal;
  ScrollBarState vertical;
};

// With an 800-column page over 1000 traces, the last first column that still fills the page is
// 1000 − 800 = 200.
TEST(ProfileViewLayoutTest, OneLongProfileScrollsOverItsTracesAndIsPulledBackAtTheEnd) {
  ViewFixture f;
  RecordingWindow window;
  f.view.SetWindow(&window);
  f.AddBaseline(0, "long", 64, 1000);
  // 800 × 600 pixels of image in a client of 920 × 700.
  f.Show(920, 700);
  // The horizontal range covers the 1000 traces with an 800-column page. The bar's rectangle runs
  // along the bottom, leaving 16 pixels at the right for the vertical bar.
  EXPECT_EQ(window.horizontal, (ScrollBarState{0, 1000, 800, 0, {0, 684, 904, 700}}));
  // 64 samples do not fill 600 rows; the range reaches one past the last sample, as the
  // horizontal one reaches one past the last column.
  EXPECT_EQ(window.vertical, (ScrollBarState{0, 64, 64, 0, {904, 0, 920, 684}}));
  EXPECT_TRUE(window.horizontal.CanScroll() && window.vertical.CanScroll());
  EXPECT_EQ(f.view.ImageRect(), (Rect{50, 50, 850, 114}));

  // 300 would leave only 700 columns of data on an 800-column page, so ImageRect pulls the
  // position back to 200. It also records {200, 0} as the previous scroll.
  f.doc.state.firstColumn = 300;
  const Rect image = f.view.ImageRect();
  EXPECT_EQ(f.doc.state.firstColumn, 200);
  EXPECT_EQ(image, (Rect{50, 50, 850, 114}));
  EXPECT_EQ(f.view.previousScroll, (CTarvixView::ScrollPosition{200, 0}));

  // A position past the data goes back to the first column.
  f.doc.state.firstColumn = 1001;
  f.view.SetupScrollBars();
  EXPECT_EQ(window.horizontal.position, 0);
}

// The client is 620 × 400, leaving 500 columns and 300 rows. A trace is centred by taking half the
// columns off it: 1000 − 250 = 750. Near the start this clamps at 0, and near the end at 2000 −
// 500 = 1500. In the reversed profile, trace 1000 sits at column 999, so 999 − 250 = 749. Without
// a sample, firstSample keeps its 7.
TEST(ProfileViewLayoutTest, APlaceShownFromTheMapStandsInTheMiddleWhereTheDataAllowsIt) {
  struct Case {
    const char* name;
    bool forward;
    int trace;
    std::optional<int> sample;
    int firstColumn;
    int firstSample;
  };
  // Room for 500 columns and 300 rows; 2000 traces of 512 samples.
  const Case cases[] = {
      {"a trace", true, 1000, std::nullopt, 750, 7},     {"a trace and sample", true, 1000, 300, 750, 150},
      {"near the start", true, 100, 10, 0, 0},           {"near the end", true, 1990, 511, 1500, 212},
      {"a reversed profile", false, 1000, 200, 749, 50},
  };
  for (const auto& c : cases) {
    ViewFixture f;
    RecordingWindow window;
    f.view.SetWindow(&window);
    auto& shown = f.AddBaseline(0, "a", 512, 2000, 0, c.forward);
    auto& other = f.AddBaseline(1, "b", 512, 2000);
    f.Show(620, 400);
    // A zero shift makes display columns equal trace numbers, so the expected columns follow
    // straight from the trace.
    f.doc.state.profileShift[0][0] = 0;
    f.doc.state.firstSample = 7;
    f.doc.state.firstColumn = 300;
    // ShowInProfileViews reaches only views attached to the document; the view is detached again
    // before the fixture is destroyed.
    f.doc.AttachView(f.view);

    f.doc.ShowInProfileViews({&other, 10, 20, -1});  // not shown: nothing moves
    EXPECT_EQ(f.doc.state.firstColumn, 300) << c.name;
    f.doc.ShowInProfileViews({&shown, c.trace, c.sample, -1});
    f.view.ImageRect();
    EXPECT_EQ(f.doc.state.firstColumn, c.firstColumn) << c.name;
    EXPECT_EQ(f.doc.state.firstSample, c.firstSample) << c.name;
    EXPECT_EQ(window.horizontal.position, c.firstColumn) << c.name;
    // The last field −1 names no marker, so no highlight timer is started.
    EXPECT_EQ(window.highlightMilliseconds, 0) << c.name;
    f.doc.DetachView(f.view);
  }
}

// The marker at trace 1200, sample 260 is centred like any place. Its index 1 is then highlighted,
// and the window is asked to end the highlight after kHighlightMilliseconds.
TEST(ProfileViewLayoutTest, AMarkerShownFromTheMapIsRingedUntilTheHighlightEnds) {
  ViewFixture f;
  RecordingWindow window;
  f.view.SetWindow(&window);
  auto& profile = f.AddBaseline(0, "a", 512, 2000);
  f.AddMarker(profile, 30, 5, 1);
  f.AddMarker(profile, 1200, 260, 2);
  f.Show(620, 400);
  f.doc.state.profileShift[0][0] = 0;
  f.doc.AttachView(f.view);
  f.doc.ShowInProfileViews({&profile, 1200, 260, 1});
  f.doc.DetachView(f.view);
  EXPECT_EQ(f.view.HighlightedMarker(), 1);
  EXPECT_EQ(window.highlightMilliseconds, CTarvixView::kHighlightMilliseconds);
  // The marker stands in the middle of the 500 × 300 image at (50, 50).
  const auto ring = [&f] {
    RecordingCanvas canvas;
    f.view.DrawHighlight(canvas);
    return canvas.CallsOf(RecordingCanvas::Op::Ellipse);
  };
  const auto drawn = ring();
  ASSERT_EQ(drawn.size(), 1u);
  // A ring 36 pixels across, centred at (300, 200), the middle of the image, drawn with a hollow
  // brush.
  EXPECT_EQ(drawn[0].rect, (Rect{300 - 18, 200 - 18, 300 + 18, 200 + 18}));
  EXPECT_EQ(drawn[0].brush.style, BrushStyle::None);
  EXPECT_TRUE(f.Paint().CallsOf(RecordingCanvas::Op::Ellipse).empty()) << "not part of the radargram";
  f.view.EndHighlight();
  // Once EndHighlight is called, DrawHighlight draws nothing.
  EXPECT_TRUE(ring().empty());
}

TEST(ProfileViewLayoutTest, VerticalScrollIsPulledBackWhenTheBandsWouldEndShort) {
  ViewFixture f;
  f.AddBaseline(0, "a", 1000, 100);
  f.AddBaseline(0, "b", 1000, 100);
  f.Show(920, 700);  // 600 rows for two bands of 1000 samples: 300 rows each
  EXPECT_EQ(f.view.VerticalBar().page, 300);
  EXPECT_TRUE(f.view.VerticalBar().CanScroll());
  f.doc.state.firstSample = 800;  // 2 × 200 rows left < 600: back by the rows missing
  EXPECT_EQ(f.view.ImageRect().Height(), 600);
  // 1000 − 800 = 200 rows per band, 400 in all, which is 200 short of 600; so firstSample goes
  // back by 200, to 600.
  EXPECT_EQ(f.doc.state.firstSample, 600);
  f.doc.state.firstSample = 500;  // 2 × 500 rows left: nothing to do
  EXPECT_EQ(f.view.ImageRect().Height(), 600);
  EXPECT_EQ(f.doc.state.firstSample, 500);
}

// The crossings here fall at trace 200 of "short" and trace 500 of "far". Shifting "short" by −300
// puts its trace 0 at column 300, so both crossings meet at column 500.
TEST(ProfileViewLayoutTest, BaselineCrossingsLineUp) {
  ViewFixture f;
  f.AddBaseline(0, "short", 16, 1000, 10.0);
  f.AddBaseline(0, "far", 16, 1000, 25.0);
  f.Show(920, 700);
  EXPECT_EQ(f.doc.state.crossingColumn[0], 500);
  EXPECT_EQ(f.doc.state.profileShift[0], (std::vector<std::int32_t>{-300, 0}));
  const auto bands = f.view.Displayed();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].ColumnOfTrace(0), 300);
  EXPECT_EQ(bands[0].ColumnOfTrace(200), 500);
  EXPECT_EQ(bands[1].ColumnOfTrace(500), 500);
  // The bar starts where the earliest profile starts and ends where the last one ends.
  EXPECT_EQ(f.view.HorizontalBar().min, 0);
  // "far" starts at column 0 and ends at 1000. "short" runs from column 300 to 300 + 1000 = 1300.
  EXPECT_EQ(f.view.HorizontalBar().max, 1300);
}

// A reversed profile and counting from the end each move the crossing from 200 to 1000 − 200 =
// 800; together they cancel out. Reversal also puts the last trace, 999, at column 0.
TEST(ProfileViewLayoutTest, ReversedProfilesCountTheirCrossingFromTheOtherEnd) {
  const struct {
    bool forward;
    bool fromEnd;
    int crossing;
    int traceAtColumn0;
  } cases[] = {
      {true, false, 200, 0}, {false, false, 800, 999}, {true, true, 800, 999}, {false, true, 200, 0}};
  for (const auto& c : cases) {
    ViewFixture f;
    f.doc.state.baselineOrderFromEnd = c.fromEnd;
    f.AddBaseline(0, "line", 16, 1000, 10.0, c.forward);
    f.Show(920, 700);
    EXPECT_EQ(f.doc.state.crossingColumn[0], c.crossing) << c.forward << c.fromEnd;
    const auto band = f.view.Displayed().at(0);
    EXPECT_EQ(band.TraceAtColumn(0), c.traceAtColumn0);
    // Going from column to trace and back returns the same column, in either direction.
    EXPECT_EQ(band.ColumnOfTrace(band.TraceAtColumn(637)), 637);
  }
}

// Aligning the ends shifts the 600-trace profile by 600 − 1000 = −400, so its last trace meets
// trace 999 of the longer one. Aligning the starts shifts nothing.
TEST(ProfileViewLayoutTest, GpsProfilesAlignTheirStartsOrTheirEnds) {
  for (bool right : {false, true}) {
    ViewFixture f;
    f.doc.state.gpsAlignRight = right;
    f.AddGps(0, 600);
    f.AddGps(0, 1000);
    f.Show(920, 700);
    const auto bands = f.view.Displayed();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].shift, right ? -400 : 0);
    EXPECT_EQ(bands[1].shift, 0);
    if (right)
      EXPECT_EQ(bands[0].ColumnOfTrace(599), bands[1].ColumnOfTrace(999));
    else
      EXPECT_EQ(bands[0].ColumnOfTrace(0), bands[1].ColumnOfTrace(0));
  }
}

// Six profiles are shown from firstProfile on, at most MaxProfile of them. Starting at 3 or 5
// leaves only 3 or 1 profiles. A start past the end (6) or below 0 (−1) falls back to profile 0. A
// limit of 10 shows all 6.
TEST(ProfileViewLayoutTest, DisplayedProfilesFollowTheFirstProfileAndTheLimit) {
  const struct {
    int firstProfile;
    int maxProfile;
    int count;
    int firstIndex;
  } cases[] = {{0, 4, 4, 0},  {3, 4, 3, 3},  {5, 4, 1, 5}, {6, 4, 4, 0},
               {9, 10, 6, 0}, {-1, 4, 4, 0}, {1, 2, 2, 1}};
  for (const auto& c : cases) {
    ViewFixture f;
    for (int i = 0; i < 6; ++i) f.AddGps(0, 100);
    f.app.settings().MaxProfile = c.maxProfile;
    f.doc.state.firstProfile = c.firstProfile;
    const auto bands = f.view.Displayed();
    EXPECT_EQ(f.view.DisplayedCount(), c.count) << c.firstProfile << " " << c.maxProfile;
    ASSERT_EQ(static_cast<int>(bands.size()), c.count);
    EXPECT_EQ(bands.front().indexInSet, c.firstIndex);
  }
  // A current set of −1, or one that does not exist, displays nothing.
  ViewFixture none;
  none.AddGps(0, 100);
  none.doc.state.currentSet = -1;
  EXPECT_EQ(none.view.DisplayedCount(), 0);
  none.doc.state.currentSet = 3;
  EXPECT_TRUE(none.view.Displayed().empty());
}

// A plain repaint leaves firstColumn at 5000 and only sends the bar a clamped position of 0.
// ResetScrolling sets the document's column to 0.
TEST(ProfileViewLayoutTest, UpdatesResetTheBarsOnlyWithAHint) {
  ViewFixture f;
  RecordingWindow window;
  f.view.SetWindow(&window);
  f.AddBaseline(0, "long", 64, 1000);
  f.Show(920, 700);
  f.doc.state.firstColumn = 5000;
  f.view.OnUpdate(ViewHint::Repaint);
  EXPECT_EQ(window.horizontal.position, 0);
  EXPECT_EQ(f.doc.state.firstColumn, 5000);
  f.view.OnUpdate(ViewHint::ResetScrolling);
  EXPECT_EQ(f.doc.state.firstColumn, 0);
  // Show invalidates once, and each OnUpdate once more.
  EXPECT_EQ(window.invalidated, 3);  // the first update, and these two
  f.view.RepaintNow();
  EXPECT_EQ(window.updated, 1);
}

}  // namespace
}  // namespace tarvix
