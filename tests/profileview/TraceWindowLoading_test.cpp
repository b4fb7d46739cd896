#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ViewFixture.h"
#include "support/ThreadedTaskRunner.h"

namespace tarvix {
namespace {

using testing::SameImage;
using testing::ThreadedTaskRunner;
using testing::ViewFixture;

// Background removal over the whole block and trace averaging make every pixel depend on where
// the window starts, so a window read at another start shows.
constexpr const char* kChain = "SIEVEX32 FILTERS 1\r\nbackground on traces=all\r\naverage on traces=5\r\n";

// Two forward bands, filters and migration on, shown by a view that reads its windows on other
// threads and by one that reads them at once.
struct LoadingFixture : ViewFixture {
  LoadingFixture() {
    for (const char* name : {"east", "west"}) AddBaseline(0, name, 48, 12000);
    const std::string chain = dir.File("chain.dat");
    testing::WriteFileBytes(chain, kChain);
    EXPECT_NE(doc.filters.List().Load(chain), 0);
    app.settings().Velocity = 100.0;
    app.settings().ZeroLevel = 4;
    doc.state.migrationOn = true;
    view.SetTaskRunner(runner);
    Show(920, 500);
    reference.OnSize(920, 500);
    reference.OnInitialUpdate();
    runner.Settle();
  }
  ~LoadingFixture() { runner.Settle(); }

  // The threaded view painted at `column`, then the view reading at once.
  void PaintBoth(int column) {
    doc.state.firstColumn = column;
    Paint();
    testing::RecordingCanvas canvas;
    reference.OnDraw(canvas);
  }

  ThreadedTaskRunner runner;
  CTarvixView reference{doc, host.list};
};

TEST(TraceWindowLoadingTest, ScrollingColumnByColumnFindsEachWindowReadAheadAndShowsWhatReadingAtOnceShows) {
  LoadingFixture f;
  // Three window edges forwards, then back over them.
  std::vector<int> columns;
  for (int column = 0; column <= 7300; ++column) columns.push_back(column);
  for (int column = 7300; column >= 0; --column) columns.push_back(column);
  int lastStart = f.view.Traces().start;
  int windows = 0;
  for (std::size_t step = 0; step < columns.size(); ++step) {
    f.PaintBoth(columns[step]);
    // The window was read while the view scrolled towards it: crossing the edge waits for nothing.
    ASSERT_FALSE(f.view.TracesPending()) << "column " << columns[step];
    const bool crossed = f.view.Traces().start != lastStart;
    ASSERT_EQ(f.view.Traces().start, f.reference.Traces().start) << "column " << columns[step];
    if (crossed || step % 97 == 0) {
      ASSERT_TRUE(SameImage(f.view.Image(), f.reference.Image())) << "column " << columns[step];
    }
    windows += crossed ? 1 : 0;
    lastStart = f.view.Traces().start;
    f.runner.Settle();
  }
  EXPECT_EQ(windows, 6);
}

TEST(TraceWindowLoadingTest, WhileAWindowIsReadTheViewShowsWhatItHasAndThenWhatReadingAtOnceShows) {
  LoadingFixture f;
  f.runner.Hold();
  f.PaintBoth(3500);  // columns 3500 … 4299: the window from 2000 on is wanted
  EXPECT_TRUE(f.view.TracesPending());
  EXPECT_EQ(f.view.Traces().start, 0);
  // The columns the window still holds are drawn, the others in the colour of 0.
  const ProfileImage& image = f.view.Image();
  int drawn = 0;
  for (int y = 0; y < image.Height(); ++y) {
    drawn += image.Pixel(0, y) != testing::GreyEntry(32) ? 1 : 0;
    ASSERT_EQ(image.Pixel(image.Width() - 1, y), testing::GreyEntry(32)) << y;
  }
  EXPECT_GT(drawn, image.Height() / 2);
  f.runner.Release();
  f.runner.Settle();
  EXPECT_FALSE(f.view.TracesPending());
  f.PaintBoth(3500);
  EXPECT_EQ(f.view.Traces().start, 2000);
  EXPECT_TRUE(SameImage(f.view.Image(), f.reference.Image()));
}

TEST(TraceWindowLoadingTest, AWindowReadBeforeTheReadingChangedIsDroppedUnseen) {
  const struct {
    const char* change;
    void (*apply)(LoadingFixture&);
  } cases[] = {
      {"filters off",
       [](LoadingFixture& f) {
         f.view.ToggleFilters();
         f.reference.ToggleFilters();
       }},
      {"migration off", [](LoadingFixture& f) { f.doc.state.migrationOn = false; }},
      {"chain edited",
       [](LoadingFixture& f) {
         const std::string chain = f.dir.File("other.dat");
         testing::WriteFileBytes(chain, "SIEVEX32 FILTERS 1\r\ndcremoval on\r\n");
         EXPECT_NE(f.doc.filters.List().Load(chain), 0);
       }},
  };
  for (const auto& c : cases) {
    LoadingFixture f;
    f.runner.Hold();
    f.PaintBoth(5000);
    ASSERT_TRUE(f.view.TracesPending()) << c.change;
    c.apply(f);
    EXPECT_TRUE(f.view.ReloadTraceWindow());
    EXPECT_TRUE(f.reference.ReloadTraceWindow());
    const unsigned generation = f.view.Traces().Generation();
    f.runner.Release();
    f.runner.Settle();
    // Only the window read for the new reading was taken.
    EXPECT_EQ(f.view.Traces().Generation(), generation + 1) << c.change;
    f.PaintBoth(5000);
    EXPECT_TRUE(SameImage(f.view.Image(), f.reference.Image())) << c.change;
  }
}

TEST(TraceWindowLoadingTest, AProfileClosedWhileItsWindowIsReadStaysMappedForTheReaderAndIsNotShown) {
  LoadingFixture f;
  f.runner.Hold();
  f.PaintBoth(5000);
  ASSERT_TRUE(f.view.TracesPending());
  const unsigned generation = f.view.Traces().Generation();
  // The profiles close, unmapping their data files but for the reader's share, and the reader
  // runs before the view hears of it.
  f.doc.project.sets[0]->profiles.clear();
  f.runner.Release();
  f.runner.WaitForWork();
  f.view.OnInitialUpdate();
  f.reference.OnInitialUpdate();
  f.runner.Settle();
  EXPECT_EQ(f.view.Traces().Generation(), generation);
  f.Paint();
}

}  // namespace
}  // namespace tarvix
