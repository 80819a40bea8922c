// The door and lock actions in the small apartment: the bedroom doorway gets
// a door with all its parts (the world's door fixture) on the game's door
// controller; the actors walk, align, play their clips, and the door follows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GoToFixture.h"
#include "animation/Timeline_Manager.h"
#include "engine/timeline/PlayableDirector.h"
#include "camera/Camera_Controller.h"
#include "engine/rendering/Camera.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "world/DoorFixture.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CollisionPointer.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

using DoorState = Obj_Properties_Class::DoorState;
using Param = PlayerActionParameter;
using worldobjects::C;
using worldobjects::U;

// The tests queue door, key, bolt and wait actions on the actors, step frames until an actor
// reaches a state, and then check his queue and the door. Many fire the clip's event by hand with
// TriggerAnimEvent, because that event is what ends a use, moves a bolt or starts a talk. Some
// write the active action directly to start in the middle of a use. They share one door, which
// takes time to open and close, so a test has to let it settle before relying on it being open or
// closed.
class DoorActionsTest : public GoToTest {
 protected:
  // The base set-up comes first because it provides the hub, the layout and the actors used here.
  // The full door then takes the bedroom door's place both in the hub's list and in the apartment
  // manager, so either way of looking it up finds the same door.
  void SetUp() override {
    GoToTest::SetUp();
    doortest::DoorShape shape;
    shape.name = "Door_Bedroom_Full";
    shape.position = {3.1f, 0, -0.5f};
    parts = doortest::MakeDoor(shape);
    door = parts.door;
    door->gameObject().SetActive(true);
    door->ActivateObject();
    hub->allDoorsList = {layout.doorBathroom, door, layout.doorCloset, layout.doorFront};
    layout.apartmentManager->doorBedroom = door;
    // The hotspot is worked out from where an actor stands, so it is defined here for the starting
    // places. Tests that move an actor and depend on his room define it again.
    for (const apartment::Actor* actor : {&player, &wife, &cop}) {
      actor->properties->isInsideApartment->state = true;
      actor->properties->DefineActorHotspot();
    }
    // The tests start from a door at rest, and some expect it closed without closing it first.
    // Clearing the log afterwards keeps set-up messages out of them.
    Settle();
    log.Clear();
  }

  // The bedroom door's bolt, with its snap centre and one stand point.
  Obj_Properties_Class* MakeBoltLock(const engine::Vector3& standPoint) {
    // Links the lock to the door but not the door to the lock; a test in which the door must find
    // its bolt sets doorLockObject itself. The stand point is given in world space, so a door
    // trigger's position can be passed straight in. Wake comes last, when the pivot list and the
    // parent door are filled in.
    Obj_Properties_Class* lock =
        MakeObject("BoltLock_Bedroom", C::BoltLock, U::None, ObjectID::None, {2.5f, 0, -0.2f});
    Child(&lock->transform(), "SnapCenter", "Untagged", {0, 1, 0});
    Transform* pivot = Child(&lock->transform(), "Pivot", "Trigger");
    pivot->SetPosition(standPoint);
    lock->basicProperties.staticPivotList = {pivot};
    lock->boltLockProperties.parentDoorProperties = door;
    Wake(lock);
    return lock;
  }

  // Steps until the door is fully open or closed, with 300 as the limit. The result isn't checked
  // here, so a door that never comes to rest shows up in the caller's next expectation.
  void Settle() {
    RunUntil([&] { return Rests(); }, 300);
  }
  // Opening and Closing are not rest, so this is false all the time the leaf moves.
  bool Rests() const {
    const DoorState state = door->doorProperties.doorState;
    return state == DoorState::Open || state == DoorState::Closed;
  }
  // The action goes to the end of the queue, which is why back() is the one just added. Returning
  // it lets a test check later that this very action, not just one of its kind, is still at the
  // head.
  std::shared_ptr<PlayerAction> QueueDoor(const apartment::Actor& actor, ActionID kind, Param parameter,
                                          Transform* target) {
    ToolsActions::AddAction(ContentOf(actor), kind, parameter, target, ActionAddType::End);
    return actor.interactions->globalActions.back();
  }
  // A live reference, not a copy: the tests change the door through it.
  Obj_Properties_Class::doorPropertiesClass& Block() { return door->doorProperties; }

  // Holds the door's other components too, such as the leaf's animator and the base collider. The
  // pointer below is the same door as parts.door, kept for short access.
  doortest::DoorParts parts;
  Obj_Properties_Class* door = nullptr;
};

TEST_F(DoorActionsTest, ThePlayerOpensAClosedDoorAcrossTheRoomAndTheDoorFollowsHisClip) {
  // The rows differ only in whether a walk is queued behind the door use, and that alone picks the
  // clip.
  const struct {
    const char* name;
    bool somethingBehind;
    A clip;
  } cases[] = {
      {"standing when nothing waits behind", false, A::DoorOpenOut},
      {"walking through when a walk waits behind", true, A::DoorOpenWalkOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 4.1 from the door and not facing it, so he has to walk and turn before he can use it.
    Place(player, {-1, 0, -0.5f});
    Face(player, 180);
    // The first row leaves the door open. Without closing it and waiting, the second row would ask
    // an open door to open.
    if (Block().doorState != DoorState::Closed) {
      Block().SetDoorState(Param::Close, nullptr);
      Settle();
    }
    QueueDoor(player, ActionID::UseDoorAction, Param::Open, &door->transform());
    if (c.somethingBehind) Tap(player, {5, 0, -0.5f});
    // One frame is enough for the door use to be evaluated, found too far away, and given a walk
    // in front of it. The use keeps its place right behind the walk.
    Frames(1);
    ASSERT_GE(player.interactions->globalActions.size(), 2u);
    EXPECT_EQ(player.interactions->globalActions[0]->actionName, ActionID::GoToAction);
    EXPECT_EQ(player.interactions->globalActions[1]->actionName, ActionID::UseDoorAction);
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::UsingDoor; }));
    EXPECT_EQ(AnimOf(player), c.clip) << "the nearer side is the kitchen's, the exit";
    EXPECT_LT(std::abs(ToolsObject::GetFlatAlignAngle(player.root, Marker(player))), 5.0f);
    EXPECT_EQ(Block().doorState, DoorState::Opening);
    EXPECT_EQ(Block().currentDoorUser.get(), player.root);
    EXPECT_TRUE(Block().audioInstance->isDoor);
    EXPECT_FALSE(parts.baseCollider->enabled());

    // The leaf runs at the player's own clip time.
    ASSERT_TRUE(RunUntil([&] { return player.interactions->animController->actionAnimState ==
                                      ActionAnimationState::StartAction; }, 30));
    // Ten more frames let both clips run on, so the times compared below are not both still near
    // zero.
    Frames(10);
    const engine::Animator& actorAnimator = *player.interactions->animController->anim;
    // While the animator blends, the clip he is entering is the next state and the current one is
    // still what he leaves. Once the blend is over it has become the current state.
    const float actorTime = actorAnimator.IsInTransition(0) ? actorAnimator.GetNextAnimatorStateInfo(0).normalizedTime
                                                            : actorAnimator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float doorTime = parts.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_TRUE(Block().actorStartedDoorAnimation);
    EXPECT_NEAR(doorTime, actorTime, 0.05f);

    // The clip's event ends the use; the door runs on and opens.
    player.interactions->TriggerAnimEvent(0);
    EXPECT_EQ(StateOf(player), S::Idle);
    Settle();
    EXPECT_EQ(Block().doorState, DoorState::Open);
    EXPECT_FALSE(Block().currentDoorUser);
    // In the second row the walk is still waiting in the queue and would carry him off through the
    // door.
    player.interactions->ClearActionQueue();
    Frames(5);
  }
}

TEST_F(DoorActionsTest, BeforeItsUserStartsTheLeafIsHeldAtTheStartOfItsClip) {
  // The player's door use has begun, his clip not yet.
  auto use = std::make_shared<PlayerAction>(ActionID::UseDoorAction, Param::Open, &door->transform());
  player.interactions->SetActiveAction(use);
  // The state between the two events is written by hand: the use is active, but the animator is
  // still at idle. The door has a user to wait for and no clip to follow.
  player.interactions->activeActionInteraction.activePlayerAction = S::UsingDoor;
  player.interactions->animController->actionAnimState = ActionAnimationState::AtIdle;
  Block().SetDoorState(Param::Open, A::DoorOpenIn, player.root, door, nullptr);
  ASSERT_EQ(Block().currentDoorUser.get(), player.root);
  // Thirty frames would carry a freely running leaf well past the 0.02 allowed below.
  Frames(30);
  EXPECT_EQ(Block().doorState, DoorState::Opening) << "the player never started his clip";
  EXPECT_FALSE(Block().actorStartedDoorAnimation);
  EXPECT_LT(parts.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.02f) << "one frame's step at most";
  // Once his use is over without the clip, the door is not held any longer.
  player.interactions->EndActiveAction();
  Settle();
  EXPECT_EQ(Block().doorState, DoorState::Open);
}

TEST_F(DoorActionsTest, AnOpenQueuedWhileTheDoorClosesWaitsAtTheHeadUntilClosed) {
  Block().SetDoorState(Param::Open, nullptr);
  Settle();
  // He stands on the door's own trigger, so no walk delays the use and the closing door is the
  // only thing to wait for.
  Place(player, Block().triggerExit->position());
  Face(player, 0);
  Block().SetDoorState(Param::Close, DoorAnimation::CloseIn, nullptr);
  ASSERT_EQ(Block().doorState, DoorState::Closing);
  const auto open = QueueDoor(player, ActionID::UseDoorAction, Param::Open, &door->transform());
  // Recorded inside the condition because the wait is over by the time RunUntil returns. It needs
  // the door closing, the same action still at the head and the player idle, all in one step.
  bool waited = false;
  ASSERT_TRUE(RunUntil([&] {
    if (Block().doorState == DoorState::Closing && !player.interactions->globalActions.empty() &&
        player.interactions->globalActions.front() == open && StateOf(player) == S::Idle)
      waited = true;
    return StateOf(player) == S::UsingDoor;
  }));
  EXPECT_TRUE(waited);
  EXPECT_EQ(Block().doorState, DoorState::Opening) << "it started once the door was closed";
}

TEST_F(DoorActionsTest, ADoorInAnotherActorsUseRefusesThePlayer) {
  Place(player, Block().triggerExit->position());
  Face(player, 0);
  // Written straight into the door. The wife does nothing herself; being named as the user is
  // enough to refuse him.
  Block().currentDoorUser = wife.root;
  QueueDoor(player, ActionID::UseDoorAction, Param::Open, &door->transform());
  Frames(2);
  // The request is dropped, unlike the one for a closing door, which stays at the head and waits.
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_NE(StateOf(player), S::UsingDoor);
  EXPECT_EQ(Block().doorState, DoorState::Closed);
  // A close of a closed door is refused at once.
  QueueDoor(player, ActionID::UseDoorAction, Param::Close, &door->transform());
  Frames(1);
  EXPECT_TRUE(player.interactions->globalActions.empty());
}

TEST_F(DoorActionsTest, TryingALockedDoorPlaysTheLockedClipByTheFacingAngleAndLeavesTheDoorShut) {
  // The yaw only picks the row's side: 0 puts the leaf 30 degrees to his right, anything else 30
  // degrees to his left. The player himself faces north in both rows.
  const struct {
    float yaw;
    A clip;
  } cases[] = {{0, A::DoorLockedOut}, {180, A::DoorLockedIn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaw);
    Block().isLocked = true;
    Place(player, Block().triggerExit->position());
    Face(player, 0);
    QueueDoor(player, ActionID::UseDoorAction, Param::Open, &door->transform());
    // The door's own marker faces north; the leaf's side is told by the facing angle.
    player.interactions->goToMarker->goToTransform->SetRotation(Quaternion::AngleAxis(0, Vector3::up));
    // Puts the leaf one unit from the player. At +30 degrees the offset is about (0.5, 0, 0.87),
    // at -30 about (-0.5, 0, 0.87), so only the sign of the angle differs between the two clips.
    Block().doorMoveTransform->SetPosition(player.root->position() +
                                           Quaternion::AngleAxis(c.yaw == 0 ? 30.0f : -30.0f, Vector3::up) *
                                               Vector3::forward);
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::UsingDoor; }, 200));
    EXPECT_EQ(AnimOf(player), c.clip);
    Frames(5);
    EXPECT_EQ(Block().doorState, DoorState::Closed);
    // The clip's event rattles the handle and says why; the try goes on.
    player.interactions->TriggerAnimEvent(0);
    // With an ordinary opening this event ends the use. With a locked door it only adds the
    // thought to the end of the queue.
    EXPECT_EQ(StateOf(player), S::UsingDoor);
    ASSERT_FALSE(player.interactions->globalActions.empty());
    EXPECT_EQ(player.interactions->globalActions.back()->actionName, ActionID::SaySingleThoughtAction);
    player.interactions->ClearActionQueue();
    Frames(3);
  }
}

TEST_F(DoorActionsTest, OnTheFirstDayTheLockedFrontDoorTriedFromTheHallStartsTheTutorialTalk) {
  Dialog_Manager* dialogs = engine::GameObject::Find("ContentManager")->AddComponent<Dialog_Manager>();
  hub->dialogManager = dialogs;
  // Each dialog gets its own empty object, so the test can tell which one was chosen by comparing
  // pointers, without any content.
  for (auto* dialog : {&dialogs->tutorial_OpenDoor, &dialogs->tutorial_OpenDoor_knowsAboutKeys,
                       &dialogs->tutorial_OpenDoor_HasKey, &dialogs->tutorial_OpenDoor_TriedLockedDoor})
    *dialog = std::make_shared<actorDialog>();
  ActorKnowledgeList facts;
  storyPlayer->BuildActorKnowledge(facts);
  storyPlayer->GenerateCustomProperties();  // as every level start makes them
  Transform* copWife = apartment::Node(nullptr, "ACTOR_COP_WIFE", {0, 0, 20}, "Character");
  hub->actorCopWife = copWife;
  Obj_Properties_Class* keys = MakePickUp("Keys", U::None, ObjectID::Keys);
  layout.apartmentManager->objHouseKeys = keys;
  // The fixture's door now serves as the front door, because the tutorial belongs to that door
  // only.
  layout.apartmentManager->doorFront = door;
  Block().isLocked = true;
  Place(player, {1.5f, 0, 4});
  // He was moved after set-up, so his hotspot has to be worked out again before it can say that he
  // is outside.
  player.properties->DefineActorHotspot();
  ASSERT_EQ(player.properties->currentHotspot->location, Manager::currentLocation::Outside);

  // The rows also fix the order of preference. The third has found the keys and carries them, and
  // carrying wins; the fourth carries them but has tried the door before, and that wins over the
  // keys.
  const struct {
    const char* name;
    bool triedBefore;
    bool foundKeys;
    bool hasKeys;
    const std::shared_ptr<actorDialog>* talk;
  } cases[] = {
      {"the plain tutorial", false, false, false, &dialogs->tutorial_OpenDoor},
      {"knowing about the keys", false, true, false, &dialogs->tutorial_OpenDoor_knowsAboutKeys},
      {"with the keys", false, true, true, &dialogs->tutorial_OpenDoor_HasKey},
      {"tried before comes first", true, false, true, &dialogs->tutorial_OpenDoor_TriedLockedDoor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has to start with an empty queue, since exactly one action is expected after the
    // event.
    player.interactions->ClearGlobalActions();
    storyPlayer->triedLockedFrontDoor->state = c.triedBefore;
    storyPlayer->tutorial_FoundKeys->state = c.foundKeys;
    player.properties->currentInventory.clear();
    if (c.hasKeys) player.properties->currentInventory.push_back(keys);
    auto tryDoor = std::make_shared<PlayerAction>(ActionID::UseDoorAction, Param::Open, &door->transform());
    player.interactions->SetActiveAction(tryDoor);
    // The try is not played. It is set up as if the locked clip were running, and the event is
    // then fired directly; the talk hangs on event 1.
    player.interactions->activeActionInteraction.activePlayerAction = S::UsingDoor;
    player.interactions->activeActionInteraction.activeActionAnim = A::DoorLockedOut;
    player.interactions->TriggerAnimEvent(1);
    ASSERT_EQ(player.interactions->globalActions.size(), 1u);
    const PlayerAction& talk = *player.interactions->globalActions.front();
    EXPECT_EQ(talk.actionName, ActionID::TalkToAction);
    EXPECT_EQ(talk.selectedObject.get(), copWife);
    EXPECT_EQ(talk.selectedDialog, *c.talk);
  }
  // After the first day the thought comes instead.
  storyPlayer->restartDay->total = 1;
  player.interactions->ClearGlobalActions();
  player.interactions->TriggerAnimEvent(1);
  ASSERT_EQ(player.interactions->globalActions.size(), 1u);
  EXPECT_EQ(player.interactions->globalActions.front()->actionName, ActionID::SaySingleThoughtAction);
}

TEST_F(DoorActionsTest, CharactersAtALockedDoorThrowBackTheBoltOrUseTheirKey) {
  // A bolt whose stand point is the door's kitchen-side trigger.
  Obj_Properties_Class* lock = MakeBoltLock(Block().triggerExit->position());
  // The link from door to lock is set here because MakeBoltLock only sets the other one. Through
  // it the door use finds the bolt to throw first.
  Block().doorLockObject = lock;
  Block().isLocked = true;

  Place(wife, Block().triggerExit->position());
  Face(wife, 0);
  QueueDoor(wife, ActionID::UseDoorAction, Param::Open, &door->transform());
  Frames(1);
  ASSERT_FALSE(wife.interactions->globalActions.empty());
  // A reference into the queue, good only until the queue is cleared below.
  const PlayerAction& bolt = *wife.interactions->globalActions.front();
  EXPECT_EQ(bolt.actionName, ActionID::UseBoltLockAction);
  EXPECT_EQ(bolt.extraParameter, Param::Open);
  EXPECT_EQ(bolt.selectedObject.get(), &lock->transform());
  wife.interactions->ClearActionQueue();

  // The wife coming home to the locked front door uses her key.
  layout.apartmentManager->doorFront = door;
  // Two things change for the second half: she is now outside, and the bolt has no stand point
  // left.
  wife.properties->isInsideApartment->state = false;
  lock->basicProperties.staticPivotList.clear();
  ContentOf(wife).currentStory = storyWife->ReturnToApartmentStory;
  storyWife->ReturnToApartmentStory->isStarted = true;
  QueueDoor(wife, ActionID::UseDoorAction, Param::Open, &door->transform());
  Frames(1);
  // Exactly one action: the key takes the place of the door use instead of going in front of it.
  ASSERT_EQ(wife.interactions->globalActions.size(), 1u);
  EXPECT_EQ(wife.interactions->globalActions.front()->actionName, ActionID::UseKeyLockAction);
  EXPECT_EQ(wife.interactions->globalActions.front()->selectedObject.get(), &door->transform());
}

TEST_F(DoorActionsTest, TheBoltActionAlignsWithinTwentyFiveDegreesAndTheBoltMovesAtItsClipsEvent) {
  Obj_Properties_Class* lock = MakeBoltLock({2.0f, 0, -0.5f});
  Transform* pivot = lock->basicProperties.staticPivotList.front().get();
  Block().isLocked = true;
  Place(player, pivot->position());
  // 20 degrees is inside the limit of 25, so the clip starts in the very next frame with no align
  // before it.
  Face(player, 20);  // the stand point faces north
  QueueDoor(player, ActionID::UseBoltLockAction, Param::Open, &lock->transform());
  Frames(1);
  EXPECT_EQ(StateOf(player), S::UsingBoltLock) << "20 degrees off is close enough";
  EXPECT_EQ(AnimOf(player), A::BoltLockOpen);
  EXPECT_TRUE(Block().isLocked) << "not before the clip's event";
  player.interactions->TriggerAnimEvent(0);
  EXPECT_FALSE(Block().isLocked);
  EXPECT_TRUE(lock->boltLockProperties.isOpen);
  player.interactions->ClearActionQueue();
  Frames(3);

  // 30 degrees off is not: the align goes first.
  Face(player, 30);
  // He hasn't moved and only turns to 30 degrees, over the limit of 25, so the angle alone brings
  // the align in front.
  QueueDoor(player, ActionID::UseBoltLockAction, Param::Close, &lock->transform());
  Frames(1);
  ASSERT_FALSE(player.interactions->globalActions.empty());
  EXPECT_EQ(player.interactions->globalActions.front()->actionName, ActionID::AlignToTargetAction);
  player.interactions->ClearActionQueue();
  Frames(3);

  // Throwing the bolt of an open door is refused.
  Block().SetDoorState(Param::Open, nullptr);
  Settle();
  QueueDoor(player, ActionID::UseBoltLockAction, Param::Close, &lock->transform());
  Frames(1);
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_NE(StateOf(player), S::UsingBoltLock);
}

TEST_F(DoorActionsTest, ABrokenBoltIsNotThrownAndThePlayerSaysSo) {
  Obj_Properties_Class* lock = MakeBoltLock({2.0f, 0, -0.5f});
  Transform* pivot = lock->basicProperties.staticPivotList.front().get();
  Block().isLocked = true;
  // Place and angle are those of the test before, where the bolt worked, so the broken flag makes
  // the difference.
  lock->boltLockProperties.isBroken = true;
  Place(player, pivot->position());
  Face(player, 20);
  QueueDoor(player, ActionID::UseBoltLockAction, Param::Open, &lock->transform());
  Frames(1);
  EXPECT_NE(StateOf(player), S::UsingBoltLock);
  // A single action means the bolt use is gone and the thought alone is left; the use isn't kept
  // to be tried again.
  ASSERT_EQ(player.interactions->globalActions.size(), 1u);
  EXPECT_EQ(player.interactions->globalActions.front()->actionName, ActionID::SaySingleThoughtAction);
}

TEST_F(DoorActionsTest, WaitingForABusyDoorByWhoWaits) {
  // A user on the door makes it busy although it is closed and at rest.
  Block().currentDoorUser = cop.root;
  Place(wife, Block().triggerExit->position() + Vector3(-0.3f, 0, 0));
  QueueDoor(wife, ActionID::WaitForDoorAction, Param::None, &door->transform());
  Frames(1);
  EXPECT_TRUE(wife.interactions->globalActions.empty()) << "her story decides";
  // The wait itself is dropped; what remains is the trigger and the door noted in her story, for
  // the story to act on.
  EXPECT_EQ(storyWife->currentBusyDoorTrigger.get(), Block().triggerExit.get());
  EXPECT_EQ(storyWife->currentBusyDoorProperties.get(), door);

  // The officer finding the player at the door only tells his story, and stays.
  Place(wife, {-2, 0, -2});
  Place(player, Block().triggerExit->position());
  Place(cop, Block().triggerExit->position() + Vector3(-0.5f, 0, 0.2f));
  const auto wait = QueueDoor(cop, ActionID::WaitForDoorAction, Param::None, &door->transform());
  Frames(2);
  EXPECT_EQ(storyCop->currentBusyDoorTrigger.get(), Block().triggerExit.get());
  ASSERT_FALSE(cop.interactions->globalActions.empty());
  // The same action is still at the head after two frames: unlike the wife's, his wait isn't
  // dropped.
  EXPECT_EQ(cop.interactions->globalActions.front(), wait);

  // With nobody at the stand point he turns to the door, then waits there until it rests.
  cop.interactions->ClearActionQueue();
  Place(player, {-2, 0, 2});
  Block().currentDoorUser = nullptr;
  // Started but not settled: the door has to be still moving for there to be anything to wait for.
  Block().SetDoorState(Param::Open, nullptr);
  // Facing west, he has to turn first, so the look goes in front of the wait.
  Face(cop, -90);
  QueueDoor(cop, ActionID::WaitForDoorAction, Param::None, &door->transform());
  Frames(1);
  ASSERT_FALSE(cop.interactions->globalActions.empty());
  EXPECT_EQ(cop.interactions->globalActions.front()->actionName, ActionID::LookAtTargetAction);
  cop.interactions->ClearActionQueue();
  const Vector3 toDoor = door->transform().position() - cop.root->position();
  // x comes first because yaw is measured from +z: a door due east, at (1, 0, 0), gives 90
  // degrees.
  Face(cop, std::atan2(toDoor.x, toDoor.z) * 180.0f / 3.14159265f);
  QueueDoor(cop, ActionID::WaitForDoorAction, Param::None, &door->transform());
  Frames(1);
  // Guards the check that follows. If the door had already come to rest, the wait would be over
  // and its state never seen.
  ASSERT_FALSE(Rests());
  EXPECT_EQ(StateOf(cop), S::WaitForDoor);
  // His marker goes to the trigger although he stands about half a unit away from it.
  EXPECT_EQ(Marker(cop)->position(), Block().triggerExit->position());
  Settle();
  Frames(2);
  EXPECT_NE(StateOf(cop), S::WaitForDoor);
  EXPECT_TRUE(cop.interactions->globalActions.empty());

  // The player with no story task gives up and thinks about it.
  QueueDoor(player, ActionID::WaitForDoorAction, Param::None, &door->transform());
  Frames(1);
  ASSERT_EQ(player.interactions->globalActions.size(), 1u);
  EXPECT_EQ(player.interactions->globalActions.front()->actionName, ActionID::SaySingleThoughtAction);
}

TEST_F(DoorActionsTest, ThePlayerShuttingTheClosetDoorFromInsideHandsOverToTheClosetCamera) {
  layout.apartmentManager->doorCloset = door;
  auto* cameras = engine::GameObject::Create("Camera_Main")->AddComponent<Camera_Controller>();
  cameras->mainCam = cameras->gameObject().AddComponent<engine::Camera>();
  engine::Camera* other = engine::GameObject::Create("Camera_Secondary")->AddComponent<engine::Camera>();
  hub->cameraController = cameras;
  // The first row meets every condition; each of the others changes just one of them: the room,
  // the request, the active camera or the actor. Each row that fails to switch therefore shows
  // that its condition is needed.
  const struct {
    const char* name;
    const apartment::Actor* who;
    Hotspot_Properties* room;
    Param request;
    bool mainCamera;
    bool closetCamera;
  } cases[] = {
      {"the player closing it from inside", &player, layout.closet, Param::Close, true, true},
      {"from the living room", &player, layout.kitchen, Param::Close, true, false},
      {"opening it", &player, layout.closet, Param::Open, true, false},
      {"with another camera on", &player, layout.closet, Param::Close, false, false},
      {"the wife", &wife, layout.closet, Param::Close, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first row switches the closet camera on, and it would otherwise still be on in the next
    // rows.
    layout.apartmentManager->SetClosetCameraState(false);
    // The door is first brought to the opposite state and left to settle, so that the row's
    // request is a real change.
    Block().SetDoorState(c.request == Param::Close ? Param::Open : Param::Close, nullptr);
    Settle();
    cameras->currentActiveCam = c.mainCamera ? cameras->mainCam.get() : other;
    // The room is set directly instead of by walking there; nobody changes place in this test.
    c.who->properties->currentHotspot = c.room->hotspot;
    auto use = std::make_shared<PlayerAction>(ActionID::UseDoorAction, c.request, &door->transform());
    c.who->interactions->SetActiveAction(use);
    c.who->interactions->activeActionInteraction.activePlayerAction = S::UsingDoor;
    c.who->interactions->activeActionInteraction.activeActionAnim =
        c.request == Param::Close ? A::DoorCloseIn : A::DoorOpenIn;
    // The door is already moving when the event ends the use, as it would be in play.
    Block().SetDoorState(c.request, nullptr);
    c.who->interactions->TriggerAnimEvent(0);
    EXPECT_EQ(StateOf(*c.who), S::Idle);
    EXPECT_EQ(layout.apartmentManager->closetCameraState, c.closetCamera);
  }
}

TEST_F(DoorActionsTest, ThePlayerInsideUsingTheKeyStartsTheEvening) {
  engine::GameObject* content = engine::GameObject::Find("ContentManager");
  // The director goes on first, so it is already on the object when the timeline manager is added.
  content->AddComponent<engine::PlayableDirector>();
  Timeline_Manager* timeline = content->AddComponent<Timeline_Manager>();
  hub->timelineManager = timeline;
  auto useKey = std::make_shared<PlayerAction>(ActionID::UseKeyLockAction, Param::None, &door->transform());
  player.interactions->SetActiveAction(useKey);
  player.interactions->activeActionInteraction.activePlayerAction = S::UsingKeyLock;
  player.interactions->TriggerAnimEvent(0);
  EXPECT_EQ(timeline->currentSequence, TimelineSequences::Apartment_Start);
  // From outside the key unlocks the door.
  timeline->currentSequence = TimelineSequences::None;
  Block().isLocked = true;
  // The same active action gets the same event again. Being outside is what turns it from starting
  // the evening into unlocking the door.
  player.properties->isInsideApartment->state = false;
  player.interactions->TriggerAnimEvent(0);
  EXPECT_FALSE(Block().isLocked);
  EXPECT_EQ(timeline->currentSequence, TimelineSequences::None);
}

TEST_F(DoorActionsTest, ThePlayersKeyStartsWithItsIntroAndTheOthersTurnItAtOnce) {
  const struct {
    const char* name;
    const apartment::Actor* who;
    A clip;
    int doorAnim;  // the door's "DoorAnim" as the key goes in
  } cases[] = {
      {"the player", &player, A::UseKeyDoorIntro, static_cast<int>(DoorAnimation::UseKeyIntro)},
      {"the wife", &wife, A::UseKeyDoor, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The player's row leaves the intro's number in the animator. Without the reset the wife's
    // expected 0 would fail, since nothing else here puts it back.
    parts.animator->SetInteger("DoorAnim", 0);
    QueueDoor(*c.who, ActionID::UseKeyLockAction, Param::None, &door->transform());
    ASSERT_TRUE(RunUntil([&] { return StateOf(*c.who) == S::UsingKeyLock; }));
    EXPECT_EQ(AnimOf(*c.who), c.clip);
    EXPECT_EQ(parts.animator->GetInteger("DoorAnim"), c.doorAnim);
    // The use never gets its event, so it is ended by hand before the queue is cleared for the
    // next actor.
    c.who->interactions->EndActiveAction();
    c.who->interactions->ClearActionQueue();
    // Off the door's stand point: an actor standing there makes the door busy for the next.
    Place(*c.who, {0, 0, 1.5f});
  }
}

TEST_F(DoorActionsTest, AClosedDoorAheadIsOpenedFirstFromWithinOneMetreTwentyFive) {
  // The limit itself is already outside: 1.24 reacts and 1.25 doesn't.
  const struct {
    float distance;
    bool reacts;
  } cases[] = {{1.24f, true}, {1.25f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    player.interactions->ClearActionQueue();
    // He stands on the door's own line in z, so the row's number is the exact gap: x is 1.86 for
    // 1.24 and 1.85 for 1.25.
    Place(player, {3.1f - c.distance, 0, -0.5f});
    player.properties->DefineActorHotspot();
    const auto walk = Tap(player, {5, 0, -0.5f});
    engine::NavMeshPath path;
    // The path is written by hand with a corner right on the door, so the result doesn't depend on
    // a path search.
    path.corners = {player.pivot->position(), {3.1f, 0, -0.5f}, {5, 0, -0.5f}};
    // The door is found in both rows. Only the reaction to it depends on the distance.
    EXPECT_EQ(player.interactions->GetConnectionDoorInPath(path), door);
    EXPECT_EQ(player.interactions->GoToReactionToDoorsInPath(walk, path), c.reacts);
    // Without a reaction no door use was put in front, so there is nothing more to look at.
    if (!c.reacts) continue;
    const PlayerAction& use = *player.interactions->globalActions.front();
    EXPECT_EQ(use.actionName, ActionID::UseDoorAction);
    EXPECT_EQ(use.extraParameter, Param::Open);
    EXPECT_EQ(use.selectedObject.get(), &door->transform());
  }
}

TEST_F(DoorActionsTest, TheElevatorOpensByItselfForTheCharactersNeverForThePlayer) {
  Obj_Properties_Class* elevator = layout.doorElevator;
  elevator->doorProperties.isAutomatic = true;
  // Written directly instead of through SetDoorState, so that the state is Closed at once without
  // a clip to wait for.
  elevator->doorProperties.doorState = DoorState::Closed;
  const auto walk = Tap(wife, {1.5f, 0, 9});
  ASSERT_TRUE(wife.interactions->GoToReactToConnectionDoor(walk, elevator));
  EXPECT_EQ(elevator->doorProperties.doorState, DoorState::Opening);
  // The door opens without a use being queued; the wait in front holds her walk back in the
  // meantime.
  const PlayerAction& wait = *wife.interactions->globalActions.front();
  EXPECT_EQ(wait.actionName, ActionID::WaitAction);
  EXPECT_FLOAT_EQ(wait.selectedTime, 1.0f);

  elevator->doorProperties.doorState = DoorState::Closed;
  const auto tap = Tap(player, {1.5f, 0, 9});
  ASSERT_TRUE(player.interactions->GoToReactToConnectionDoor(tap, elevator));
  // For the player the reaction only queues a door use. The door doesn't move until he carries it
  // out.
  EXPECT_EQ(elevator->doorProperties.doorState, DoorState::Closed);
  EXPECT_EQ(player.interactions->globalActions.front()->actionName, ActionID::UseDoorAction);
}

TEST_F(DoorActionsTest, ADoorClosingCloseByStopsACharacterToWaitWhileThePlayerJustStops) {
  Block().SetDoorState(Param::Open, nullptr);
  Settle();
  // Not settled on purpose: the door has to be closing while both actors react to it.
  Block().SetDoorState(Param::Close, DoorAnimation::CloseIn, nullptr);
  for (apartment::Actor* actor : {&wife, &player}) {
    // 0.7 before the door, well inside the 1.25 at which a door ahead matters.
    Place(*actor, door->transform().position() + Vector3(-0.7f, 0, 0));
    const auto walk = Tap(*actor, {5, 0, -0.5f});
    // Both calls report that the walk was interrupted. They differ in what is left in the queue:
    // she gets a wait, he gets nothing.
    ASSERT_TRUE(actor->interactions->GoToReactToConnectionDoor(walk, door));
  }
  ASSERT_FALSE(wife.interactions->globalActions.empty());
  EXPECT_EQ(wife.interactions->globalActions.front()->actionName, ActionID::WaitForDoorToMoveAction);
  Frames(1);
  EXPECT_EQ(StateOf(wife), S::WaitForDoorToMove);
  EXPECT_TRUE(player.interactions->globalActions.empty()) << "no story task: he just stops";
  // She was seen waiting one frame ago, so her being idle after the door has settled shows that
  // the wait ended by itself.
  Settle();
  Frames(1);
  EXPECT_EQ(StateOf(wife), S::Idle) << "the wait ends once the door rests";
}

TEST_F(DoorActionsTest, ASecondDodgerOfTheSameSpotTakesTheClosestFreeOneAroundIt) {
  Block().SetDoorState(Param::Open, DoorAnimation::OpenIn, nullptr);
  Transform* spot = Block().triggerSideStepEntry.get();
  Place(cop, {3.4f, 0, -0.2f});
  Place(wife, {3.5f, 0, -0.6f});
  // Both are entered as dodging the same door before either is evaluated, which is what makes them
  // compete for its one side-step spot.
  Block().activeActorsDodgingDoor = {cop.root, wife.root};
  ToolsActions::AddAction(ContentOf(cop), ActionID::DodgeDoorAction, &door->transform(), player.root,
                          ActionAddType::Start);
  cop.interactions->EvaluateSelectedAction(cop.interactions->globalActions.front());
  ASSERT_FALSE(cop.interactions->globalActions.empty());
  EXPECT_EQ(cop.interactions->globalActions.front()->actionName, ActionID::GoToWaypointAction);
  // The first to be evaluated is sent to the door's own side-step point itself.
  EXPECT_EQ(cop.interactions->globalActions.front()->selectedObject.get(), spot);
  EXPECT_EQ(cop.interactions->currentDoorBeingDodged.get(), door);

  ToolsActions::AddAction(ContentOf(wife), ActionID::DodgeDoorAction, &door->transform(), player.root,
                          ActionAddType::Start);
  // No frame has run since the officer's turn, so he has not walked to the spot yet. The wife
  // still has to be sent elsewhere.
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  ASSERT_FALSE(wife.interactions->globalActions.empty());
  const PlayerAction& away = *wife.interactions->globalActions.front();
  EXPECT_EQ(away.actionName, ActionID::GoToWaypointAction);
  // Her target is her own floor waypoint, moved next to the taken spot; the door's side-step point
  // is not used for her.
  ASSERT_EQ(away.selectedObject.get(), wife.properties->actorFloorWaypoint.get());
  // The bounds say "around it": more than 0.1 away, so not the same spot, and less than 1.0, so
  // still close by.
  const float apart = FlatDistance(away.selectedObject->position(), spot->position());
  EXPECT_GT(apart, 0.1f);
  EXPECT_LT(apart, 1.0f);
}

}  // namespace
}  // namespace gototest
