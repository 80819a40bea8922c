#pragma once
// A runtime on the game's content, its sound banks loaded, with the permanent scenes loaded, the
// content-manager and hub objects created as the boot does, and helpers to
// request a level the way the boot and the scene swap do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SoundSupport.h"
#include "animation/Timeline_Manager.h"
#include "camera/Fade.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/PlayableDirector.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "world/ToolsObject.h"

namespace hubtest {

inline std::string ContentDir() { return GAME_CONTENT_DIR; }

class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    ToolsScenes::activeSceneType = SceneType::None;
    ToolsScenes::previousSceneType = SceneType::None;
    Manager::activePlatform = Manager::ActivePlatform::None;
    Story_World::worldTime = 0.0f;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = ContentDir()});
    testsupport::ReadyAudio(*runtime);
    engine::LayerMask::LoadTable(ContentDir() + "/Settings/Layers.json");
  }
  void TearDown() override {
    runtime.reset();
    engine::LayerMask::ResetTable();
    Manager::activePlatform = Manager::ActivePlatform::None;
    ToolsScenes::activeSceneType = SceneType::None;
  }

  // The permanent scenes, then the content-manager object, then the hub.
  Manager* Boot(bool withContentManager = true) {
    engine::SceneManager::LoadScene("PersistentData", engine::LoadSceneMode::Single);
    engine::SceneManager::LoadScene("MainMenu", engine::LoadSceneMode::Additive);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("PersistentData"));
    if (withContentManager) Spawn("Prefabs/Managers/Content_Manager");
    engine::GameObject* hubObject = Spawn("Prefabs/Managers/Player_Input_Reader");
    return hubObject ? hubObject->GetComponent<Manager>() : nullptr;
  }

  static engine::GameObject* Spawn(const std::string& path) {
    auto original = engine::Resources::Load(path);
    if (!original) return nullptr;
    engine::GameObject* object = engine::Instantiate(original);
    ToolsObject::MoveToPersistentDataScene(object);
    return object;
  }

  // What the boot does for the first level of a run: two scenes asked for.
  static void RequestLevel(Manager& hub, SceneType type) {
    hub.selectedMainSceneToLoad = type;
    hub.isLoadingNewLevel = true;
    hub.totalScenesLoading += 2;
    engine::SceneManager::LoadSceneAsync(static_cast<int>(type), engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadSceneAsync(ToolsScenes::GetPairedStaticSceneName(type), engine::LoadSceneMode::Additive);
  }

  // Frames until the hub has counted every requested scene (at most `limit`).
  void RunUntilLoaded(Manager& hub, int limit = 30) {
    for (int i = 0; i < limit && hub.isLoadingNewLevel; ++i) runtime->RunFrame();
    runtime->RunFrame();
  }

  // Boot and the first level through the boot scene, ready for play.
  Manager* BootIntoLevel(SceneType type, bool throughBootScene = false) {
    Manager* hub = Boot();
    if (!hub) return nullptr;
    hub->isSceneLoader = throughBootScene;
    RequestLevel(*hub, type);
    RunUntilLoaded(*hub);
    return hub;
  }

  // Past the level's opening intro, whose end shows the title menu, into play
  // as Continue starts it.
  void StartPlay(Manager& hub) {
    if (hub.timelineManager && hub.timelineManager->inCutscene && hub.timelineManager->playableDirector)
      hub.timelineManager->playableDirector->Stop();
    if (hub.guiMainMenu) hub.guiMainMenu->ResumeGameButton(true);
    runtime->RunFrame();
  }

  engine::LogCapture log;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace hubtest
