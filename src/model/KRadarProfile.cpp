#include "model/KRadarProfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "filters/ScopedFilterList.h"
#include "model/FileCopy.h"
#include "platform/UserInterface.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

void ShowLoadError(const std::string& text) {
  App().ui.ShowMessage({text, "Error", MessageIcon::Error, MessageButtons::Ok});
}

bool FileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The system itself refused the file, for the lack of descriptors or memory.
bool RefusedBySystem(int error) { return error == EMFILE || error == ENFILE || error == ENOMEM; }

// Why a file did not open: a missing file as the program has always said it, the lack of
// descriptors so that the user knows the file is fine, anything else with the system's reason.
std::string Refusal(const std::string& cannot, const std::string& path, int error) {
  if (error == EMFILE || error == ENFILE) return "Too many files are open to load " + path + ".";
  if (error == 0 || error == ENOENT) return cannot + path;
  return cannot + path + "\n" + std::strerror(error);
}

}  // namespace

KRadarProfile::KRadarProfile() : dataExt(App().is32BitData ? ".rd7" : ".rd3") {}

KRadarProfile::~KRadarProfile() { dataFile.Close(); }

bool KRadarProfile::Load(const std::string& basePath) {
  std::string problem;
  if (Load(basePath, problem)) return true;
  ShowLoadError(problem);
  return false;
}

bool KRadarProfile::Load(const std::string& basePath, std::string& problem) {
  int error = 0;
  if (!header.Read(basePath, &error)) {
    problem = Refusal("Cannot read header file:\n", header.headerPath, error);
    return false;
  }
  // Markers that exist but cannot be read now would be lost at the next save.
  if (!markers.Read(basePath, &error) && RefusedBySystem(error)) {
    problem = Refusal("Cannot read marker file:\n", markers.markerPath, error);
    return false;
  }
  dataPath = basePath + dataExt;
  if (!dataFile.Open(dataPath)) {
    problem = Refusal("Cannot read data file:\n", dataPath, dataFile.openError);
    return false;
  }
  const bool wide = dataExt == ".rd7";
  // Every size below comes from the checked sample count, so no header value can make a reader
  // allocate or address more than the data file holds.
  const std::uint64_t traceBytes = std::uint64_t(std::max(header.samples, 0)) * (wide ? 4 : 2);
  if (header.samples <= 0 || header.samples > kMaxSamples || traceBytes > dataFile.size) {
    dataFile.Close();
    problem = "Header " + header.headerPath + ": SAMPLES:" + std::to_string(header.samples) +
              " is not a possible number of samples.";
    return false;
  }
  // A file system that cannot lock (an NFS share refuses an exclusive lock on a file opened for
  // reading) leaves the file unlocked: the mapping is read-only, and refusing the data would leave
  // the survey unreadable there.
  if (!dataFile.Lock(kDataLockTimeoutMs) && dataFile.lockError == 0) {
    dataFile.Close();
    problem = "Cannot read data file:\n" + dataPath + "\nThe file is in use by another program.";
    return false;
  }
  if (wide)
    samples32 = reinterpret_cast<const std::int32_t*>(dataFile.view);
  else
    samples16 = reinterpret_cast<const std::int16_t*>(dataFile.view);

  // A count of 0 is taken from the file; a damaged one is limited to the whole traces present.
  const std::uint64_t present = dataFile.size / traceBytes;
  if (header.lastTrace == 0 || std::uint64_t(std::max(header.lastTrace, 0)) > present)
    header.lastTrace = static_cast<int>(present);
  if (header.lastTrace < 0) header.lastTrace = 0;
  return true;
}

point3D KRadarProfile::GetTracePosition(int trace) const {
  std::vector<point3D> points;
  if (GetTracePositions(points, trace, 1) < 1 || points.empty()) return {};
  return points.front();
}

bool KRadarProfile::CopyTo(const std::string& directory) const {
  if (!header.CopyTo(directory)) return false;
  markers.CopyTo(directory);
  return CopyFileInto(dataPath, directory);
}

SievexDataDescription KRadarProfile::FilterDescription(int traceCount) const {
  SievexDataDescription description{};
  description.samplesPerTrace = header.samples;
  description.traceCount = traceCount;
  description.samplingFrequency = header.GetFrequency();
  description.antennaFrequency = header.GetAntennaFrequency();
  description.antennaSeparation = header.antennaSeparation;
  description.traceInterval = header.GetTraceInterval();
  description.timeFlag = header.timeFlag;
  return description;
}

int KRadarProfile::FilterEditTraceCount() const { return std::min(header.lastTrace, kFilterEditTraces); }

bool KRadarProfile::EditFilters() const {
  const auto description = FilterDescription(FilterEditTraceCount());
  // The profile's own width decides, so the editor never gets a view of the other width.
  if (samples32) return FilterList().Edit32(samples32, description) != 0;
  if (samples16) return FilterList().Edit(samples16, description) != 0;
  return false;
}

void KRadarProfile::DetectDataSize(const std::string& basePath) {
  AppContext& app = App();
  if (app.settings.ProfSize != 0) return;
  if (FileExists(basePath + dataExt)) return;
  if (app.is32BitData) {
    dataExt = ".rd3";
    app.is32BitData = false;
  }
}

TraceSource KRadarProfile::Source() const {
  TraceSource source;
  source.samples = header.samples;
  source.traces = header.lastTrace;
  source.description = FilterDescription(0);
  source.filters = &FilterList();
  source.mapping = dataFile.Mapping();
  source.samples16 = samples16;
  source.samples32 = samples32;
  return source;
}

void KRadarProfile::ReadTraces16(std::int16_t* buffer, int firstTrace, int count, bool filtered) const {
  Source().Read16(buffer, firstTrace, count, filtered);
}

void KRadarProfile::ReadTraces32(std::int32_t* buffer, int firstTrace, int count, bool filtered) const {
  Source().Read32(buffer, firstTrace, count, filtered);
}

}  // namespace tarvix
