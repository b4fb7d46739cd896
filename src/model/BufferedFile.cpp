/*
 * Reads the file unbuffered into one 64 KiB block, which the inline readers walk and Refill
 * replaces with the next fread once every byte in it is taken.
 */
#include "model/BufferedFile.h"

#include <cerrno>

namespace tarvix {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}  // namespace

BufferedFile::BufferedFile(const std::string& path) {
  errno = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) {
    // Keeps OpenError nonzero whenever the file failed to open, even when fopen left errno unset.
    openError_ = errno != 0 ? errno : ENOENT;
    return;
  }
  // The stream's own buffer would only be copied through once more.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  block_ = std::make_unique<char[]>(kBlockSize);
  next_ = end_ = block_.get();
}

BufferedFile::~BufferedFile() {
  if (file_) std::fclose(file_);
}

bool BufferedFile::Refill() {
  if (!file_) return false;
  const std::size_t read = std::fread(block_.get(), 1, kBlockSize, file_);
  next_ = block_.get();
  end_ = next_ + read;
  return read > 0;
}

}  // namespace tarvix
