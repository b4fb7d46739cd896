#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/FileBatch.h"
#include "model/KTarvixProject.h"

namespace tarvix {

// A project written somewhere new as one batch of files: the profiles' files copied, the project
// file written from profiles loaded from the copies (with the markers they are given), then read
// back. Unless it is kept, every file written goes again and the files it replaced come back.
class ProjectCopy {
 public:
  ProjectCopy(std::string basePath, std::int32_t version);

  // The companions a profile may have, copied unread when they are there.
  static const std::vector<std::string>& Companions();

  // Copies the profile files of `extensions` and the companions present from one base path to
  // another; the source file that could not be copied, or nothing.
  std::optional<std::string> CopyProfileFiles(const std::string& from, const std::string& to,
                                              const std::vector<std::string>& extensions,
                                              const CopyProgress& progress = {});
  // Makes way for a file that is written into the batch otherwise.
  bool Claim(const std::string& path) { return batch_.Claim(path); }
  // A new set of the project, for the profiles loaded from the copies.
  KRadarProfileSet& AddSet();
  // Writes the project file and the marker files and reads the project back; what failed, or
  // nothing.
  std::optional<std::string> WriteAndReadBack();
  // Keeps the files written and hands the project read back to `project`.
  void KeepInto(KTarvixProject& project);

 private:
  // Declared before the project, which holds the new files open, so that it goes last.
  FileBatch batch_;
  KTarvixProject project_;
};

}  // namespace tarvix
