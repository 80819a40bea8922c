// The debug starts of the evening and of the apartment alone: the world opens
// ready to play with the keys, the bathroom and the light at hand.
#include "StoryFixture.h"
#include "animation/Player_Properties.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/StoryTrigger.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

using Mode = Obj_Properties_Class::ObjectTriggerMode;

// Both halves are needed: the parent type says that the item is in some actor's inventory, and the
// container's address says whose.
bool InInventoryOf(const Obj_Properties_Class& item, const engine::Transform& actor) {
  return item.pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::ActorUI &&
         item.pickUpProperties.objParentContainer.get() == &actor;
}

// A door without a lock object counts as not drawn, so a missing lock fails the check instead of
// being dereferenced. The bolt and the door's own lock flag must agree.
bool BoltDrawn(const Obj_Properties_Class& door) {
  return door.doorProperties.doorLockObject && door.doorProperties.doorLockObject->boltLockProperties.isOpen &&
         !door.doorProperties.isLocked;
}

// Callers compare the result with 0.01 instead of testing for equality, which leaves room for
// float rounding in the positions.
float Distance(const engine::Transform& a, const engine::Transform& b) {
  return (a.position() - b.position()).magnitude();
}

// Runs three starts on one and the same level, so each pass first has to undo what the previous
// one handed over.
TEST_F(StoryTest, TheDebugEveningHandsOverKeysBathroomAndLightAndStartsWhereAsked) {
  Apartment_Manager& am = *hub->apartmentManager;
  ASSERT_TRUE(am.objHouseKeys && am.doorBathroom && am.switchLivingRoom && am.waypointHouseEntry &&
              am.waypointElevatorStart && am.waypointLivingRoom && hub->actorPlayer && hub->actorWife);
  ASSERT_TRUE(am.doorBathroom->doorProperties.isLocked) << "the evening starts with the bathroom locked";
  ActorContent* wifeContent = hub->storyWife->playerProperties->currentActorContent;
  ASSERT_NE(wifeContent, nullptr);
  auto welcome = std::make_shared<StoryTrigger>();
  welcome->name = "wantsToWelcomeTomas";
  // The trigger sits in the wife's current content under the name it is counted by, while the test
  // keeps its own pointer to read the total afterwards.
  wifeContent->globalTriggerList.push_back(welcome);

  const struct {
    bool debugMode, fromElevator;
  } starts[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& start : starts) {
    SCOPED_TRACE(::testing::Message() << "debug " << start.debugMode << " elevator " << start.fromElevator);
    hub->debugMode = start.debugMode;
    hub->debugFromElevator = start.fromElevator;
    // Everything the task is expected to change is put back to its opposite here. Without this the
    // second and third passes could succeed on what the first one left behind: a running clock, an
    // unlocked bathroom or a lit living room.
    welcome->total = 0;
    World().worldTimeStarted->state = false;
    if (am.doorBathroom->doorProperties.doorLockObject)
      am.doorBathroom->doorProperties.LockDoor(Mode::Remote, hub->sfxInteractions.get());
    am.switchLivingRoom->UpdateSwitchState(false, Mode::Remote, hub->sfxInteractions.get());

    ActorTask& task = WorldTask("DoDebugTask");
    // The task is called directly and no frame runs afterwards, so each result checked below has
    // to be there when the call returns.
    task.taskAction();
    EXPECT_TRUE(World().worldTimeStarted->state);
    EXPECT_TRUE(InInventoryOf(*am.objHouseKeys, *hub->actorPlayer));
    EXPECT_TRUE(BoltDrawn(*am.doorBathroom));
    EXPECT_TRUE(am.switchLivingRoom->switchProperties.switchActive);
    EXPECT_LT(Distance(*hub->actorWife, *am.waypointLivingRoom), 0.01f);
    // The total restarts at 0 in each pass, so a welcome counted twice would show as 2 and fail
    // too.
    EXPECT_EQ(welcome->total, start.debugMode ? 1 : 0) << "only a debug-mode start counts her welcome";
    const engine::Transform& playerAt = start.fromElevator ? *am.waypointElevatorStart : *am.waypointHouseEntry;
    EXPECT_LT(Distance(*hub->actorPlayer, playerAt), 0.01f);
    // The officer's place is checked only for starts at the house entry, and only if the level has
    // both him and the waypoint.
    if (!start.fromElevator && am.waypointPlayerStart && hub->actorCop) {
      EXPECT_LT(Distance(*hub->actorCop, *am.waypointPlayerStart), 0.01f);
    }
  }
}

TEST_F(StoryTest, TheDebugAloneStartHandsOverTheKeysAndTheBathroomAndRunsItsSecondStepAtOnce) {
  // The alone set-up on the apartment's own doors, keys and waypoints.
  Apartment_Manager& am = *hub->apartmentManager;
  ASSERT_TRUE(am.objHouseKeys && am.doorBathroom && am.doorFront && am.waypointHouseEntry && hub->actorPlayer);
  // The alone manager borrows the apartment's keys, doors and waypoint, so the checks can go on
  // reading them through the apartment manager. Only the two blockers are new objects.
  auto* alone = engine::GameObject::Create("AssetManagerAlone")->AddComponent<ApartmentAlone_Manager>();
  alone->objHouseKeys = am.objHouseKeys;
  alone->doorBathroom = am.doorBathroom;
  alone->doorFront = am.doorFront;
  alone->waypointHouseEntry = am.waypointHouseEntry;
  alone->blockerApartment = engine::GameObject::Create("BlockerApartment");
  alone->blockerCorridor = engine::GameObject::Create("BlockerCorridor");
  // The blockers begin in the opposite of their expected states, apartment on and corridor off, so
  // the task has to switch both.
  alone->blockerCorridor->SetActive(false);
  hub->apartmentAloneManager = alone;
  // Both doors are locked first; otherwise finding them unlocked afterwards would prove nothing.
  am.doorBathroom->doorProperties.LockDoor(Mode::Remote, hub->sfxInteractions.get());
  am.doorFront->doorProperties.LockDoor(Mode::Remote, hub->sfxInteractions.get());
  World().worldTimeStarted->state = false;

  ActorTask& task = WorldTask("DoDebugAloneTask");
  task.taskAction();
  EXPECT_TRUE(InInventoryOf(*am.objHouseKeys, *hub->actorPlayer));
  EXPECT_TRUE(BoltDrawn(*am.doorBathroom));
  EXPECT_FALSE(am.doorFront->doorProperties.isLocked);
  EXPECT_FALSE(alone->blockerApartment->activeSelf());
  EXPECT_TRUE(alone->blockerCorridor->activeSelf());
  EXPECT_LT(Distance(*hub->actorPlayer, *am.waypointHouseEntry), 0.01f);
  EXPECT_TRUE(World().worldTimeStarted->state) << "the second step ran in the same call";
  hub->apartmentAloneManager = nullptr;
}

}  // namespace
}  // namespace storytest
