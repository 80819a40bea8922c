// World time: worldDeltaTime, the loop totals, the time scales and the fixed step.
#include "WorldFixture.h"
#include "debug/GUI_Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "story/Story_World.h"

namespace worldtest {
namespace {

using TimeScale = World_Interactions::TimeScale;

// Actor time adds up the scaled frame time and player time the unscaled one. Both must stand still
// while the menu shows or the world is paused, and actor time must move again afterwards.
TEST_F(WorldTest, WorldTimeRunsOnlyWhileTheWorldPlays) {
  NewSaveGameFile& save = *Manager::currentSaveGame;
  save.totalActorLoopTime = 0;
  save.totalPlayerLoopTime = 0;

  runtime->RunFrames(4);
  EXPECT_FLOAT_EQ(World_Interactions::worldDeltaTime, engine::Time::deltaTime());
  EXPECT_GT(World_Interactions::worldDeltaTime, 0.0f);
  EXPECT_NEAR(save.totalActorLoopTime, 4 * engine::Time::deltaTime(), 1e-5);
  EXPECT_NEAR(save.totalPlayerLoopTime, 4 * engine::Time::unscaledDeltaTime(), 1e-5);

  // The menu shows: no world time although nothing is paused and the engine runs on.
  const float actorBefore = save.totalActorLoopTime;
  const float playerBefore = save.totalPlayerLoopTime;
  world->showingMainMenu = true;
  runtime->RunFrames(3);
  EXPECT_FALSE(world->worldIsPaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(World_Interactions::worldDeltaTime, 0.0f);
  // Compared exactly, not within a tolerance, because a stopped clock may not add even a tiny
  // amount.
  EXPECT_EQ(save.totalActorLoopTime, actorBefore);
  EXPECT_EQ(save.totalPlayerLoopTime, playerBefore);

  world->showingMainMenu = false;
  world->PauseWorld(PauseType::InGamePause);
  runtime->RunFrames(3);
  EXPECT_EQ(World_Interactions::worldDeltaTime, 0.0f);
  EXPECT_EQ(save.totalActorLoopTime, actorBefore);
  EXPECT_EQ(save.totalPlayerLoopTime, playerBefore);

  world->UnPauseWorld(PauseType::InGamePause);
  runtime->RunFrame();
  EXPECT_GT(save.totalActorLoopTime, actorBefore);
}

// At scale 15 two frames add 30 unscaled frame times to the actor total but only 2 to the player
// total.
TEST_F(WorldTest, InFastForwardActorTimeCountsScaledAndPlayerTimeUnscaled) {
  NewSaveGameFile& save = *Manager::currentSaveGame;
  world->SetTimescale(TimeScale::Fast);
  save.totalActorLoopTime = 0;
  save.totalPlayerLoopTime = 0;
  runtime->RunFrames(2);
  EXPECT_FLOAT_EQ(World_Interactions::worldDeltaTime, engine::Time::deltaTime());
  EXPECT_NEAR(engine::Time::deltaTime(), 15 * engine::Time::unscaledDeltaTime(), 1e-5);
  EXPECT_NEAR(save.totalActorLoopTime, 2 * engine::Time::deltaTime(), 1e-4);
  EXPECT_NEAR(save.totalPlayerLoopTime, 2 * engine::Time::unscaledDeltaTime(), 1e-5);
}

TEST_F(WorldTest, NoLevelNoWorldTime) {
  // One normal frame first makes worldDeltaTime positive, so the later zero proves that it was
  // reset and not merely never set.
  runtime->RunFrame();
  ASSERT_GT(World_Interactions::worldDeltaTime, 0.0f);
  const float before = Manager::currentSaveGame->totalActorLoopTime;
  ToolsScenes::activeSceneType = SceneType::None;
  runtime->RunFrames(2);
  EXPECT_EQ(World_Interactions::worldDeltaTime, 0.0f);
  EXPECT_EQ(Manager::currentSaveGame->totalActorLoopTime, before);
}

// The fixed step grows with the scale up to a ceiling: 0.033 times 15 would be 0.495, so Fast gets
// 0.2, while Default keeps 0.033. Only Fast hides the player interface.
TEST_F(WorldTest, TimeScalesSetTheEngineScaleTheFixedStepAndThePlayerInterface) {
  struct Case {
    TimeScale scale;
    float engineScale;
    float fixedStep;
    bool showPlayerGUI;
  } cases[] = {
      {TimeScale::Fast, 15.0f, 0.2f, false},  // 0.495 clamped
      {TimeScale::Default, 1.0f, 0.033f, true},
  };
  for (const Case& c : cases) {
    world->SetTimescale(c.scale);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.engineScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.fixedStep);
    EXPECT_EQ(world->showPlayerGUI, c.showPlayerGUI);
    // The frame update handles the scale as well, so a value set once could be overwritten here.
    runtime->RunFrame();  // the per-frame step keeps them
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.engineScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.fixedStep);
  }
}

TEST_F(WorldTest, TheSlowScaleRampsUpOverThirtySecondsOfWorldTime) {
  // The scale is 0.1 plus 0.9 times t / 30, with t held between 0 and 30. At 15 seconds that gives
  // 0.1 + 0.45 = 0.55; 45 stays at 1 and -10 at 0.1.
  const std::pair<float, float> ramp[] = {{0.0f, 0.1f}, {15.0f, 0.55f}, {27.0f, 0.91f}, {30.0f, 1.0f},
                                          {45.0f, 1.0f}, {-10.0f, 0.1f}};
  for (const auto& [t, scale] : ramp) EXPECT_NEAR(world->SlowDownTimeInterpolationUpdate(t), scale, 1e-5) << t;

  // SetTimescale takes its point on the ramp from this static clock, so it has to be set first.
  Story_World::worldTime = 15.0f;
  world->SetTimescale(TimeScale::Slow);
  EXPECT_NEAR(world->timeScaleSlow, 0.55f, 1e-5);
  EXPECT_NEAR(engine::Time::timeScale(), 0.55f, 1e-5);
  EXPECT_TRUE(world->showPlayerGUI);
}

TEST_F(WorldTest, ALevelStartResetsTheScalesAndTheListenersVolume) {
  auto& audio = runtime->GetService<engine::audio::AudioSystem>();
  // Volume, fast scale, slider and current scale are all moved off their defaults first, so each
  // check below needs a real reset.
  audio.SetListenerVolume(0.25f);
  world->timeScaleFast = 3.0f;
  world->timeScaleDebugSliderValue = 2;
  world->SetTimescale(TimeScale::Fast);
  world->InitializeWorldInteractions();
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
  EXPECT_FLOAT_EQ(world->timeScaleFast, 15.0f);
  EXPECT_EQ(world->timeScaleDebugSliderValue, 1);
  EXPECT_FLOAT_EQ(world->timeScaleCurrent, world->timeScaleDefault);
}

// Slider position 2 selects the fast debug scale, 0 the slow one, and 1 switches the override off.
// The override reaches the engine's time scale during the frame update, hence a frame after each
// change.
TEST_F(WorldTest, TheDebugScaleOverridesTheEngineScaleAndLeavesTheFixedStep) {
  GUI_Debug* debug = hub->guiDebug.get();
  world->SetTimescale(TimeScale::Default);
  const float fixedBefore = engine::Time::fixedDeltaTime();

  const std::pair<int, float> slider[] = {{2, debug->debugTimeScaleFast}, {0, debug->debugTimeScaleSlow}};
  for (const auto& [value, scale] : slider) {
    world->timeScaleDebugSliderValue = value;
    runtime->RunFrame();
    EXPECT_TRUE(debug->enableDebugTimeScale.isEnabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), fixedBefore);
  }

  // Slider off: back to the world's own scale.
  world->timeScaleDebugSliderValue = 1;
  runtime->RunFrame();
  EXPECT_FALSE(debug->enableDebugTimeScale.isEnabled);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  // An unknown state switches the option on and keeps the last debug scale.
  world->SetDebugTimeScale(0);
  // The call with 0 has just stored the slow scale, so finding it again after 7 shows that the
  // unknown state did not replace it.
  world->SetDebugTimeScale(7);
  EXPECT_TRUE(debug->enableDebugTimeScale.isEnabled);
  EXPECT_FLOAT_EQ(world->timeScaleDebug, debug->debugTimeScaleSlow);
}

TEST_F(WorldTest, HeldDebugKeysWinOverTheSlider) {
  bool fastHeld = true;
  // Captured by reference, so clearing fastHeld below acts as releasing the key. The slow key
  // stays held throughout: fast wins while both are down, and slow takes over on the next frame.
  World_Interactions::seams().timeScaleFastHeld = [&] { return fastHeld; };
  World_Interactions::seams().timeScaleSlowHeld = [] { return true; };
  runtime->RunFrame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), hub->guiDebug->debugTimeScaleFast);
  fastHeld = false;
  runtime->RunFrame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), hub->guiDebug->debugTimeScaleSlow);
}

}  // namespace
}  // namespace worldtest
