// Doors and bolt locks: the door's state machine on the game's door
// controller, its cancel, its swing and doorway, the actors it lists and
// sends out of its way, the bolt, its break and the keys' models.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DoorFixture.h"
#include "ObjectFixture.h"
#include "actions/PlayerAction.h"
#include "animation/ObjectAnimatorPaths.h"
#include "audio/AudioObject.h"
#include "engine/physics/Rigidbody.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CollisionPointer.h"

namespace worldobjects {
namespace {

using doortest::DoorParts;
using doortest::DoorShape;
using doortest::MakeDoor;
using DoorState = Obj_Properties_Class::DoorState;
using Mode = Obj_Properties_Class::ObjectTriggerMode;
using engine::Vector3;

// Puts doors from MakeDoor through requests, cancels and breaks, stepping frames and reading back
// the state, the leaf, the colliders and the actors' queues. A request goes in through
// SetDoorState, the animator carries the move, and DoorStateChanged reports the states passed on
// the way. A new door first moves into its authored state, so tests that need a door at rest call
// Settle before their own request. BoltLockTest adds a separate lock object whose bolt is mirrored
// in the door's isLocked flag. The last test stands apart and checks which model a key shows.
class DoorTest : public ObjectTest {
 protected:
  DoorParts Door(DoorShape shape = {}) {
    // MakeDoor hands the door over inactive. Switching its object on is what lets it set itself
    // up, so a test that wants to take parts away first has to call MakeDoor directly.
    DoorParts parts = MakeDoor(shape);
    parts.door->gameObject().SetActive(true);
    parts.door->ActivateObject();
    return parts;
  }
  // Frames until the door rests (Open or Closed), at most 200.
  void Settle(Obj_Properties_Class* door) {
    // The state is read before each frame, so a door at rest costs none. Running out of frames is
    // not reported, so callers check the state themselves where it matters.
    for (int i = 0; i < 200; ++i) {
      const DoorState state = door->doorProperties.doorState;
      if (state == DoorState::Open || state == DoorState::Closed) return;
      runtime->RunFrames(1);
    }
  }
  // The wife inside the apartment, in the leaf's swing beside the hinge, with a story to queue into.
  Actor WifeInTheSwing(const DoorParts& parts) {
    Actor wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {}, "Wife_UI");
    // The fixture keeps the owning pointer, because the actor's properties are given the bare
    // address. A second call in the same test would replace the content of the first.
    wifeContent = std::make_shared<ActorContent>(Manager::Actors::Wife, "Wife.graphml");
    wife.properties->currentActorContent = wifeContent.get();
    wifeContent->playerInteractions = wife.interactions;
    wife.properties->isInsideApartment = std::make_shared<ActorProperty>("isInsideApartment");
    wife.properties->isInsideApartment->state = true;
    // This is 0.5 from the hinge, well inside the leaf's 0.9, and on the side towards which an
    // unmirrored leaf swings.
    wife.root->SetPosition(parts.hinge->position() + Vector3(0.4f, 0, 0.3f));
    return wife;
  }
  // Must live as long as the actor uses its content, hence a member and not a local of the helper.
  std::shared_ptr<ActorContent> wifeContent;
  static void SetLeafAngle(const DoorParts& parts, float degrees) {
    // The opening is the leaf's local z angle. Tests that cancel or read the angle do so before
    // another frame runs, so the animator has no chance to move the leaf in between.
    parts.leaf->SetLocalEulerAngles({0, 0, degrees});
  }
};

TEST_F(DoorTest, ACloseOnAClosedDoorGoesThroughClosingAndSettlesWithTheDoorwayBlocked) {
  DoorParts parts = Door();
  std::vector<DoorState> raised;
  // The subscription also catches the move into the authored state, so the list is cleared before
  // the part under test. The function refers to a local list.
  parts.door->doorProperties.DoorStateChanged.Subscribe([&](DoorState s) { raised.push_back(s); });
  Settle(parts.door);
  ASSERT_EQ(parts.door->doorProperties.doorState, DoorState::Closed) << "the authored state, with the fast close";
  // Other errors are let through here; the check is that the fixture supplied every part the door
  // asks for.
  for (const std::string& error : log.Errors()) EXPECT_EQ(error.find("missing"), std::string::npos) << error;
  raised.clear();

  // The door is closed already, yet the request is not skipped: it passes through Closing and
  // comes to rest again, raising each state once.
  parts.door->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  EXPECT_EQ(parts.door->doorProperties.doorState, DoorState::Closing);
  Settle(parts.door);
  EXPECT_EQ(parts.door->doorProperties.doorState, DoorState::Closed);
  EXPECT_EQ(raised, (std::vector<DoorState>{DoorState::Closing, DoorState::Closed}));

  // Open frees the doorway at once and reaches Open after the clip; Closed blocks it again.
  raised.clear();
  parts.door->doorProperties.SetDoorState(PlayerActionParameter::Open, nullptr);
  // Checked before a frame runs: the blocker must go with the request and not with the end of the
  // clip, or an actor could not start through the opening door.
  EXPECT_FALSE(parts.baseCollider->enabled());
  runtime->RunFrames(1);
  EXPECT_EQ(parts.door->doorProperties.doorState, DoorState::Opening);
  Settle(parts.door);
  EXPECT_EQ(parts.door->doorProperties.doorState, DoorState::Open);
  // The blocker stays off while the door rests open. It comes back with the close, as the check
  // after the next Settle shows.
  EXPECT_FALSE(parts.baseCollider->enabled());
  parts.door->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  Settle(parts.door);
  EXPECT_TRUE(parts.baseCollider->enabled());
  // The whole round trip in order, with no state raised twice.
  EXPECT_EQ(raised, (std::vector<DoorState>{DoorState::Opening, DoorState::Open, DoorState::Closing, DoorState::Closed}));
}

TEST_F(DoorTest, AFastRequestStoresNoUserMarksNoSoundAndSendsNobodyAside) {
  DoorParts parts = Door();
  Settle(parts.door);
  Actor wife = WifeInTheSwing(parts);
  // Without this the empty queue below would prove nothing, since an actor outside the swing is
  // not asked to move anyway.
  ASSERT_TRUE(parts.door->doorProperties.IsActorInsideDoorMoveArea(wife.root));

  auto& door = parts.door->doorProperties;
  // A fresh audio object is put in, so isDoor would show if the fast request marked the sound.
  door.audioInstance = std::make_shared<AudioObject>();
  door.SetDoorState(PlayerActionParameter::Open, DoorAnimation::OpenInFast, nullptr);
  // Three frames give the door's step time to find her, had this move been one that sends actors
  // aside.
  runtime->RunFrames(3);
  EXPECT_FALSE(door.currentDoorUser);
  EXPECT_FALSE(door.audioInstance->isDoor);
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  Settle(parts.door);

  // A move with its own clip makes her step aside, once.
  door.SetDoorState(PlayerActionParameter::Close, DoorAnimation::CloseIn, nullptr);
  runtime->RunFrames(3);
  // Three frames have run but she has one action: being in activeActorsDodgingDoor keeps her from
  // being asked again in the same move.
  ASSERT_EQ(wife.interactions->globalActions.size(), 1u);
  const PlayerAction& dodge = *wife.interactions->globalActions.front();
  EXPECT_EQ(dodge.actionName, ActionID::DodgeDoorAction);
  // The action points at the door's root transform, not at the leaf or the hinge.
  EXPECT_EQ(dodge.selectedObject.get(), &parts.door->transform());
  EXPECT_EQ(door.activeActorsDodgingDoor.size(), 1u);
  Settle(parts.door);
  // Emptied when the door comes to rest, so the next move can send the same actor aside again.
  EXPECT_TRUE(door.activeActorsDodgingDoor.empty()) << "the list ends with the move";
}

TEST_F(DoorTest, OnlyAFreeActorIsSentOutOfTheSwing) {
  // Stands at 3, 3, far from the swing. The officer is there to be pointed at and takes no part in
  // the move.
  Actor cop = MakeActor("ACTOR_COP", Manager::Actors::Cop, {3, 0, 3}, "Cop_UI");
  DoorParts parts = Door();
  Settle(parts.door);
  Actor wife = WifeInTheSwing(parts);
  auto& door = parts.door->doorProperties;
  const struct {
    const char* name;
    bool held;
    bool blocking;
    size_t dodges;
  } cases[] = {
      {"held by the officer", true, false, 0},
      {"blocking the officer", false, true, 0},
      {"free", false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both fields are written in each case, so a null also clears what the case before had set.
    wife.interactions->currentLockParent = c.held ? cop.root : nullptr;
    wife.interactions->currentBlockActionsActor = c.blocking ? cop.root : nullptr;
    // The cases share one door, so the request follows its state: the first case opens it, the
    // second closes it and the third opens it again. Both clips are ordinary ones, which do send
    // actors aside.
    const bool closed = door.doorState == DoorState::Closed;
    door.SetDoorState(closed ? PlayerActionParameter::Open : PlayerActionParameter::Close,
                      closed ? DoorAnimation::OpenIn : DoorAnimation::CloseIn, nullptr);
    Settle(parts.door);
    // Counted after the door has settled, so a request made late in the move would be found too.
    EXPECT_EQ(wife.interactions->globalActions.size(), c.dodges) << "the whole move long";
    // Leaves the queue empty, so each case counts from zero.
    wife.interactions->ClearActionQueue();
  }
}

TEST_F(DoorTest, WithoutABoltLockTheDoorsLockOperationsSetItsFlags) {
  DoorParts parts = Door();
  auto& door = parts.door->doorProperties;
  // No lock object is attached to this door, so the calls have to act on its own flags.
  door.LockDoor(Mode::Default, nullptr);
  EXPECT_TRUE(door.isLocked);
  door.UnlockDoor(Mode::Default, nullptr);
  EXPECT_FALSE(door.isLocked);
  // Locked again first, so that the break has a lock flag to clear. A broken door is no longer
  // locked.
  door.LockDoor(Mode::Remote, nullptr);
  door.BreakDoor();
  EXPECT_TRUE(door.isBroken);
  EXPECT_FALSE(door.isLocked);
}

TEST_F(DoorTest, ADoorMissingItsPartsSaysWhichAndOneWithoutAnAnimatorStaysAsItIs) {
  const struct {
    const char* name;
    bool fake;
    std::vector<std::string> errors;
  } cases[] = {
      {"a real door",
       false,
       {"Door_Bedroom is missing a doorMoveTransform!", "Door_Bedroom is missing a doorCollider!",
        "Door_Bedroom is missing a the door handle IK!", "Door_Bedroom is missing a triggerSideStep!",
        "Door_Bedroom is missing a doorBaseCollider!", "Door_Bedroom is missing doorAnimator!"}},
      {"a fake door asks for less",
       true,
       {"Door_Bedroom is missing a doorMoveTransform!", "Door_Bedroom is missing a doorCollider!",
        "Door_Bedroom is missing a the door handle IK!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // MakeDoor is called directly, since Door() would activate the door before its parts could be
    // taken away.
    DoorParts parts = doortest::MakeDoor({});
    auto& door = parts.door->doorProperties;
    door.isFakeDoor = c.fake;
    // The fixture's animator sits on the hinge, so clearing this field also costs the door its
    // animator. That is why "missing doorAnimator" is expected although the component still
    // exists.
    door.doorMoveTransform = nullptr;
    door.doorCollider = nullptr;
    door.doorBaseCollider = nullptr;
    // One handle of the four is enough to bring the message about the handles, and one side-step
    // point of the two the message about those.
    door.handleExitIKLeftHand = nullptr;
    door.triggerSideStepExit = nullptr;
    std::vector<DoorState> raised;
    door.DoorStateChanged.Subscribe([&](DoorState s) { raised.push_back(s); });
    // The list belongs to the hub and may hold other objects already, so its size is compared with
    // the one from before.
    const size_t animated = hub->onAwakeAnimatedObjectList.size();
    log.Clear();
    parts.door->gameObject().SetActive(true);
    parts.door->ActivateObject();
    runtime->RunFrames(3);
    for (const std::string& error : c.errors) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, error)) << error;
    EXPECT_EQ(door.triggersArray.size(), 2u);
    // A door without an animator must not be entered among the animated objects.
    EXPECT_EQ(hub->onAwakeAnimatedObjectList.size(), animated);
    EXPECT_TRUE(raised.empty()) << "not put into its authored state";
    // The leaf and the hinge fields are null here, so the question has to be answered with false
    // instead of reading them.
    EXPECT_FALSE(door.IsActorInsideDoorMoveArea(parts.hinge)) << "asked all the same";
  }
}

// The cancel compares the leaf with two bounds. At 1 degree or less it closes fast; at the upper
// bound or beyond it opens fast; in between the running clip goes on. The upper bound is
// openAngleLimit, or 120 when that is 0: with a limit of 80, an angle of 79 runs on and 80 opens
// fast.
TEST_F(DoorTest, ACancelSettlesTheLeafByItsAngle) {
  const struct {
    const char* name;
    float angle;
    float limit;
    bool sliding;
    DoorState after;  // right after the cancel
  } cases[] = {
      {"at 1 degree it closes fast", 1.0f, 0, false, DoorState::Closing},
      {"between, it runs on", 60.0f, 0, false, DoorState::Opening},
      {"at the full swing it opens fast", 120.0f, 0, false, DoorState::Opening},
      {"at the limit it opens fast", 80.0f, 80, false, DoorState::Opening},
      {"below the limit it runs on", 79.0f, 80, false, DoorState::Opening},
      {"a sliding door is left alone", 0.0f, 0, true, DoorState::Opening},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DoorShape shape;
    shape.sliding = c.sliding;
    DoorParts parts = Door(shape);
    Settle(parts.door);
    auto& door = parts.door->doorProperties;
    door.openAngleLimit = c.limit;
    door.SetDoorState(PlayerActionParameter::Open, DoorAnimation::OpenIn, nullptr);
    // No frame runs between this and the cancel, so the cancel reads exactly this angle.
    SetLeafAngle(parts, c.angle);
    door.CancelDoorAction(PlayerActionAnims::DoorOpenIn, parts.door, nullptr);
    EXPECT_EQ(door.doorState, c.after);
    // Running on and opening fast both leave the state at Opening. The animator's integer tells
    // them apart, since it holds the clip that was asked for last.
    const int played = door.doorAnimator->GetInteger("DoorAnim");
    // Sliding is asked first, because such a door's angle of 0 would otherwise count as nearly
    // closed.
    if (c.sliding || (c.angle > 1.0f && c.angle < (c.limit != 0 ? c.limit : 120.0f)))
      EXPECT_EQ(played, static_cast<int>(DoorAnimation::OpenIn)) << "nothing new is asked";
    else
      EXPECT_EQ(played, static_cast<int>(c.angle <= 1.0f ? DoorAnimation::CloseFast : DoorAnimation::OpenInFast));
    engine::Destroy(&parts.door->gameObject());
    runtime->RunFrames(1);
  }
}

TEST_F(DoorTest, AQuickBreakCancelledOnABrokenOpeningDoorKeepsOpeningAndTheLeafReadsAtMost120) {
  DoorParts parts = Door();
  Settle(parts.door);
  auto& door = parts.door->doorProperties;
  // Set before the request, so the cancel finds a door that is already broken.
  door.isBroken = true;
  door.SetDoorState(PlayerActionParameter::Break, DoorAnimation::BreakQuick, nullptr);
  // At 0 degrees an ordinary opening would be turned into a fast close. A broken door in its quick
  // break must not be, so state and clip both stay.
  SetLeafAngle(parts, 0.0f);
  door.CancelDoorAction(PlayerActionAnims::DoorBreakQuick, parts.door, nullptr);
  EXPECT_EQ(door.doorState, DoorState::Opening);
  EXPECT_EQ(door.doorAnimator->GetInteger("DoorAnim"), static_cast<int>(DoorAnimation::BreakQuick));

  SetLeafAngle(parts, 200.0f);
  // Past 180 the angle is read the shorter way round: 360 - 200 = 160. One of 100 is returned as
  // it is.
  EXPECT_NEAR(door.InternalGetCurrentDoorAngle(), 160.0f, 1e-3f);
  SetLeafAngle(parts, 100.0f);
  EXPECT_NEAR(door.InternalGetCurrentDoorAngle(), 100.0f, 1e-3f);
  // The limit holds the leaf after every frame's steps.
  door.openAngleLimit = 70.0f;
  // The leaf stands at 100 degrees, past the limit of 70. Mirrored, the limit is -70, which an
  // Euler angle between 0 and 360 reads as 290.
  door.isMirrorOpen = true;
  runtime->RunFrames(1);
  EXPECT_NEAR(parts.leaf->localEulerAngles().z, 290.0f, 1e-2f) << "minus the limit for a mirrored leaf";
}

TEST_F(DoorTest, TheNearerTriggerAndHandleWithTheExitOnATie) {
  DoorParts parts = Door();
  const auto& door = parts.door->doorProperties;
  // The entry point at x 0.6 is 0.1 away and the exit point at -0.6 is 1.1 away.
  EXPECT_EQ(door.GetClosestDoorTriggerToPos({0.5f, 0, 0}), door.triggerEntry.get());
  EXPECT_EQ(door.GetClosestDoorTriggerToPos({-0.5f, 0, 0}), door.triggerExit.get());
  EXPECT_EQ(door.GetClosestDoorTriggerToPos({0, 0, 3}), door.triggerExit.get()) << "equal distances";
  // Both sides are equally far from a point on x 0, so the exit wins the tie here as it does for
  // the triggers.
  EXPECT_EQ(door.GetClosestDoorHandle({0, 0, 3}), door.handleExitIKRightHand.get());
  // From here the left-hand handle at z 0.3 is slightly nearer than the right-hand one at 0.35,
  // yet the right one is the answer. The choice is between the two sides and not among all four
  // handles.
  EXPECT_EQ(door.GetClosestDoorHandle({1, 0, 0}), door.handleEntryIKRightHand.get());
}

// The first case is 0.58 from the hinge and inside. The one out of reach is 0.99 away, more than
// the leaf's 0.9. Mirroring flips the side by the sign of x and leaves the reach alone.
TEST_F(DoorTest, TheMoveAreaIsTheLeafsSwingOnOneSideOfTheHinge) {
  const struct {
    const char* name;
    Vector3 fromHinge;
    bool mirrored;
    bool inside;
  } cases[] = {
      {"in the swing", {0.5f, 0, 0.3f}, false, true},
      {"behind the hinge line", {-0.5f, 0, 0.3f}, false, false},
      {"out of reach", {0.7f, 0, 0.7f}, false, false},
      {"mirrored, the other side", {-0.5f, 0, 0.3f}, true, true},
      {"mirrored, not this side", {0.5f, 0, 0.3f}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Actor wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {}, "Wife_UI");
    DoorParts parts = Door();
    parts.door->doorProperties.isMirrorOpen = c.mirrored;
    // Placed from the hinge after the door exists, since the hinge stands 0.45 off the door's
    // origin.
    wife.root->SetPosition(parts.hinge->position() + c.fromHinge);
    EXPECT_EQ(parts.door->doorProperties.IsActorInsideDoorMoveArea(wife.root), c.inside);
    // Door and wife are both made anew in each case, so both have to go before the next.
    engine::Destroy(&parts.door->gameObject());
    engine::Destroy(&wife.root->gameObject());
    runtime->RunFrames(1);
  }
}

TEST_F(DoorTest, TheSafeAreaByTheDoorsYaw) {
  // The frame stands at the door's origin; the leaf is 0.9 by 0.05.
  const struct {
    const char* name;
    float yaw;
    bool sliding;
    Vector3 inside;
    Vector3 outside;
  } cases[] = {
      {"hinged at 0", 0, false, {0.05f, 0, 0.8f}, {0.15f, 0, 0.5f}},
      {"hinged at 90", 90, false, {-0.8f, 0, 0.05f}, {0.05f, 0, 0.05f}},
      {"hinged at 90 read back as 89.99998", 89.99998f, false, {-0.8f, 0, 0.05f}, {0.8f, 0, 0.05f}},
      {"hinged at 180", 180, false, {-0.05f, 0, 0.8f}, {0, 0, -0.1f}},
      {"hinged at 270", 270, false, {0.8f, 0, -0.05f}, {-0.8f, 0, 0}},
      {"sliding at 0: 0.15 wider, 0.08 shifted", 0, true, {0.07f, 0, 0.02f}, {0.09f, 0, 0.02f}},
      {"sliding at 0, its far end", 0, true, {-0.96f, 0, 0.02f}, {-0.98f, 0, 0.02f}},
      {"sliding at 90", 90, true, {0.1f, 0, -1.0f}, {0.1f, 0, 0.01f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DoorShape shape;
    shape.yaw = c.yaw;
    shape.sliding = c.sliding;
    DoorParts parts = Door(shape);
    // The door stands at the world origin, so the offsets in the table can be passed as world
    // positions.
    EXPECT_TRUE(parts.door->doorProperties.IsPosInsideDoorSafeArea(c.inside));
    EXPECT_FALSE(parts.door->doorProperties.IsPosInsideDoorSafeArea(c.outside));
    engine::Destroy(&parts.door->gameObject());
    runtime->RunFrames(1);
  }
}

TEST_F(DoorTest, StandingActorsInAnOpenDoorwayAreListedEveryFrame) {
  // In the doorway from the start, while the player begins well away from it and walks into the
  // test later.
  Actor wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {0.05f, 0, 0.5f}, "Wife_UI");
  Actor player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {3, 0, 3}, "Player_UI");
  DoorShape shape;
  shape.state = DoorState::Open;
  DoorParts parts = Door(shape);
  Settle(parts.door);
  ASSERT_EQ(parts.door->doorProperties.doorState, DoorState::Open);
  // One more frame with the door known to be open, so the list read below was made in that state.
  runtime->RunFrames(1);
  // A reference, so the later checks see the door's rebuilt list without fetching it again.
  const auto& listed = parts.door->doorProperties.idleActorsInDoorFrameArea;
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed.front().get(), wife.root);
  // She stays where she is and just stops counting as standing. That alone must take her off the
  // list, while the player is added by his position.
  wife.properties->currentPlayerState = PlayerStates::Moving;
  player.root->SetPosition({0, 0, 0.2f});
  runtime->RunFrames(1);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed.front().get(), player.root) << "only standing actors, the list made anew";
}

// ---- bolt locks and keys

struct LockParts {
  Obj_Properties_Class* lock = nullptr;
  // Kept apart from the bolt, because a break detaches the bolt and the reset has to bring it back
  // to this place.
  engine::Transform* boltParent = nullptr;
  engine::Transform* bolt = nullptr;
};

// The lock is an object of its own and not a child of the door. It knows the door through
// parentDoorProperties and enters itself as the door's doorLockObject while being set up, so the
// door must exist before Lock is called.
class BoltLockTest : public DoorTest {
 protected:
  LockParts Lock(DoorParts& door) {
    LockParts parts;
    Obj_Properties_Class* lock = MakeObject("BoltLock_Bedroom", C::BoltLock);
    Child(&lock->transform(), "SnapCenter", "Untagged", {0, 1, 0});
    Child(&lock->transform(), "Pivot", "Trigger", {0.6f, 0, 0.3f});
    auto& block = lock->boltLockProperties;
    // Needed before Wake: a lock that wakes without its door reports the missing field and
    // attaches to nothing.
    block.parentDoorProperties = door.door;
    engine::Transform* animatorObject = Child(&lock->transform(), "Animator", "Untagged");
    block.objAnimator = animatorObject->gameObject().AddComponent<engine::Animator>();
    block.objAnimator->controllerName = "BoltLock";
    // The receiver goes on the object that has the animator, where the clip's events arrive, and
    // points back to the lock.
    animatorObject->gameObject().AddComponent<Obj_Anim_Interactions>()->parentObjProperties = lock;
    block.normalLockMesh = &Child(&lock->transform(), "Lock", "Untagged")->gameObject();
    block.brokenLockMesh = &Child(&lock->transform(), "LockBroken", "Untagged")->gameObject();
    parts.boltParent = Child(&lock->transform(), "BoltPlace", "Untagged", {0, 1, 0.1f});
    parts.bolt = Child(parts.boltParent, "Bolt", "Untagged");
    // The bolt carries a body and a collider of its own, so that a break can hand it over to
    // physics.
    parts.bolt->gameObject().AddComponent<engine::Rigidbody>();
    parts.bolt->gameObject().AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.02f, 0.02f});
    parts.bolt->gameObject().AddComponent<Obj_CollisionPointer>()->parentObjProperties = lock;
    block.boltLockMesh = &parts.bolt->gameObject();
    Wake(lock);
    lock->ActivateObject();
    parts.lock = lock;
    return parts;
  }
};

TEST_F(BoltLockTest, TheBoltFollowsIntoTheDoorsFlagAndIsRefusedOnAnOpenDoor) {
  DoorParts door = Door();
  Settle(door.door);
  LockParts parts = Lock(door);
  auto& lock = parts.lock->boltLockProperties;
  EXPECT_EQ(door.door->doorProperties.doorLockObject.get(), parts.lock);
  // No lock call has been made yet, so the flag comes from the lock's setup alone.
  EXPECT_TRUE(door.door->doorProperties.isLocked) << "the authored bolt, thrown, from the first frame";
  EXPECT_EQ(lock.objAnimator->GetInteger("ContainerAnimation"), 30);

  // A remote change is silent and fast.
  lock.audioInstance = nullptr;
  // The first argument means open: true withdraws the bolt and clears the door's isLocked, false
  // throws it and sets the flag.
  lock.SetBoltLock(true, Mode::Remote, nullptr);
  EXPECT_EQ(lock.objAnimator->GetInteger("ContainerAnimation"), 10);
  EXPECT_EQ(lock.audioInstance, nullptr);
  EXPECT_FALSE(door.door->doorProperties.isLocked);
  lock.SetBoltLock(false, Mode::Default, nullptr);
  EXPECT_EQ(lock.objAnimator->GetInteger("ContainerAnimation"), 20);
  EXPECT_NE(lock.audioInstance, nullptr) << "with its sound";
  EXPECT_TRUE(door.door->doorProperties.isLocked);

  // The bolt is thrown at this point, so it can be opened but not closed a second time.
  EXPECT_TRUE(lock.LockStateIsValid(PlayerActionParameter::Open));
  EXPECT_FALSE(lock.LockStateIsValid(PlayerActionParameter::Close)) << "thrown already";
  // Withdrawn before the door is opened. The refusal that follows is then due to the open door and
  // not to a bolt that is thrown already.
  lock.SetBoltLock(true, Mode::Remote, nullptr);
  door.door->doorProperties.SetDoorState(PlayerActionParameter::Open, nullptr);
  Settle(door.door);
  EXPECT_FALSE(lock.LockStateIsValid(PlayerActionParameter::Close)) << "the door is open";
  door.door->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  // No frame has run since the request. Closing is enough for the bolt to be allowed; the door
  // need not have come to rest.
  EXPECT_TRUE(lock.LockStateIsValid(PlayerActionParameter::Close)) << "the door is closing";
  EXPECT_FALSE(lock.LockStateIsValid(PlayerActionParameter::Break));
}

TEST_F(BoltLockTest, ABreakThrowsTheBoltOffUntilTheLoopResetPutsItBack) {
  DoorParts door = Door();
  Settle(door.door);
  LockParts parts = Lock(door);
  auto& lock = parts.lock->boltLockProperties;
  const Vector3 boltStart = parts.bolt->position();

  // Resetting a lock that was never broken changes nothing.
  lock.SetBoltLock(true, Mode::Remote, nullptr);
  parts.lock->ResetObject();
  // The reset does not throw an unbroken bolt again: it stays open, as the remote call left it.
  EXPECT_TRUE(lock.isOpen);
  EXPECT_EQ(parts.bolt->parent(), parts.boltParent);

  // Thrown again, so the break has a locked door and a closed bolt to undo.
  lock.SetBoltLock(false, Mode::Remote, nullptr);
  // The receiver found here is the door's own, on its hinge. The event reaches the lock through
  // the door's doorLockObject and marks both as broken.
  door.door->gameObject().GetComponentInChildren<Obj_Anim_Interactions>()->BreakLock();
  EXPECT_TRUE(door.door->doorProperties.isBroken);
  EXPECT_FALSE(door.door->doorProperties.isLocked);
  EXPECT_TRUE(lock.isOpen);
  EXPECT_TRUE(lock.isBroken);
  EXPECT_FALSE(lock.normalLockMesh->activeSelf());
  EXPECT_TRUE(lock.brokenLockMesh->activeSelf());
  // Out of its parent the bolt moves in world space and no longer follows the lock.
  EXPECT_EQ(parts.bolt->parent(), nullptr);
  auto* body = parts.bolt->gameObject().GetComponent<engine::Rigidbody>();
  // A kinematic body would ignore the push and gravity.
  EXPECT_FALSE(body->isKinematic);
  runtime->RunFrames(3);
  // Nothing here is rotated, so the bolt's up axis is the world's y, and after three frames the
  // push still outweighs gravity.
  EXPECT_GT(parts.bolt->position().y, boltStart.y) << "pushed along its up axis";

  // Door and lock each clear their own broken flag, so both have to be reset.
  door.door->ResetObject();
  parts.lock->ResetObject();
  EXPECT_FALSE(door.door->doorProperties.isBroken);
  EXPECT_FALSE(lock.isBroken);
  EXPECT_TRUE(lock.normalLockMesh->activeSelf());
  EXPECT_FALSE(lock.brokenLockMesh->activeSelf());
  // Kinematic again, or physics would pull the bolt out of the place it has just been returned to.
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(parts.bolt->parent(), parts.boltParent);
  // The world positions match because the bolt sits at its parent's origin again, without an
  // offset left over from its flight.
  EXPECT_EQ(parts.bolt->position(), parts.boltParent->position());
}

TEST_F(BoltLockTest, ALockMissingItsPartsSaysWhichAndFitsNoDoor) {
  DoorParts door = Door();
  // Cleared after the door is made, so the errors looked for are those of the lock. It is woken
  // but not activated: the messages come from Wake.
  log.Clear();
  Obj_Properties_Class* lock = MakeObject("BoltLock_Bare", C::BoltLock);
  Wake(lock);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: DoorLock BoltLock_Bare is missing the objAnimator!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bolt Lock BoltLock_Bare is missing parentDoorProperties!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bolt Lock BoltLock_Bare is missing meshes!"));
  // There is a door in the scene, but a lock does not go looking for one. The link is made through
  // parentDoorProperties alone.
  EXPECT_FALSE(door.door->doorProperties.doorLockObject);
}

TEST_F(BoltLockTest, ABreakEventOnADoorWithoutALockIsReported) {
  DoorParts door = Door();
  log.Clear();
  door.door->gameObject().GetComponentInChildren<Obj_Anim_Interactions>()->BreakLock();
  // Compared as a whole list: exactly one error and nothing else.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"BreakLock() Door_Bedroom does not have a doorLock assigned!"});
  // The event stops at the missing lock and leaves the door whole. BreakDoor, called directly,
  // does break a door without one.
  EXPECT_FALSE(door.door->doorProperties.isBroken);
}

// Built on ObjectTest, since a key needs neither a door nor a lock.
TEST_F(ObjectTest, AKeyShowsOnlyTheModelOfItsKind) {
  Obj_Properties_Class* key = MakePickUp("Keys", U::None, ObjectID::None);
  auto& models = key->keyVariables;
  models.keySetSparePlain = &Child(&key->transform(), "Plain", "Untagged")->gameObject();
  models.keySetSpareEmbossed = &Child(&key->transform(), "Embossed", "Untagged")->gameObject();
  models.keySetSpareEmbossedFirstPerson = &Child(&key->transform(), "EmbossedClose", "Untagged")->gameObject();
  models.keySetWife = &Child(&key->transform(), "Wife", "Untagged")->gameObject();
  using K = Obj_Properties_Class::keySetType;
  // Changes which model is shown but not keyType, which the check on the close-up model below
  // depends on.
  models.SetKeyModel(K::SpareEmbossed);
  EXPECT_FALSE(models.keySetSparePlain->activeSelf());
  EXPECT_TRUE(models.keySetSpareEmbossed->activeSelf());
  EXPECT_FALSE(models.keySetSpareEmbossedFirstPerson->activeSelf());
  EXPECT_FALSE(models.keySetWife->activeSelf());
  // Only an embossed spare key swaps to its close-up model.
  models.SetKeyModelFirstPersonScale(true);
  // keyType still holds its authored value, so the request for the close-up is ignored even though
  // the embossed model is the one on show.
  EXPECT_TRUE(models.keySetSpareEmbossed->activeSelf()) << "authored as a plain key";
  models.keyType = K::SpareEmbossed;
  models.SetKeyModelFirstPersonScale(true);
  // The two embossed models trade places, so the key is not drawn twice.
  EXPECT_FALSE(models.keySetSpareEmbossed->activeSelf());
  EXPECT_TRUE(models.keySetSpareEmbossedFirstPerson->activeSelf());
  // Passing false swaps back to the ordinary embossed model.
  models.SetKeyModelFirstPersonScale(false);
  EXPECT_TRUE(models.keySetSpareEmbossed->activeSelf());
  models.ResetAllKeyModels();
  EXPECT_FALSE(models.keySetSpareEmbossed->activeSelf());
}

}  // namespace
}  // namespace worldobjects
