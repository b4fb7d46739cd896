/*
 * Saves a project under a new base path, possibly in another folder. The constructor plans the
 * copies: each loaded profile whose files lie outside the target folder, and, when the folder
 * changes, the files of the unloaded entries, each source once. NameClash, ReplacedFiles and
 * BytesToCopy answer questions about that plan. Write then carries it out through ProjectCopy: it
 * copies the files, reloads each profile from its target with the markers held in memory, then
 * writes the project and reads it back.
 */
#include "document/RelocatedProject.h"

#include <filesystem>
#include <map>

#include "model/FileCopy.h"
#include "model/KBaseLineProfile.h"
#include "platform/UserInterface.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

std::string BaseOf(const KRadarProfile& profile) { return WithoutExtension(profile.GetDataPath()); }

// The profile loaded from its copy at `base`, placed and marked as `profile` is in memory.
std::unique_ptr<KRadarProfile> LoadCopy(const KRadarProfile& profile, const std::string& base) {
  // The copy is loaded into a temporary set, and its first profile is taken out; the markers in
  // memory replace whatever the copied marker file held.
  KRadarProfileSet loaded;
  bool ok = false;
  if (profile.IsGPSProfile()) {
    // AddGPSProfile signals success with 0, while the baseline call's result counts as success
    // when true.
    ok = loaded.AddGPSProfile(base) == 0;
  } else {
    // A profile that is not GPS is taken to be a baseline profile, and its placement is passed on
    // so that the copy sits where the original did.
    const auto& placed = static_cast<const KBaseLineProfile&>(profile);
    ok = loaded.AddBaseLineProfile(base, placed.baselineStart, placed.baselineStop, placed.xLength,
                                   placed.xAngle, placed.xDist2Base);
  }
  if (!ok) return nullptr;
  loaded.profiles[0]->markers.items = profile.markers.items;
  return std::move(loaded.profiles[0]);
}

}  // namespace

RelocatedProject::RelocatedProject(const KTarvixProject& source, std::string newBasePath)
    : source_(source), folder_(DirectoryOfPath(newBasePath)), copy_(newBasePath, source.version) {
  std::map<std::string, bool> listed;
  for (const auto& set : source.sets)
    for (const auto& profile : set->profiles) {
      const std::string from = BaseOf(*profile);
      const std::string to = TargetOf(*profile);
      // A profile already in the target folder needs no copy, and a base path shared by several
      // profiles is listed once; paths are compared through PathKey.
      if (PathKey(from) == PathKey(to) || listed[PathKey(from)]) continue;
      listed[PathKey(from)] = true;
      std::vector<std::string> extensions = {profile->header.headerExt, profile->dataExt};
      // A GPS profile also needs its .cor file.
      if (profile->IsGPSProfile()) extensions.push_back(".cor");
      copies_.push_back({from, to, extensions});
    }
  // A profile that did not load keeps whatever files it has, so that the new project reads it
  // as the old one did.
  const std::string sourceFolder = DirectoryOfPath(source.basePath);
  // Within the same folder the unloaded entries' files are already in place.
  if (PathKey(sourceFolder) == PathKey(folder_)) return;
  for (const auto& set : source.sets)
    for (const auto& entry : set->unloaded) {
      const std::string from = sourceFolder + entry.name;
      if (listed[PathKey(from)]) continue;
      listed[PathKey(from)] = true;
      std::vector<std::string> present;
      std::error_code error;
      // Only the extensions found are copied, so an entry missing some files still copies the
      // rest.
      for (const char* ext : {".rad", ".rd3", ".rd7", ".cor", ".mrk"})
        if (std::filesystem::exists(from + ext, error)) present.push_back(ext);
      copies_.push_back({from, folder_ + entry.name, present});
    }
}

std::string RelocatedProject::TargetOf(const KRadarProfile& profile) const {
  const std::string base = BaseOf(profile);
  // Example: with folder_ "D:/new/", a profile at "D:/old/line1.rad" targets "D:/new/line1", while
  // one already in D:/new keeps its own base.
  return PathKey(DirectoryOfPath(base)) == PathKey(folder_) ? base : folder_ + FileNameOfPath(base);
}

std::vector<std::string> RelocatedProject::FilesOf(const Copy& copy, const std::string& base) const {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& ext : copy.extensions) files.push_back(base + ext);
  for (const auto& ext : ProjectCopy::Companions())
    if (std::filesystem::exists(copy.from + ext, error)) files.push_back(base + ext);
  return files;
}

std::optional<std::string> RelocatedProject::NameClash() const {
  std::map<std::string, std::string> sourceOf;
  for (const auto& set : source_.sets)
    for (const auto& profile : set->profiles) {
      const std::string target = TargetOf(*profile);
      const auto [entry, added] = sourceOf.emplace(PathKey(target), PathKey(BaseOf(*profile)));
      // Two different source profiles whose names land on the same target clash; the first such
      // file name is returned.
      if (!added && entry->second != PathKey(BaseOf(*profile))) return FileNameOfPath(target);
    }
  return std::nullopt;
}

std::vector<std::string> RelocatedProject::ReplacedFiles() const {
  std::vector<std::string> replaced;
  std::error_code error;
  for (const auto& copy : copies_) {
    // Companions are counted only when the source has them, since only those get copied.
    auto files = FilesOf(copy, copy.to);
    files.push_back(copy.to + ".mrk");  // written from memory with the project
    for (const auto& file : files)
      if (std::filesystem::exists(file, error)) replaced.push_back(file);
  }
  return replaced;
}

std::uint64_t RelocatedProject::BytesToCopy() const {
  std::uint64_t bytes = 0;
  std::error_code error;
  for (const auto& copy : copies_)
    for (const auto& file : FilesOf(copy, copy.from)) {
      const auto size = std::filesystem::file_size(file, error);
      // A file whose size cannot be read adds nothing, so the total can fall short of what is
      // copied.
      if (!error) bytes += size;
    }
  return bytes;
}

std::optional<std::string> RelocatedProject::Write(ProgressReport& progress) {
  std::uint64_t done = 0;
  const CopyProgress copied = [&](std::uint64_t bytes) {
    done += bytes;
    // A progress report that returns false stops the copy, and stopped_ remembers it.
    stopped_ = !progress.Report(done);
    return !stopped_;
  };
  for (const auto& copy : copies_)
    if (const auto source = copy_.CopyProfileFiles(copy.from, copy.to, copy.extensions, copied))
      return "Cannot copy file:\n" + *source;
  for (const auto& set : source_.sets) {
    KRadarProfileSet& placed = copy_.AddSet();
    placed.descending = set->descending;
    // Entries that did not load stay listed, as a save in place keeps them.
    placed.unloaded = set->unloaded;
    for (const auto& profile : set->profiles) {
      // Each profile is loaded from its target, whether it was just copied or already lay there.
      auto loaded = LoadCopy(*profile, TargetOf(*profile));
      if (!loaded) return "Cannot open the copied profile:\n" + TargetOf(*profile) + profile->dataExt;
      placed.profiles.push_back(std::move(loaded));
    }
  }
  // Nothing here commits the batch; the files are kept only through the copy's KeepInto.
  return copy_.WriteAndReadBack();
}

}  // namespace tarvix
