/*
 * Writes the two surveys described in ExportSurvey.h. SurveyBuilder writes each profile's header,
 * all-zero 16-bit data and marker file, plus coordinate files for the GPS profiles. ProjectBuilder
 * then writes the project files whose paths are kept.
 */
#include "support/ExportSurvey.h"

#include <vector>

#include "support/ProjectBuilder.h"
#include "support/SurveyBuilder.h"

namespace tarvix::testing {

namespace {

void WriteProfile(const SurveyBuilder& survey, const std::string& name, const std::string& markers,
                  const std::string& gpsHeight = "") {
  // Every profile gets 512 samples and kTraces traces, so the traces run from 0 to 100.
  std::vector<std::string> header = {
      "SAMPLES:512",       "LAST TRACE:" + std::to_string(ExportSurvey::kTraces),
      "FREQUENCY STEPS:1", "SYSTEM CALIBRATION:0.0001",
      "DISTANCE FLAG:1",   "DISTANCE INTERVAL:0.05"};
  // The antenna height header line is written only for GPS profiles.
  if (!gpsHeight.empty()) header.push_back("TX_GPS_HEIGHT:" + gpsHeight);
  survey.Header(name, header);
  survey.Data16(name, 512, ExportSurvey::kTraces, [](int, int) { return 0; });
  // Marker rows are trace, sample, type and name, separated by tabs, each ending in CRLF, after a
  // header version line.
  survey.Markers(name, "HEADER VERSION:100\r\n" + markers);
}

std::string Fix(int trace, const char* latitude, const char* longitude, const char* altitude) {
  // One fix row: trace, a fixed date and time, latitude N, longitude E, altitude M and a trailing
  // 0.0.
  return std::to_string(trace) + "\t2024-05-02\t10:00:00\t" + latitude + "\tN\t" + longitude + "\tE\t" +
         altitude + "\tM\t0.0\r\n";
}

}  // namespace

ExportSurvey::ExportSurvey(const std::string& folderPath) : folder(folderPath + "/") {
  SurveyBuilder survey(folderPath);
  ProjectBuilder projects(folderPath);
  // The order of profiles and of their rows sets the global marker numbering in the header.
  WriteProfile(survey, "p1", "10\t120\t2\tpipe\r\n40\t220\t0\t\r\n");
  WriteProfile(survey, "p2", "20\t60\t2\t\r\n100\t10\t20\tdeep\r\n");
  WriteProfile(survey, "p3", "0\t320\t6\tcable\r\n");
  // No ends are passed, so both baselines use Ends' defaults; each pair is a profile name and its
  // distance to the baseline.
  baselineProject = projects.BaselineProject("site", {{{"p1", 2}, {"p2", 6}}, {{"p3", 4}}});

  WriteProfile(survey, "g1", "0\t0\t2\t\r\n25\t120\t0\tvoid\r\n", "0.5");
  // Fixes at traces 0, 50 and 100 cover both ends of the 101 traces.
  survey.Coordinates("g1", Fix(0, "55.70000000000", "13.19000000000", "100.0") +
                               Fix(50, "55.70040000000", "13.19030000000", "101.0") +
                               Fix(100, "55.70090000000", "13.19050000000", "101.5"));
  WriteProfile(survey, "g2", "75\t140\t2\troot\r\n", "0.5");
  survey.Coordinates("g2", Fix(0, "55.70010000000", "13.19100000000", "100.2") +
                               Fix(50, "55.70060000000", "13.19120000000", "100.4") +
                               Fix(100, "55.70100000000", "13.19160000000", "100.8"));
  gpsProject = projects.GpsProject("track", {"g1", "g2"});
}

}  // namespace tarvix::testing
