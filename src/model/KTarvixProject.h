#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/KRadarProfileSet.h"

namespace tarvix {

// An open survey: sets of profiles, a baseline project (version 1) or a GPS project (version 2).
class KTarvixProject {
 public:
  virtual ~KTarvixProject() = default;

  std::vector<std::unique_ptr<KRadarProfileSet>> sets;
  std::string basePath;
  std::int32_t version = 1;
  // Where the project file proved damaged when it was read ("it ends inside baseline 1"); empty
  // when it was read whole.
  std::string damage;

  // Replaces the project by the ".tvx" file at `path` and loads every profile; false when the
  // file cannot be opened or its version is unknown. Profiles that do not load stay in their
  // sets, unloaded; they and any damage of the file are told in one message.
  bool Read(const std::string& path);
  // Writes basePath + ".tvx", every marker file and the filter settings. Every file is replaced
  // only once it is completely written; false when any of them could not be written, whose
  // paths are added to `failedFiles`.
  bool Write() const;
  bool Write(std::vector<std::string>& failedFiles) const;
  // Writes under another base path; the project keeps its own.
  bool WriteTo(const std::string& otherBasePath);
  bool WriteTo(const std::string& otherBasePath, std::vector<std::string>& failedFiles);
  // The profiles the project file lists that did not load.
  std::size_t UnloadedCount() const;
  // Appends the sets of another baseline project, copying its files into this project's folder.
  void Merge(const KTarvixProject& other);

  std::string GetBasePath() const { return basePath; }
  void RemoveSet(int index);
  bool IsGPSProject() const { return version == 2; }
  void LoadFilters() const;
  // False when the filter settings were to be saved and could not be.
  bool SaveFilters(const KRadarProfile* profile) const;
};

}  // namespace tarvix
