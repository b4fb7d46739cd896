// tarvix-cli import-segy and export-segy: SEG-Y files made into profiles, and a profile made into
// a SEG-Y file, by the program's own importer and exporter.

#include <cmath>
#include <filesystem>
#include <iostream>

#include "CliSession.h"
#include "Commands.h"
#include "ProfileLoader.h"
#include "segy/SegyImport.h"
#include "segyexport/SegyExport.h"

namespace tarvix::cli {

namespace {

// Each failure message goes to standard error with the tool's prefix.
void Report(const std::string& message) { std::cerr << "tarvix-cli: " << message << "\n"; }

}  // namespace

// Each file is imported on its own: a failure is reported and the loop moves on, and the exit
// status is kFailed if any file failed.
int RunImportSegy(const std::vector<std::string>& words) {
  std::string error;
  auto line = CommandLine::Parse(words, {"out", "bits", "trace-interval"}, {}, error);
  if (!line) return UsageError(error);
  if (line->positional.empty()) return UsageError("import-segy takes one or more FILE.sgy");
  if (!line->options.count("out")) return UsageError("import-segy needs --out FOLDER");
  SegyImportOptions options;
  options.folder = line->options.at("out");
  // Only 16 and 32 pass as text here; the value is read again below, once the settings are loaded.
  if (line->options.count("bits") && line->options.at("bits") != "16" && line->options.at("bits") != "32")
    return UsageError("--bits takes 16 or 32");
  // For example 0.05 is accepted, while 0, -1, nan or inf are refused.
  if (line->options.count("trace-interval") &&
      (!ParseDouble(line->options.at("trace-interval"), options.traceInterval) ||
       !std::isfinite(options.traceInterval) || options.traceInterval <= 0.0))
    return UsageError("--trace-interval takes a distance in metres above 0");
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);
  // Without --bits the sample size of the settings: 32 bits only when they ask for it.
  options.wide =
      line->options.count("bits") ? line->options.at("bits") == "32" : session.app().settings.ProfSize == 2;

  std::error_code made;
  // create_directories reports through the error code instead of throwing; is_directory then
  // decides, so an existing folder passes and a plain file of that name fails.
  std::filesystem::create_directories(options.folder, made);
  if (!std::filesystem::is_directory(options.folder, made)) {
    Report("cannot make the folder " + options.folder);
    return kFailed;
  }
  bool refused = false;
  for (const std::string& file : line->positional) {
    SegyImport import(file, options);
    const auto existing = import.ExistingFiles();
    std::optional<std::string> failure;
    // A file is refused without running the import when its profile's files already lie in the
    // folder; the first such file is named.
    if (!existing.empty())
      failure = "Cannot import SEG-Y file:\n" + file + "\nA profile of its name is already in the folder:\n" +
                existing.front();
    else
      failure = import.Run();
    if (failure) {
      Report(*failure);
      refused = true;
      continue;
    }
    // Printed only for a file imported, as its base path with .rad.
    std::cout << import.BasePath() << ".rad\n";
  }
  return refused ? kFailed : kOk;
}

int RunExportSegy(const std::vector<std::string>& words) {
  std::string error;
  auto line = CommandLine::Parse(words, {"out", "filters"}, {"migrate"}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1) return UsageError("export-segy takes one PROFILE");
  if (!line->options.count("out")) return UsageError("export-segy needs --out FILE.sgy");
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);

  // A profile that fails to load leaves an empty set, whose reasons are in the session's messages.
  const auto set = LoadProfile(ProfileBasePath(line->positional[0]));
  if (set->profiles.empty()) {
    PrintMessagesToStderr(session.ui());
    return kFailed;
  }
  // Only the first profile of the loaded set is exported.
  const KRadarProfile& profile = *set->profiles[0];
  TraceReading reading;
  reading.wide = profile.Is32Bit();
  if (!LoadFiltersOption(*line, reading.filtered)) return kFailed;
  reading.migrate = line->flags.count("migrate") != 0;
  // Velocity and zero level come from the session's settings, which --set can change for this run.
  reading.velocity = session.app().settings.Velocity;
  reading.zeroLevel = session.app().settings.ZeroLevel;
  // WriteTo returns a failure message, or nothing when the file was written.
  if (const auto failure = SegyExport(profile, reading).WriteTo(line->options.at("out"))) {
    Report(*failure);
    return kFailed;
  }
  std::cout << line->options.at("out") << "\n";
  return kOk;
}

}  // namespace tarvix::cli
