// The player's script in the game itself: the bundled graph binds every body,
// the first evening's start runs his elevator task, and his rules run in play.
#include "ProgramFixture.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/Music_Interactions.h"
#include "core/World_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "engine/core/Log.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"

namespace programtest {
namespace {

class PlayerScriptProgramTest : public ProgramTest {};

TEST_F(PlayerScriptProgramTest, TheFirstEveningRunsTheElevatorTaskAndTheRulesRunInPlay) {
  engine::LogCapture log;
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->storyPlayer && hub->actorPlayerProperties);
  Story_Player& player = *hub->storyPlayer;
  const ActorContent* content = hub->actorPlayerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  // Every body of the graph found its method.
  for (const auto& task : content->taskList) {
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->taskAction) << task->taskName;
  }
  EXPECT_GE(content->taskList.size(), 35u);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not find method"));

  // The menu's new game: the elevator's cutscene, then the world start.
  Timeline_Manager* timeline = hub->timelineManager.get();
  ASSERT_TRUE(timeline && hub->worldInteractions);
  ASSERT_TRUE(RunUntil([&] { return timeline->inCutscene; }, 300));
  ASSERT_TRUE(RunUntil([&] { return !timeline->inCutscene; }, 300));
  hub->worldInteractions->StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return player.ElevatorStartStory->isStarted; }, 2000)) << "the world start opens his story";
  ASSERT_TRUE(RunUntil([&] { return player.inTutorialMode; }, 120)) << "the elevator task ran";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GLOBAL state task"));

  // The loop's last seconds: his rules play the sting in play.
  ASSERT_TRUE(RunUntil([&] { return content->isActive; }, 600));
  Story_World::worldTime = 596.0f;
  ASSERT_TRUE(RunUntil([&] { return player.startEndDayResultSting->state; }, 5));
  const auto& played = hub->musicInteractions->playedStingEvents;
  EXPECT_NE(std::find(played.begin(), played.end(), MusicStingEvent::World_Loop_End), played.end());
}

}  // namespace
}  // namespace programtest
