// Migration of one trace window (4000 traces of 512 samples): the fast version against the
// straightforward walk, measured in the same run on the same block.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "profileview/Migration.h"
#include "support/MigrationOracle.h"

namespace {

using tarvix::MigrationParameters;

constexpr int kTraces = 4000;
constexpr int kSamples = 512;

MigrationParameters Geometry() {
  MigrationParameters p;
  p.samples = kSamples;
  p.timeWindow = kSamples * 1.0;  // 1 GHz sampling
  p.traceInterval = 0.05;
  p.antennaSeparation = 0.1;
  p.velocity = 100.0;
  p.zeroLevel = 40;
  return p;
}

const std::vector<std::int16_t>& Block() {
  static const std::vector<std::int16_t> block = [] {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> value(-32768, 32767);
    std::vector<std::int16_t> b(static_cast<std::size_t>(kTraces) * kSamples);
    for (auto& s : b) s = static_cast<std::int16_t>(value(random));
    return b;
  }();
  return block;
}

// The weighted terms one migration of the block sums.
double Terms() {
  static const double terms = [] {
    auto copy = Block();
    return static_cast<double>(
        tarvix::testing::MigrateOracle(std::span<std::int16_t>(copy), kTraces, Geometry()));
  }();
  return terms;
}

template <typename Migrator>
void Measure(benchmark::State& state, Migrator migrate) {
  const MigrationParameters p = Geometry();
  const double terms = Terms();
  std::vector<std::int16_t> block;
  for (auto _ : state) {
    state.PauseTiming();
    block = Block();
    state.ResumeTiming();
    migrate(std::span<std::int16_t>(block), kTraces, p);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["terms/s"] = benchmark::Counter(terms, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MigrateStraightforward(benchmark::State& state) {
  Measure(state, [](std::span<std::int16_t> b, int n, const MigrationParameters& p) {
    tarvix::testing::MigrateOracle(b, n, p);
  });
}
BENCHMARK(BM_MigrateStraightforward)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->UseRealTime();

void BM_MigrateFast(benchmark::State& state) {
  // Kept from block to block, as a trace window keeps it, and past its first block, which
  // allocates the working memory.
  tarvix::Migration migration;
  auto first = Block();
  migration.Apply(std::span<std::int16_t>(first), kTraces, Geometry());
  Measure(state,
          [&](std::span<std::int16_t> b, int n, const MigrationParameters& p) { migration.Apply(b, n, p); });
}
BENCHMARK(BM_MigrateFast)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(5)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Keeps each benchmark's best repetition for the ratio printed at the end: the other programs on
// a shared machine only ever slow a repetition down. The processor time of all threads is kept
// too: it shows what a block costs whatever else the machine runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Best {
    double wall;
    double cpu;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const Best now{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      auto [entry, added] = best.try_emplace(run.run_name.function_name, now);
      if (!added)
        entry->second = {std::min(entry->second.wall, now.wall), std::min(entry->second.cpu, now.cpu)};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Best> best;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto slow = reporter.best["BM_MigrateStraightforward"];
  const auto fast = reporter.best["BM_MigrateFast"];
  if (slow.wall > 0 && fast.wall > 0 && fast.cpu > 0) {
    const double threads = std::thread::hardware_concurrency();
    char summary[800];
    std::snprintf(summary, sizeof summary,
                  "\nmigration of %d traces x %d samples, %.0f terms, best repetitions\n"
                  "straightforward %10.2f ms  %8.3f G terms/s\n"
                  "fast            %10.2f ms  %8.3f G terms/s\n"
                  "ratio           %10.1f x\n"
                  "fast, processor time of all threads %.2f ms: %.1f G terms/s on %.0f free cores, "
                  "%.1f x the straightforward processor time\n",
                  kTraces, kSamples, Terms(), slow.wall, Terms() / slow.wall * 1e-6, fast.wall,
                  Terms() / fast.wall * 1e-6, slow.wall / fast.wall, fast.cpu,
                  Terms() / fast.cpu * threads * 1e-6, threads, slow.cpu / fast.cpu * threads);
    std::cout << summary;  // after the reporter's own lines, on the same stream
  }
  benchmark::Shutdown();
  return 0;
}
