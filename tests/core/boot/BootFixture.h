#pragma once
// A runtime on the game's content over a fresh data folder, with the statics
// the boot and the preferences touch put back after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/input/Input_Manager.h"
#include "core/platform/PlatformAndroid.h"
#include "core/platform/PlatformInterface.h"
#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/TempFolder.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Screen.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_World.h"
#include "world/Inventory_Manager.h"

namespace boottest {

// The statics the boot, the preferences and the level touch, as a fresh program has them.
inline void ResetGameStatics() {
  PlatformInterface::UseInstance(nullptr);
  PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::Default);
  PlatformMobile::SetCurrentDeviceQuality(PlatformMobile::DeviceQuality::High);
  Manager::currentSaveGame = nullptr;
  Manager::currentGamePrefs = nullptr;
  Manager::activePlatform = Manager::ActivePlatform::None;
  Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
  Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::None;
  Inventory_Manager::currentCanvasTypeDetail = PointerEventsController::CanvasTypeDetail::None;
  ToolsScenes::activeSceneType = SceneType::None;
  ToolsScenes::previousSceneType = SceneType::None;
  Story_World::worldTime = 0.0f;
  ToolsDialog::textLineIDLookUp().clear();
  engine::Screen::Reset();
}

// An Android platform that counts what the preferences and the boot ask of it
// and answers preference loads with a record of the test's.
class CountingAndroid : public PlatformAndroid {
 public:
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveGamePrefsToDiskAsync(const GamePrefs& prefs) override {
    storedPrefs.push_back(prefs);
    auto op = std::make_shared<Kestrune::AsyncSaveDataOperation>();
    op->OnComplete(std::nullopt);
    return op;
  }
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> LoadGamePrefsFromDiskAsync() override {
    auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<GamePrefs>>();
    op->OnComplete(prefsToLoad ? std::make_shared<GamePrefs>(*prefsToLoad) : nullptr, std::nullopt);
    return op;
  }
  void CreateLogFile(const NewSaveGameFile* save) override {
    ++logFilesCreated;
    logFileSave = save;
  }

  std::vector<GamePrefs> storedPrefs;
  std::shared_ptr<GamePrefs> prefsToLoad;
  int logFilesCreated = 0;
  const NewSaveGameFile* logFileSave = nullptr;
};

class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    ResetStatics();
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR, .fixedStep = 1 / 30.f, .dataDir = data.path()});
  }
  void TearDown() override {
    runtime.reset();
    ResetStatics();
  }
  static void ResetStatics() { ResetGameStatics(); }

  // The build's platform, counting, as the instance of the run.
  CountingAndroid* MakeCountingPlatform() {
    engine::GameObject* object = engine::GameObject::Create("PlatformInterface");
    auto* platform = object->AddComponent<CountingAndroid>();
    PlatformInterface::UseInstance(platform);
    Manager::activePlatform = Manager::ActivePlatform::Mobile;
    return platform;
  }

  enginetest::TempFolder data;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace boottest
