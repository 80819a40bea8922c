// The action key's press, hold and release, the hover's corrections in the
// apartment, and the frames in which the pointer takes no input.
#include <algorithm>

#include "PointerFixture.h"
#include "core/save/ActorKnowledge.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot_Properties.h"

namespace pointertest {
namespace {

// Keeps a crate under the pointer, so that an accepted press shows up as its selection. The later
// fixtures for corrections and releases build on this setup.
class PressTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    crate = Box("Crate", "Untagged", 0, 0);
    PointAt({0, 0.4f, 0});
    // By mouse a held press keeps its selection; a touch turns it into touch-hovering.
    Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  }
  void Press() {
    // Sends the key going down and then clears its state without sending a release. An accepted
    // press therefore stays held in the navigation until a test releases or resets it.
    PointerFrame(true, false, true);
    Key().state = false;
  }
  engine::GameObject* crate = nullptr;
};

// At time 1.0 a last press at 0.7 is exactly 0.3 ago and is refused, while one at 0.69 is 0.31 ago
// and is accepted. A refused press must leave the stored time alone, or repeated presses would
// keep pushing the interval forward.
TEST_F(PressTest, APressCountsOnlyStrictlyMoreThanTheIntervalAfterTheLast) {
  Frames(20);
  ASSERT_EQ(engine::Time::fixedTime(), 1.0f);
  struct Case {
    float lastPress;
    bool accepted;
  };
  for (const Case c : {Case{0.7f, false}, Case{0.69f, true}}) {
    // Clears any press held from the case before, since a held press would block the next one
    // whatever the time.
    nav->ResetMouseClick();
    nav->getMouseButtonDownTime = c.lastPress;
    Press();
    EXPECT_EQ(nav->mouseButtonDown, c.accepted) << c.lastPress;
    EXPECT_EQ(nav->selectedObject.get(), c.accepted ? &crate->transform() : nullptr);
    EXPECT_EQ(nav->getMouseButtonDownTime, c.accepted ? 1.0f : c.lastPress);
  }
}

// Ten frames take the clock to 1.5, past the interval, so the press on the other box is refused
// only because the first is still held. Both the selection and the press time of 1.0 must stay.
TEST_F(PressTest, NoNewPressWhileOneIsHeld) {
  Frames(20);
  Press();
  ASSERT_TRUE(nav->mouseButtonDown);
  Frames(10);
  engine::GameObject* other = Box("Other", "Untagged", 2, 0);
  PointAt({2, 0.4f, 0});
  Press();
  EXPECT_EQ(nav->selectedObject.get(), &crate->transform());
  EXPECT_EQ(nav->getMouseButtonDownTime, 1.0f);
  (void)other;
}

// The reset stores time 1.0 as if a press had come then. Five frames later, at 1.25, a press is
// too early; two more give 1.35, which is past the interval of 0.3.
TEST_F(PressTest, ResettingThePressTimeBlocksTheNextPressForTheInterval) {
  Frames(20);
  nav->ResetLastMouseButtonDownTime();
  Frames(5);
  Press();
  EXPECT_FALSE(nav->mouseButtonDown);
  Frames(2);
  Press();
  EXPECT_TRUE(nav->mouseButtonDown);
}

// The pointer aims at empty ground both times. Away from the peephole the queued walk survives the
// press; once his idle object is the hub's peephole, the same press stops him and clears the
// selection.
TEST_F(PressTest, APressOnNothingAtThePeepholeStopsHisActions) {
  Frames(20);
  Obj* peephole = Object("DoorFront_Peephole", 6, 6, Obj::objectClassList::Static, Obj::usableTypeList::Peephole);
  hub->objPeephole = peephole;
  PointAt({-6, 0, -6});
  Queue(player, ActionID::GoToAction);
  nav->selectedObject = &crate->transform();
  Press();
  EXPECT_EQ(player.executor->globalActions.size(), 1u) << "not at the peephole";

  player.executor->currentPlayerIdle = PlayerActionIdles::UsingStaticObject;
  player.executor->currentPlayerIdleObject = &peephole->transform();
  Press();
  const actionstest::Kinds left = actionstest::KindsOf(player.executor->globalActions);
  // Counts walks and not the size of the queue, so another action left there by the stop would not
  // fail the check.
  EXPECT_EQ(std::count(left.begin(), left.end(), ActionID::GoToAction), 0) << "his walk is gone";
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
}

// In touch mode the held press gives its selection back within the same frame and becomes
// hovering. The object under the finger is then selected at the release instead of at the press.
TEST_F(PressTest, ATouchPressHeldOffAnInventoryItemBecomesTouchHoveringAndItsReleaseSelects) {
  Frames(20);
  Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
  PointerFrame(true, false, true);
  EXPECT_TRUE(nav->isTouchHovering);
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
  PointerFrame(false, true, false);
  EXPECT_FALSE(nav->isTouchHovering);
  EXPECT_EQ(nav->selectedObject.get(), &crate->transform()) << "the hover under the finger is clicked";
}

// Sets the fields of a drag by hand and clears them in one call. The hover must survive, since it
// says where the pointer is and not what was clicked.
TEST_F(PressTest, ResetMouseClickEndsTheDragAndSelectionButKeepsTheHover) {
  nav->hoverObject = &crate->transform();
  nav->selectedObject = &crate->transform();
  nav->draggedSelectedObject = &crate->transform();
  nav->secondarySelection = nav->mouseButtonDown = nav->smoothSnap = true;
  nav->snappedObjectSlot = Player_Navigation::SnappedObjectSlot(&crate->transform(), &crate->transform());
  nav->ResetMouseClick();
  EXPECT_EQ(nav->hoverObject.get(), &crate->transform());
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
  EXPECT_EQ(nav->draggedSelectedObject.get(), nullptr);
  EXPECT_FALSE(nav->secondarySelection || nav->mouseButtonDown || nav->smoothSnap);
  EXPECT_EQ(nav->snappedObjectSlot.activeSlot.get(), nullptr);
}

// Each case blocks the press but still updates the hover. The refused presses leave nothing held,
// so the press on the phone's canvas can be accepted at the same clock time.
TEST_F(PressTest, NoInputIsTakenWhileAPageOrTheRepliesShow) {
  Frames(20);
  struct Case {
    const char* what;
    Inventory_Manager::CanvasType canvas;
    bool page;
  };
  for (const Case c : {Case{"debug canvas", Inventory_Manager::CanvasType::Debug, false},
                       Case{"skip canvas", Inventory_Manager::CanvasType::SkipDialog, false},
                       Case{"debug page", Inventory_Manager::CanvasType::None, true}}) {
    Inventory_Manager::currentCanvasType = c.canvas;
    debug->showLogMarkerDebugUI = c.page;
    Press();
    EXPECT_FALSE(nav->mouseButtonDown) << c.what;
    EXPECT_EQ(nav->hoverObject.get(), &crate->transform()) << "the hover still follows: " << c.what;
  }
  Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::Phone;
  debug->showLogMarkerDebugUI = false;
  Press();
  EXPECT_TRUE(nav->mouseButtonDown) << "the phone's canvas takes presses";
}

// Adds the apartment's manager, whose object fields the corrections compare with the hovered
// object. The expected result is often a different object from the one under the pointer.
class CorrectionTest : public PressTest {
 protected:
  void SetUp() override {
    PressTest::SetUp();
    {
      engine::LogCapture quiet;
      apartment = hub->gameObject().AddComponent<Apartment_Manager>();
    }
    hub->apartmentManager = apartment;
  }
  engine::Transform* HoverOver(Obj* object) {
    // Aims a little above the object's position and runs a whole frame, so the returned hover
    // includes the apartment's corrections.
    PointAt(object->transform().position() + engine::Vector3{0, 0.2f, 0});
    PointerFrame();
    return nav->hoverObject.get();
  }
  Apartment_Manager* apartment = nullptr;
};

// The toilet stands at (5, 5), away from the handle, so it can be reached only through the
// handle's parent field. Without a drag the handle stays itself and can be used for flushing.
TEST_F(CorrectionTest, DraggingOverTheFlushHandleHoversTheToilet) {
  Obj* toilet = Object("Toilet", 5, 5, Obj::objectClassList::Container);
  Obj* flush = Object("Flush", 1, 1, Obj::objectClassList::Static, Obj::usableTypeList::ToiletFlush);
  flush->baseDescription.objectID = ObjectID::ToiletFlush;
  flush->toiletFlushVariables.parentToilet = toilet;
  EXPECT_EQ(HoverOver(flush), &flush->transform());
  nav->secondarySelection = true;
  EXPECT_EQ(HoverOver(flush), &toilet->transform());
}

// Without a drag both objects lead to the drawer, and with a drag the drawer leads to its surface,
// so a dragged item is put on top. The swap is dropped while the player is using this drawer as a
// container.
TEST_F(CorrectionTest, TheDrawerAndItsDropSurfaceSwapByDragging) {
  Obj* drawer = Object("Drawer", 1, 1, Obj::objectClassList::Container);
  Obj* surface = Object("DrawerTop", 2, 2, Obj::objectClassList::DropSurface);
  apartment->objDrawer = drawer;
  apartment->objDrawerDropSurface = surface;
  EXPECT_EQ(HoverOver(surface), &drawer->transform());
  EXPECT_EQ(HoverOver(drawer), &drawer->transform());
  nav->secondarySelection = true;
  EXPECT_EQ(HoverOver(drawer), &surface->transform());
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  player.executor->currentPlayerIdleObject = &drawer->transform();
  EXPECT_EQ(HoverOver(drawer), &drawer->transform()) << "the drawer he is using stays the drawer";
}

// The vent is under the pointer both times, and the active camera decides whether it is exchanged
// for the cabinet.
TEST_F(CorrectionTest, TheBathroomVentFromTheMainCameraIsTheCabinet) {
  Obj* vent = Object("Vent", 1, 1, Obj::objectClassList::Static);
  Obj* cabinet = Object("Cabinet", 3, 3, Obj::objectClassList::Container);
  apartment->objVent_Bathroom = vent;
  apartment->objCabinet = cabinet;
  EXPECT_EQ(HoverOver(vent), &cabinet->transform());
  engine::GameObject* closeUp = engine::GameObject::Create("CameraSecondary");
  // Placed above the scene and turned 90 degrees to look straight down, so the vent is in this
  // camera's view too.
  closeUp->transform().SetPosition({0, 10, 0});
  closeUp->transform().SetLocalEulerAngles({90, 0, 0});
  cameras->secondaryCam = closeUp->AddComponent<engine::Camera>();
  cameras->currentActiveCam = cameras->secondaryCam;
  EXPECT_EQ(HoverOver(vent), &vent->transform()) << "the close-up shows the vent itself";
}

// The milk is never hovered itself. While the player opens or closes the fridge it stands in for
// the fridge, so the pointer does not lose the container behind its contents; in any other state
// tried here it gives null.
TEST_F(CorrectionTest, AnItemInAContainerHoversAsItOnlyWhileItOpensOrCloses) {
  Obj* fridge = Object("Fridge", 4, 4, Obj::objectClassList::Container);
  Obj* milk = Object("Milk", 1, 1, Obj::objectClassList::PickUp);
  milk->pickUpProperties.currentParentType = Obj::PickUpParent::Container;
  milk->pickUpProperties.objParentContainer = &fridge->transform();
  EXPECT_EQ(HoverOver(milk), nullptr);
  Start(player, ActionID::UseContainerAction, PlayerActions::OpeningContainer, &fridge->transform());
  EXPECT_EQ(HoverOver(milk), &fridge->transform());
  // Changes just the stage of the running action. The fridge stays its target, so the results
  // differ by the stage alone.
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::ClosingContainer;
  EXPECT_EQ(HoverOver(milk), &fridge->transform());
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::PickingObject;
  EXPECT_EQ(HoverOver(milk), nullptr);
}

// Outside, the chair's hover is removed but the room under the pointer is still reported. The
// front door stays available, and going inside brings the chair back.
TEST_F(CorrectionTest, OutsideTheAloneApartmentOnlyTheFrontDoorHovers) {
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  ApartmentAlone_Manager* alone;
  {
    engine::LogCapture quiet;
    alone = hub->gameObject().AddComponent<ApartmentAlone_Manager>();
  }
  hub->apartmentAloneManager = alone;
  Obj* front = Object("DoorFront", 1, 1, Obj::objectClassList::Door);
  Obj* chair = Object("Chair", 3, 3, Obj::objectClassList::Sit);
  alone->doorFront = front;
  // The kitchen's room volume lies under both.
  engine::GameObject* volume = Box("KitchenVolume", "Untagged", 2, 2, {8, 0.5f, 8});
  // Eight units wide around (2, 2), the volume covers -2 to 6 on both axes and so lies beneath the
  // door at (1, 1) and the chair at (3, 3). At height -2 it is below both and does not cover them.
  volume->transform().SetPosition({2, -2, 2});
  volume->SetLayer(12);
  volume->AddComponent<Hotspot_Properties>()->hotspot->location = Manager::currentLocation::Kitchen;
  player.properties->isInsideApartment->state = false;
  EXPECT_EQ(HoverOver(chair), nullptr);
  EXPECT_EQ(nav->hoverLocation, Manager::currentLocation::Kitchen);
  EXPECT_EQ(HoverOver(front), &front->transform());
  player.properties->isInsideApartment->state = true;
  EXPECT_EQ(HoverOver(chair), &chair->transform());
}

// Starts every test with a drag in progress: the glass belongs in a slot at (3, 3) but hangs at
// (1, 1, 1). Its position after a release shows whether it was sent back.
class ReleaseTest : public PressTest {
 protected:
  void SetUp() override {
    PressTest::SetUp();
    // Moves the clock to 1.0, so a press made by a test is past the interval.
    Frames(20);
    {
      engine::LogCapture quiet;
      dialog = player.object->AddComponent<Dialog_Interactions>();
    }
    player.executor->dialogInteractions = dialog;
    Obj* glass = Object("Glass", 3, 3, Obj::objectClassList::PickUp);
    item = &glass->gameObject();
    glass->pickUpProperties.objParentSlot = &Box("Slot_01", "Untagged", 3, 3)->transform();
    nav->draggedSelectedObject = &item->transform();
    item->transform().SetPosition({1, 1, 1});
  }
  void Release() { PointerFrame(false, true, false); }
  // A running cutscene is what turns the player's input off in these tests.
  void InputOff() { timeline->inCutscene = true; }
  Dialog_Interactions* dialog = nullptr;
  engine::GameObject* item = nullptr;
};

// The glass returns from (1, 1, 1) to its slot's position, and the held press ends. If that flag
// stayed set, no later press would be taken.
TEST_F(ReleaseTest, WithInputOnTheReleaseIsInterpretedAndTheDraggedItemGoesBack) {
  Press();
  Release();
  EXPECT_EQ(item->transform().position(), (engine::Vector3{3, 0.2f, 3})) << "back in its own slot";
  EXPECT_FALSE(nav->mouseButtonDown) << "the next press may come";
}

// With input off the release must still clear the selection, the drag and the held press, or they
// would carry over to when input returns.
TEST_F(ReleaseTest, WithInputOffTheReleaseClearsTheSelectionAndTheDrag) {
  Press();
  InputOff();
  Release();
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
  EXPECT_EQ(nav->draggedSelectedObject.get(), nullptr);
  EXPECT_FALSE(nav->mouseButtonDown);
}

// One release changes both sides of the attack: the player's story records that he gave up, and
// the wife's story stops being started. No press comes before it.
TEST_F(ReleaseTest, AReleaseGivesUpTheKnifeAttackOnTheWife) {
  InputOff();
  storyPlayer->KnifeAttackWifeStory->isStarted = true;
  storyPlayer->knifeAttackWifeGiveUp = std::make_shared<ActorProperty>("knifeAttackWifeGiveUp");
  storyWife->KnifeAttackedStory->isStarted = true;
  Release();
  EXPECT_TRUE(storyPlayer->knifeAttackWifeGiveUp->state);
  EXPECT_FALSE(storyWife->KnifeAttackedStory->isStarted);
}

// Differs from the test before only in the active action. While the attack itself is running, a
// release must not count as giving up.
TEST_F(ReleaseTest, TheKnifeAttackGoesOnWhileItIsTheActiveAction) {
  InputOff();
  storyPlayer->KnifeAttackWifeStory->isStarted = true;
  storyPlayer->knifeAttackWifeGiveUp = std::make_shared<ActorProperty>("knifeAttackWifeGiveUp");
  player.executor->activeAction->actionName = ActionID::KnifeAttackAction;
  Release();
  EXPECT_FALSE(storyPlayer->knifeAttackWifeGiveUp->state);
}

// Two cases in turn: a spoken line, whose actor is cleared by the release, and a description,
// where the result depends on what lies under the pointer.
TEST_F(ReleaseTest, AReleaseStopsHisLineAndEndsADescriptionOfAnotherObject) {
  InputOff();
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::SayingLine;
  player.executor->currentSayLineActor = wife.transform();
  Release();
  EXPECT_EQ(player.executor->currentSayLineActor.get(), nullptr);

  Start(player, ActionID::DescribePickUpObjectAction, PlayerActions::DescribePickUpObject, &crate->transform());
  Queue(player, ActionID::GoToAction);
  Release();
  // The pointer is still over the crate, the object being described, so the queued walk remains.
  EXPECT_EQ(player.executor->globalActions.size(), 1u) << "released on the object described: the line is skipped";
  PointAt({6, 0, -6});
  Release();
  EXPECT_TRUE(player.executor->globalActions.empty()) << "released elsewhere: he stops";
}

// Builds the state in which a release can end the dinner talk: a dialogue under that name with its
// script begun, and a player who already knows about the dinner. Input is off, and the number of
// restarts is left to the test.
class DinnerReleaseTest : public ReleaseTest {
 protected:
  void SetUp() override {
    ReleaseTest::SetUp();
    InputOff();
    player.executor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
    storyPlayer->knowsAboutDinner = std::make_shared<ActorKnowledge>();
    storyPlayer->knowsAboutDinner->state = true;
    storyPlayer->restartDay = std::make_shared<ActorKnowledge>();
    storyWife->toldTomasAboutDinner = std::make_shared<ActorKnowledge>();
    dialog->currentDialog = std::make_shared<actorDialog>();
    dialog->currentDialog->dialogName = "tellAboutDinner";
    dialog->currentScript = std::make_shared<Script>();
    dialog->currentScript->scriptPosition = 1;
  }
};

// The limit is strict: three restarts leave the wife's knowledge unset, and four set it at the
// very next release.
TEST_F(DinnerReleaseTest, TheDinnerTalkEndsAtOnceOnlyAfterMoreThanThreeRestarts) {
  storyPlayer->restartDay->total = 3;
  Release();
  EXPECT_FALSE(storyWife->toldTomasAboutDinner->state);
  storyPlayer->restartDay->total = 4;
  Release();
  EXPECT_TRUE(storyWife->toldTomasAboutDinner->state);
}

// Removing the dialogue while the player's action still says he is in one makes a contradictory
// state. The release must get through it without a dialogue to read and log the mismatch.
TEST_F(DinnerReleaseTest, ADialogueMissingInTheConversationIsLogged) {
  dialog->currentDialog.reset();
  engine::LogCapture log;
  Release();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: PLAYER PlayerActions.InDialog BUT currentDialog = null!"));
}

// Runs the release tests' drag in gamepad pointer mode, with the back button giving the release in
// place of the action key.
class BackButtonTest : public ReleaseTest {
 protected:
  void SetUp() override {
    ReleaseTest::SetUp();
    Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
    input->gamePadMode = Input_Manager::GamePadMode::Pointer;
    input->inputBackButton = std::make_shared<Input_Manager::InputKey>(*input, "Back");
  }
  void BackRelease() {
    // Raised for a single frame, so the next frame does not see a second release.
    input->inputBackButton->triggerUp = true;
    PointerFrame();
    input->inputBackButton->triggerUp = false;
  }
};

// Sitting down counts as an action to cancel. The glass returns to its slot, and the crate under
// the pointer is not selected, so the button cannot cancel and click at once.
TEST_F(BackButtonTest, ABackReleaseDuringAnActionCancelsIt) {
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::SittingDown;
  BackRelease();
  EXPECT_EQ(item->transform().position(), (engine::Vector3{3, 0.2f, 3})) << "dropped back";
  EXPECT_EQ(nav->selectedObject.get(), nullptr) << "a cancelling release clicks nothing";
}

// Here the glass stays at (1, 1, 1), unlike in the cancelling case, but the drag is still
// forgotten. Clearing the drag and putting the item back are thus separate results.
TEST_F(BackButtonTest, ABackReleaseAtIdleIsNoCancelAndLeavesTheDraggedItem) {
  BackRelease();
  EXPECT_EQ(item->transform().position(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(nav->draggedSelectedObject.get(), nullptr);
}

}  // namespace
}  // namespace pointertest
