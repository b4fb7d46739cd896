#pragma once
#include <string>
#include <vector>

#include "model/FileCopy.h"

namespace tarvix {

// Files written as one change, all or nothing. Each file is claimed before it is written: a file
// already under its name is set aside in the same folder. Commit keeps the new files and deletes
// the old ones; a batch that ends without Commit removes the new files and puts the old ones back.
class FileBatch {
 public:
  FileBatch() = default;
  ~FileBatch();
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;

  // Makes way for a new file at `path`; false when a file there cannot be set aside.
  bool Claim(const std::string& path);
  // Claims `targetPath` and copies `sourcePath` there; false when either failed or the copy was
  // stopped.
  bool Copy(const std::string& sourcePath, const std::string& targetPath, const CopyProgress& progress = {});
  void Commit();

 private:
  struct Claimed {
    std::string path;
    std::string setAside;  // where the file that was there waits; empty when there was none
  };
  std::vector<Claimed> claimed_;
  bool committed_ = false;
};

}  // namespace tarvix
