/*
 * Gives a test its own folder on disk for as long as the object lives.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace enginetest {

class TempFolder {
 public:
  TempFolder() {
    // The process id separates test programs running side by side, and the counter separates
    // folders within one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("engine_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a crashed run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code form does not throw, as an exception leaving a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace enginetest
