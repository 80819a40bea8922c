// The booted game walks its actors: a floor tap's walk takes the player to
// the spot on the apartment's walkable floor, on the actor's own marker; the
// apartment's seats and waypoints are bound and an actor sits on one and gets up.
#include "ProgramFixture.h"
#include "actions/ToolsActors.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "narrative/ActorContent.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using WalkProgramTest = ProgramTest;

// Checks the parts a walk needs, places the player's floor waypoint and queues the walk. It passes
// only if the agent was really seen moving and the player came to rest on the spot.
TEST_F(WalkProgramTest, AFloorTapWalksThePlayerToTheSpot) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  ASSERT_NE(executor, nullptr);
  // The pointers from here on are asserted one by one, so a broken binding is reported by name and
  // not as a walk that times out.
  ASSERT_NE(player->actorAgent, nullptr) << "the actor walks on its own agent";
  ASSERT_NE(executor->animController->animMatchTarget, nullptr) << "the starting and stopping clips are matched";
  ASSERT_NE(executor->goToMarker->goToTransform, nullptr);
  EXPECT_EQ(executor->goToMarker->goToTransform->gameObject().name(), "GoToMarker_ACTOR_PLAYER");
  ASSERT_NE(player->actorFloorWaypoint, nullptr);
  ASSERT_NE(player->currentActorContent, nullptr);
  engine::GameObject* floor = engine::GameObject::FindWithTag("Floor");
  ASSERT_NE(floor, nullptr);

  const engine::Vector3 spot(2, 0, 1.5f);
  // The action below names only the floor as its target; the exact spot comes from this waypoint,
  // so it is moved before the action is queued.
  player->actorFloorWaypoint->SetPosition(spot);
  ToolsActions::AddAction(*player->currentActorContent, ActionID::GoToWaypointAction, &floor->transform(),
                          ActionAddType::End);
  // Right after the request the player may still be idle, which would look like a finished walk.
  // The flag demands that the MoveAgent step was seen at least once before rest counts as arrival.
  bool walked = false;
  ASSERT_TRUE(RunUntil([&] {
    walked = walked || executor->activeActionInteraction.activeGoToActionStep == GoToActionSteps::MoveAgent;
    // An empty queue alone is not enough, as the last action may still be running after it has
    // left the queue; Idle covers that part.
    return walked && executor->globalActions.empty() &&
           executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle;
  }, 600));
  const engine::Vector3 at = player->transform().position();
  // Along the floor an error of 0.01 is allowed, while the height below must be exactly 0, so the
  // actor may neither sink nor hover.
  EXPECT_NEAR(at.x, spot.x, 0.01f);
  EXPECT_NEAR(at.z, spot.z, 0.01f);
  EXPECT_EQ(at.y, 0.0f);
}

// Covers the bindings first, then a full cycle on one chair: sit down, check who holds which seat,
// stand up, and check that the seat and the executor have let go of each other.
TEST_F(WalkProgramTest, TheApartmentsSeatsAndWaypointsAreBoundAndThePlayerSitsOnHisChairAndGetsUp) {
  using Sit = Obj_Properties_Class::SitType;
  Manager* hub = PlayInTheApartment();
  ASSERT_NE(hub, nullptr);
  const Apartment_Manager& apartment = *hub->apartmentManager;
  ASSERT_NE(apartment.objChairTomas, nullptr);
  ASSERT_NE(apartment.objChairMira, nullptr);
  ASSERT_NE(apartment.objCoffeeTable, nullptr);
  ASSERT_NE(apartment.objCouch, nullptr);
  for (const Obj_Properties_Class* chair : {apartment.objChairTomas.get(), apartment.objChairMira.get()}) {
    EXPECT_EQ(chair->sitProperties.type, Sit::Table) << chair->gameObject().name();
    // An assertion and not an expectation, because the next line indexes the first seat.
    ASSERT_EQ(chair->sitProperties.sitPivotList.size(), 1u) << chair->gameObject().name();
    EXPECT_NE(chair->sitProperties.sitPivotList[0].goToActorPivot, nullptr);
  }
  // Both chairs must belong to the same table, whichever object that is.
  EXPECT_EQ(apartment.objChairTomas->sitProperties.parentTable, apartment.objChairMira->sitProperties.parentTable);
  EXPECT_EQ(apartment.objCouch->sitProperties.sitPivotList.size(), 2u) << "the couch's right and left seats";
  EXPECT_FALSE(apartment.objCoffeeTable->dropSurfaceProperties.totalSlotsList.empty());
  // Pointers to the refs are listed, so each is checked for null through one step and its height
  // is read through two.
  for (const auto* waypoint : {&apartment.waypointMakeLovePlayer, &apartment.waypointPlayerDanceStart,
                               &apartment.waypointWifeDanceStart, &apartment.waypointSwitchLivingRoom}) {
    ASSERT_NE(*waypoint, nullptr);
    EXPECT_EQ((*waypoint)->position().y, 0.0f) << (*waypoint)->gameObject().name() << ": a place on the floor";
  }

  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  ToolsActions::AddAction(*player->currentActorContent, ActionID::SitDownAction,
                          &apartment.objChairTomas->transform(), ActionAddType::End);
  // The sitting state could be set while the clip still plays, so the wait also asks for an empty
  // queue and an idle executor. The checks below then see the settled pose.
  ASSERT_TRUE(RunUntil([&] {
    return executor->globalActions.empty() && player->currentPlayerState == PlayerStates::SittingDown &&
           executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle;
  }, 900));
  EXPECT_EQ(executor->currentSitObject.get(), apartment.objChairTomas.get());
  EXPECT_EQ(player->currentPlayerStateDetail, PlayerStateDetails::SittingDownTable);
  // Compares the transforms themselves: the reference must be the pivot of the seat he took, not
  // just a point at the same place.
  EXPECT_EQ(player->actorNavMeshPivotPosRef.get(), apartment.objChairTomas->sitProperties.sitPivotList[0].objPivot.get())
      << "seated, the actor's ground pivot is the seat";

  ToolsActions::AddAction(*player->currentActorContent, ActionID::StandUpAction, ActionAddType::End);
  // The clip is over by the time the player stands, so it is noted while the wait runs. Only the
  // table stand-ups to the right count, and only during the StandingUp action.
  bool fromHisChair = false;
  ASSERT_TRUE(RunUntil([&] {
    const PlayerActionAnims anim = executor->activeActionInteraction.activeActionAnim;
    fromHisChair = fromHisChair || (executor->activeActionInteraction.activePlayerAction == PlayerActions::StandingUp &&
                                    (anim == PlayerActionAnims::StandUpSittingTableRight_01 ||
                                     anim == PlayerActionAnims::StandUpSittingTableRight_02));
    // The end is judged by the player's state and the empty queue; the executor is not required to
    // be idle yet.
    return executor->globalActions.empty() && player->currentPlayerState == PlayerStates::Standing;
  }, 900));
  EXPECT_TRUE(fromHisChair) << "the stand-up of the player's own chair";
  EXPECT_EQ(executor->currentSitObject, nullptr);
  // The seat was his while he sat, so a user left behind here would keep it occupied for the next
  // actor.
  EXPECT_EQ(apartment.objChairTomas->sitProperties.sitPivotList[0].currentUser, nullptr) << "the seat is free again";
}

// One door goes through its whole cycle in an order that matters: unlock, open, close, bolt, then
// try it again. Each stage relies on the state left by the one before, and the last one expects
// the door to refuse.
TEST_F(WalkProgramTest, ThePlayerOpensAndClosesTheBathroomDoorThenBoltsItAndFindsItLocked) {
  using DoorState = Obj_Properties_Class::DoorState;
  Manager* hub = PlayInTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->apartmentManager->doorBathroom, nullptr);
  Obj_Properties_Class* door = hub->apartmentManager->doorBathroom.get();
  ASSERT_NE(door->doorProperties.doorAnimator, nullptr) << "the door runs on its own animator";
  EXPECT_EQ(door->doorProperties.doorState, DoorState::Closed);
  EXPECT_TRUE(door->doorProperties.isLocked) << "the evening starts with the bathroom locked";
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  // Inside the apartment, with the bathroom's bolt drawn.
  ToolsActors::SnapActorToTransform(&player->transform(), hub->apartmentManager->waypointHouseEntry.get(), true);
  // The door starts locked, and an attempt on a locked door only rattles it, so the lock is
  // released first. It is done remotely with no user, which leaves the player's queue untouched.
  door->doorProperties.UnlockDoor(Obj_Properties_Class::ObjectTriggerMode::Remote, nullptr);
  // Open must come before Close, because the door starts closed and closing it first would show no
  // movement.
  for (const PlayerActionParameter ask : {PlayerActionParameter::Open, PlayerActionParameter::Close}) {
    // The state the door must rest in after each request: Open leads to DoorState::Open, Close to
    // DoorState::Closed.
    const DoorState rest = ask == PlayerActionParameter::Open ? DoorState::Open : DoorState::Closed;
    ToolsActions::AddAction(*player->currentActorContent, ActionID::UseDoorAction, ask, &door->transform(),
                            ActionAddType::End);
    // Declared inside the loop so that closing has to prove itself anew and cannot pass on what
    // was seen while opening.
    bool used = false;
    bool followed = false;
    ASSERT_TRUE(RunUntil([&] {
      // The door's user is only sampled during the UsingDoor action, and must be the player
      // himself at least once.
      if (executor->activeActionInteraction.activePlayerAction == PlayerActions::UsingDoor) {
        used = true;
        followed = followed || door->doorProperties.currentDoorUser.get() == &player->transform();
      }
      // Asks for the door's state and the player's rest together, so the next request never starts
      // while the leaf or his clip is still busy.
      return used && door->doorProperties.doorState == rest &&
             executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle && executor->globalActions.empty();
    }, 1200)) << PlayerActionParameterName(ask);
    EXPECT_TRUE(followed) << "the leaf moved with the player's clip";
    // The user must be cleared after each pass, or the door would still be tied to the player who
    // has finished with it.
    EXPECT_FALSE(door->doorProperties.currentDoorUser);
  }

  // The door's bolt: thrown at its clip's event, the door is locked and only rattles.
  Obj_Properties_Class* lock = door->doorProperties.doorLockObject.get();
  ASSERT_NE(lock, nullptr) << "the bolt lock fitted itself to its door";
  // The remote unlock was done on the door, and opening and closing must not have locked it again.
  // This makes the locking seen below the work of the bolt.
  EXPECT_FALSE(door->doorProperties.isLocked) << "the bolt is drawn";
  // Waits until nothing is queued or active. It returns the result instead of asserting, so the
  // caller decides what a timeout means.
  const auto runQueue = [&] {
    return RunUntil([&] {
      return executor->globalActions.empty() &&
             executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle;
    }, 1200);
  };
  // Close is meant for the bolt here, not the leaf: it throws the bolt and so locks the door.
  ToolsActions::AddAction(*player->currentActorContent, ActionID::UseBoltLockAction, PlayerActionParameter::Close,
                          &lock->transform(), ActionAddType::End);
  bool bolted = false;
  // Ends as soon as the door is locked, which can be in the middle of the bolt's clip. That is why
  // the queue is drained afterwards, before the door is tried.
  ASSERT_TRUE(RunUntil([&] {
    bolted = bolted || executor->activeActionInteraction.activePlayerAction == PlayerActions::UsingBoltLock;
    return bolted && door->doorProperties.isLocked;
  }, 1200));
  ASSERT_TRUE(runQueue());
  ToolsActions::AddAction(*player->currentActorContent, ActionID::UseDoorAction, PlayerActionParameter::Open,
                          &door->transform(), ActionAddType::End);
  bool tried = false;
  // Accepts the locked clip for either side of the door, so the result does not depend on where
  // the player stands. The wait ends at the first frame of the clip, not at its end.
  ASSERT_TRUE(RunUntil([&] {
    const PlayerActionAnims anim = executor->activeActionInteraction.activeActionAnim;
    tried = tried || anim == PlayerActionAnims::DoorLockedIn || anim == PlayerActionAnims::DoorLockedOut;
    return tried;
  }, 1200));
  // Read while the rattle is under way: the request was Open, yet the leaf must not have left its
  // closed state.
  EXPECT_EQ(door->doorProperties.doorState, Obj_Properties_Class::DoorState::Closed);
}

}  // namespace
}  // namespace programtest
