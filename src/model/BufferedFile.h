#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tarvix {

// A file read in large blocks, so that readers scan memory instead of asking the C library for
// every character (each of those calls takes the stream's lock in a threaded program).
class BufferedFile {
 public:
  explicit BufferedFile(const std::string& path);
  ~BufferedFile();
  BufferedFile(const BufferedFile&) = delete;
  BufferedFile& operator=(const BufferedFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // Why the file did not open (an errno value); 0 when it did.
  int OpenError() const { return openError_; }

  // The bytes read and not yet taken, reading the next block when none are left; empty at the end
  // of the file (or at a read error, which ends the file as well).
  std::string_view Available() {
    if (next_ == end_) Refill();
    return {next_, static_cast<std::size_t>(end_ - next_)};
  }
  // Takes `count` of the available bytes.
  void Take(std::size_t count) { next_ += count; }
  // The next byte, or EOF at the end.
  int Peek() { return next_ != end_ || Refill() ? static_cast<unsigned char>(*next_) : EOF; }
  int Get() { return next_ != end_ || Refill() ? static_cast<unsigned char>(*next_++) : EOF; }

 private:
  bool Refill();

  std::FILE* file_ = nullptr;
  int openError_ = 0;
  std::unique_ptr<char[]> block_;
  const char* next_ = nullptr;
  const char* end_ = nullptr;
};

}  // namespace tarvix
