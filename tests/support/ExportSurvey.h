#pragma once
#include <string>

namespace tarvix::testing {

// The small surveys the export tests write, into a folder of the test's own.
//
// "site.tvx", a baseline project on two baselines from (0, 0) to (10, 0): p1 and p2 on the first
// (crossing it at 2 and 6 m), p3 on the second (at 4 m); 101 traces of 512 samples, 5 cm apart,
// 1 ps sampling steps (0.005 m a sample at 100 m/µs). Markers, in global order:
//   0  p1 trace 10 sample 120 type 2 "pipe"   3  p2 trace 100 sample 10 type 20 "deep"
//   1  p1 trace 40 sample 220 type 0          4  p3 trace 0 sample 320 type 6 "cable"
//   2  p2 trace 20 sample 60 type 2
//
// "track.tvx", a GPS project of g1 and g2 near 55.70 N, 13.19 E (UTM zone 33U), the same traces,
// antenna height 0.5 m, fixes every 50 traces at 100 m altitude and more. Markers:
//   0  g1 trace 0 sample 0 type 2             2  g2 trace 75 sample 140 type 2 "root"
//   1  g1 trace 25 sample 120 type 0 "void"
struct ExportSurvey {
  explicit ExportSurvey(const std::string& folder);

  std::string folder;  // ending in a separator
  std::string baselineProject;
  std::string gpsProject;

  static constexpr int kTraces = 101;
  static constexpr int kBaselineMarkers = 5;
  static constexpr int kGpsMarkers = 3;
};

}  // namespace tarvix::testing
