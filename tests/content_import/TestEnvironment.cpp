// Every test process writes its import log into a folder of its own, so
// tests running side by side never share one file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content_import/ToolsImporter.h"

namespace {

class ImportLogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / ("content_import_" + std::to_string(getpid()));
    ToolsImporter::graphImportFolder = folder_.string();
    ToolsImporter::errorLogFile.clear();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ImportLogEnvironment);

}  // namespace
