#include "model/CMemMapFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tarvix {

namespace {

// The lock is an flock on the data file's own descriptor. flock conflicts between two descriptors
// even inside one process, so the process keeps one entry per file (device and inode) with its
// holders; the descriptor that carries the lock passes to another holder when its own goes.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  auto operator<=>(const FileId&) const = default;
};

struct ProcessLock {
  std::vector<CMemMapFile*> holders;
};

std::mutex& LockTableMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<FileId, ProcessLock>& LockTable() {
  static std::map<FileId, ProcessLock> table;
  return table;
}

std::optional<FileId> IdOf(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

// 0 when the lock was had within the time; else EWOULDBLOCK, or the error that makes it impossible.
int LockWithin(int fd, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

constexpr std::uint64_t kSizeLimit = std::uint64_t{1} << 32;

}  // namespace

CMemMapFile::~CMemMapFile() { Close(); }

std::string CMemMapFile::MappingNameOf(const std::string& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  std::string name = error ? path : absolute.lexically_normal().string();
  for (char& c : name) {
    if (c == '/' || c == '\\')
      c = '_';
    else
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

bool CMemMapFile::Open(const std::string& path) {
  Close();
  openError = 0;
  fileHandle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fileHandle < 0) {
    openError = errno;
    return false;
  }
  struct stat info {};
  if (::fstat(fileHandle, &info) != 0) openError = errno;
  if (openError != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      static_cast<std::uint64_t>(info.st_size) >= kSizeLimit) {
    Close();
    return false;
  }
  size = static_cast<std::uint32_t>(info.st_size);
  mappingName = MappingNameOf(path);
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fileHandle, 0);
  if (mapped == MAP_FAILED) {
    openError = errno;
    Close();
    return false;
  }
  view = static_cast<const std::uint8_t*>(mapped);
  mapping_.reset(view, [length = size](const std::uint8_t* start) {
    ::munmap(const_cast<std::uint8_t*>(start), length);
  });
  return true;
}

const std::uint8_t* CMemMapFile::Lock(int timeoutMs) {
  if (!view) return nullptr;
  if (locked) return view;
  lockError = 0;
  const auto id = IdOf(fileHandle);
  if (!id) {
    lockError = errno;
    return nullptr;
  }
  std::lock_guard<std::mutex> guard(LockTableMutex());
  auto& entry = LockTable()[*id];
  if (entry.holders.empty()) {
    const int error = LockWithin(fileHandle, timeoutMs);
    if (error != 0) {
      LockTable().erase(*id);
      lockError = error == EWOULDBLOCK ? 0 : error;
      return nullptr;
    }
  }
  entry.holders.push_back(this);
  locked = 1;
  return view;
}

bool CMemMapFile::Unlock() {
  if (!locked) return false;
  locked = 0;
  std::lock_guard<std::mutex> guard(LockTableMutex());
  for (auto it = LockTable().begin(); it != LockTable().end(); ++it) {
    auto& holders = it->second.holders;
    const auto self = std::find(holders.begin(), holders.end(), this);
    if (self == holders.end()) continue;
    const bool carrier = self == holders.begin();
    holders.erase(self);
    if (holders.empty()) {
      ::flock(fileHandle, LOCK_UN);
      LockTable().erase(it);
    } else if (carrier) {
      // The next holder takes the locked descriptor of the same file in place of its own.
      std::swap(fileHandle, holders.front()->fileHandle);
    }
    return true;
  }
  return true;
}

void CMemMapFile::Close() {
  Unlock();
  mapping_.reset();
  view = nullptr;
  if (fileHandle >= 0) ::close(fileHandle);
  fileHandle = -1;
  readOnly = 1;
  mappingName.clear();
  size = 0;
}

}  // namespace tarvix
