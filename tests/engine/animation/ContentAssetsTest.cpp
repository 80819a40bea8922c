// Every shipped controller and timeline loads without a logged problem.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {
namespace {

TEST(ContentAssetsTest, ShippedControllersAndTimelinesLoadCleanly) {
  namespace fs = std::filesystem;
  // Counts the files checked. Without it the test would pass on an empty or wrong content
  // directory, since a missing folder is merely skipped.
  int seen = 0;
  for (const char* folder : {"Animators", "Timelines"}) {
    const fs::path dir = fs::path(GAME_CONTENT_DIR) / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      // One capture per file, so that a message is reported under the path in the trace. Entries
      // of every level count, which makes a mere warning fail the test.
      LogCapture log;
      const bool loaded = std::string(folder) == "Animators"
                              ? AnimatorController::LoadFromFile(entry.path().string()) != nullptr
                              : TimelineAsset::LoadFromFile(entry.path().string()) != nullptr;
      EXPECT_TRUE(loaded);
      // The front entry is read only on failure, when there is one.
      EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
      ++seen;
    }
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace engine
