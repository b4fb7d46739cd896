// Reading a coordinate file of a million fixes (a fix at every trace of a long GPS profile): the
// block reader against the line-by-line reader it replaced, which asked the C library for every
// character and took each field as a string of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchRatio.h"
#include "model/KGPSProfile.h"
#include "model/TextLines.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

constexpr int kFixes = 1000000;

struct CoordinateFile {
  testing::TestApp app;  // a profile takes its data width from the application
  testing::TempDir dir;
  std::string basePath = dir.File("track");
  CoordinateFile() {
    std::string text;
    char line[160];
    for (int t = 1; t <= kFixes; ++t) {
      std::snprintf(line, sizeof line,
                    "%d\t2024-05-14\t10:21:07\t%-14.11f\tN\t%-14.11f\tE\t%-5.1f\tM\t0.0\r\n", t,
                    52.0 + t * 1e-7, 15.0 + t * 2e-7, 40.0 + (t % 100) * 0.1);
      text += line;
    }
    testing::WriteFileBytes(basePath + ".cor", text);
  }
};

const CoordinateFile& TheFile() {
  static CoordinateFile file;
  return file;
}

// The straightforward reader: getc per character, each field a string, parsed by the C library.
std::optional<std::string> LineByLine(std::FILE* file, std::size_t maxLength) {
  std::string line;
  int c = std::getc(file);
  if (c == EOF) return std::nullopt;
  while (c != EOF && c != '\n') {
    if (line.size() < maxLength) line.push_back(static_cast<char>(c));
    c = std::getc(file);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool Hemisphere(std::string text, const char* expected) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text == expected;
}

std::optional<CCoord> FixOfLine(const std::string& line) {
  CCoord fix;
  int field = 0;
  for (std::size_t start = 0, tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    const std::string text = line.substr(start, tab - start);
    switch (++field) {
      case 1:
        fix.trace = static_cast<std::int32_t>(std::clamp<long long>(
            std::strtoll(text.c_str(), nullptr, 10), std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));
        break;
      case 4:
        fix.latitude = std::strtod(text.c_str(), nullptr);
        break;
      case 5:
        if (!Hemisphere(text, "N")) fix.latitude = -fix.latitude;
        break;
      case 6:
        fix.longitude = std::strtod(text.c_str(), nullptr);
        break;
      case 7:
        if (!Hemisphere(text, "E")) fix.longitude = -fix.longitude;
        break;
      case 8:
        fix.altitude = std::strtod(text.c_str(), nullptr);
        break;
      default:
        break;
    }
  }
  if (field < 6) return std::nullopt;
  return fix;
}

std::vector<std::unique_ptr<CCoord>> ReadLineByLine(const std::string& path) {
  std::vector<std::unique_ptr<CCoord>> coords;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) std::abort();
  while (const auto line = LineByLine(file, 256)) {
    if (line->size() > 255) continue;
    if (const auto fix = FixOfLine(*line)) coords.push_back(std::make_unique<CCoord>(*fix));
  }
  std::fclose(file);
  return coords;
}

void BM_ReadCoordinates(benchmark::State& state) {
  const auto& file = TheFile();
  KGPSProfile profile;
  for (auto _ : state) {
    if (!profile.ReadCoordinates(file.basePath) || profile.coords.size() != kFixes) std::abort();
  }
  state.counters["fixes/s"] = benchmark::Counter(kFixes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadCoordinates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadCoordinatesLineByLine(benchmark::State& state) {
  const auto& file = TheFile();
  for (auto _ : state) {
    const auto coords = ReadLineByLine(file.basePath + ".cor");
    if (coords.size() != kFixes) std::abort();
  }
  state.counters["fixes/s"] = benchmark::Counter(kFixes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadCoordinatesLineByLine)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The program runs threads (the user interface's and the trace window's), and the C library locks
// its streams only in a program that does: one idle thread puts the readers in the same place.
class IdleThread {
 public:
  IdleThread()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          wake_.wait(lock, [this] { return done_; });
        }) {}
  ~IdleThread() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace
}  // namespace tarvix

int main(int argc, char** argv) {
  tarvix::IdleThread idle;
  return tarvix::bench::RunWithRatios(
      argc, argv,
      {{"BM_ReadCoordinates/repeats:5_median", "BM_ReadCoordinatesLineByLine/repeats:5_median",
        "Reading 1000000 fixes (medians)"}});
}
