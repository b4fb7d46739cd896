/*
 * Builds a project at a new base path inside one FileBatch. CopyProfileFiles copies each profile's
 * files, and AddSet makes sets for the caller to fill with profiles loaded from the copies.
 * WriteAndReadBack writes the files and checks the result, and KeepInto commits the batch and
 * moves the project out. Each file is claimed before it is written, and KeepInto is the only call
 * here that commits.
 */
#include "document/ProjectCopy.h"

#include <filesystem>

namespace tarvix {

ProjectCopy::ProjectCopy(std::string basePath, std::int32_t version) {
  project_.basePath = std::move(basePath);
  project_.version = version;
}

const std::vector<std::string>& ProjectCopy::Companions() {
  static const std::vector<std::string> companions = {".add", ".em"};
  return companions;
}

std::optional<std::string> ProjectCopy::CopyProfileFiles(const std::string& from, const std::string& to,
                                                         const std::vector<std::string>& extensions,
                                                         const CopyProgress& progress) {
  std::error_code error;
  // A companion is copied only when it exists; when the exists check fails it reports the error
  // through `error`, and the companion is skipped.
  for (const auto& ext : Companions())
    if (std::filesystem::exists(from + ext, error) && !batch_.Copy(from + ext, to + ext, progress))
      return from + ext;
  // The listed extensions are not checked first: the first that fails to copy stops the loop, and
  // its source path is returned.
  for (const auto& ext : extensions)
    if (!batch_.Copy(from + ext, to + ext, progress)) return from + ext;
  return std::nullopt;
}

KRadarProfileSet& ProjectCopy::AddSet() {
  project_.sets.push_back(std::make_unique<KRadarProfileSet>());
  return *project_.sets.back();
}

std::optional<std::string> ProjectCopy::WriteAndReadBack() {
  std::vector<std::size_t> counts;
  for (const auto& set : project_.sets) {
    counts.push_back(set->profiles.size());
    for (const auto& profile : set->profiles)
      if (!batch_.Claim(profile->markers.markerPath))
        return "Cannot write file:\n" + profile->markers.markerPath;
  }
  const std::string projectFile = project_.basePath + ".tvx";
  if (!batch_.Claim(projectFile) || !project_.Write()) return "Cannot write the new project:\n" + projectFile;
  // The read-back counts as complete only when it yields as many sets as were written, each with
  // as many profiles as before.
  bool complete = project_.Read(projectFile) && project_.sets.size() == counts.size();
  for (std::size_t i = 0; complete && i < counts.size(); ++i)
    complete = project_.sets[i]->profiles.size() == counts[i];
  if (!complete) return "Cannot open the new project:\n" + projectFile;
  return std::nullopt;
}

void ProjectCopy::KeepInto(KTarvixProject& project) {
  batch_.Commit();
  // The sets are moved out, so the copy's own project is left without them.
  project.sets = std::move(project_.sets);
  project.basePath = project_.basePath;
  project.version = project_.version;
}

}  // namespace tarvix
