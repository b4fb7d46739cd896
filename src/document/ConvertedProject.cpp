#include "document/ConvertedProject.h"

#include <filesystem>
#include <set>

#include "document/UtmBaseline.h"
#include "model/FileCopy.h"
#include "model/KGPSProfile.h"
#include "model/TextLines.h"

namespace tarvix {

namespace {

// The companions are copied unread, and only when they exist.
const char* const kCompanions[] = {".add", ".em"};

std::string SamePlaceKey(const std::string& path) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(path, error);
  return (error ? std::filesystem::path(path).lexically_normal() : canonical).string();
}

}  // namespace

ConvertedProject::ConvertedProject(const KTarvixProject& source, std::string newBasePath, std::string dataExt)
    : source_(source), newBase_(std::move(newBasePath)), dataExt_(std::move(dataExt)) {
  int counter = 1;
  for (const auto& set : source.sets)
    for (const auto& profile : set->profiles)
      renamed_.push_back(
          {profile.get(), WithoutExtension(profile->GetDataPath()), newBase_ + Format("%04d", counter++)});
}

std::optional<std::string> ConvertedProject::ReplacedSourceFile() const {
  std::set<std::string> own{SamePlaceKey(source_.basePath + ".tvx")};
  std::vector<std::string> written{newBase_ + ".tvx"};
  for (const auto& r : renamed_) {
    own.insert(SamePlaceKey(r.profile->GetDataPath()));
    // Header and data first, so that a clash names a file the user knows.
    for (const std::string ext : {".rad", dataExt_.c_str(), ".mrk", ".cor", ".add", ".em"}) {
      own.insert(SamePlaceKey(r.oldBase + ext));
      written.push_back(r.newBase + ext);
    }
  }
  for (const auto& path : written)
    if (own.count(SamePlaceKey(path))) return path;
  return std::nullopt;
}

std::optional<std::string> ConvertedProject::CopyFiles(const Renamed& r) {
  std::error_code error;
  for (const char* ext : kCompanions)
    if (std::filesystem::exists(r.oldBase + ext, error) && !batch_.Copy(r.oldBase + ext, r.newBase + ext))
      return r.oldBase + ext;
  for (const std::string& ext : {std::string(".rad"), dataExt_})
    if (!batch_.Copy(r.oldBase + ext, r.newBase + ext)) return r.oldBase + ext;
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
  return batch_.Claim(r.newBase + ".cor") && fixes.WriteCoordinates(r.newBase);
}

// The project writer writes the file from the profiles loaded from their new files, with the
// markers as they are now in memory; the file is then read back as the project.
std::optional<std::string> ConvertedProject::WriteProject() {
  project_.version = 2;
  project_.basePath = newBase_;
  project_.sets.push_back(std::make_unique<KRadarProfileSet>());
  KRadarProfileSet& set = *project_.sets[0];
  for (const auto& r : renamed_) {
    if (!batch_.Claim(r.newBase + ".mrk")) return "Cannot write file:\n" + r.newBase + ".mrk";
    if (set.AddGPSProfile(r.newBase) != 0)
      return "Cannot open the converted profile:\n" + r.newBase + dataExt_;
    set.profiles.back()->markers.items = r.profile->markers.items;
  }
  const std::string projectFile = newBase_ + ".tvx";
  if (!batch_.Claim(projectFile) || !project_.Write()) return "Cannot write the new project:\n" + projectFile;
  if (!project_.Read(projectFile) || project_.sets.empty() ||
      project_.sets[0]->profiles.size() != renamed_.size())
    return "Cannot open the new project:\n" + projectFile;
  return std::nullopt;
}

std::optional<std::string> ConvertedProject::Write(const UtmBaseline& baseline) {
  for (const auto& r : renamed_) {
    if (const auto source = CopyFiles(r)) return "Cannot copy file:\n" + *source;
    if (!WriteFixes(r, baseline)) return "Cannot write file:\n" + r.newBase + ".cor";
  }
  return WriteProject();
}

void ConvertedProject::KeepInto(KTarvixProject& project) {
  batch_.Commit();
  project.sets = std::move(project_.sets);
  project.basePath = project_.basePath;
  project.version = project_.version;
}

}  // namespace tarvix
