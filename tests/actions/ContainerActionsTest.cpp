// The container actions in the small apartment: a drawer on the game's
// container controller with a stand point in front of it; the actors open,
// unlock and leave it, and the drawer follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GoToFixture.h"
#include "animation/AnimationStateCatalog.h"
#include "camera/Camera_Controller.h"
#include "engine/rendering/Camera.h"
#include "world/Obj_Anim_Interactions.h"

namespace gototest {
namespace {

using Param = PlayerActionParameter;
using worldobjects::C;
using worldobjects::U;

// Fixture for a player and a drawer that share one stand point. Tests queue actions with QueueUse,
// step time with Frames or RunUntil, and fire the clip's event by hand through TriggerAnimEvent,
// so what happens before and after the event can be checked separately. gtest builds a new fixture
// for each test, but cases looped inside one test share the same drawer and must restore it
// themselves.
class ContainerActionsTest : public GoToTest {
 protected:
  void SetUp() override {
    GoToTest::SetUp();
    drawer = MakeObject("Drawer", C::Container, U::None, ObjectID::Drawer, {1, 0, 1});
    Child(&drawer->transform(), "SnapCenter", "Untagged", {0, 0.5f, 0});
    Child(&drawer->transform(), "Slot_01", "Slot_Object", {0, 0.4f, 0});
    pivot = Child(&drawer->transform(), "Pivot", "Trigger", {0, 0, -0.7f});
    drawer->basicProperties.staticPivotList = {pivot};
    auto& block = drawer->containerProperties;
    block.isOpenable = true;
    block.hideContentsWhenClosed = true;
    auto* animator = drawer->gameObject().AddComponent<engine::Animator>();
    EXPECT_TRUE(animator->SetRuntimeAnimatorController("Container"));
    block.objAnimator = animator;
    // The animator and this component are attached before Wake, so the drawer is already wired
    // when it wakes.
    drawer->gameObject().AddComponent<Obj_Anim_Interactions>()->parentObjProperties = drawer;
    Wake(drawer);
    drawer->ActivateObject();
    cameras = engine::GameObject::Create("Camera_Main")->AddComponent<Camera_Controller>();
    cameras->mainCam = cameras->gameObject().AddComponent<engine::Camera>();
    cameras->secondaryCam = engine::GameObject::Create("Camera_Secondary")->AddComponent<engine::Camera>();
    // Starting on the main camera makes ShowsTheCloseUp false at first, so a later true proves
    // that a switch took place.
    cameras->currentActiveCam = cameras->mainCam;
    drawer->basicProperties.detailCam = engine::GameObject::Create("Camera_Drawer")->AddComponent<engine::Camera>();
    hub->cameraController = cameras;
    for (apartment::Actor* actor : {&player, &wife}) actor->properties->DefineActorHotspot();
    StandAt(player);
    // Cleared last, so the log checks in the tests see only messages written after the set-up.
    log.Clear();
  }
  // Standing exactly on the pivot leaves no walk before the use, which is why the first test can
  // expect the opening after a single frame.
  void StandAt(const apartment::Actor& actor) {
    Place(actor, pivot->position());
    Face(actor, 0);  // the stand point faces the drawer, north
  }
  // Hands back the entry at the end of the actor's queue, the one just added with
  // ActionAddType::End. The shared pointer lets a test check later that the very same action is
  // still queued.
  std::shared_ptr<PlayerAction> QueueUse(const apartment::Actor& actor, ActionID kind, Param parameter) {
    ToolsActions::AddAction(ContentOf(actor), kind, parameter, &drawer->transform(), ActionAddType::End);
    return actor.interactions->globalActions.back();
  }
  Obj_Properties_Class::containerPropertiesClass& Block() { return drawer->containerProperties; }
  // The close-up camera shows the drawer's detail camera.
  bool ShowsTheCloseUp() const {
    // Both halves are needed: an active secondary camera alone would not tell whose view it is
    // showing.
    return cameras->currentActiveCam == cameras->secondaryCam &&
           cameras->activeSecondaryCamRef == drawer->basicProperties.detailCam;
  }
  bool DrawerIn(const char* state) { return Block().objAnimator->GetCurrentAnimatorStateInfo(0).IsName(state); }

  Obj_Properties_Class* drawer = nullptr;
  Transform* pivot = nullptr;
  Camera_Controller* cameras = nullptr;
};

TEST_F(ContainerActionsTest, ThePlayerOpensTheDrawerWithItsClipFamilyAndKeepsUsingItAfterTheClip) {
  QueueUse(player, ActionID::UseContainerAction, Param::Enter);
  Frames(1);
  ASSERT_EQ(StateOf(player), S::OpeningContainer);
  // A plain use marks the drawer open as soon as the opening starts, before the clip's event. The
  // unlock further down differs: there the drawer stays closed until the event.
  EXPECT_TRUE(Block().isOpen);
  EXPECT_EQ(Block().currentUser.get(), player.root);
  EXPECT_EQ(Block().currentAnimationUser.get(), player.root);
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::UsingContainer);
  EXPECT_EQ(player.interactions->animController->anim->GetInteger("containerID"), 50);
  // The clip's event brings the drawer's close-up.
  player.interactions->TriggerAnimEvent(0);
  EXPECT_TRUE(ShowsTheCloseUp());
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
  // The actor's state and currentPlayerIdle are separate: the state falls back to Idle when the
  // clip ends, while the idle goes on recording that the drawer is in use.
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::UsingContainer) << "the use outlives the clip";
  EXPECT_EQ(player.interactions->currentPlayerIdleObject.get(), &drawer->transform());
}

// For the ventilation grid the number depends on the room as well as on the object, with the
// closet sharing the bathroom's 10. The plant comes last on purpose of the check: its 0 follows
// the drawer's 50, so a value left over from the previous row would fail.
TEST_F(ContainerActionsTest, ContainerIDByContainer) {
  const struct {
    ObjectID id;
    Manager::currentLocation room;
    int value;
  } cases[] = {{ObjectID::VentilationGrid, Manager::currentLocation::Bathroom, 10},
               {ObjectID::VentilationGrid, Manager::currentLocation::Bedroom, 11},
               {ObjectID::VentilationGrid, Manager::currentLocation::Kitchen, 12},
               {ObjectID::VentilationGrid, Manager::currentLocation::Closet, 10},
               {ObjectID::Fridge, Manager::currentLocation::Kitchen, 20},
               {ObjectID::MedicineCabinet, Manager::currentLocation::Bathroom, 30},
               {ObjectID::ToiletSeat, Manager::currentLocation::Bathroom, 40},
               {ObjectID::Drawer, Manager::currentLocation::Bedroom, 50},
               {ObjectID::Plant, Manager::currentLocation::Kitchen, 0}};
  for (const auto& c : cases) {
    // Packs the row into one number for the failure message: an id of 3 in room 2 would print 302.
    SCOPED_TRACE(static_cast<int>(c.id) * 100 + static_cast<int>(c.room));
    drawer->baseDescription.objectID = c.id;
    // Only the location of the drawer's current hotspot is rewritten; the drawer itself doesn't
    // move.
    drawer->basicProperties.currentHotspot->location = c.room;
    player.interactions->SetContainerIDAnim(&drawer->transform());
    EXPECT_EQ(player.interactions->animController->anim->GetInteger("containerID"), c.value);
  }
}

TEST_F(ContainerActionsTest, AUseWithoutAParameterIsLoggedAndDroppedAndTheNextActionRuns) {
  // The faulty use goes in first, so the valid one behind it can only run once the first has left
  // the queue.
  QueueUse(player, ActionID::UseContainerAction, Param::None);
  QueueUse(player, ActionID::UseContainerAction, Param::Enter);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "ACTOR_PLAYER UseContainerAction() doesn't have a extraParameter assigned! (skipping action)"))
      << (log.Errors().empty() ? std::string("none") : log.Errors().front());
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::OpeningContainer; }, 300));
  EXPECT_TRUE(Block().isOpen);
}

TEST_F(ContainerActionsTest, AnExitFromSomeoneNotTheUserIsDroppedAndTheDrawerStaysOpen) {
  QueueUse(player, ActionID::UseContainerAction, Param::Enter);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::OpeningContainer; }, 300));
  Place(wife, {-1, 0, 0});
  QueueUse(wife, ActionID::UseContainerAction, Param::Exit);
  Frames(1);
  // An empty queue after one frame means the exit was dropped, not left waiting at the head as a
  // use of a locked drawer is.
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  EXPECT_EQ(StateOf(wife), S::Idle);
  EXPECT_TRUE(Block().isOpen);
  EXPECT_EQ(Block().currentUser.get(), player.root);
}

TEST_F(ContainerActionsTest, ALockedDrawerStaysAtTheHeadAndSaysSoEachTimeAnUnlockOpensIt) {
  Block().isLocked = true;
  const auto use = QueueUse(player, ActionID::UseContainerAction, Param::Enter);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Trying to Unlock a container directly! Actor script SHOULD account for this!"));
  // Fatal on a mismatch, because calling front() on an empty queue is undefined.
  ASSERT_EQ(player.interactions->globalActions.size(), 1u);
  EXPECT_EQ(player.interactions->globalActions.front(), use) << "it stays at the head";
  EXPECT_FALSE(Block().isOpen);
  // The refused use would otherwise stay ahead of the unlock, which is added at the end.
  player.interactions->ClearActionQueue();

  QueueUse(player, ActionID::UnlockContainerAction, Param::None);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::UnlockContainer; }, 300));
  EXPECT_FALSE(Block().isOpen) << "not before the clip's event";
  player.interactions->TriggerAnimEvent(0);
  EXPECT_TRUE(Block().isOpen);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::UsingContainer);
  EXPECT_EQ(player.interactions->currentPlayerIdleObject.get(), &drawer->transform());
  EXPECT_TRUE(ShowsTheCloseUp()) << "the unlock ends at the close-up";
  // An unlock of an open drawer has nothing to do.
  Block().isLocked = false;
  // The drawer is still open from the unlock above, so this one should leave the queue within a
  // frame.
  QueueUse(player, ActionID::UnlockContainerAction, Param::None);
  Frames(1);
  EXPECT_TRUE(player.interactions->globalActions.empty());
}

// The exit time of 0.8 less 0.05 puts the limit at 0.75, about frame 45 of the 60-frame clip.
// Stopping after 10 frames (about 0.17) plays the opening backwards; after 50 (about 0.83) the
// drawer closes forward. The backwards case runs first, so the second also shows that both reverse
// flags return to false.
TEST_F(ContainerActionsTest, AStopEarlyInTheOpeningPlaysItBackwardsLaterTheDrawerClosesForward) {
  AnimationStateCatalog record;
  record.name = "Action";
  // The hash is taken from the full path with its layer, the same name the loop waits for on the
  // body's animator.
  record.hash = engine::Animator::StringToHash("Base Layer.Action");
  record.transitionExitTime = 0.8f;
  animationManager->allAnimStates = {record};
  const struct {
    const char* name;
    int frames;  // into the 60-frame opening clip
    bool backwards;
  } cases[] = {{"early", 10, true}, {"past the exit time less 0.05", 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandAt(player);
    QueueUse(player, ActionID::UseContainerAction, Param::Enter);
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::OpeningContainer; }, 300));
    const engine::Animator& body = *player.interactions->animController->anim;
    // Frames are counted from the moment the body is in the clip's state; counting from the start
    // of the action would shift the stop point.
    ASSERT_TRUE(RunUntil([&] { return body.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Action"); }, 30));
    Frames(c.frames);
    ASSERT_EQ(StateOf(player), S::OpeningContainer);
    player.interactions->CancelActivePlayerActionIdle(IdleTaskCancelType::Immediate);
    // No frame runs between the cancel and these checks, so the state, the user, the open flag and
    // the camera must all change within the call itself.
    EXPECT_EQ(StateOf(player), S::ClosingContainer);
    // The closing still belongs to the original use; no separate exit action takes its place.
    EXPECT_EQ(player.interactions->activeAction->actionName, ActionID::UseContainerAction);
    EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::Idle);
    EXPECT_EQ(player.interactions->animController->useReverseAnimSpeed, c.backwards);
    EXPECT_EQ(Block().useReverseAnimSpeed, c.backwards) << "the drawer follows backwards";
    EXPECT_FALSE(Block().isOpen);
    EXPECT_FALSE(Block().currentUser);
    EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainCam.get());
    // Waits for the drawer as well as the player, since the next case needs a drawer that has
    // finished closing.
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && DrawerIn("Base Layer.Idle_Closed"); }, 600));
    player.interactions->ClearActionQueue();
  }
}

}  // namespace
}  // namespace gototest
