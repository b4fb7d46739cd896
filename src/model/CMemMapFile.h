#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace tarvix {

// A read-only memory mapping of a data file with a lock shared by every process that opens the
// same file. The lock is an advisory lock on the data file itself, so links reach the same lock,
// different files never share one and nothing is left behind. Within one process the lock is
// counted, so the same file can be held twice and releasing one holder keeps the other's lock.
class CMemMapFile {
 public:
  CMemMapFile() = default;
  virtual ~CMemMapFile();
  CMemMapFile(const CMemMapFile&) = delete;
  CMemMapFile& operator=(const CMemMapFile&) = delete;

  int fileHandle = -1;
  int readOnly = 1;
  const std::uint8_t* view = nullptr;
  std::string mappingName;
  int locked = 0;
  std::uint32_t size = 0;
  // Why the last Lock failed: 0 when another program holds the file, else the error of a file
  // system that cannot lock it.
  int lockError = 0;
  // Why the last Open failed: the system's error, or 0 for a file that is empty, too large or
  // not a regular file.
  int openError = 0;

  // Maps an existing, non-empty file smaller than 4 GiB.
  bool Open(const std::string& path);
  // Waits up to timeoutMs for the lock; the view when it was obtained, null otherwise.
  const std::uint8_t* Lock(int timeoutMs);
  bool Unlock();
  // Closing forgets the view; the mapping goes once every share of it is released too.
  void Close();
  // A share of the mapping, for a reader on another thread that may outlive the view.
  std::shared_ptr<const std::uint8_t> Mapping() const { return mapping_; }

  // The name of a path's mapping: separators become "_", letters upper case.
  static std::string MappingNameOf(const std::string& path);

 private:
  std::shared_ptr<const std::uint8_t> mapping_;
};

}  // namespace tarvix
