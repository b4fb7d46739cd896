// Printing 20 A4 pages of a profile of 100,000 traces to a PDF at 600 dpi, against reading the
// traces those pages show and nothing more: the ratio is what drawing the pages costs over
// reading their data. Each run also reports its time per page and the process's peak memory
// (and how far the run raised it), which stays far below the profile's size: only each page's
// traces are read.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <fstream>
#include <string>
#include <vector>

#include "BenchProfileView.h"
#include "BenchRatio.h"
#include "profileview/CTarvixView.h"
#include "profileview/TraceWindow.h"
#include "qtplatform/QtPrinting.h"

namespace tarvix {
namespace {

constexpr int kTraces = 100000;
constexpr int kSamples = 256;
constexpr int kPages = 20;
constexpr int kDpi = 600;
constexpr double kMiB = 1024.0 * 1024.0;

// One long 16-bit profile shown in a 1600 × 1000 view, unfiltered.
struct LongProfile : bench::BenchProfileView {
  LongProfile() : BenchProfileView(1, kSamples, kTraces) { view->filtersEnabled = false; }
};

LongProfile& Profile() {
  static LongProfile profile;
  return profile;
}

QPageLayout A4() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()); }

// The process's resident memory now, or at its peak since the last reset, in bytes.
double StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) * 1024.0;
  return 0;
}

// Peak memory from here on: the kernel forgets the old peak.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void ReportMemory(benchmark::State& state, double startBytes) {
  const double peak = StatusBytes("VmHWM");
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["rise_MiB"] = (peak - startBytes) / kMiB;
}

void ReportPerPage(benchmark::State& state) {
  state.counters["per_page"] =
      benchmark::Counter(static_cast<double>(kPages),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PrintPdf(benchmark::State& state) {
  LongProfile& p = Profile();
  ResetPeak();
  const double start = StatusBytes("VmRSS");
  for (auto _ : state) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(A4());
    writer.setResolution(kDpi);
    const PaperPage paper = PaperOf(writer, 96);
    if (!PrintPages(writer, *p.view, paper, 1, kPages)) state.SkipWithError("the PDF could not be written");
    benchmark::DoNotOptimize(pdf.data().size());
  }
  ReportPerPage(state);
  ReportMemory(state, start);
}

// The same traces as the pages show: each page's columns of the band, read as the page reads them.
void BM_ReadPageTraces(benchmark::State& state) {
  LongProfile& p = Profile();
  const PaperPage paper{{4960, 7016}, kDpi, 96};
  const auto layout = p.view->PrintLayoutFor(paper);
  if (!layout) return state.SkipWithError("no layout");
  const auto bands = p.view->Displayed();
  ResetPeak();
  const double start = StatusBytes("VmRSS");
  std::vector<std::int16_t> block;
  for (auto _ : state) {
    for (int page = 1; page <= kPages; ++page) {
      block.assign(static_cast<std::size_t>(kSamples) * static_cast<std::size_t>(layout->columnsPerPage), 0);
      ReadDisplayColumns(bands[0], block.data(), layout->FirstColumn(page), layout->columnsPerPage, false);
      benchmark::DoNotOptimize(block.data());
      benchmark::ClobberMemory();
    }
  }
  ReportPerPage(state);
  ReportMemory(state, start);
}

BENCHMARK(BM_PrintPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadPageTraces)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarvix

int main(int argc, char** argv) {
  int qtArgc = 3;
  char program[] = "print_bench";
  char option[] = "-platform";
  char platform[] = "offscreen";
  char* qtArgv[] = {program, option, platform, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  std::printf("A profile of %d traces of %d samples (%.0f MiB of data), %d A4 pages at %d dpi\n",
              tarvix::kTraces, tarvix::kSamples, tarvix::kTraces * tarvix::kSamples * 2 / tarvix::kMiB,
              tarvix::kPages, tarvix::kDpi);
  tarvix::Profile();
  return tarvix::bench::RunWithRatios(
      argc, argv,
      {{"BM_ReadPageTraces/real_time", "BM_PrintPdf/real_time", "reading the 20 pages' traces alone"}});
}
