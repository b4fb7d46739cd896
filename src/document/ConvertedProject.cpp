#include "document/ConvertedProject.h"

#include <filesystem>
#include <set>

#include "document/UtmBaseline.h"
#include "model/FileCopy.h"
#include "model/KGPSProfile.h"
#include "model/TextLines.h"

namespace tarvix {

ConvertedProject::ConvertedProject(const KTarvixProject& source, std::string newBasePath, std::string dataExt)
    : source_(source), newBase_(std::move(newBasePath)), dataExt_(std::move(dataExt)), copy_(newBase_, 2) {
  int counter = 1;
  for (const auto& set : source.sets)
    for (const auto& profile : set->profiles)
      renamed_.push_back(
          {profile.get(), WithoutExtension(profile->GetDataPath()), newBase_ + Format("%04d", counter++)});
}

std::optional<std::string> ConvertedProject::ReplacedSourceFile() const {
  std::set<std::string> own{PathKey(source_.basePath + ".tvx")};
  std::vector<std::string> written{newBase_ + ".tvx"};
  for (const auto& r : renamed_) {
    own.insert(PathKey(r.profile->GetDataPath()));
    // Header and data first, so that a clash names a file the user knows.
    for (const std::string ext : {".rad", dataExt_.c_str(), ".mrk", ".cor", ".add", ".em"}) {
      own.insert(PathKey(r.oldBase + ext));
      written.push_back(r.newBase + ext);
    }
  }
  for (const auto& path : written)
    if (own.count(PathKey(path))) return path;
  return std::nullopt;
}

// Fixes at the first and the last trace, numbered from 1, in the start point's zone. A profile
// without traces gets a file without fixes, so that the new project still finds one.
bool ConvertedProject::WriteFixes(const Renamed& r, const UtmBaseline& baseline) {
  KGPSProfile fixes;
  const int traces = r.profile->header.lastTrace;
  if (traces > 0)
    for (const int trace : {0, traces - 1})
      fixes.AddCoordinateFromUtm(baseline.ToGrid(r.profile->GetTracePosition(trace)), trace,
                                 baseline.start.zone);
  return copy_.Claim(r.newBase + ".cor") && fixes.WriteCoordinates(r.newBase);
}

// The project writer writes the file from the profiles loaded from their new files, with the
// markers as they are now in memory; the file is then read back as the project.
std::optional<std::string> ConvertedProject::WriteProject() {
  KRadarProfileSet& set = copy_.AddSet();
  for (const auto& r : renamed_) {
    if (set.AddGPSProfile(r.newBase) != 0)
      return "Cannot open the converted profile:\n" + r.newBase + dataExt_;
    set.profiles.back()->markers.items = r.profile->markers.items;
  }
  return copy_.WriteAndReadBack();
}

std::optional<std::string> ConvertedProject::Write(const UtmBaseline& baseline) {
  for (const auto& r : renamed_) {
    if (const auto source = copy_.CopyProfileFiles(r.oldBase, r.newBase, {".rad", dataExt_}))
      return "Cannot copy file:\n" + *source;
    if (!WriteFixes(r, baseline)) return "Cannot write file:\n" + r.newBase + ".cor";
  }
  return WriteProject();
}

void ConvertedProject::KeepInto(KTarvixProject& project) { copy_.KeepInto(project); }

}  // namespace tarvix
