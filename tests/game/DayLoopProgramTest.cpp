// The game's own day: the opening intro ends by itself and hands the player
// his pointer; a loop's end plays the next loop's cutscene, resets the level
// and the world controller starts the next day with its clock running.
#include "ProgramFixture.h"
#include "animation/Player_Navigation.h"
#include "animation/Timeline_Manager.h"
#include "camera/Fade.h"
#include "core/World_Interactions.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"

namespace programtest {
namespace {

class DayLoopTest : public ProgramTest {
 protected:
  // Frames until the cutscene ends; whether the player took input on any of them.
  bool RunThroughTheCutscene(Manager& hub, bool& inputDuringCutscene) {
    const Timeline_Manager* timeline = hub.timelineManager.get();
    return RunUntil(
        [&] {
          const Player_Navigation* pointer = hub.actorPlayerNavigation.get();
          inputDuringCutscene |= timeline->inCutscene && pointer && pointer->playerInputEnabled;
          return !timeline->inCutscene;
        },
        400);
  }
};

TEST_F(DayLoopTest, TheIntroEndsIntoPlayAndALoopsEndStartsTheNextDayWithItsClock) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(World_Interactions::seams().onGoingDayWorldSetup) << "the game sets the day set-up";
  Timeline_Manager* timeline = hub->timelineManager.get();
  Player_Navigation* nav = hub->actorPlayerNavigation.get();
  ASSERT_TRUE(timeline && nav && hub->storyPlayer && hub->storyWorld);
  ASSERT_TRUE(RunUntil([&] { return timeline->inCutscene; }, 300));
  EXPECT_EQ(timeline->currentSequence, TimelineSequences::Intro_Default);
  ASSERT_TRUE(RunUntil([&] { return !timeline->inCutscene; }, 300)) << "the intro ends by itself";
  ASSERT_TRUE(RunUntil([&] { return nav->playerInputEnabled; }, 60));
  EXPECT_EQ(hub->fade->alpha(), 0.0f);
  EXPECT_FALSE(hub->storyWorld->worldTimeStarted->state) << "no day runs before its start";

  Story_Player& player = *hub->storyPlayer;
  player.EndDayResult(player.restartShotByCop);
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(player.restartDay->total, 1);
  EXPECT_EQ(timeline->currentSequence, TimelineSequences::RestartLoopStart);
  EXPECT_TRUE(timeline->inCutscene);
  // The level was reset in place under the cutscene: the player takes no input until it ends.
  bool inputDuringCutscene = false;
  ASSERT_TRUE(RunThroughTheCutscene(*hub, inputDuringCutscene));
  EXPECT_FALSE(inputDuringCutscene);
  ASSERT_TRUE(RunUntil([&] { return hub->storyWorld->worldTimeStarted && hub->storyWorld->worldTimeStarted->state; }, 60));
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
  EXPECT_TRUE(player.startGetHomeStory && player.startGetHomeStory->state);
  EXPECT_FALSE(player.isRestarting->state) << "the new day is running";
  const float start = Story_World::worldTime;
  ASSERT_TRUE(program->RunFrame());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_GT(Story_World::worldTime, start);
  // After the welcome home's reaction and the first restart's line.
  EXPECT_TRUE(RunUntil([&] { return hub->actorPlayerNavigation && hub->actorPlayerNavigation->playerInputEnabled; }, 1200))
      << "the new day hands the pointer back";
}

TEST_F(DayLoopTest, ALevelResetStraightFromPlayLeavesNoInputDuringTheNextLoopsCutscene) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Timeline_Manager* timeline = hub->timelineManager.get();
  ASSERT_TRUE(timeline && hub->storyPlayer);
  ASSERT_TRUE(RunUntil([&] { return timeline->inCutscene; }, 300));
  ASSERT_TRUE(RunUntil([&] { return !timeline->inCutscene; }, 300));
  ASSERT_TRUE(RunUntil([&] { return hub->actorPlayerNavigation && hub->actorPlayerNavigation->playerInputEnabled; }, 60));

  // The chain's last step with the player's input still on: the level is reset in place at once.
  Story_Player& player = *hub->storyPlayer;
  player.RestartDay(player.restartShotByCop);
  EXPECT_EQ(timeline->currentSequence, TimelineSequences::RestartLoopStart);
  ASSERT_TRUE(program->RunFrame());
  ASSERT_TRUE(timeline->inCutscene);
  bool inputDuringCutscene = false;
  ASSERT_TRUE(RunThroughTheCutscene(*hub, inputDuringCutscene));
  EXPECT_FALSE(inputDuringCutscene) << "nothing left over from the loop before";
  // After the welcome home's reaction and the first restart's line.
  EXPECT_TRUE(RunUntil([&] { return hub->actorPlayerNavigation && hub->actorPlayerNavigation->playerInputEnabled; }, 1200));
}

}  // namespace
}  // namespace programtest
