// The pointer's frame around the hover: choosing a gun or knife target while
// dragging, the drag of an own inventory item, the tap pick taken at the
// release, the gamepad's back button and menu mode, the debug controls, a
// surface in a closed door's doorway, and the frames the replies take.
#include <algorithm>

#include "PointerFixture.h"
#include "core/save/ActorKnowledge.h"
#include "engine/objects/Transform.h"
#include "narrative/Dialog_Interactions.h"

namespace pointertest {
namespace {

// Adds to the pointer fixture a clock that has run on, mouse mode, and helpers for the player's
// own items and for door triggers.
class HoldTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    // The clock has to move on first, because a press too soon after the last press time is
    // refused.
    Frames(20);
    Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  }
  // A pick-up in the player's inventory.
  Obj* OwnItem(const std::string& name, Obj::usableTypeList usable = Obj::usableTypeList::None) {
    Obj* item = Object(name, 0, 0, Obj::objectClassList::PickUp, usable);
    // Both fields make the item the player's own: the parent container points at him, and the
    // parent type puts it in the inventory interface.
    item->pickUpProperties.objParentContainer = player.transform();
    item->pickUpProperties.currentParentType = Obj::PickUpParent::ActorUI;
    return item;
  }
  static engine::Transform* Trigger(Obj* door, const engine::Vector3& at) {
    engine::GameObject* trigger = engine::GameObject::Create("Trigger");
    trigger->transform().SetParent(&door->transform(), false);
    // The position is set after the parenting and is a world position, so the door's own place
    // does not shift the trigger.
    trigger->transform().SetPosition(at);
    return &trigger->transform();
  }
};

// The drag flag is set by hand, so no press is needed. The gun comes first and the knife second,
// and each check also shows that the other choice is off, so changing the selected item has to
// clear the old flag.
TEST_F(HoldTest, DraggingAHeldGunOrKnifeInTheMainViewChoosesItsTarget) {
  Obj* gun = OwnItem("Revolver", Obj::usableTypeList::Gun);
  Obj* knife = OwnItem("Knife", Obj::usableTypeList::Knife);
  PointAt({6, 0, 6});
  nav->selectedObject = &gun->transform();
  nav->secondarySelection = true;
  PointerFrame();
  EXPECT_TRUE(nav->isChoosingGunTarget);
  EXPECT_FALSE(nav->isChoosingKnifeTarget);
  nav->selectedObject = &knife->transform();
  PointerFrame();
  EXPECT_TRUE(nav->isChoosingKnifeTarget);
  EXPECT_FALSE(nav->isChoosingGunTarget);
  // From here one condition is removed at a time. The close-up camera comes first with the drag
  // still on, then the main camera returns and the drag ends.
  engine::GameObject* closeUp = engine::GameObject::Create("CameraSecondary");
  cameras->secondaryCam = closeUp->AddComponent<engine::Camera>();
  cameras->currentActiveCam = cameras->secondaryCam;
  PointerFrame();
  EXPECT_FALSE(nav->isChoosingKnifeTarget) << "not from the close-up camera";
  cameras->currentActiveCam = mainCam;
  nav->secondarySelection = false;
  PointerFrame();
  EXPECT_FALSE(nav->isChoosingKnifeTarget) << "not without a drag";
}

// Pressing selects the key, and holding over the key itself starts nothing. The drag begins in the
// first held frame whose pointer is elsewhere, here at (6, 6).
TEST_F(HoldTest, HoldingAnOwnItemOffItselfStartsItsDrag) {
  Obj* key = OwnItem("Keys");
  key->transform().SetPosition({0, 0.2f, 0});
  PointAt({0, 0.4f, 0});
  PointerFrame(true, false, true);
  ASSERT_EQ(nav->selectedObject.get(), &key->transform());
  EXPECT_FALSE(nav->secondarySelection) << "still over itself";
  PointAt({6, 0, 6});
  PointerFrame(false, false, true);
  EXPECT_TRUE(nav->secondarySelection);
  EXPECT_EQ(nav->draggedSelectedObject.get(), &key->transform());
}

// Both halves hold the same press away from the key, first with the restart proof on, then with it
// off but a dialogue active. The selection survives, so what is blocked is the drag and not the
// press.
TEST_F(HoldTest, NoDragWhileProvingTheRestartOrInADialogue) {
  Obj* key = OwnItem("Keys");
  storyWife->proveRestartMode = std::make_shared<ActorKnowledge>();
  storyWife->proveRestartMode->state = true;
  PointAt({0, 0.4f, 0});
  PointerFrame(true, false, true);
  PointAt({6, 0, 6});
  PointerFrame(false, false, true);
  EXPECT_FALSE(nav->secondarySelection);
  storyWife->proveRestartMode->state = false;
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  PointerFrame(false, false, true);
  EXPECT_FALSE(nav->secondarySelection);
  EXPECT_EQ(nav->selectedObject.get(), &key->transform());
}

// The pointer stays over the crate throughout while the switch stands at (4, 4), so the switch can
// be selected only through the tap pick.
TEST_F(HoldTest, ATapsReleaseTakesTheTapPick) {
  engine::GameObject* crate = Box("Crate", "Untagged", 0, 0);
  Obj* switchObject = Object("Switch_Bathroom", 4, 4, Obj::objectClassList::Static, Obj::usableTypeList::Switch);
  PointAt({0, 0.4f, 0});
  PointerFrame(true, false, true);
  nav->tapObject = &switchObject->transform();
  nav->tapPosition = {4, 0.4f, 4};
  input->wasTapAction = false;
  PointerFrame(false, true, false);
  EXPECT_EQ(nav->selectedObject.get(), &crate->transform()) << "a drag's release keeps its hover";
  EXPECT_EQ(nav->tapObject.get(), nullptr) << "the pick goes at every release";

  // Ten more frames put the second press well past the interval since the first. The pick must be
  // set again because the earlier release cleared it.
  Frames(10);
  PointerFrame(true, false, true);
  nav->tapObject = &switchObject->transform();
  input->wasTapAction = true;
  PointerFrame(false, true, false);
  EXPECT_EQ(nav->selectedObject.get(), &switchObject->transform());
  EXPECT_EQ(nav->selectedPosition, (engine::Vector3{4, 0.4f, 4}));
}

// Starts with the player selected and a walk queued, so a test can see whether the back button or
// the menu mode cleared the selection or stopped him. The close-up camera exists but is not yet
// active.
class GamePadHoldTest : public HoldTest {
 protected:
  void SetUp() override {
    HoldTest::SetUp();
    Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
    input->gamePadMode = Input_Manager::GamePadMode::Pointer;
    input->inputBackButton = std::make_shared<Input_Manager::InputKey>(*input, "Back");
    engine::GameObject* closeUp = engine::GameObject::Create("CameraSecondary");
    cameras->secondaryCam = closeUp->AddComponent<engine::Camera>();
    nav->selectedObject = player.transform();
    Queue(player, ActionID::GoToAction);
  }
  // The trigger is raised for one frame and lowered by hand, so that a later frame does not read
  // it as another press.
  void BackPress() {
    input->inputBackButton->triggerDown = true;
    PointerFrame();
    input->inputBackButton->triggerDown = false;
  }
  bool Walking() const { return !player.executor->globalActions.empty(); }
};

// The conditions are met one after another: an idle, then the close-up camera, then no dragged
// object. The walk survives until the last one holds, so each failed press leaves the queue ready
// for the next.
TEST_F(GamePadHoldTest, TheBackButtonInACloseUpIdleStopsHim) {
  BackPress();
  EXPECT_TRUE(Walking()) << "no idle";
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingStaticObject;
  BackPress();
  EXPECT_TRUE(Walking()) << "not in the close-up";
  cameras->currentActiveCam = cameras->secondaryCam;
  nav->currentHoverCam = cameras->secondaryCam;
  nav->draggedSelectedObject = player.transform();
  BackPress();
  EXPECT_TRUE(Walking()) << "not while dragging";
  nav->draggedSelectedObject = nullptr;
  BackPress();
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
  // The walk is counted by its kind instead of asking Walking(), which would be true for any
  // action still queued after the stop.
  const actionstest::Kinds left = actionstest::KindsOf(player.executor->globalActions);
  EXPECT_EQ(std::count(left.begin(), left.end(), ActionID::GoToAction), 0);
}

// The frame reports a key that is held but not newly pressed. The menu mode alone must clear both
// the held press and the selection made in SetUp.
TEST_F(GamePadHoldTest, AHeldPressIsDroppedWhileTheGamepadDrivesAMenu) {
  nav->mouseButtonDown = true;
  input->gamePadMode = Input_Manager::GamePadMode::UI;
  PointerFrame(false, false, true);
  EXPECT_FALSE(nav->mouseButtonDown);
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
}

// The pointer's properties and executor follow the key's state: the wife's while it is held, the
// player's properties again in the first frame after it is let go.
TEST_F(HoldTest, ADebugKeyHeldHandsThePointerToTheWife) {
  input->inputControlWife = std::make_shared<Input_Manager::InputKey>(*input, "ControlWife");
  input->inputControlWife->state = true;
  PointerFrame();
  EXPECT_EQ(nav->playerProperties.get(), wife.properties);
  EXPECT_EQ(nav->playerInteractions.get(), wife.executor);
  input->inputControlWife->state = false;
  PointerFrame();
  EXPECT_EQ(nav->playerProperties.get(), player.properties);
}

// Both presses come in the same dialogue and differ only in its state. The refused one leaves no
// held press behind, so the second can be accepted once a text line shows.
TEST_F(HoldTest, NoPressIsTakenWhileTheRepliesShow) {
  Box("Crate", "Untagged", 0, 0);
  PointAt({0, 0.4f, 0});
  Dialog_Interactions* dialog;
  {
    engine::LogCapture quiet;
    dialog = player.object->AddComponent<Dialog_Interactions>();
  }
  player.executor->dialogInteractions = dialog;
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  dialog->currentState = Dialog_Interactions::DialogStates::DisplayingReplies;
  PointerFrame(true, false, true);
  EXPECT_FALSE(nav->mouseButtonDown);
  dialog->currentState = Dialog_Interactions::DialogStates::ShowTextLine;
  PointerFrame(true, false, true);
  EXPECT_TRUE(nav->mouseButtonDown);
}

// The hit on the sill lies near z 5.5, which is 1.0 from the entry trigger at 4.5 and 1.5 from the
// exit at 7.0. With the door closed the hover position moves to the entry, while the hovered
// object stays the sill.
TEST_F(HoldTest, ASurfaceInAClosedDoorsDoorwayHoversTheDoorsNearerTrigger) {
  Obj* door = Object("Door_Bathroom", 5, 5, Obj::objectClassList::Door);
  door->transform().SetPosition({5, 0, 5});
  door->doorProperties.rootPivot = &door->transform();
  engine::GameObject* move = engine::GameObject::Create("Move");
  move->transform().SetParent(&door->transform(), false);
  door->doorProperties.doorMoveTransform = &move->transform();
  engine::GameObject* leaf = engine::GameObject::Create("Leaf");
  leaf->transform().SetParent(&move->transform(), false);
  leaf->SetLayer(4);
  auto* leafCollider = leaf->AddComponent<engine::BoxCollider>();
  leafCollider->SetSize({1, 2, 0.1f});
  door->doorProperties.doorCollider = leafCollider;
  door->doorProperties.triggerEntry = Trigger(door, {5, 0, 4.5f});
  door->doorProperties.triggerExit = Trigger(door, {5, 0, 7.0f});
  hub->allDoorsList.push_back(door);
  engine::GameObject* sill = Box("Sill", "Collision", 5, 5.5f, {0.2f, 0.2f, 0.6f});
  // The tilt matters: a surface with the Collision tag that faces straight up is no hover at all,
  // so a level sill would give nothing to correct.
  sill->transform().SetLocalEulerAngles({20, 0, 0});

  PointAt({5, 0.2f, 5.5f});
  door->doorProperties.doorState = Obj::DoorState::Closed;
  // The hover camera is set here because DefineHoverObject is called directly, without a whole
  // pointer frame.
  nav->currentHoverCam = mainCam;
  nav->DefineHoverObject();
  EXPECT_EQ(nav->hoverObject.get(), &sill->transform());
  EXPECT_EQ(nav->hoverPosition, (engine::Vector3{5, 0, 4.5f}));
  door->doorProperties.doorState = Obj::DoorState::Open;
  nav->DefineHoverObject();
  EXPECT_NEAR(nav->hoverPosition.z, 5.5f, 0.1f) << "an open door leaves the hit";
}

}  // namespace
}  // namespace pointertest
