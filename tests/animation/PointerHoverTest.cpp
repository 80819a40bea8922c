// What the pointer hovers: the ray's hit read by its collider's tag, the
// layers it sees, the inventory under a touch, the touch assist's pick and
// the gamepad cursor's snap.
#include <string>

#include "PointerFixture.h"
#include "SoundSupport.h"
#include "engine/audio/AudioSystem.h"
#include "actions/ToolsActors.h"
#include "world/ApartmentLayout.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"

namespace pointertest {
namespace {

// Calls the hover look-up directly through the main camera, so these tests see its result without
// the press, hold and release handling of a whole frame.
class HoverTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    nav->currentHoverCam = mainCam;
  }
  // The hover with the pointer over the point.
  engine::Transform* HoverAt(const engine::Vector3& point) {
    PointAt(point);
    // The look-up writes its result into the navigation's hover fields. A null return means that
    // nothing is hovered at the point.
    nav->DefineHoverObject();
    return nav->hoverObject.get();
  }
};

// The arm is a child of the wife, and its hit is reported as her. The position still comes from
// the ray's hit at height 0.4 and not from her transform, while the untagged crate reports itself
// and its own collider.
TEST_F(HoverTest, ABoneHoversItsActorAndAnyOtherTagItsOwnObject) {
  engine::GameObject* arm = Box("Arm", "Bone", 1, 0);
  arm->transform().SetParent(wife.transform());
  engine::GameObject* crate = Box("Crate", "Untagged", -1, 0);
  EXPECT_EQ(HoverAt({1, 0.4f, 0}), wife.transform());
  EXPECT_NEAR(nav->hoverPosition.y, 0.4f, 1e-3f) << "at the hit";
  EXPECT_EQ(HoverAt({-1, 0.4f, 0}), &crate->transform());
  EXPECT_EQ(nav->hoverCollider.get(), crate->GetComponent<engine::Collider>());
  EXPECT_EQ(HoverAt({5, 0, 5}), nullptr) << "no hit, no hover";
}

// Both boxes carry the same tag and differ in their slope: the level top gives null, and the one
// turned 20 degrees about z is hovered.
TEST_F(HoverTest, ACollisionSurfaceFacingStraightUpIsNoHoverButATiltedOneIs) {
  engine::GameObject* flat = Box("Shelf", "Collision", 0, 0);
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), nullptr);
  engine::GameObject* ramp = Box("Ramp", "Collision", 2, 0, {1, 0.4f, 1});
  ramp->transform().SetLocalEulerAngles({0, 0, 20});
  EXPECT_EQ(HoverAt({2, 0.4f, 0}), &ramp->transform());
  (void)flat;
}

// Three ways an Object tag is read: from the properties on the hit object, through a pointer
// component, and not at all when the object is marked as not interactive.
TEST_F(HoverTest, AnObjectTagResolvesToItsInteractiveObject) {
  Obj* mug = Object("Mug", 0, 0, Obj::objectClassList::PickUp, Obj::usableTypeList::Mug);
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), &mug->transform());

  engine::GameObject* handle = Box("Handle", "Object", 1, 0);
  // The drawer stands at (1, 3), away from the handle at (1, 0), so it can be hovered only by
  // following the pointer component.
  Obj* drawer = Object("Drawer", 1, 3, Obj::objectClassList::Container);
  handle->AddComponent<Obj_Properties_Pointer>()->parentObjectProperties = drawer;
  EXPECT_EQ(HoverAt({1, 0.4f, 0}), &drawer->transform()) << "a pointer names its object";

  Obj* prop = Object("Prop", 2, 0, Obj::objectClassList::Static);
  prop->notInteractive = true;
  EXPECT_EQ(HoverAt({2, 0.4f, 0}), nullptr);
}

TEST_F(HoverTest, AnObjectTagWithoutAnObjectLogsBothMessagesAndHoversNothing) {
  Box("Loose", "Object", 0, 0);
  // The capture must exist before the look-up, since both messages are logged during it. Their
  // wording is compared as it stands, so a change of text in the game code has to be made here
  // too.
  engine::LogCapture log;
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "ERROR: Loose is tagged as object but can't find the objPropertiesComponent OR the "
                           "objPropertiesPointer!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: Could not find a valid Hover object for the Loose!"));
}

// The ray hits the lock at the origin each time, and the door stands at (3, 3). The hover passes
// to the door only when the door is open and the player shares the lock's room; changing either
// one gives the lock.
TEST_F(HoverTest, TheBoltLockOfAnOpenDoorInThePlayersRoomHoversTheDoor) {
  Obj* door = Object("Door", 3, 3, Obj::objectClassList::Door);
  Obj* lock = Object("Lock", 0, 0, Obj::objectClassList::BoltLock);
  lock->boltLockProperties.parentDoorProperties = door;
  auto bedroom = Room(Manager::currentLocation::Bedroom);
  lock->basicProperties.currentHotspot = bedroom;
  player.properties->currentHotspot = bedroom;
  door->doorProperties.doorState = Obj::DoorState::Closed;
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), &lock->transform());
  door->doorProperties.doorState = Obj::DoorState::Open;
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), &door->transform());
  player.properties->currentHotspot = Room(Manager::currentLocation::Kitchen);
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), &lock->transform()) << "from another room the lock itself";
}

// The pointer stays over the mug while the tap pick names something elsewhere. The four names win
// over the ray's hit and bring the tap position with them; the radio, of the same class, loses to
// the mug. The names are matched as text, so renaming one of these objects breaks the rule.
TEST_F(HoverTest, TheTapPickWinsOnlyForTheFourSmallObjects) {
  Obj* mug = Object("Mug", 0, 0, Obj::objectClassList::PickUp);
  for (const char* name : {"DoorFront_Peephole", "Obj_BoltLock_FrontDoor", "Obj_BoltLock_Bathroom", "Switch_Bathroom"}) {
    Obj* small = Object(name, 4, 4, Obj::objectClassList::Static);
    nav->tapObject = &small->transform();
    nav->tapPosition = {4, 0.4f, 4};
    EXPECT_EQ(HoverAt({0, 0.4f, 0}), &small->transform()) << name;
    EXPECT_EQ(nav->hoverPosition, (engine::Vector3{4, 0.4f, 4}));
  }
  Obj* other = Object("Radio", 5, 5, Obj::objectClassList::Static);
  nav->tapObject = &other->transform();
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), &mug->transform());
}

TEST_F(HoverTest, AFloorHitHoversTheValidFloorSpotOfThePoint) {
  // The floors have to be baked before the valid spot of a point can be found, so the test stops
  // here if that fails.
  ASSERT_TRUE(apartment::BakeFloors());
  engine::GameObject* kitchen = Box("KitchenFloor", "Floor", 0, 0, {6, 0.1f, 6});
  const engine::Vector3 reachable{1.5f, 0.1f, -1.0f};
  EXPECT_EQ(HoverAt(reachable), &kitchen->transform());
  // The expected spot comes from the same look-up the hover should use. The check on x after it
  // makes sure that this spot is near the point and not some fallback far away.
  const engine::Vector3 valid = ToolsActors::GetValidFloorPosFromPoint(hub, *player.properties, reachable);
  EXPECT_NEAR((nav->hoverPosition - valid).magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR(nav->hoverPosition.x, 1.5f, 0.1f);

  // The island nobody reaches: only a tap's look-up reports it.
  Box("IslandFloor", "Floor", 11.5f, 11.5f, {3, 0.1f, 3});
  const engine::Vector3 island{11.5f, 0.1f, 11.5f};
  engine::LogCapture log;
  HoverAt(island);
  EXPECT_EQ(nav->hoverPosition, engine::Vector3::zero);
  // One capture serves both checks, so the hover's silence must be tested before the direct
  // look-up logs its error. The streamed front() is evaluated only when the check fails, which
  // means the list then has an entry.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  ToolsActors::GetValidFloorPosFromPoint(hub, *player.properties, island);
  EXPECT_FALSE(log.Errors().empty());
}

// The steps build on each other to show the order of precedence. At the knife's check the gun flag
// is still set, so the knife's mask must win over the gun's; both are cleared before the debug
// flag is tried.
TEST_F(HoverTest, TheRayMaskFollowsWhatThePlayerChooses) {
  EXPECT_EQ(nav->RaycastMask(), kDefaultMask);
  nav->isChoosingGunTarget = true;
  EXPECT_EQ(nav->RaycastMask(), kActorsMask);
  nav->isChoosingKnifeTarget = true;
  EXPECT_EQ(nav->RaycastMask(), kPlayerMask) << "the knife is turned on himself";
  nav->isChoosingGunTarget = nav->isChoosingKnifeTarget = false;
  nav->isInputSelectedDebugObject = true;
  EXPECT_EQ(nav->RaycastMask(), kPlayerMask);
  nav->isInputSelectedDebugObject = false;

  // Lying on the floor in handcuffs narrows the ray to the player's mask. A drag or
  // unconsciousness brings back the default mask, and the drag is ended first so that
  // unconsciousness is tested alone.
  player.properties->currentPlayerState = PlayerStates::OnTheFloor;
  player.properties->isHandcuffed->state = true;
  EXPECT_EQ(nav->RaycastMask(), kPlayerMask);
  nav->secondarySelection = true;
  EXPECT_EQ(nav->RaycastMask(), kDefaultMask) << "not while dragging";
  nav->secondarySelection = false;
  player.properties->isUnconscious->state = true;
  EXPECT_EQ(nav->RaycastMask(), kDefaultMask) << "not out cold";
}

// Layer 9 is outside the default mask but inside the one used for a gun target, so the same crate
// at the same point goes from unseen to hovered.
TEST_F(HoverTest, TheRayOnlySeesTheMasksLayers) {
  engine::GameObject* crate = Box("Crate", "Untagged", 0, 0);
  crate->SetLayer(9);
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), nullptr);
  nav->isChoosingGunTarget = true;
  EXPECT_EQ(HoverAt({0, 0.4f, 0}), &crate->transform());
}

// Sets up an inventory with its own camera, where items are found by their distance from the
// touch. Tests place items relative to the touch point instead of using fixed world positions.
class InventoryHoverTest : public HoverTest {
 protected:
  void SetUp() override {
    HoverTest::SetUp();
    engine::GameObject* cameraObject = engine::GameObject::Create("CameraInventory");
    cameraObject->transform().SetPosition({0, 50, 0});
    inventoryCam = cameraObject->AddComponent<engine::Camera>();
    cameras->inventoryCam = inventoryCam;
    nav->currentHoverCam = inventoryCam;
    inventory = hub->gameObject().AddComponent<Inventory_Manager>();
    hub->inventoryManager = inventory;
    inventory->inputOverInventoryArea = true;
    Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::Inventory;
    Key().rawPosition = {900, 500, 0};
    // Turns the pointer's screen position into a world point on the interface plane. It has to
    // follow the camera's placement, or the point would belong to the camera's old position.
    touch = inventoryCam->ScreenToWorldPoint({900, 500, nav->UIPlaneDistance});
  }
  Obj* Item(const engine::Vector3& at) {
    Obj* item = Object("Item", 20, 20, Obj::objectClassList::PickUp);
    item->transform().SetPosition(at);
    // The item is listed in the player's inventory as well as placed in the world, because the
    // hover searches an actor's list.
    player.properties->currentInventory.push_back(item);
    return item;
  }
  engine::Camera* inventoryCam = nullptr;
  Inventory_Manager* inventory = nullptr;
  engine::Vector3 touch;
};

// The two distances enclose the touch radius: 0.17 is inside and 0.18 outside. The hover position
// is the item's own and not the touch point.
TEST_F(InventoryHoverTest, AnItemWithinTheTouchRadiusHoversAndOneJustBeyondDoesNot) {
  Obj* item = Item(touch + engine::Vector3{0.17f, 0, 0});
  nav->DefineHoverObject();
  EXPECT_EQ(nav->hoverObject.get(), &item->transform());
  EXPECT_EQ(nav->hoverPosition, item->transform().position());
  item->transform().SetPosition(touch + engine::Vector3{0.18f, 0, 0});
  nav->DefineHoverObject();
  EXPECT_EQ(nav->hoverObject.get(), nullptr);
}

// Both of the wife's items are within reach, at 0.05 and 0.15, and the nearer ring wins. She
// counts as the searched actor because she is the object of the player's idle and the canvas
// detail shows the other actor's items.
TEST_F(InventoryHoverTest, TheNearestItemOfTheSearchedActorWhenHisItemsShow) {
  Item(touch + engine::Vector3{0.1f, 0, 0});
  Obj* wifeItem = Object("Ring", 20, 20, Obj::objectClassList::PickUp);
  wifeItem->transform().SetPosition(touch + engine::Vector3{0.05f, 0, 0});
  wife.properties->currentInventory.push_back(wifeItem);
  Obj* far = Object("Far", 20, 20, Obj::objectClassList::PickUp);
  far->transform().SetPosition(touch + engine::Vector3{0.15f, 0, 0});
  wife.properties->currentInventory.push_back(far);
  player.executor->currentPlayerIdleObject = wife.transform();
  Inventory_Manager::currentCanvasTypeDetail = PointerEventsController::CanvasTypeDetail::InventoryNPC;
  nav->DefineHoverObject();
  // This detail is static and would outlast the test, so it is put back before the check.
  Inventory_Manager::currentCanvasTypeDetail = PointerEventsController::CanvasTypeDetail::None;
  EXPECT_EQ(nav->hoverObject.get(), &wifeItem->transform());
}

// Places pick-ups so thin and so close together that the assist has to decide between them. The
// tests then look at which one became the tap pick or the snapped object.
class TouchAssistTest : public HoverTest {
 protected:
  // A tall thin pick-up right under the pointer and, when asked, a low one
  // just beside it whose hit lies nearer its own centre.
  void Place(bool withLowNeighbour) {
    tall = Object("Tall", 0, 0, Obj::objectClassList::PickUp);
    // Two units tall with its centre at height 1, the box ends at 2.0, just where the pointer
    // aims. Its hit is therefore about 1.0 from its centre.
    tall->GetComponent<engine::BoxCollider>()->SetSize({0.004f, 2.0f, 0.004f});
    tall->transform().SetPosition({0, 1.0f, 0});
    if (withLowNeighbour) {
      low = Object("Low", 0.006f, 0, Obj::objectClassList::PickUp);
      // With a height of 0.2 and its centre at 0.1, a hit on its top is about 0.1 from the centre.
      // It spans x 0.004 to 0.008, just clear of the tall box, which ends at 0.002.
      low->GetComponent<engine::BoxCollider>()->SetSize({0.004f, 0.2f, 0.004f});
      low->transform().SetPosition({0.006f, 0.1f, 0});
    }
    // A pick left from before, far from the pointer. If it is still there after the frame, no new
    // pick was made.
    previous = Object("Earlier", 8, 8, Obj::objectClassList::PickUp);
    nav->tapObject = &previous->transform();
    PointAt({0, 2.0f, 0});
  }
  Obj* tall = nullptr;
  Obj* low = nullptr;
  Obj* previous = nullptr;
};

// With one candidate near the pointer, the frame of the press replaces the earlier pick and stores
// the collider along with the object.
TEST_F(TouchAssistTest, TheFingerDownPicksTheSnappableObjectUnderIt) {
  Place(false);
  PointerFrame(true, false, true);
  EXPECT_EQ(nav->tapObject.get(), &tall->transform());
  EXPECT_EQ(nav->tapCollider.get(), tall->GetComponent<engine::Collider>());
}

// The second candidate leads to neither being taken: the tap pick is still the earlier object,
// although both boxes lie by the pointer.
TEST_F(TouchAssistTest, ASecondNearerCandidateKeepsThePreviousPick) {
  Place(true);
  PointerFrame(true, false, true);
  EXPECT_EQ(nav->tapObject.get(), &previous->transform());
}

// The finger is held but did not go down in this frame, so the earlier pick stays even with a
// single clear candidate.
TEST_F(TouchAssistTest, NoPickWithoutTheFingerGoingDown) {
  Place(false);
  PointerFrame(false, false, true);
  EXPECT_EQ(nav->tapObject.get(), &previous->transform());
}

// Uses the same crowded placement in gamepad pointer mode, where the cursor itself moves to the
// chosen object.
class GamePadSnapTest : public TouchAssistTest {
 protected:
  void SetUp() override {
    TouchAssistTest::SetUp();
    Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
    input->gamePadMode = Input_Manager::GamePadMode::Pointer;
  }
};

// The low box wins, with its hit about 0.1 from its centre against about 1.0 for the tall one
// under the pointer. The cursor must land on the screen position of its collider's centre.
TEST_F(GamePadSnapTest, TheCursorSnapsToTheHitNearestItsCentreAndLetsGoAfter) {
  Place(true);
  nav->DefineHoverObject();
  EXPECT_EQ(nav->hoverObject.get(), &low->transform());
  EXPECT_EQ(nav->gamePadSnapObject.get(), &low->transform());
  EXPECT_TRUE(input->cursorIsSnapped);
  const engine::Vector3 centre = mainCam->WorldToScreenPoint(low->GetComponent<engine::Collider>()->bounds().center);
  EXPECT_NEAR((input->cursorPosition - centre).magnitude(), 0.0f, 1e-3f);

  // Pointing at empty space must undo the whole snap: the flag, the remembered object and the
  // hover. A remembered object left behind would outlive the hover it came from.
  PointAt({6, 0, -6});
  nav->DefineHoverObject();
  EXPECT_FALSE(input->cursorIsSnapped);
  EXPECT_EQ(nav->gamePadSnapObject.get(), nullptr);
  EXPECT_EQ(nav->hoverObject.get(), nullptr);
}

// The switch stays under the pointer and in the bathroom; only the player's room changes between
// the two look-ups.
TEST_F(GamePadSnapTest, ABathroomSwitchSnapsOnlyWithThePlayerInTheBathroom) {
  Obj* light = Object("Switch_Bathroom", 0, 0, Obj::objectClassList::Static, Obj::usableTypeList::Switch);
  light->basicProperties.currentHotspot = Room(Manager::currentLocation::Bathroom);
  PointAt({0, 0.4f, 0});
  player.properties->currentHotspot = Room(Manager::currentLocation::Bedroom);
  nav->DefineHoverObject();
  EXPECT_FALSE(input->cursorIsSnapped);
  player.properties->currentHotspot = Room(Manager::currentLocation::Bathroom);
  nav->DefineHoverObject();
  EXPECT_TRUE(input->cursorIsSnapped);
  EXPECT_EQ(nav->gamePadSnapObject.get(), &light->transform());
}

// The tall box could be snapped to in both cases. The selection is cleared before the mode
// changes, so each condition has to prevent the snap alone.
TEST_F(GamePadSnapTest, NoSnapWithASelectionOrInTheMenusMode) {
  Place(false);
  nav->selectedObject = &previous->transform();
  nav->DefineHoverObject();
  EXPECT_FALSE(input->cursorIsSnapped);
  nav->selectedObject = nullptr;
  input->gamePadMode = Input_Manager::GamePadMode::UI;
  nav->DefineHoverObject();
  EXPECT_FALSE(input->cursorIsSnapped);
}

}  // namespace
}  // namespace pointertest

namespace pointertest {
namespace {

TEST_F(PointerTest, OnlyTheSwitchPlatformSnapsTheGamepadCursorInTheInventory) {
  EXPECT_FALSE(nav->GamePadCursorSnappingInventory);
  const Manager::ActivePlatform before = Manager::activePlatform;
  Manager::activePlatform = Manager::ActivePlatform::NintendoSwitch;
  // The setting is taken when the component is created, so the platform must be switched before
  // this line. It can be put back at once, and the component keeps its value.
  auto* onSwitch = wife.object->AddComponent<Player_Navigation>();
  Manager::activePlatform = before;
  EXPECT_TRUE(onSwitch->GamePadCursorSnappingInventory);
}

}  // namespace
}  // namespace pointertest

namespace pointertest {
namespace {

// Counts the cursor's sound to tell when a hover ticks. The tests compare running totals, so each
// expectation depends on the hovers before it.
class CursorTickTest : public HoverTest {
 protected:
  void SetUp() override {
    HoverTest::SetUp();
    audio = &testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Cursor.json");
  }
  int Ticks() const {
    int ticks = 0;
    // Instances are told apart by their event's path, so other sounds in the list do not count.
    for (const auto& instance : audio->Instances()) {
      std::string path;
      engine::audio::EventDescription description;
      instance.getDescription(&description);
      description.getPath(&path);
      if (path == "event:/Sfx/UI/Cursor") ++ticks;
    }
    return ticks;
  }
  int TicksOver(Obj* object) {
    PointAt(object->transform().position() + engine::Vector3{0, 0.2f, 0});
    // Runs a whole pointer frame and not just the hover look-up. The previous hover stays in place
    // between calls, which is what makes a change detectable.
    PointerFrame();
    return Ticks();
  }
  engine::audio::AudioSystem* audio = nullptr;
};

// The total runs 0 for the radio, 1 for the phone, still 1 for the phone again and for the mug in
// a hand, then 2 and 3 once the mug lies on the floor, and stays 3 by mouse.
TEST_F(CursorTickTest, ATouchTicksWhenItMovesOntoAUsableObject) {
  Obj* radio = Object("Radio", 2, 0, Obj::objectClassList::Static, Obj::usableTypeList::Audio);
  Obj* phone = Object("Phone", 4, 0, Obj::objectClassList::Static, Obj::usableTypeList::Phone);
  Obj* mug = Object("Mug", 6, 0, Obj::objectClassList::PickUp);
  EXPECT_EQ(TicksOver(radio), 0) << "a radio is not among the kinds";
  EXPECT_EQ(TicksOver(phone), 1);
  EXPECT_EQ(TicksOver(phone), 1) << "only when the hover changes";
  mug->pickUpProperties.currentParentType = Obj::PickUpParent::ActorHand;
  EXPECT_EQ(TicksOver(mug), 1) << "not in a hand";
  mug->pickUpProperties.currentParentType = Obj::PickUpParent::Floor;
  // The mug was already hovered while in the hand, so the pointer must leave it before it can tick
  // again. Going to the phone does that and adds a tick of its own.
  EXPECT_EQ(TicksOver(phone), 2);
  EXPECT_EQ(TicksOver(mug), 3);
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  EXPECT_EQ(TicksOver(phone), 3) << "by mouse no tick";
}

}  // namespace
}  // namespace pointertest
