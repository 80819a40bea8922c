// The officer's script in the booted game: set up in the elevator with his own
// properties, then, in the game's own frames, his rules keep him busy and send
// him to the apartment once the clock passes 270 seconds, where his arrival
// tasks take him out of the elevator to ring at the front door.
#include "ProgramFixture.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "actions/ToolsActions.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "world/Apartment_Manager.h"
#include "narrative/ActorTask.h"
#include "narrative/ActorContent.h"
#include "story/Story_Cop.h"
#include "story/Story_World.h"
#include "world/Hotspot.h"

namespace programtest {
namespace {

TEST_F(ProgramTest, TheOfficersScriptIsSetUpAndRunsInPlay) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->storyCop);
  Story_Cop& cop = *hub->storyCop;
  ASSERT_TRUE(cop.playerProperties && cop.playerInteractions);
  EXPECT_EQ(cop.playerProperties.get(), hub->actorCopProperties.get());
  EXPECT_EQ(cop.manager.get(), hub);
  ASSERT_TRUE(cop.playerProperties->currentHotspot);
  EXPECT_EQ(cop.playerProperties->currentHotspot->location, Manager::currentLocation::Elevator);
  const auto& custom = cop.playerProperties->customProperties;
  ASSERT_EQ(custom.size(), 4u);
  EXPECT_EQ(custom[0], cop.isInterrogatingTomas);
  EXPECT_EQ(custom[3], cop.warnedTomasToStop);
  ASSERT_TRUE(cop.timeToEnterHouse) << "every graph property has a record";

  ActorContent* content = cop.playerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(RunUntil([&] { return content->isActive && cop.RulesRunThisFrame(); }, 900))
      << "the officer takes part in the evening";
  ASSERT_TRUE(program->RunFrame());
  EXPECT_TRUE(cop.playerProperties->isBusy->state) << "idle, the player cannot talk to him";
  EXPECT_FALSE(cop.timeToEnterHouse->state);

  Story_World::worldTime = Story_World::scaledWorldTime = 270.5f;
  ASSERT_TRUE(RunUntil([&] { return cop.timeToEnterHouse->state; }, 10)) << "his rules run in the game's frames";
  EXPECT_FALSE(cop.nadiaIsUnavailable->state);
  Story_World::worldTime = Story_World::scaledWorldTime = 272.5f;
  EXPECT_TRUE(RunUntil([&] { return cop.nadiaIsUnavailable->state; }, 10))
      << "after 272 seconds his wife can no longer be reached";
}

TEST_F(ProgramTest, TheOfficerLeavesTheElevatorAndRingsAtTheFrontDoorByHisTasks) {
  engine::LogCapture log;
  Manager* hub = PlayInTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->storyCop && hub->actorCopProperties && hub->worldInteractions);
  Story_Cop& cop = *hub->storyCop;
  ActorContent* content = cop.playerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  // Every body of his graph found its method.
  for (const auto& task : content->taskList) {
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->taskAction) << task->taskName;
  }
  EXPECT_FALSE(content->taskList.empty());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not find method"));

  ASSERT_TRUE(RunUntil([&] { return content->isActive && cop.RulesRunThisFrame(); }, 900));
  // The evening's clock at the officer's hour, run at the fast time scale.
  Story_World::worldTime = Story_World::scaledWorldTime = 270.5f;
  ActorContent* player = hub->actorPlayerProperties->currentActorContent;
  ASSERT_NE(player, nullptr);
  ToolsActions::AddAction(*player, ActionID::SpeedUpTimeAction);
  ASSERT_TRUE(RunUntil([&] { return cop.ExitElevatorStory->isStarted; }, 60)) << "his trigger opens the arrival";
  ASSERT_TRUE(RunUntil([&] { return cop.copLeftElevator->state; }, 600)) << "he steps out of the elevator";
  ASSERT_TRUE(RunUntil([&] { return cop.copRangDoorbell->state; }, 6000)) << "he rings at the front door";
  EXPECT_TRUE(cop.CopEntersApartmentStory->isStarted);
  ASSERT_TRUE(content->currentTask);
  EXPECT_EQ(content->currentTask->taskName, "KnockAtFrontDoor");
  ASSERT_TRUE(hub->apartmentManager && hub->apartmentManager->waypointElevatorStartCop);
  EXPECT_GT(engine::Vector3::Distance(cop.playerProperties->transform().position(),
                                      hub->apartmentManager->waypointElevatorStartCop->position()),
            1.0f)
      << "he walked out to the door";
}

}  // namespace
}  // namespace programtest
