/*
 * Copies files in 64 KiB pieces through SafeFileWriter, and derives folder, extension and
 * comparison keys from path text.
 */
#include "model/FileCopy.h"

#include <cstdio>
#include <filesystem>

#include "model/SafeFileWriter.h"
#include "settings/TextHelpers.h"

namespace tarvix {

bool CopyFileTo(const std::string& sourcePath, const std::string& targetPath, const CopyProgress& progress) {
  std::FILE* in = std::fopen(sourcePath.c_str(), "rb");
  if (!in) return false;
  SafeFileWriter out(targetPath);
  bool ok = out.IsOpen();
  char buffer[1 << 16];
  while (ok) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
    if (n == 0) break;
    out.Write(std::string(buffer, n));
    // A progress callback that returns false ends the loop, and the short circuit below then skips
    // out.Commit.
    if (progress && !progress(n)) ok = false;
  }
  // A read error also counts as failure, since fread returning 0 alone cannot tell it from the end
  // of the file.
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return ok && out.Commit();
}

bool CopyFileInto(const std::string& sourcePath, const std::string& directory) {
  return CopyFileTo(sourcePath, directory + FileNameOfPath(sourcePath));
}

std::string DirectoryOfPath(const std::string& path) {
  return path.substr(0, path.size() - FileNameOfPath(path).size());
}

std::string WithoutExtension(const std::string& path) {
  const std::string name = FileNameOfPath(path);
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return path;
  // For "a/b.tar.gz" the name is "b.tar.gz" and dot is 5, so the 3 characters ".gz" are cut,
  // giving "a/b.tar".
  return path.substr(0, path.size() - (name.size() - dot));
}

std::string PathKey(const std::string& path) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(path, error);
  // When the file system cannot resolve the path, only its text is normalized, so links are not
  // followed then.
  return (error ? std::filesystem::path(path).lexically_normal() : canonical).string();
}

}  // namespace tarvix
