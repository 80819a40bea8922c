// The booted game's containers and carried objects: the player opens the
// fridge, takes a bowl from it at once and closes it again; he
// takes the mug from the kitchen counter through his hand into the inventory.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "narrative/ActorContent.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using Parent = Obj_Properties_Class::PickUpParent;

// Each test queues an action on the player's content, lets the game's frames carry it out, and
// then checks the state left behind on the object, the player and the inventory.
class ContainerProgramTest : public ProgramTest {
 protected:
  // Succeeds once the extra condition holds, no actions are queued and the active one is Idle. The
  // extra condition comes first in the chain, so it is evaluated on every check, even while the
  // queue is busy; the tests use it to record states that last only part of an action. It also
  // keeps a queue that is idle before the action begins from counting as finished.
  bool QueueRuns(Player_Interactions& executor, const std::function<bool()>& also = [] { return true; }) {
    return RunUntil([&] {
      return also() && executor.globalActions.empty() &&
             executor.activeActionInteraction.activePlayerAction == PlayerActions::Idle;
    }, 1500);
  }
};

TEST_F(ContainerProgramTest, ThePlayerOpensTheFridgeTakesABowlAtOnceAndClosesIt) {
  Manager* hub = PlayInTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->apartmentManager->objFridge, nullptr);
  Obj_Properties_Class* drawer = hub->apartmentManager->objFridge.get();
  // A reference, not a copy, so the later checks read the fridge's state as the frames change it.
  auto& block = drawer->containerProperties;
  ASSERT_NE(block.objAnimator, nullptr) << "the fridge runs on its own animator";
  EXPECT_FALSE(block.isOpen);
  ASSERT_FALSE(block.currentChildren.empty()) << "the fridge holds the bowls";
  Obj_Properties_Class* present = block.currentChildren.front()->gameObject().GetComponent<Obj_Properties_Class>();
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(present->pickUpProperties.currentParentType, Parent::Container);
  // Counted before anything is taken, so that the bowl's removal shows as exactly one child fewer.
  const std::size_t inside = block.currentChildren.size();
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();

  // This only puts the action at the end of the queue; the frames run by the wait below carry it
  // out. Enter opens the container, Exit further down closes it.
  ToolsActions::AddAction(*player->currentActorContent, ActionID::UseContainerAction, PlayerActionParameter::Enter,
                          &drawer->transform(), ActionAddType::End);
  bool opening = false;
  bool followed = false;
  // Opening and idling cannot both be true on the same check, so the opening is remembered in a
  // flag. The animation user is looked at only while the opening action is active, and one
  // sighting is enough.
  ASSERT_TRUE(QueueRuns(*executor, [&] {
    if (executor->activeActionInteraction.activePlayerAction == PlayerActions::OpeningContainer) {
      opening = true;
      followed = followed || block.currentAnimationUser.get() == &player->transform();
    }
    return opening;
  }));
  EXPECT_TRUE(followed) << "the drawer moved with the player's clip";
  EXPECT_TRUE(block.isOpen);
  // Opening leaves the player tied to the fridge: he stays its user, and his idle changes to using
  // this container until the Exit action.
  EXPECT_EQ(block.currentUser.get(), &player->transform());
  EXPECT_EQ(executor->currentPlayerIdle, PlayerActionIdles::UsingContainer);
  EXPECT_EQ(executor->currentPlayerIdleObject.get(), &drawer->transform());
  EXPECT_EQ(executor->animController->anim->GetInteger("containerID"), 20) << "the fridge's clips";

  // From the open drawer the player takes it without a clip.
  ToolsActions::AddAction(*player->currentActorContent, ActionID::PickUpObjectAction, &present->transform(),
                          ActionAddType::End);
  // No flag is needed here, since the bowl stays in the inventory once it arrives; the condition
  // makes the wait last until the pick-up has really happened.
  ASSERT_TRUE(QueueRuns(*executor, [&] { return present->pickUpProperties.currentParentType == Parent::ActorUI; }));
  EXPECT_EQ(present->pickUpProperties.objParentContainer.get(), &player->transform());
  EXPECT_EQ(block.currentChildren.size(), inside - 1);
  ASSERT_NE(hub->inventoryManager, nullptr);
  EXPECT_EQ(hub->inventoryManager->newInventoryItem.get(), present) << "the new item is marked";

  ToolsActions::AddAction(*player->currentActorContent, ActionID::UseContainerAction, PlayerActionParameter::Exit,
                          &drawer->transform(), ActionAddType::End);
  // The queue may be empty before the door has stopped moving, so the wait also asks for the
  // animator's closed state. The fridge stands open when the wait begins, so that state is reached
  // only by closing.
  ASSERT_TRUE(QueueRuns(*executor, [&] {
    return block.objAnimator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle_Closed");
  }));
  EXPECT_FALSE(block.isOpen);
  EXPECT_FALSE(block.currentUser);
  EXPECT_EQ(executor->currentPlayerIdle, PlayerActionIdles::Idle);
}

TEST_F(ContainerProgramTest, ThePlayerTakesTheMugFromTheCounterThroughHisHandIntoAnInventorySlot) {
  Manager* hub = PlayInTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->apartmentManager->objMugTomas, nullptr);
  Obj_Properties_Class* mug = hub->apartmentManager->objMugTomas.get();
  // Taken before the pick-up, so the check at the end looks at the counter's slot whatever the mug
  // refers to by then.
  engine::Transform* slot = mug->pickUpProperties.objParentSlot.get();
  ASSERT_NE(slot, nullptr);
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();

  ToolsActions::AddAction(*player->currentActorContent, ActionID::PickUpObjectAction, &mug->transform(),
                          ActionAddType::End);
  bool picking = false;
  bool inHand = false;
  bool owned = false;
  PlayerActionAnims clip = PlayerActionAnims::None;
  // Three passing states are recorded on the way: the picking action with its clip, the mug's
  // owner during that action, and the mug in the hand. The hand is checked outside the action's
  // branch, so it is seen whichever action is active, and it counts only if the recorded parent
  // type and the actual parent transform agree on the same check.
  ASSERT_TRUE(QueueRuns(*executor, [&] {
    if (executor->activeActionInteraction.activePlayerAction == PlayerActions::PickingObject) {
      picking = true;
      clip = executor->activeActionInteraction.activeActionAnim;
      owned = owned || mug->pickUpProperties.pickUpActionUser.get() == &player->transform();
    }
    inHand = inHand || (mug->pickUpProperties.currentParentType == Parent::ActorHand &&
                        mug->transform().parent() == player->boneRightHand.get());
    return picking;
  }));
  // Either of the two surface clips is accepted; the value is the last one seen while the picking
  // action was active.
  EXPECT_TRUE(clip == PlayerActionAnims::PickUpObjectSurface || clip == PlayerActionAnims::PickUpObjectSurfaceFar);
  EXPECT_TRUE(owned) << "the clip owns the mug while it runs";
  EXPECT_TRUE(inHand) << "the clip's first event puts it in the right hand";
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Parent::ActorUI);
  EXPECT_EQ(mug->gameObject().layer(), Obj_Properties_Class::kInventoryLayer);
  // What was held only for the pick-up must be let go by the end: the hand, the chosen drop slot
  // and the mug's owner are all empty again.
  EXPECT_FALSE(player->handRightSnappedObject);
  EXPECT_FALSE(executor->selectedDropSlot);
  EXPECT_FALSE(mug->pickUpProperties.pickUpActionUser);
  EXPECT_EQ(slot->childCount(), 0u) << "the counter's slot is free";
  // Refreshed before the list is read, so the search sees the items as the inventory screen has
  // them after the pick-up.
  hub->inventoryManager->RefreshInventoryCanvasDisplay();
  bool listed = false;
  // Compares addresses, so only this very mug counts, not another object like it.
  for (const auto& item : hub->inventoryManager->playerItems) listed = listed || item.get() == mug;
  EXPECT_TRUE(listed) << "the inventory screen lists it";
}

}  // namespace
}  // namespace programtest
