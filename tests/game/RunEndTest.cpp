// How a run of the game ends: a replay's end, a signal, the frames asked for;
// each through the game's own quit path, and the summary of what it did.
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

// The bundled replay presses a key every second until its last press at frame 1172.
constexpr int kLastReplayFrame = 1172;

TEST_F(ProgramTest, TheBundledReplayPassesTheGateIntoTheLevelThenTheRunEndsByItself) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  GameProgram& game = Boot(options);

  ASSERT_TRUE(RunUntil([] { return Manager::FindHub() && Manager::FindHub()->readyToPressKeyToContinue; }));
  ASSERT_TRUE(BootSceneLoaded());
  // The hand-over: the boot scene goes and the world controller runs the level.
  ASSERT_TRUE(RunUntil([] { return !BootSceneLoaded(); }));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->readyToPressKeyToContinue);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
  ASSERT_NE(hub->worldInteractions, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !hub->worldInteractions->willWaitForDynamicGI; }, 5));
  EXPECT_TRUE(hub->worldInteractions->showPlayerGUI);
  // The level's clock runs.
  ASSERT_NE(Manager::currentSaveGame, nullptr);
  const float loopTime = Manager::currentSaveGame->totalActorLoopTime;
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(game.RunFrame());
  EXPECT_GT(World_Interactions::worldDeltaTime, 0.0f);
  EXPECT_NEAR(Manager::currentSaveGame->totalActorLoopTime - loopTime, 1.0f, 1e-3f);

  // The settle after the last event, then the game's quit.
  const auto ended = [&] { return game.hasEnded(); };
  EXPECT_FALSE(RunUntil(ended, kLastReplayFrame - static_cast<int>(engine::Time::frameCount())));
  EXPECT_FALSE(engine::Application::isQuitting());
  ASSERT_TRUE(RunUntil([] { return engine::Application::isQuitting(); }, 200));
  const auto quitAt = engine::Time::frameCount();
  EXPECT_NEAR(static_cast<double>(quitAt - kLastReplayFrame), GameProgram::ReplaySettleSeconds * 30.0, 3.0);
  ASSERT_TRUE(RunUntil(ended, 10));

  const GameRunSummary summary = game.Summary();
  EXPECT_EQ(summary.frames, engine::Time::frameCount());
  // Launch, the boot scene, the two permanent scenes, the level and its static partner.
  EXPECT_EQ(summary.scenesLoaded, 6);
  EXPECT_EQ(summary.Text().rfind("Game over: " + std::to_string(summary.frames) + " frames, world time ", 0), 0u)
      << summary.Text();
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
  EXPECT_EQ(game.Summary().frames, 12);
  EXPECT_FALSE(game.RunFrame());
  program.reset();
  EXPECT_FALSE(engine::QuitSignals::installed());
}

TEST(GameRunSummary, SaysWhatTheRunDid) {
  EXPECT_EQ((GameRunSummary{.frames = 1264, .worldTime = 12.25f, .scenesLoaded = 6, .errorsLogged = 2}).Text(),
            "Game over: 1264 frames, world time 12.2 s, 6 scenes loaded, 2 errors logged");
  EXPECT_EQ((GameRunSummary{.frames = 1, .scenesLoaded = 1, .errorsLogged = 1}).Text(),
            "Game over: 1 frame, world time 0.0 s, 1 scene loaded, 1 error logged");
}

}  // namespace
}  // namespace programtest
