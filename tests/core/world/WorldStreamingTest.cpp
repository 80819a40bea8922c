// The reload on the streaming-service platform: its overlay button goes, and
// the platform's sign-out reload reaches the world controller.
#include <unistd.h>

#include <filesystem>

#include "WorldFixture.h"
#include "core/platform/PlatformAndroid.h"
#include "engine/data/PlatformSettings.h"
#include "engine/sdk/StreamingServiceEmulator.h"
#include "world/ToolsObject.h"

namespace worldtest {
namespace {

// Runs the world with a PlatformAndroid on top of the emulated streaming service. SetUp brings the
// platform through its initialisation and shows the button, so each test begins with a button that
// a reload can hide.
class StreamingReload : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder, and the
    // removal clears leftovers of an earlier run.
    folder = std::filesystem::path(::testing::TempDir()) / ("world_service_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    runtime->GetService<engine::StreamingServiceEmulator>().Configure(
        *engine::PlatformSettings::Parse(R"({"service": {"accounts": [{"id": "ana"}]}})"), folder);
    engine::GameObject* object = engine::GameObject::Create("PlatformInterface");
    ToolsObject::MoveToPersistentDataScene(object);
    android = object->AddComponent<PlatformAndroid>();
    PlatformInterface::UseInstance(android);
    android->StartInit();
    // Initialisation may need several frames; the limit of ten turns a hang into a failure. A
    // failed ASSERT in SetUp skips the test body, but TearDown still runs.
    for (int i = 0; i < 10 && !android->FinishedInit(); ++i) runtime->RunFrame();
    ASSERT_TRUE(android->FinishedInit());
    android->ShowQorvelaButton();
    ASSERT_TRUE(service().IsButtonShown());
  }
  void TearDown() override {
    WorldTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  engine::StreamingServiceEmulator& service() { return runtime->GetService<engine::StreamingServiceEmulator>(); }

  std::filesystem::path folder;
  PlatformAndroid* android = nullptr;
};

TEST_F(StreamingReload, HidesTheOverlayButton) {
  world->ReloadGame();
  EXPECT_FALSE(service().IsButtonShown());
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None);
}

// Nothing calls ReloadGame here: the prompt alone must lead to the same end state as the direct
// reload above.
TEST_F(StreamingReload, ASignOutReloadsThroughTheWorldController) {
  android->ShowPrimaryAccountSignedOutPrompt();
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None);
  EXPECT_FALSE(service().IsButtonShown());
}

}  // namespace
}  // namespace worldtest
