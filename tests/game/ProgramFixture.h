#pragma once
// The game program on the bundled content over a fresh data folder, booted in
// the test process as main boots it, with the statics a fresh process has.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameProgram.h"
#include "animation/Timeline_Manager.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/boot/BootFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/PlayableDirector.h"
#include "ui/GUI_MainMenu.h"

namespace programtest {

constexpr const char* kBundledReplay = GAME_SOURCE_DIR "/scripts/replays/press-to-continue.jsonl";

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { boottest::ResetGameStatics(); }
  void TearDown() override {
    program.reset();
    boottest::ResetGameStatics();
  }

  // Headless at 30 frames a second, as scripts/run runs it.
  GameOptions Options() const {
    GameOptions options;
    options.headless = true;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = data.path().string();
    return options;
  }
  GameProgram& Boot(const GameOptions& options) {
    program = std::make_unique<GameProgram>(options);
    EXPECT_TRUE(program->Boot());
    return *program;
  }
  // Frames until `done` holds (true) or the run ends or `limit` frames pass (false).
  bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      if (!program->RunFrame()) return false;
    }
    return done();
  }

  // The bundled replay's game, run until the apartment is the level with its
  // player and its manager; its hub, or none.
  Manager* BootIntoTheApartment() {
    GameOptions options = Options();
    options.replay = kBundledReplay;
    Boot(options);
    const bool in = RunUntil([] {
      const Manager* hub = Manager::FindHub();
      engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
      return hub && hub->actorPlayerProperties && hub->apartmentManager && (!boot || !boot->isLoaded()) &&
             ToolsScenes::activeSceneType == SceneType::Apartment;
    });
    return in ? Manager::FindHub() : nullptr;
  }

  // The apartment in play: past the opening intro, whose end shows the title
  // menu, as Continue starts it; its hub, or none.
  Manager* PlayInTheApartment() {
    Manager* hub = BootIntoTheApartment();
    if (!hub || !hub->timelineManager || !hub->guiMainMenu) return nullptr;
    if (hub->timelineManager->inCutscene && hub->timelineManager->playableDirector)
      hub->timelineManager->playableDirector->Stop();
    hub->guiMainMenu->ResumeGameButton(true);
    program->RunFrame();
    return hub;
  }

  enginetest::TempFolder data;
  std::unique_ptr<GameProgram> program;
};

}  // namespace programtest
