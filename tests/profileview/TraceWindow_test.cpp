/*
 * Tests how a profile view's trace window picks its start column, lays each shown band's traces
 * out as back-to-back blocks, and decides when painting must read again. Most tests build profiles
 * through ViewFixture, show them, then inspect Traces(): BlocksRead() counts block reads, Size()
 * the samples held and Samples32() the values. Reading goes through the filter list while filters
 * are on, and a window read for fewer bands is read again before painting. A width wider than the
 * window paints the zero colour without reading. The last test runs in a forked child under an
 * address-space limit, so headers claiming huge sizes cannot exhaust memory.
 */
#include "profileview/TraceWindow.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "ViewFixture.h"
#include "support/ProjectBuilder.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Address and thread sanitizers reserve vast shadow memory, so the address-space limit test cannot
// run under them; GCC signals them with __SANITIZE_* macros, Clang through __has_feature.
#define TARVIX_SANITIZER_SHADOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TARVIX_SANITIZER_SHADOW 1
#endif
#endif

namespace tarvix {
namespace {

using testing::SurveyBuilder;
using testing::ViewFixture;

// In these cases a non-negative column gets the largest multiple of 2000 not above it when the
// window from there holds all its columns (3500 … 4299 passes the window from 0, so 2000).
// Otherwise, as for 1500 with width 3000 or any negative column, the start is the column itself.
TEST(TraceWindowTest, ANewStartHoldsTheVisibleColumns) {
  const struct {
    int column, width, start;
  } cases[] = {
      {0, 800, 0},        {3500, 800, 2000},  {4100, 800, 4000},
      {7900, 800, 6000},  {1500, 3000, 1500},  // neither step holds it: the window starts at the column
      {2500, 3500, 2500},  // ends exactly at the half step's end, which the window does not reach
      {-300, 800, -300},
  };
  for (const auto& c : cases) {
    const int start = TraceWindow::StartFor(c.column, c.width);
    EXPECT_EQ(start, c.start) << c.column << " " << c.width;
    TraceWindow window;
    window.start = start;
    // Whatever StartFor picks, the window started there must hold the columns it was picked for.
    EXPECT_FALSE(window.Leaves(c.column, c.width)) << c.column << " " << c.width;
  }
  // A default window starts at 0: column -1 leaves it, and 3199 with width 800 is the furthest
  // reach from 0 that stays inside, one column further leaves.
  TraceWindow window;
  EXPECT_TRUE(window.Leaves(-1, 10));
  EXPECT_TRUE(window.Leaves(3200, 800));
  EXPECT_FALSE(window.Leaves(3199, 800));
}

// The traces of every band's block against the traces its display columns show.
void ExpectWindowShows(const TraceWindow& window, const std::vector<DisplayedProfile>& bands, int columns) {
  // Each seventh column from the window start is checked per band: TraceAt gives the offset of
  // that column's trace, present exactly when the band has a trace there, and those samples must
  // equal the builder's pattern; Samples32 is read, so callers must build 32-bit data.
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const int samples = bands[k].samples;
    for (int d = window.start; d < window.start + columns; d += 7) {
      const auto position = window.TraceAt(k, d);
      const int trace = bands[k].TraceAtColumn(d);
      // Columns without a trace take no room in the window.
      ASSERT_EQ(position.has_value(), trace >= 0 && trace < bands[k].traces)
          << "band " << k << " column " << d;
      if (!position) continue;
      for (int s = 0; s < samples; ++s)
        ASSERT_EQ(window.Samples32()[*position + static_cast<std::size_t>(s)],
                  SurveyBuilder::Pattern(trace, s))
            << "band " << k << " column " << d << " sample " << s;
    }
  }
}

// Run at columns 0 and 3500, the latter needing the window from 2000. A forward and a reversed
// band with different sample counts check that blocks follow each other without gaps: Size equals
// the sum of samples × block columns.
TEST(TraceWindowTest, BlocksHoldTheTracesOfTheirColumnsForwardAndReversed) {
  for (int column : {0, 3500}) {
    ViewFixture f;
    f.app.context.is32BitData = true;
    f.AddBaseline(0, "ahead", 3, 5000, 15.0, true);
    f.AddBaseline(0, "back", 5, 3000, 40.0, false);
    f.Show(920, 700);
    ASSERT_TRUE(f.view.WindowFor(column, 800));
    const auto& window = f.view.Traces();
    EXPECT_EQ(window.start, column ? 2000 : 0);
    std::size_t held = 0;
    for (std::size_t k = 0; k < 2; ++k)
      held += static_cast<std::size_t>(f.view.Displayed()[k].samples * window.BlockOf(k).columns);
    EXPECT_EQ(window.Size(), held);
    ExpectWindowShows(window, f.view.Displayed(), TraceWindow::kTraces);
  }
}

TEST(TraceWindowTest, PaintingReadsOnlyWhenTheVisibleColumnsLeaveTheWindow) {
  ViewFixture f;
  f.AddBaseline(0, "a", 32, 9000);
  f.AddBaseline(0, "b", 32, 9000);
  f.Show(920, 700);
  const int afterShow = f.view.Traces().BlocksRead();
  EXPECT_EQ(afterShow, 2);
  f.Paint();
  // Show read one block per band; every start here keeps the 800 visible columns inside the window
  // from 0, so none of these paints reads.
  for (int column : {10, 500, 3199, 0}) {
    f.doc.state.firstColumn = column;
    f.Paint();
  }
  f.Paint();
  EXPECT_EQ(f.view.Traces().BlocksRead(), afterShow);
  f.doc.state.firstColumn = 3300;  // columns up to 4099
  f.Paint();
  // Leaving the window rereads both bands' blocks together and moves the start to 2000.
  EXPECT_EQ(f.view.Traces().BlocksRead(), afterShow + 2);
  EXPECT_EQ(f.view.Traces().start, 2000);
}

TEST(TraceWindowTest, DifferentSampleCountsAreReportedOnceAtTheFirstUpdate) {
  ViewFixture f;
  f.AddBaseline(0, "a", 16, 100);
  f.AddBaseline(0, "b", 24, 100);
  f.Show(920, 700);
  ASSERT_EQ(f.app.ui.messages.size(), 1u);
  EXPECT_EQ(
      f.app.ui.messages[0].text,
      "One or more profiles can contain different amount of samples! It can cause that they will be showed "
      "wrong!");
  EXPECT_EQ(f.app.ui.messages[0].caption, "ERROR");
  // Each band still has its own block, of the traces it has.
  EXPECT_EQ(f.view.Traces().Size(), (16u + 24u) * 100);
  EXPECT_EQ(f.view.Traces().BlockOf(1).offset, 16u * 100);
  // With differing sample counts a reload reports false, though both blocks are held; the later
  // paint does not repeat the message.
  EXPECT_FALSE(f.view.ReloadTraceWindow());
  f.Paint();
  EXPECT_EQ(f.app.ui.messages.size(), 1u);
}

TEST(TraceWindowTest, TracesAreReadThroughTheFilterListWhileFiltersAreOn) {
  ViewFixture f;
  f.app.context.is32BitData = true;
  f.AddBaseline(0, "line", 5, 100);
  const std::string filters = f.dir.File("chain.dat");
  testing::WriteFileBytes(filters, "SIEVEX32 FILTERS 1\r\ndcremoval on\r\n");
  ASSERT_NE(f.doc.filters.List().Load(filters), 0);
  f.Show(920, 700);
  // Trace t holds t × 100 + s: without its mean, −2, −1, 0, 1, 2 remain.
  const auto& window = f.view.Traces();
  // With start 0 and 5 samples per trace, trace 7's samples begin at 7 × 5 = 35.
  const std::size_t trace7 = 7 * 5;
  EXPECT_EQ(window.Samples32()[trace7], -2);
  EXPECT_EQ(window.Samples32()[trace7 + 4], 2);
  // `window` refers to the view's own window, so after the reload it shows the raw values 700 …
  // 704.
  f.view.ToggleFilters();
  ASSERT_TRUE(f.view.ReloadTraceWindow());
  EXPECT_EQ(window.Samples32()[trace7], 700);
  EXPECT_EQ(window.Samples32()[trace7 + 4], 704);
}

TEST(TraceWindowTest, NoSetOrNoProfileReadsNothingAndSucceeds) {
  ViewFixture f;
  f.AddBaseline(0, "a", 16, 100);
  // Neither -1 nor 1 names a set that was added (only set 0 exists); both reloads succeed without
  // reading.
  f.doc.state.currentSet = -1;
  EXPECT_TRUE(f.view.ReloadTraceWindow());
  f.doc.state.currentSet = 1;
  EXPECT_TRUE(f.view.ReloadTraceWindow());
  EXPECT_EQ(f.view.Traces().BlocksRead(), 0);
}

TEST(TraceWindowTest, AWindowReadForOtherBandsIsReadAgainBeforePainting) {
  ViewFixture f;
  for (const char* name : {"a", "b", "c"}) f.AddBaseline(0, name, 20, 300, 0, true, testing::TraceTone);
  // Only one band is shown at the first update, so the window then holds one band's block.
  f.app.settings().MaxProfile = 1;
  f.Show(920, 700);
  f.Paint();
  // More bands without a refresh of the view: the paint must not read past the window.
  f.app.settings().MaxProfile = 3;
  f.Paint();
  // 3 bands × 20 samples × 300 traces: the paint read the window again for all three. With
  // TraceTone the third band's first row holds trace 0 (entry 33) at column 0 and trace 5 (entry
  // 38) at column 5.
  EXPECT_EQ(f.view.Traces().Size(), 60u * 300);
  const int bandHeight = f.view.Image().Height() / 3;
  EXPECT_EQ(f.view.Image().Pixel(0, 2 * bandHeight), testing::GreyEntry(33));
  EXPECT_EQ(f.view.Image().Pixel(5, 2 * bandHeight + 3), testing::GreyEntry(38));
}

// The window from 0 cannot hold 4080 columns, so painting reads nothing and the checked pixels
// take entry 32, the colour of sample 0.
TEST(TraceWindowTest, AWidthTheWindowCannotHoldShowsTheColourOfZeroWithoutReading) {
  ViewFixture f;
  f.AddBaseline(0, "wide", 8, 9000, 0, true, testing::TraceTone);
  f.Show(4200, 400);  // 4080 columns of image
  const int reads = f.view.Traces().BlocksRead();
  f.Paint();
  f.Paint();
  EXPECT_EQ(f.view.Traces().BlocksRead(), reads);
  EXPECT_EQ(f.view.Image().Width(), 4080);
  EXPECT_EQ(f.view.Image().Pixel(0, 0), testing::GreyEntry(32));
  EXPECT_EQ(f.view.Image().Pixel(4079, 7), testing::GreyEntry(32));
}

// Headers may claim any number of samples and traces: opening and showing the project stays within
// a few hundred megabytes of address space, whatever they claim.
TEST(TraceWindowTest, HeadersClaimingAnyNumberOfSamplesStayWithinAFewHundredMegabytes) {
#ifdef TARVIX_SANITIZER_SHADOW
  GTEST_SKIP() << "the sanitizer's shadow memory reserves terabytes of address space, so no "
                  "address-space limit can be set";
#endif
  ViewFixture f;
  for (const char* name : {"deep1", "deep2", "deep3"}) {
    f.survey.Header(name, {"SAMPLES:65536", "LAST TRACE:2000000000"});
    f.survey.RawData(name, ".rd3", std::string(65536 * 2, '\1'));  // one trace as long as a header may say
  }
  f.survey.Header("absurd", {"SAMPLES:999999999"});
  f.survey.RawData("absurd", ".rd3", std::string(3 << 20, '\1'));
  const std::string project =
      testing::ProjectBuilder(f.dir.Path().string())
          .BaselineProject("deep", {{{"deep1", 1}, {"deep2", 2}, {"deep3", 3}, {"absurd", 4}}});
  f.app.settings().MaxProfile = 3;
  f.app.settings().ProfSize = 1;

  // The limit is set only in a forked child, leaving the test process unlimited. The child reports
  // by exit code: 3 the limit could not be set, 2 the project did not open, 1 the window held the
  // wrong amount, 0 success.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long pages = 0;
    // The first field of statm is the total size in pages; the limit is that size plus 300 MiB.
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (300u << 20);
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
    if (!f.doc.OnOpenDocument(project)) _exit(2);
    f.view.OnSize(1600, 1000);
    f.view.OnInitialUpdate();
    f.Paint();
    // _exit skips the exit handlers the child inherited. Success means 3 × 65536 samples: one
    // 65536-sample trace per shown band, as much as each data file holds, whatever its header
    // claims.
    _exit(f.view.Traces().Size() == 3u * 65536u ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal, such as an abort, fails this check as well.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace tarvix
