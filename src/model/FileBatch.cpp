/*
 * Carries out the all-or-nothing batch by renaming each existing target to a reserved name beside
 * it. Commit only deletes those set-aside files, while the destructor without Commit undoes the
 * claims newest first.
 */
#include "model/FileBatch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "model/FileCopy.h"

namespace tarvix {

namespace {

// A free name beside `path`, reserved by an empty file that a rename may replace.
std::string ReserveNameBeside(const std::string& path) {
  std::string name = path + ".oldXXXXXX";
  // mkstemp fills in the XXXXXX in place and creates the file, so the name stays taken until the
  // rename replaces that empty file.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  return name;
}

}  // namespace

FileBatch::~FileBatch() {
  if (committed_) return;
  // Going newest first, each new file is deleted before the old file is renamed back under its
  // path.
  for (auto entry = claimed_.rbegin(); entry != claimed_.rend(); ++entry) {
    std::remove(entry->path.c_str());
    if (!entry->setAside.empty()) std::rename(entry->setAside.c_str(), entry->path.c_str());
  }
}

bool FileBatch::Claim(const std::string& path) {
  // Claiming a path twice keeps the first entry, so the file set aside first is the one restored.
  if (std::any_of(claimed_.begin(), claimed_.end(), [&](const Claimed& c) { return c.path == path; }))
    return true;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    claimed_.push_back({path, {}});
    return true;
  }
  const std::string aside = ReserveNameBeside(path);
  if (aside.empty()) return false;
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    std::remove(aside.c_str());
    return false;
  }
  claimed_.push_back({path, aside});
  return true;
}

bool FileBatch::Copy(const std::string& sourcePath, const std::string& targetPath,
                     const CopyProgress& progress) {
  return Claim(targetPath) && CopyFileTo(sourcePath, targetPath, progress);
}

void FileBatch::Commit() {
  for (const auto& entry : claimed_)
    if (!entry.setAside.empty()) std::remove(entry.setAside.c_str());
  committed_ = true;
}

}  // namespace tarvix
