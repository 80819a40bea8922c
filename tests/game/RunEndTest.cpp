// How a run of the game ends: a signal, through the game's own quit path; the
// frames asked for.
#include <csignal>
#include <filesystem>

#include "ProgramFixture.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/Application.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "core/save/ActorKnowledge.h"
#include "story/Story_Player.h"

namespace programtest {
namespace {

namespace fs = std::filesystem;

bool BootSceneLoaded() {
  engine::Scene* scene = engine::SceneManager::GetSceneByName("SceneLoad");
  return scene && scene->isLoaded();
}

// A signal in the level, with a day restart pending: the world controller's
// quit saves the game, and the run ends once the save has landed.
TEST_F(ProgramTest, ASignalQuitsThroughTheGameAndItsSaveLands) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    TearDown();
    SetUp();
    GameOptions options = Options();
    options.replay = kBundledReplay;
    GameProgram& game = Boot(options);
    ASSERT_TRUE(engine::QuitSignals::installed());
    ASSERT_TRUE(RunUntil([] { return !BootSceneLoaded() && ToolsScenes::activeSceneType == SceneType::Apartment; }));
    Story_Player* player = Manager::FindHub()->storyPlayer.get();
    ASSERT_NE(player, nullptr);
    if (!player->restartDay) player->restartDay = std::make_shared<ActorKnowledge>("restartDay");
    player->restartDay->state = true;
    const fs::path slot = data.path() / "service" / "player" / "savegame";
    const auto before = fs::exists(slot) ? fs::last_write_time(slot) : fs::file_time_type::min();

    std::raise(signal);
    ASSERT_TRUE(game.RunFrame());
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_FALSE(player->restartDay->state) << "the quit path took the pending restart";
    ASSERT_TRUE(RunUntil([&] { return game.hasEnded(); }, 100));
    ASSERT_TRUE(fs::exists(slot));
    EXPECT_GT(fs::last_write_time(slot), before);
  }
}

TEST_F(ProgramTest, FramesAskedForEndTheRunAndTheHandlersGoWithTheProgram) {
  GameOptions options = Options();
  options.frames = 12;
  GameProgram& game = Boot(options);
  EXPECT_EQ(game.Run(), 0);
  EXPECT_EQ(engine::Time::frameCount(), 12);
  EXPECT_FALSE(game.RunFrame());
  program.reset();
  EXPECT_FALSE(engine::QuitSignals::installed());
}

}  // namespace
}  // namespace programtest
