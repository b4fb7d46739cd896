// Scrolling a long survey with processing on: 4 bands of 10^5 traces, the recommended filter chain
// and migration on, one column per step across three trace-window edges. What counts is the
// longest step on the user-interface thread: the view reading each window at once (a whole reload
// at every edge) against the view that reads the next window ahead on another thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "BenchProfileView.h"
#include "support/RecordingCanvas.h"
#include "support/ThreadedTaskRunner.h"

namespace tarvix {
namespace {

constexpr int kBands = 4;
constexpr int kSamples = 512;
constexpr int kTraces = 100000;
constexpr const char* kRecommendedChain =
    "SIEVEX32 FILTERS 1\r\ndewow on window=auto\r\nbandpass on low=auto high=auto order=4\r\n"
    "background on traces=all\r\nagc on window=auto maxgain=40\r\n";

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Steps {
  std::vector<double> milliseconds;
  double worstCpu = 0;
  double worstAtEdge = 0;  // of the steps that crossed a window edge
  int edges = 0;
  int waited = 0;  // steps painted while the wanted window was still being read

  double Worst() const { return *std::max_element(milliseconds.begin(), milliseconds.end()); }
  long Over(double limit) const {
    return std::count_if(milliseconds.begin(), milliseconds.end(), [&](double ms) { return ms > limit; });
  }
  double Median() const {
    std::vector<double> sorted = milliseconds;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
  }
};

// A paint onto a canvas of its own, as every paint of the window gets.
void Paint(CTarvixView& view) {
  testing::RecordingCanvas canvas;
  view.OnDraw(canvas);
}

// Scrolls `view` one column at a time from column 0 until it has crossed three window edges;
// `betweenSteps` runs on this thread before each step, as the event loop would deliver results.
template <typename BetweenSteps>
Steps Scroll(CTarvixDoc& doc, CTarvixView& view, BetweenSteps betweenSteps) {
  Steps steps;
  doc.state.firstColumn = 0;
  Paint(view);
  int start = view.Traces().start;
  for (int column = 1; steps.edges < 3; ++column) {
    const auto begin = std::chrono::steady_clock::now();
    const double cpu = ThreadMilliseconds();
    betweenSteps();
    doc.state.firstColumn = column;
    Paint(view);
    const auto end = std::chrono::steady_clock::now();
    steps.worstCpu = std::max(steps.worstCpu, ThreadMilliseconds() - cpu);
    steps.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    steps.waited += view.TracesPending() ? 1 : 0;
    if (view.Traces().start != start) {
      ++steps.edges;
      steps.worstAtEdge = std::max(steps.worstAtEdge, steps.milliseconds.back());
    }
    start = view.Traces().start;
  }
  return steps;
}

int Run() {
  std::printf("Writing %d profiles of %d traces x %d samples...\n", kBands, kTraces, kSamples);
  bench::BenchProfileView survey(kBands, kSamples, kTraces);
  const std::string chain = survey.dir.File("recommended.dat");
  testing::WriteFileBytes(chain, kRecommendedChain);
  if (survey.doc->filters.List().Load(chain) == 0) return EXIT_FAILURE;
  survey.app.settings().Velocity = 100.0;
  survey.app.settings().ZeroLevel = 20;
  survey.doc->state.migrationOn = true;
  survey.view->ReloadTraceWindow();

  const Steps atOnce = Scroll(*survey.doc, *survey.view, [] {});

  testing::ThreadedTaskRunner runner;
  CTarvixView background(*survey.doc, survey.host.list);
  background.SetTaskRunner(runner);
  background.OnSize(1600, 1000);
  background.OnInitialUpdate();
  runner.Settle();
  const Steps ahead = Scroll(*survey.doc, background, [&] { runner.Deliver(); });
  runner.Settle();

  std::printf(
      "%d bands x %d traces x %d samples, recommended filter chain and migration on, %zu one-column "
      "steps across %d window edges of a 1600 x 1000 view\n",
      kBands, kTraces, kSamples, ahead.milliseconds.size(), ahead.edges);
  std::printf(
      "  reading each window at once:     worst step %7.1f ms (the reload), at an edge %7.1f ms, median "
      "step %.2f ms, %ld steps over 16 ms\n",
      atOnce.Worst(), atOnce.worstAtEdge, atOnce.Median(), atOnce.Over(16.0));
  std::printf(
      "  reading ahead in the background: worst step %7.1f ms, at an edge %7.1f ms, median step %.2f ms, "
      "%ld steps over 16 ms, %d steps shown while a window was read\n",
      ahead.Worst(), ahead.worstAtEdge, ahead.Median(), ahead.Over(16.0), ahead.waited);
  std::printf("  worst step's processor time on this thread: %.1f ms at once, %.1f ms ahead\n",
              atOnce.worstCpu, ahead.worstCpu);
  std::printf(
      "  ratio of the worst steps: %.1fx, of the worst steps at an edge: %.1fx; worst step under a frame "
      "(16 ms): %s\n",
      atOnce.Worst() / ahead.Worst(), atOnce.worstAtEdge / ahead.worstAtEdge,
      ahead.Worst() < 16.0 ? "yes" : "NO");
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarvix

int main() { return tarvix::Run(); }
