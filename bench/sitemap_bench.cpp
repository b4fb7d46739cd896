// The site map of a GPS project of 200 profiles of 20,000 traces (a fix at every trace): one
// paint of every trace position against the paint of the cached thinned tracks, a scroll step, and one mouse
// move over it, whose hover test goes through the map's index, beside the straightforward test of every
// position.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#ifdef TARVIX_BENCH_QTCANVAS
#include <QGuiApplication>
#include <QImage>

#include "qtplatform/QtCanvas.h"
#endif

#include "BenchRatio.h"
#include "sitemap/MapFixture.h"
#include "sitemap/MapHoverOracle.h"
#include "sitemap/MapPainter.h"
#include "sitemap/MapPathCache.h"
#include "sitemap/MapPicking.h"

namespace tarvix {
namespace {

constexpr int kProfiles = 200;
constexpr int kTraces = 20000;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// Roughly parallel tracks a few metres apart, each with a few commented markers.
struct Survey {
  testing::MapFixture f{2};
  std::vector<Point> probes;
  Survey() {
    std::mt19937 random(3);
    std::normal_distribution<double> wobble(0.0, 2e-7);
    for (int p = 0; p < kProfiles; ++p) {
      std::vector<testing::MapFixture::Fix> fixes;
      fixes.reserve(kTraces);
      double latitude = 52.0 + p * 4e-5;
      double longitude = 15.0;
      for (int t = 0; t < kTraces; ++t) {
        latitude += wobble(random);
        longitude += 1e-6 + wobble(random);
        fixes.push_back({t + 1, latitude, longitude});
      }
      auto& track = f.AddGps(kTraces, fixes);
      for (int m = 1; m <= 5; ++m)
        testing::MapFixture::AddMarker(track, m * 3000, "marker " + std::to_string(m));
    }
    f.Show(kWidth, kHeight);
    std::uniform_int_distribution<int> x(50, kWidth - 51);
    std::uniform_int_distribution<int> y(50, kHeight - 51);
    for (int i = 0; i < 256; ++i) probes.push_back({x(random), y(random)});
  }
};

Survey& TheSurvey() {
  static Survey survey;
  return survey;
}

// Takes the drawing calls and keeps only a count, so the paint's own work is what is measured.
class NullCanvas : public Canvas {
 public:
  long long points = 0;
  void SetPen(const Pen&) override {}
  void SetBrush(const Brush&) override {}
  bool SetFont(const Font&) override { return true; }
  void SetTextColour(Colour) override {}
  void SetBackgroundMode(BackgroundMode) override {}
  void SetBackgroundColour(Colour) override {}
  void SetTextAlign(TextAlign) override {}
  void Line(Point, Point) override { points += 2; }
  void Polyline(const std::vector<Point>& p) override { points += static_cast<long long>(p.size()); }
  void Polygon(const std::vector<Point>& p) override { points += static_cast<long long>(p.size()); }
  void Rectangle(const Rect&) override { ++points; }
  void Ellipse(const Rect&) override { ++points; }
  void RoundRect(const Rect&, int, int) override { ++points; }
  void FillRect(const Rect&, Colour) override {}
  void InvertRect(const Rect&) override {}
  void TextOut(Point, const std::string&) override {}
  void DrawTextCentred(const Rect&, const std::string&) override {}
  Size TextExtent(const std::string& text) override { return {static_cast<int>(text.size()) * 7, 14}; }
  void DrawImage(const Rect&, const ImageView&) override {}
  bool IsPrinting() const override { return false; }
  int PixelsPerInchX() const override { return 96; }
  int PixelsPerInchY() const override { return 96; }
};

// One paint of the plan as the map paints it: every trace position of every track (the paint of
// old), or the tracks thinned and kept by the cache (built before the timing starts).
void PaintPlan(Canvas& canvas, MapPathCache* paths) {
  auto& f = TheSurvey().f;
  canvas.FillRect({0, 0, kWidth, kHeight}, Rgb(255, 255, 255));
  MapScene scene{f.doc.project, f.doc.state, f.host.markerList, f.view.Transform(), 4};
  scene.paths = paths;
  PaintMapPlan(canvas, scene);
}

MapPathCache& WarmCache() {
  static MapPathCache cache;
  static const bool warm = [] {
    NullCanvas canvas;
    PaintPlan(canvas, &cache);
    return true;
  }();
  (void)warm;
  return cache;
}

// A scroll by a few pixels, back and forth, so that the map stays where the survey is.
void ScrollStep(int& step) { TheSurvey().f.view.scrollX += (step++ % 2 == 0) ? 7 : -7; }

void BM_PaintCore(benchmark::State& state) {
  NullCanvas canvas;
  for (auto _ : state) PaintPlan(canvas, nullptr);
  state.counters["points"] =
      benchmark::Counter(static_cast<double>(canvas.points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintCore)->Unit(benchmark::kMillisecond);

void BM_PaintCoreCached(benchmark::State& state) {
  NullCanvas canvas;
  auto& cache = WarmCache();
  for (auto _ : state) PaintPlan(canvas, &cache);
  state.counters["points"] =
      benchmark::Counter(static_cast<double>(canvas.points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintCoreCached)->Unit(benchmark::kMillisecond);

#ifdef TARVIX_BENCH_QTCANVAS
template <typename Before>
void PaintImage(benchmark::State& state, MapPathCache* paths, Before before) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    before(step);
    QtCanvas canvas(image);
    PaintPlan(canvas, paths);
  }
}

void BM_PaintImage(benchmark::State& state) {
  PaintImage(state, nullptr, [](int&) {});
}
BENCHMARK(BM_PaintImage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PaintImageCached(benchmark::State& state) {
  PaintImage(state, &WarmCache(), [](int&) {});
}
BENCHMARK(BM_PaintImageCached)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ScrollStepImageCached(benchmark::State& state) { PaintImage(state, &WarmCache(), ScrollStep); }
BENCHMARK(BM_ScrollStepImageCached)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
#endif

void BM_MouseMove(benchmark::State& state) {
  auto& survey = TheSurvey();
  survey.f.view.OnMouseMove(survey.probes.front());  // the index is built by the first move
  std::size_t i = 0;
  for (auto _ : state) {
    const auto response = survey.f.view.OnMouseMove(survey.probes[i++ % survey.probes.size()]);
    benchmark::DoNotOptimize(response.repaint);
  }
}
BENCHMARK(BM_MouseMove)->Unit(benchmark::kMillisecond);

// The same hover without the index: every position of every profile is tested.
void BM_MouseMoveEveryTrace(benchmark::State& state) {
  auto& survey = TheSurvey();
  const auto& project = survey.f.doc.project;
  const MapTransform transform = survey.f.view.Transform();
  std::size_t i = 0;
  for (auto _ : state) {
    const Rect box = ReachOf(survey.probes[i++ % survey.probes.size()], 5);
    const auto hits = testing::ProfilesInByEveryPosition(project, transform, box);
    const auto tip = ToolTipIn(project, transform, box);
    benchmark::DoNotOptimize(hits.size());
    benchmark::DoNotOptimize(tip.has_value());
  }
}
BENCHMARK(BM_MouseMoveEveryTrace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvix

int main(int argc, char** argv) {
#ifdef TARVIX_BENCH_QTCANVAS
  int qtArgc = 3;
  char program[] = "sitemap_bench";
  char option[] = "-platform";
  char platform[] = "offscreen";
  char* qtArgv[] = {program, option, platform, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
#endif
  tarvix::TheSurvey();  // built once, outside every timing
  return tarvix::bench::RunWithRatios(
      argc, argv,
      {{"BM_MouseMove", "BM_MouseMoveEveryTrace", "Mouse move over 200 profiles of 20000 traces"},
       {"BM_PaintCoreCached", "BM_PaintCore", "Plan of 200 profiles of 20000 traces, drawing calls"},
       {"BM_PaintImageCached/repeats:5_median", "BM_PaintImage/repeats:5_median",
        "Plan of 200 profiles of 20000 traces into an image (medians)"},
       {"BM_ScrollStepImageCached/repeats:5_median", "BM_PaintImage/repeats:5_median",
        "A scroll step of that plan into an image (medians)"}});
}
