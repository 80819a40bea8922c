// The apartment's start state at each loop: where the objects and actors go,
// doors, bolts and switches, the hide-for-camera lists, the paintings, the
// rain and the street light.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApartmentFixture.h"
#include "actions/ToolsActors.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioObject.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "narrative/ActorLineID.h"
#include "story/Story_Wife.h"
#include "world/HideForCameraManager.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/RoomAssociation.h"

namespace {

using apartment::Node;
using worldobjects::C;
using worldobjects::P;
using worldobjects::U;
using Errors = std::vector<std::string>;
using L = Manager::currentLocation;
using Rain = Apartment_Manager::RainState;

// Puts into the apartment what the start state works on: holders, loose items, two key sets, three
// light switches, the front bolt, waypoints and blockers. Tests first move something away from its
// start value where needed, then call SetApartmentInitialState and read the result through am, the
// apartment manager that Layout::Build made.
class ApartmentSetUp : public apartment::ApartmentTest {
 protected:
  // The base set-up runs first because it builds the layout, the doors and the three actors that
  // everything below refers to.
  void SetUp() override {
    ApartmentTest::SetUp();
    am = layout.apartmentManager;
    // Layout::Build gives the elevator door to the hub but not to the apartment manager, so the
    // link is made here.
    am->doorElevator = layout.doorElevator;
    // The save game is a static, so each test begins with a new one and TearDown drops it again.
    // Tests for later loops set gotInsideApartment on it.
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    // Each actor's UI node and its six tagged slots, Slot_01 to Slot_06, exist before
    // DefineInventorySlots is called on that actor. Six is enough for the officer, who is expected
    // to carry five items.
    for (const auto& [name, actor] : {std::pair{"Player_UI", &player}, std::pair{"Wife_UI", &wife},
                                      std::pair{"Cop_UI", &cop}}) {
      engine::Transform* ui = Node(nullptr, name, {0, -20, 0});
      for (int i = 1; i <= 6; ++i) Node(ui, "Slot_0" + std::to_string(i), {0, -20, 0}, "Slot_Actor");
      actor->properties->DefineInventorySlots();
    }
    // Containers share one object ID and drop surfaces another, so holders are told apart by
    // pointer or by name, not by ID. The slot count must cover what the set-up puts there: four
    // items go on the dinner table's five slots, three into the fridge's four.
    const auto holder = [this](const char* name, C kind, int slots) {
      return Wake(MakeHolder(name, kind, kind == C::Container ? ObjectID::Fridge : ObjectID::DropSurface, slots));
    };
    am->objClothesCloset = holder("Closet_Clothes", C::Container, 2);
    am->objKitchenTable = holder("Table_Dinner", C::DropSurface, 5);
    am->objCoffeeTable = holder("Coffee_Table", C::DropSurface, 2);
    am->ObjCounterOven = holder("Counter_Oven", C::DropSurface, 3);
    am->objVent_Bathroom = holder("Vent_Bathroom", C::Container, 2);
    am->objFridge = holder("Fridge", C::Container, 4);
    am->objDrawer = holder("Drawer", C::Container, 2);
    am->objCabinet = holder("Cabinet", C::Container, 2);
    am->objPlantVase = holder("Plant_Vase", C::Container, 1);
    const auto pickUp = [this](const char* name) { return Wake(MakePickUp(name, U::None, ObjectID::None)); };
    // These items all bear the same name, so the tests compare pointers or look at the slot name,
    // which comes from the holder.
    for (auto* field : {&am->objPhoneWife, &am->objFakeCandle01, &am->objFakeCandle02, &am->objSpoonMira,
                        &am->objSpoonTomas, &am->objMugMira, &am->objMugTomas, &am->objKnife, &am->objPocketWatch,
                        &am->objPaperClipping, &am->objBowlMira, &am->objBowlTomas, &am->objPresent,
                        &am->objSleepingPills, &am->objKeyBox, &am->objBookWife, &am->objRevolver, &am->objHandcuffs01,
                        &am->objHandcuffs02, &am->objKnifeCop, &am->objPhoneCop})
      *field = pickUp("Item");
    am->objHouseKeys = Keys("Keys_House");
    am->objHouseKeysMira = Keys("Keys_Mira");
    for (const auto& [field, name] : std::initializer_list<std::pair<engine::Ref<Obj_Properties_Class>*, const char*>>{
             {&am->switchBathroom, "Switch_Bathroom"}, {&am->switchBedroom, "Switch_Bedroom"},
             {&am->switchLivingRoom, "Switch_LivingRoom"}}) {
      // The light is attached before Wake, so the switch already has its light when it becomes
      // active.
      Obj_Properties_Class* s = MakeObject(name, C::Static, U::Switch, ObjectID::None);
      s->switchProperties.switchLights.push_back(
          Node(&s->transform(), "Light", {})->gameObject().AddComponent<engine::Light>());
      *field = Wake(s);
    }
    // The other doors of the layout get no bolt here; front is the one lock the tests check.
    front = Bolt(layout.doorFront);
    // The five positions differ from each other and from where the actors were created. A match
    // with a waypoint therefore proves both that the actor was moved and which waypoint was
    // chosen.
    for (const auto& [field, at] : std::initializer_list<std::pair<engine::Ref<engine::Transform>*, engine::Vector3>>{
             {&am->waypointElevatorStart, {-5, 0, 4}}, {&am->waypointHouseEntry, {1.5f, 0, 2}},
             {&am->waypointCopStart, {5, 0, 4}}, {&am->waypointWifeStart, {-1, 0, -1}},
             {&am->waypointLivingRoom, {1, 0, -1}}})
      *field = Node(nullptr, "Waypoint", at);
    am->blockerCorridor = engine::GameObject::Create("Blocker_Corridor");
    am->blockerApartment = engine::GameObject::Create("Blocker_Apartment");
    for (const apartment::Actor* a : {&wife, &cop}) {
      auto* animator = a->root->gameObject().AddComponent<engine::Animator>();
      animator->controllerName = "Actor";
    }
    // Drops whatever the building above logged, so a test can compare the whole error list with
    // the messages it expects.
    log.Clear();
  }
  // The save game and the two street flags are statics and outlive the fixture. Without this reset
  // a red light or a police arrival from one test would be the start state of the next.
  void TearDown() override {
    Manager::currentSaveGame = nullptr;
    Apartment_Manager::copsArrivalState = false;
    Apartment_Manager::redLightState = false;
    ApartmentTest::TearDown();
  }

  // Makes a key set with its three looks as child objects. They are assigned before Wake, and the
  // set-up is expected to show the one that fits the set.
  Obj_Properties_Class* Keys(const char* name) {
    Obj_Properties_Class* keys = MakePickUp(name, U::None, ObjectID::None);
    auto& k = keys->keyVariables;
    k.keySetSparePlain = &Node(&keys->transform(), "Plain", {})->gameObject();
    k.keySetSpareEmbossed = &Node(&keys->transform(), "Embossed", {})->gameObject();
    k.keySetWife = &Node(&keys->transform(), "Wife", {})->gameObject();
    return Wake(keys);
  }
  // Makes a bolt for the door and links the two both ways: the lock knows its door, and the door
  // knows its lock. Both links are needed, since locking is tested from the bolt to the door (a
  // shut bolt locks it) and from the door to the bolt (unlocking it draws the bolt).
  Obj_Properties_Class* Bolt(Obj_Properties_Class* door) {
    Obj_Properties_Class* lock = MakeObject(door->gameObject().name() + "_Bolt", C::BoltLock);
    Child(&lock->transform(), "SnapCenter", "Untagged", {0, 1, 0});
    lock->boltLockProperties.parentDoorProperties = door;
    engine::Transform* animatorObject = Child(&lock->transform(), "Animator", "Untagged");
    lock->boltLockProperties.objAnimator = animatorObject->gameObject().AddComponent<engine::Animator>();
    lock->boltLockProperties.objAnimator->controllerName = "BoltLock";
    // The animator sits on a child object, so its interaction component is pointed back at the
    // lock by hand.
    animatorObject->gameObject().AddComponent<Obj_Anim_Interactions>()->parentObjProperties = lock;
    // The bolt starts open, so a test that expects it shut sees a change made by the set-up.
    lock->boltLockProperties.isOpen = true;
    Wake(lock);
    door->doorProperties.doorLockObject = lock;
    return lock;
  }
  // Compares the item's parent container with the holder itself; which slot it lies in is checked
  // separately through objParentSlot.
  static bool In(const Obj_Properties_Class* item, const engine::Ref<Obj_Properties_Class>& holder) {
    return item->pickUpProperties.objParentContainer.get() == &holder->transform();
  }
  // Looks for this very object among the actor's held items, so another item of the same kind or
  // name does not count.
  static bool Carries(const apartment::Actor& actor, const engine::Ref<Obj_Properties_Class>& item) {
    for (const auto& held : actor.properties->currentInventory)
      if (held == item) return true;
    return false;
  }
  // Reads the object's own active flag, whatever the state of its parents.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }

  Apartment_Manager* am = nullptr;
  Obj_Properties_Class* front = nullptr;
};

TEST_F(ApartmentSetUp, EveryObjectGoesIntoTheFirstFreeSlotOfItsHolder) {
  am->SetApartmentInitialState();
  const std::vector<std::pair<engine::Ref<Obj_Properties_Class>, engine::Ref<Obj_Properties_Class>>> placed = {
      {am->objPhoneWife, am->objClothesCloset},  {am->objFakeCandle01, am->objKitchenTable},
      {am->objFakeCandle02, am->objKitchenTable}, {am->objSpoonMira, am->objKitchenTable},
      {am->objSpoonTomas, am->objKitchenTable},  {am->objMugMira, am->objCoffeeTable},
      {am->objMugTomas, am->ObjCounterOven},     {am->objKnife, am->ObjCounterOven},
      {am->objPocketWatch, am->objVent_Bathroom}, {am->objPaperClipping, am->objFridge},
      {am->objBowlMira, am->objFridge},          {am->objBowlTomas, am->objFridge},
      {am->objPresent, am->objDrawer},           {am->objSleepingPills, am->objCabinet},
      {am->objKeyBox, am->objPlantVase}};
  for (const auto& [item, holder] : placed) EXPECT_TRUE(In(item.get(), holder)) << holder->gameObject().name();
  // In list order: the second candle on the table's second slot, the knife on the counter's second.
  EXPECT_EQ(am->objFakeCandle02->pickUpProperties.objParentSlot->gameObject().name(), "Table_Dinner_Slot_1");
  // Slot names count from 0. The mug is placed on the counter before the knife, so the mug has
  // Slot_0 and the knife Slot_1; in the fridge the clipping and the first bowl come before the
  // second bowl, which gets Slot_2.
  EXPECT_EQ(am->objKnife->pickUpProperties.objParentSlot->gameObject().name(), "Counter_Oven_Slot_1");
  EXPECT_EQ(am->objBowlTomas->pickUpProperties.objParentSlot->gameObject().name(), "Fridge_Slot_2");

  // A second loop puts everything back the same, not one slot further.
  ToolsActors::PlaceInActorInventoryImmediately(am->objMugTomas.get(), player.root);
  // The mug is now in the player's inventory while the knife still lies in Slot_1. If the old
  // places were not given up first, the mug would take Slot_0 but the knife would find its own
  // Slot_1 occupied and move on to Slot_2, which the counter's third slot would allow.
  am->SetApartmentInitialState();
  EXPECT_EQ(am->objMugTomas->pickUpProperties.objParentSlot->gameObject().name(), "Counter_Oven_Slot_0");
  EXPECT_EQ(am->objKnife->pickUpProperties.objParentSlot->gameObject().name(), "Counter_Oven_Slot_1");
}

// gotInsideApartment stays as a new save game has it, which is what makes this a first entry. The
// next test sets it and expects the opposite blockers, another start point and another place for
// the key box.
TEST_F(ApartmentSetUp, AFirstEntryStartsAtTheElevatorWithTheKeyBoxHiddenAndTheBoltShut) {
  am->SetApartmentInitialState();
  EXPECT_TRUE(In(am->objKeyBox.get(), am->objPlantVase));
  EXPECT_FALSE(front->boltLockProperties.isOpen) << "the front bolt is shut";
  EXPECT_TRUE(layout.doorFront->doorProperties.isLocked) << "by its bolt";
  EXPECT_EQ(player.root->position(), am->waypointElevatorStart->position());
  EXPECT_EQ(cop.root->position(), am->waypointCopStart->position());
  EXPECT_EQ(wife.root->position(), am->waypointWifeStart->position());
  EXPECT_FALSE(Shown(am->blockerCorridor));
  EXPECT_TRUE(Shown(am->blockerApartment));
  EXPECT_FALSE(Carries(player, am->objHouseKeys));
  // The spare set shows its embossed look and hides the plain one, while the second set shows the
  // wife's look.
  EXPECT_TRUE(am->objHouseKeys->keyVariables.keySetSpareEmbossed->activeSelf());
  EXPECT_FALSE(am->objHouseKeys->keyVariables.keySetSparePlain->activeSelf());
  EXPECT_TRUE(am->objHouseKeysMira->keyVariables.keySetWife->activeSelf());
}

TEST_F(ApartmentSetUp, ALaterLoopStartsAtTheHouseEntryWithTheKeysAndTheElevatorShut) {
  Manager::currentSaveGame->gotInsideApartment = true;
  // Bolt() leaves isOpen true, so without a change here the check below would hold even if the
  // set-up never touched the bolt.
  front->boltLockProperties.SetBoltLock(false, Obj_Properties_Class::ObjectTriggerMode::Remote, nullptr);
  am->SetApartmentInitialState();
  EXPECT_TRUE(Carries(player, am->objHouseKeys));
  // The keys are already in the player's hands in this case, so the key box is taken out of the
  // world instead of going into the plant vase.
  EXPECT_EQ(am->objKeyBox->pickUpProperties.currentParentType, P::RemovedFromWorld);
  EXPECT_TRUE(front->boltLockProperties.isOpen) << "the front door is unlocked, its bolt drawn";
  EXPECT_EQ(player.root->position(), am->waypointHouseEntry->position());
  EXPECT_TRUE(Shown(am->blockerCorridor));
  EXPECT_FALSE(Shown(am->blockerApartment));
}

// The save game is not marked as entered, yet the player starts at the house entry: debug mode
// alone leads there. With debugFromElevator set as well, the elevator start and the first-entry
// blockers come back.
TEST_F(ApartmentSetUp, InDebugModeTheWifeStartsInTheLivingRoomHavingGivenUpDinner) {
  hub->debugMode = true;
  // The wife's story component is added here because the test reads gaveUpDinner through the hub.
  hub->storyWife = hub->storyPlayer->gameObject().AddComponent<Story_Wife>();
  am->SetApartmentInitialState();
  EXPECT_EQ(wife.root->position(), am->waypointLivingRoom->position());
  EXPECT_EQ(player.root->position(), am->waypointHouseEntry->position());
  EXPECT_TRUE(hub->storyWife->gaveUpDinner->state);
  EXPECT_TRUE(Shown(am->blockerCorridor));

  // The second set-up runs on the result of the first, so the player must be moved back and both
  // blockers must flip.
  hub->debugFromElevator = true;
  am->SetApartmentInitialState();
  EXPECT_EQ(player.root->position(), am->waypointElevatorStart->position());
  EXPECT_FALSE(Shown(am->blockerCorridor));
  EXPECT_TRUE(Shown(am->blockerApartment));
}

TEST_F(ApartmentSetUp, TheWifeAndTheOfficerCarryTheirItemsAndStandInTheirMainIdle) {
  am->SetApartmentInitialState();
  EXPECT_TRUE(Carries(wife, am->objHouseKeysMira));
  EXPECT_TRUE(Carries(wife, am->objBookWife));
  for (const auto* item : {&am->objRevolver, &am->objHandcuffs01, &am->objHandcuffs02, &am->objKnifeCop, &am->objPhoneCop})
    EXPECT_TRUE(Carries(cop, *item));
  // The officer carries both pairs, and the first one is returned.
  EXPECT_EQ(am->SelectAvailableHandcuffs(cop.root), am->objHandcuffs01.get());
  EXPECT_EQ(am->SelectAvailableHandcuffs(player.root), nullptr);
  // The list must match exactly, so the set-up itself may log no error either. PLAYER is the actor
  // name that MakeActor cuts from ACTOR_PLAYER after the underscore.
  EXPECT_EQ(log.Errors(), Errors{"SelectAvailableHandcuffs() for PLAYER didn't find any handcuffs."});
}

TEST_F(ApartmentSetUp, DoorsLocksAndSwitchesChangeSilently) {
  // Both doors and two of the switches are first put into the opposite of their start state, so
  // the checks below cannot pass on values that were there already.
  layout.doorBathroom->doorProperties.isLocked = false;
  layout.doorFront->doorProperties.isLocked = true;
  am->switchBathroom->UpdateSwitchState(false, Obj_Properties_Class::ObjectTriggerMode::Remote);
  am->switchLivingRoom->UpdateSwitchState(true, Obj_Properties_Class::ObjectTriggerMode::Remote);
  Manager::currentSaveGame->gotInsideApartment = true;  // no bolt shut for a first entry
  front->boltLockProperties.SetBoltLock(false, Obj_Properties_Class::ObjectTriggerMode::Remote, nullptr);
  am->SetApartmentInitialState();
  EXPECT_TRUE(layout.doorBathroom->doorProperties.isLocked);
  EXPECT_FALSE(layout.doorFront->doorProperties.isLocked);
  EXPECT_TRUE(front->boltLockProperties.isOpen) << "unlocking the front door draws its bolt";
  EXPECT_TRUE(am->switchBathroom->switchProperties.switchActive);
  EXPECT_FALSE(am->switchBedroom->switchProperties.switchActive);
  EXPECT_FALSE(am->switchLivingRoom->switchProperties.switchActive);
  EXPECT_TRUE(am->switchBathroom->switchProperties.switchLights[0]->enabled());
  EXPECT_FALSE(am->switchLivingRoom->switchProperties.switchLights[0]->enabled());
  // A switch that made a sound would hold an audio instance. The check covers the remote changes
  // above as well as those of the set-up.
  for (const auto* s : {&am->switchBathroom, &am->switchBedroom, &am->switchLivingRoom})
    EXPECT_EQ((*s)->switchProperties.audioInstance, nullptr) << "no click";
  EXPECT_TRUE(am->GetLightSwitchState(L::Bathroom));
  EXPECT_FALSE(am->GetLightSwitchState(L::Kitchen));
  // No switch in this fixture belongs to the corridor, and the answer is then false rather than an
  // error.
  EXPECT_FALSE(am->GetLightSwitchState(L::Outside));
}

TEST_F(ApartmentSetUp, TheBabyStartsCryingOnceAndTheAmbienceBedsKeepToTheirRooms) {
  // The emitters share one name, so the event ID is what tells them apart. Each is entered in the
  // hub's ambient list before any sound is started.
  const auto emitter = [this](AudioEventInstanceID id) {
    auto* e = engine::GameObject::Create("Emitter")->AddComponent<AudioEventInstance>();
    e->eventID = id;
    hub->worldAmbientAudioEventInstances.push_back(e);
    return e;
  };
  AudioEventInstance* baby = emitter(AudioEventInstanceID::NeighbourBaby);
  AudioEventInstance* fridge = emitter(AudioEventInstanceID::FridgeHumming);
  AudioEventInstance* pipes = emitter(AudioEventInstanceID::PS_Bathroom_Pipes);
  am->StartBabyCry();
  ASSERT_NE(baby->audioObjectInstance, nullptr);
  const auto crying = baby->audioObjectInstance;
  am->StartBabyCry();
  // The same audio object must still be there; a restart would have put a new one in its place.
  EXPECT_EQ(baby->audioObjectInstance, crying) << "a crying baby is not started again";

  am->StartApartmentAmbientAudio();
  ASSERT_NE(fridge->audioObjectInstance, nullptr);
  // The fridge hum runs free of the timeline, while the bathroom pipes depend on it and carry
  // their room as location.
  EXPECT_FALSE(fridge->audioObjectInstance->isTimelineDependent);
  ASSERT_NE(pipes->audioObjectInstance, nullptr);
  EXPECT_TRUE(pipes->audioObjectInstance->isTimelineDependent);
  EXPECT_EQ(pipes->audioObjectInstance->instanceLocation, L::Bathroom);
}

TEST_F(ApartmentSetUp, TheWindowsTakeTheLineAndTheCorridorLightsGoTogether) {
  Obj_Properties_Class* window = Wake(MakeObject("Window_Kitchen", C::Static));
  hub->allWindowsList = {window};
  am->UpdateWindowDescription(static_cast<ActorLineID>(1));
  // The window's description becomes the name of the line ID, so the expected text is built with
  // the same name function.
  EXPECT_EQ(window->baseDescription.objDescription, std::string(ActorLineIDName(static_cast<ActorLineID>(1))));
  am->corridorLights = {engine::GameObject::Create("CorridorLight_01"), engine::GameObject::Create("CorridorLight_02")};
  // The main light is also a member of the list. Switching all off and then the main one on must
  // therefore light index 1 and leave index 0 dark.
  am->corridorLightToTurnOffInElevator = am->corridorLights[1];
  am->ToggleCorridorLights(false);
  EXPECT_FALSE(am->corridorLights[0]->activeSelf());
  EXPECT_FALSE(am->corridorLights[1]->activeSelf());
  am->ToggleMainCorridorLight(true);
  EXPECT_FALSE(am->corridorLights[0]->activeSelf());
  EXPECT_TRUE(am->corridorLights[1]->activeSelf());
}

// ---- hide for camera

class HideForCamera : public ApartmentSetUp {
 protected:
  // Spreads eight objects over two managers, six on the apartment manager's own object and two on
  // a separate object found under the name HideForCameraManager. Kitchen and Outside have an entry
  // in both, which shows that the lists are joined and not replaced.
  void SetUp() override {
    ApartmentSetUp::SetUp();
    own = am->gameObject().AddComponent<HideForCameraManager>();
    shared = engine::GameObject::Create("HideForCameraManager")->AddComponent<HideForCameraManager>();
    for (const auto& [list, name] : std::initializer_list<std::pair<HideForCameraManager::ObjectList*, const char*>>{
             {&own->objectListBathroom, "Bath"},    {&own->objectListBedroom, "Bed"},
             {&own->objectListCloset, "Closet"},    {&own->objectListKitchen, "Kitchen"},
             {&own->objectListOutside, "Outside"},  {&own->objectListBedroomFlower, "Flower"},
             {&shared->objectListKitchen, "Kitchen2"}, {&shared->objectListOutside, "Outside2"}})
      list->push_back(engine::GameObject::Create(name));
    // The joined lists are built from what the managers hold at this moment, so this has to come
    // after they are filled.
    am->RegenerateHideForCameraLists();
  }
  // Returns the names in the order of objectListAll, so the expected lists must keep it too: room
  // by room, the component's own object before the shared one, and the flower last.
  Errors Visible() const {
    Errors names;
    for (const auto& object : am->objectListAll)
      if (object->activeSelf()) names.push_back(object->name());
    return names;
  }
  HideForCameraManager* own = nullptr;
  HideForCameraManager* shared = nullptr;
};

TEST_F(HideForCamera, EachRoomCameraShowsOnlyItsListAndOtherRoomsShowEverything) {
  EXPECT_EQ(am->objectListKitchen.size(), 2u) << "the component's and the named object's lists are joined";
  EXPECT_EQ(am->objectListAll.size(), 8u);
  const std::vector<std::pair<L, Errors>> cases = {
      {L::Bathroom, {"Bath"}},          {L::Bedroom, {"Bed"}},
      {L::Kitchen, {"Kitchen", "Kitchen2"}}, {L::KitchenFridge, {"Kitchen", "Kitchen2"}},
      {L::Exterior, {"Outside", "Outside2"}}, {L::Closet, {"Closet"}},
      {L::BedroomFlower, {"Flower"}},
      {L::Outside, {"Bath", "Bed", "Closet", "Kitchen", "Kitchen2", "Outside", "Outside2", "Flower"}}};
  // The cases run one after another without a reset, so each must hide what the previous one
  // showed as well as show its own. Exterior shows the outside list alone, whereas Outside, the
  // corridor, shows everything.
  for (const auto& [room, shown] : cases) {
    am->SetHideForCameraState(room);
    EXPECT_EQ(Visible(), shown) << LocationName(room);
  }
  // The previous case left all eight visible, so this sequence has to hide six of them.
  am->SetHideForCameraState(TimelineSequences::Elevator_Intro);
  EXPECT_EQ(Visible(), (Errors{"Outside", "Outside2"}));
}

TEST_F(HideForCamera, ACameraGivesItsRoomAssociationElseTheRoomAtItsPosition) {
  std::vector<std::pair<L, engine::Camera*>> raised;
  am->CameraStateChanged.Subscribe([&raised](L room, engine::Camera* camera) { raised.emplace_back(room, camera); });
  engine::GameObject* tagged = engine::GameObject::Create("Camera_Closet");
  tagged->transform().SetPosition({5, 3, 0});  // above the bedroom
  // The camera hangs over the bedroom, whose volume spans x 3.1 to 7 and z -3.1 to 3.25, but its
  // association names the closet. The association must win over the position.
  tagged->AddComponent<RoomAssociation>()->cameraLocation = L::Closet;
  auto* closetCamera = tagged->AddComponent<engine::Camera>();
  engine::GameObject* plain = engine::GameObject::Create("Camera_Bedroom");
  plain->transform().SetPosition({5, 3, 0});
  auto* bedroomCamera = plain->AddComponent<engine::Camera>();

  am->SetHideForCameraState(closetCamera);
  EXPECT_EQ(Visible(), Errors{"Closet"});
  // This camera has the same position but no association, so the bedroom volume below it decides.
  am->SetHideForCameraState(bedroomCamera);
  EXPECT_EQ(Visible(), Errors{"Bed"});
  // The event is raised once per call and carries the room that was worked out together with the
  // camera.
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0], (std::pair<L, engine::Camera*>{L::Closet, closetCamera}));
  EXPECT_EQ(raised[1], (std::pair<L, engine::Camera*>{L::Bedroom, bedroomCamera}));
}

TEST_F(HideForCamera, TheSetUpJoinsTheListsAnewAndAppliesTheMainCamera) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera_Main");
  hub->cameraController = cameraObject->AddComponent<Camera_Controller>();
  hub->cameraController->mainCam = cameraObject->AddComponent<engine::Camera>();
  // The player starts in the bathroom; the camera follows him there during the set-up.
  am->waypointElevatorStart->SetPosition({-5, 0, 1.5f});
  // The camera starts over the bedroom while the player's start point lies in the bathroom. Seeing
  // Bath and not Bed shows that the lists are applied after the camera has gone to the player.
  cameraObject->transform().SetPosition({5, 3, 0});
  // The lists were already joined once in SetUp. If each of these two calls appended to them, the
  // count would be 24 and not 8.
  am->SetApartmentInitialState();
  am->SetApartmentInitialState();
  EXPECT_EQ(am->objectListAll.size(), 8u) << "not appended twice";
  EXPECT_EQ(Visible(), Errors{"Bath"});
}

// ---- paintings and rain

struct PaintingCase {
  // Pointers to the members of Story_Player that are to be true; the facts not listed stay in
  // their initial state.
  std::vector<std::shared_ptr<ActorKnowledge> Story_Player::*> facts;
  // The expected variant of each picture, counted from 1 as in painting01 to painting04.
  int polaroid, landscape, poster, egg;
};

class Paintings : public ApartmentSetUp, public ::testing::WithParamInterface<PaintingCase> {};

TEST_P(Paintings, TheVariantsFollowThePlayersKnowledge) {
  for (auto Story_Player::*fact : {&Story_Player::heardConfession, &Story_Player::livedOfficeFlashback,
                                   &Story_Player::knowsAboutPregnancy, &Story_Player::knowsMiraBrotherIsKiller,
                                   &Story_Player::knowsTomasIsKiller, &Story_Player::endBeAlone})
    storyPlayer->*fact = std::make_shared<ActorKnowledge>("fact");
  // The six facts have just been made anew, so a case depends on its own list alone.
  for (auto fact : GetParam().facts) (storyPlayer->*fact)->state = true;
  // The order must match that of expected below: the clipping is the polaroid, then landscape,
  // poster and egg. The clipping made by the fixture is replaced here by an object with painting
  // variants.
  std::vector<engine::Ref<Obj_Properties_Class>*> paintings = {&am->objPaperClipping, &am->paintingLandscape,
                                                               &am->paintingPoster, &am->paintingEgg};
  for (auto* field : paintings) {
    Obj_Properties_Class* painting = MakeObject("Painting", C::Static, U::Painting);
    auto& v = painting->paintingVariables;
    for (auto* variant : {&v.painting01, &v.painting02, &v.painting03, &v.painting04})
      *variant = &Node(&painting->transform(), "Variant", {})->gameObject();
    *field = Wake(painting);
    painting->ResetObject();
  }
  am->SetPaintingVariants();
  const int expected[] = {GetParam().polaroid, GetParam().landscape, GetParam().poster, GetParam().egg};
  for (std::size_t i = 0; i < paintings.size(); ++i) {
    const auto& v = (*paintings[i])->paintingVariables;
    const engine::Ref<engine::GameObject>* variants[] = {&v.painting01, &v.painting02, &v.painting03, &v.painting04};
    EXPECT_TRUE((*variants[expected[i] - 1])->activeSelf()) << "painting " << i << " state " << expected[i];
  }
}

using SP = Story_Player;
// Facts add up and the furthest one decides. Pregnancy and the brother give landscape 3 and poster
// 2; with the office flashback, Tomas and the ending added, the same pictures go to 4 and 3. The
// polaroid stays at 1 in that last row because the confession is missing, although the flashback
// alone is enough to move the egg.
INSTANTIATE_TEST_SUITE_P(
    Knowledge, Paintings,
    ::testing::Values(PaintingCase{{}, 1, 1, 1, 1},
                      PaintingCase{{&SP::heardConfession, &SP::knowsAboutPregnancy}, 2, 2, 1, 1},
                      PaintingCase{{&SP::heardConfession, &SP::livedOfficeFlashback}, 3, 1, 1, 2},
                      PaintingCase{{&SP::knowsAboutPregnancy, &SP::knowsMiraBrotherIsKiller}, 1, 3, 2, 1},
                      PaintingCase{{&SP::knowsAboutPregnancy, &SP::knowsMiraBrotherIsKiller, &SP::livedOfficeFlashback,
                                    &SP::knowsTomasIsKiller, &SP::endBeAlone},
                                   1, 4, 3, 3}));

TEST_F(ApartmentSetUp, TheRainSetsTheWindowShaderAndAPauseOnlyStopsItsSpeed) {
  auto* window = engine::GameObject::Create("Rain_Window")->AddComponent<engine::MeshRenderer>();
  am->rainShader = window;
  engine::Material* rain = window->material();
  // Gives the scale a known value that differs from the one expected for Medium.
  rain->SetFloat("_Scale", 1.0f);
  am->SetRainState(Rain::Medium);
  EXPECT_FLOAT_EQ(rain->GetFloat("_Scale"), 3.6f);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainAmount"), 0.2f);
  EXPECT_FLOAT_EQ(rain->GetFloat("_Distortion"), 1.0f);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainSpeed"), 0.2f);
  am->SetRainState(Rain::Paused);
  // Paused is not stored as the current state: Medium is kept, and of the shader values checked
  // here the speed goes to zero while the rain amount stays.
  EXPECT_EQ(am->currentRainState, Rain::Medium);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainSpeed"), 0.0f);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainAmount"), 0.2f);
  am->SetRainState(Rain::High);
  EXPECT_FLOAT_EQ(rain->GetFloat("_Scale"), 6.6f);
  EXPECT_FLOAT_EQ(rain->GetFloat("_Distortion"), 0.1f);
  am->SetRainState(Rain::None);
  EXPECT_EQ(am->currentRainState, Rain::None);
  // The 6.6 is left over from High; None sets the other three values to zero.
  EXPECT_FLOAT_EQ(rain->GetFloat("_Scale"), 6.6f) << "None leaves the scale";
  for (const char* name : {"_RainAmount", "_Distortion", "_RainSpeed"}) EXPECT_FLOAT_EQ(rain->GetFloat(name), 0.0f);
}

// ---- the street light

TEST_F(ApartmentSetUp, TheStreetLightTurnsRedFirstThenRedFifteenAndGreenFortySeconds) {
  // Time moves only by these steps: each sets the static world delta and runs one Update, so the
  // sums below are exact apart from float rounding.
  const auto step = [this](float seconds) {
    World_Interactions::worldDeltaTime = seconds;
    am->Update();
  };
  step(0.0f);
  EXPECT_TRUE(Apartment_Manager::redLightState) << "the first frame";
  step(14.9f);
  EXPECT_TRUE(Apartment_Manager::redLightState);
  // Red has now lasted 14.9 + 0.2 = 15.1 seconds, just past its fifteen.
  step(0.2f);
  EXPECT_FALSE(Apartment_Manager::redLightState);
  step(39.0f);
  EXPECT_FALSE(Apartment_Manager::redLightState);
  // The police car holds it green, and the cycle runs on from where it was afterwards.
  Apartment_Manager::copsArrivalState = true;
  // Far more than a green phase passes here, but the held time does not count. Green had run for
  // 39 seconds, so the one second after the hold brings it to forty and the light turns red.
  step(100.0f);
  EXPECT_FALSE(Apartment_Manager::redLightState);
  Apartment_Manager::copsArrivalState = false;
  step(1.0f);
  EXPECT_TRUE(Apartment_Manager::redLightState);
  // A new loop keeps the timer.
  am->SetApartmentInitialState();
  // Red has lasted no more than about 14 seconds since it came on, still short of fifteen.
  step(14.0f);
  EXPECT_TRUE(Apartment_Manager::redLightState);
  // The delta is a static that TearDown does not reset, so it is put back to zero here for the
  // tests that follow.
  World_Interactions::worldDeltaTime = 0.0f;
}

}  // namespace
