#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/ProjectCopy.h"

namespace tarvix {

class ProgressReport;

// The open project saved into a folder that its profiles are not in. A project file names its
// profiles without their folder, so every profile from elsewhere is copied beside the new
// project file first (companions, header, data, coordinates; the markers are written as they
// are in memory), and the project then holds the copies.
class RelocatedProject {
 public:
  RelocatedProject(const KTarvixProject& source, std::string newBasePath);

  // Whether any profile lies outside the new project's folder.
  bool NeedsCopies() const { return !copies_.empty(); }
  // The name under which two different profiles would land, or nothing.
  std::optional<std::string> NameClash() const;
  // The files already in the new folder that the copies would replace.
  std::vector<std::string> ReplacedFiles() const;
  std::uint64_t BytesToCopy() const;
  // Copies the profiles, telling `progress` the bytes copied so far, and writes the project;
  // what failed, or nothing. Stopped() tells whether the user stopped it.
  std::optional<std::string> Write(ProgressReport& progress);
  bool Stopped() const { return stopped_; }
  // Keeps the files written and hands the project of the copies to `project`.
  void KeepInto(KTarvixProject& project) { copy_.KeepInto(project); }

 private:
  struct Copy {
    std::string from;  // base paths
    std::string to;
    std::vector<std::string> extensions;
  };
  // Where a profile's files are in the new project.
  std::string TargetOf(const KRadarProfile& profile) const;
  std::vector<std::string> FilesOf(const Copy& copy, const std::string& base) const;

  const KTarvixProject& source_;
  std::string folder_;
  std::vector<Copy> copies_;  // each profile's files once, also when it is in two sets
  ProjectCopy copy_;
  bool stopped_ = false;
};

}  // namespace tarvix
