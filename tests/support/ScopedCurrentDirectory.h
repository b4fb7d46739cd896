#pragma once
#include <filesystem>

namespace tarvix::testing {

// Puts the process's current directory back when the test ends, as flows may change it. A test
// before may have left it in a folder since removed: then the temporary folder is put back.
class ScopedCurrentDirectory {
 public:
  ScopedCurrentDirectory() {
    std::error_code error;
    saved_ = std::filesystem::current_path(error);
    if (error) saved_ = std::filesystem::temp_directory_path();
  }
  ~ScopedCurrentDirectory() {
    std::error_code error;
    std::filesystem::current_path(saved_, error);
  }
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

 private:
  std::filesystem::path saved_;
};

}  // namespace tarvix::testing
