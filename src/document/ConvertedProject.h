#pragma once
#include <optional>
#include <string>
#include <vector>

#include "document/ProjectCopy.h"
#include "model/KTarvixProject.h"

namespace tarvix {

class UtmBaseline;

// The GPS project a baseline project becomes: each profile of each set, in order, copied under the
// new base path followed by a four-digit number, with a coordinate file of two fixes, its markers
// and the project file. Everything is written as one batch, removed again unless it is kept.
class ConvertedProject {
 public:
  // `dataExt`: the extension of the data files, ".rd3" or ".rd7".
  ConvertedProject(const KTarvixProject& source, std::string newBasePath, std::string dataExt);

  // A file of the source project that a new file would replace, or nothing.
  std::optional<std::string> ReplacedSourceFile() const;
  // Writes every file and reads the new project back; what failed, or nothing.
  std::optional<std::string> Write(const UtmBaseline& baseline);
  // Keeps the files written and hands the project read back to `project`.
  void KeepInto(KTarvixProject& project);

 private:
  // A profile of the source project and the base path of its files in the new one.
  struct Renamed {
    const KRadarProfile* profile;
    std::string oldBase;
    std::string newBase;
  };

  bool WriteFixes(const Renamed& r, const UtmBaseline& baseline);
  std::optional<std::string> WriteProject();

  const KTarvixProject& source_;
  std::string newBase_;
  std::string dataExt_;
  std::vector<Renamed> renamed_;
  ProjectCopy copy_;
};

}  // namespace tarvix
