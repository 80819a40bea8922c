// The apartment-alone and office levels' start states, the office's lights,
// falling books, clock hands and the stare at the wall clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApartmentFixture.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioObject.h"
#include "camera/Camera_Controller.h"
#include "core/World_Interactions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "narrative/Story.h"
#include "story/Story_Father.h"
#include "story/Story_World.h"
#include "world/Clock_Manager.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Office_Manager.h"
#include "world/RoomAssociation.h"

namespace {

using apartment::Node;
using worldobjects::C;
using worldobjects::U;
using Errors = std::vector<std::string>;
using L = Manager::currentLocation;
using Mode = Obj_Properties_Class::ObjectTriggerMode;

// A bolt lock fitted to the door, drawn or thrown.
Obj_Properties_Class* FitBolt(Obj_Properties_Class* door, bool open) {
  engine::GameObject* object = engine::GameObject::Create(door->gameObject().name() + "_Bolt");
  // Kept inactive until the class and the bolt's fields are set, so the component goes live as a
  // finished bolt.
  object->SetActive(false);
  auto* lock = object->AddComponent<Obj_Properties_Class>();
  lock->objectClass = C::BoltLock;
  lock->boltLockProperties.parentDoorProperties = door;
  // Sets the bolt's own flag and leaves the door's isLocked alone. Bringing the two into line is
  // up to the level's set-up, which the tests check.
  lock->boltLockProperties.isOpen = open;
  object->SetActive(true);
  // The link runs both ways: the bolt knows its door from above, and the door finds its bolt
  // through this field.
  door->doorProperties.doorLockObject = lock;
  return lock;
}

// Whether an instance of the event lives in the audio system.
bool Played(const Manager* /*hub*/, const std::string& path) {
  // Goes by the paths of the instances present, not by whether they are still sounding. The whole
  // path has to match, so FallingBook and FallingBooks are told apart.
  for (const auto& instance : engine::Runtime::Current().GetService<engine::audio::AudioSystem>().Instances()) {
    engine::audio::EventDescription description;
    std::string eventPath;
    instance.getDescription(&description);
    description.getPath(&eventPath);
    if (eventPath == path) return true;
  }
  return false;
}

// ---- the apartment alone

class AloneSetUp : public apartment::ApartmentTest {
 protected:
  void SetUp() override {
    ApartmentTest::SetUp();
    ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
    alone = layout.apartmentAloneManager;
    engine::Transform* ui = Node(nullptr, "Player_UI", {0, -20, 0});
    // The slot has to exist before DefineInventorySlots is called, so that the call has one to
    // define. The level's start later puts the house keys into the player's inventory.
    Node(ui, "Slot_01", {0, -20, 0}, "Slot_Actor");
    player.properties->DefineInventorySlots();
    alone->objVent_Bathroom = Wake(MakeHolder("Vent_Bathroom", C::Container, ObjectID::Fridge, 2));
    alone->objPocketWatch = Wake(MakePickUp("Watch", U::None, ObjectID::None));
    Obj_Properties_Class* keys = MakePickUp("Keys_House", U::None, ObjectID::None);
    // Both looks of the key set are attached before the keys are woken. They start out active, so
    // the test can see that the set-up hides the embossed one.
    keys->keyVariables.keySetSparePlain = &Node(&keys->transform(), "Plain", {})->gameObject();
    keys->keyVariables.keySetSpareEmbossed = &Node(&keys->transform(), "Embossed", {})->gameObject();
    alone->objHouseKeys = Wake(keys);
    // Two possible starting places: the elevator in normal play and the house entry in debug mode.
    alone->waypointElevatorStart = Node(nullptr, "Elevator", {-5, 0, 4});
    alone->waypointHouseEntry = Node(nullptr, "HouseEntry", {1.5f, 0, 2});
    // The blockers start the opposite way round from what the level wants, corridor on and
    // apartment off, so a set-up that left them alone would fail the test.
    alone->blockerCorridor = engine::GameObject::Create("Blocker_Corridor");
    alone->blockerApartment = engine::GameObject::Create("Blocker_Apartment");
    alone->blockerApartment->SetActive(false);
    // The bolts are reversed too: the front one starts open and has to end thrown, the bathroom
    // one starts thrown and has to end open.
    frontBolt = FitBolt(layout.doorFront, true);
    bathroomBolt = FitBolt(layout.doorBathroom, false);
    // Drops whatever was logged while the level was being built, so an error found later comes
    // from the code under test.
    log.Clear();
  }
  ApartmentAlone_Manager* alone = nullptr;
  Obj_Properties_Class* frontBolt = nullptr;
  Obj_Properties_Class* bathroomBolt = nullptr;
};

TEST_F(AloneSetUp, TheWatchIsInTheVentTheKeysWithThePlayerAndTheFrontDoorBolted) {
  alone->SetApartmentAloneInitialState();
  // The watch is tied to the vent through the container reference on its pick-up properties, so
  // that is what is compared.
  EXPECT_EQ(alone->objPocketWatch->pickUpProperties.objParentContainer.get(), &alone->objVent_Bathroom->transform());
  // Stops the test here if the inventory is empty, since the next line reads its first entry.
  ASSERT_EQ(player.properties->currentInventory.size(), 1u);
  EXPECT_EQ(player.properties->currentInventory[0], alone->objHouseKeys);
  EXPECT_TRUE(alone->objHouseKeys->keyVariables.keySetSparePlain->activeSelf());
  EXPECT_FALSE(alone->objHouseKeys->keyVariables.keySetSpareEmbossed->activeSelf());
  EXPECT_EQ(player.root->position(), alone->waypointElevatorStart->position());
  EXPECT_FALSE(alone->blockerCorridor->activeSelf());
  EXPECT_TRUE(alone->blockerApartment->activeSelf());
  // The lock steps in order: the bolts come last and decide.
  EXPECT_FALSE(frontBolt->boltLockProperties.isOpen);
  // The door's own lock flag has to agree with its bolt: thrown means locked for the front door,
  // open means unlocked for the bathroom.
  EXPECT_TRUE(layout.doorFront->doorProperties.isLocked);
  EXPECT_TRUE(bathroomBolt->boltLockProperties.isOpen);
  EXPECT_FALSE(layout.doorBathroom->doorProperties.isLocked);
  EXPECT_TRUE(log.Errors().empty());

  // The set-up is run again over the state it has just made, now in debug mode, and the player
  // moves from the elevator to the house entry.
  hub->debugMode = true;
  alone->SetApartmentAloneInitialState();
  EXPECT_EQ(player.root->position(), alone->waypointHouseEntry->position());
}

TEST_F(AloneSetUp, TheInventoryTutorialTextsAreHidden) {
  hub->inventoryManager = engine::GameObject::Create("Inventory")->AddComponent<Inventory_Manager>();
  // Both texts are active when created, so finding them hidden afterwards shows that the set-up
  // did it.
  hub->inventoryManager->tutorialText02a = engine::GameObject::Create("Tutorial02a");
  hub->inventoryManager->tutorialText03 = engine::GameObject::Create("Tutorial03");
  alone->SetApartmentAloneInitialState();
  EXPECT_FALSE(hub->inventoryManager->tutorialText02a->activeSelf());
  EXPECT_FALSE(hub->inventoryManager->tutorialText03->activeSelf());
}

TEST_F(AloneSetUp, TheCameraAnnouncesItsRoomAndHidesNothing) {
  std::vector<L> rooms;
  // Collects the announced rooms in order, so the final comparison checks both the rooms and that
  // each call announced exactly one.
  alone->CameraStateChanged.Subscribe([&rooms](L room, engine::Camera*) { rooms.push_back(room); });
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->transform().SetPosition({5, 3, 0});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // The camera has no RoomAssociation yet, and the room announced for it is the bedroom.
  alone->SetHideForCameraState(camera);
  // Added to the same camera between the two calls. The second announcement is the closet, so the
  // association decides when there is one, and it is looked up at the time of the call.
  cameraObject->AddComponent<RoomAssociation>()->cameraLocation = L::Closet;
  alone->SetHideForCameraState(camera);
  EXPECT_EQ(rooms, (std::vector<L>{L::Bedroom, L::Closet}));
}

TEST_F(AloneSetUp, TheAmbienceBedsStartWithTheirCutsceneFlagAndRoom) {
  struct Bed {
    AudioEventInstanceID id;
    bool cutscene;
    L room;
  };
  // The room is part of what is checked and cannot be read off the id: the living room's window
  // bed belongs to the kitchen. The cutscene flag is expected on the neighbor and the pipes but
  // not on the windows.
  const Bed beds[] = {{AudioEventInstanceID::PS_Alone_LivingRoom_Window, false, L::Kitchen},
                      {AudioEventInstanceID::PS_Alone_Bathroom_Neighbor, true, L::Bathroom},
                      {AudioEventInstanceID::PS_Alone_Bathroom_Pipes, true, L::Bathroom},
                      {AudioEventInstanceID::PS_Alone_Bathroom_Window, false, L::Bathroom},
                      {AudioEventInstanceID::PS_Alone_Bedroom_Window, false, L::Bedroom}};
  std::vector<AudioEventInstance*> emitters;
  for (const Bed& bed : beds) {
    auto* e = engine::GameObject::Create("Emitter")->AddComponent<AudioEventInstance>();
    e->eventID = bed.id;
    // The level looks for its beds among the hub's ambient emitters, so each emitter needs its
    // event id and a place in this list before the ambience starts.
    hub->worldAmbientAudioEventInstances.push_back(e);
    emitters.push_back(e);
  }
  alone->StartApartmentAloneAmbientAudio();
  for (std::size_t i = 0; i < emitters.size(); ++i) {
    // A bed that was not started has no audio object; stopping here keeps the two checks below
    // from reading through null. The index says which bed failed.
    ASSERT_NE(emitters[i]->audioObjectInstance, nullptr) << i;
    EXPECT_EQ(emitters[i]->audioObjectInstance->isTimelineDependent, beds[i].cutscene) << i;
    EXPECT_EQ(emitters[i]->audioObjectInstance->instanceLocation, beds[i].room) << i;
  }
}

// ---- the office

class OfficeSetUp : public apartment::ApartmentTest {
 protected:
  void SetUp() override {
    ApartmentTest::SetUp();
    ToolsScenes::activeSceneType = SceneType::Office;
    // The father stands away from his waypoint at the start, so his position later shows whether
    // the set-up moved him.
    father = layout.MakeActor("ACTOR_FATHER", Manager::Actors::Father, {2, 0, 2}, "Burglar");
    hub->actorFather = father.root;
    hub->actorFatherProperties = father.properties;
    father.properties->boneGunHolster = Node(father.root, "Holster", {2.2f, 1, 2});
    // The father's story shares the game object of the player's story.
    hub->storyFather = hub->storyPlayer->gameObject().AddComponent<Story_Father>();
    // These story entries are made by hand so that the tests have states to read and set: the
    // stare raises the first, and Lived sets the second.
    hub->storyFather->startBackToRealityStory = std::make_shared<ActorProperty>("startBackToRealityStory");
    storyPlayer->livedOfficeFlashback = std::make_shared<ActorKnowledge>("livedOfficeFlashback");
    storyPlayer->isRestarting = std::make_shared<ActorProperty>("isRestarting");
    hub->worldInteractions = hub->gameObject().AddComponent<World_Interactions>();

    engine::GameObject* object = engine::GameObject::Create("AssetManager_Office");
    // The office stays inactive while its books, chair, lights and waypoint are filled in, and is
    // activated once they are complete.
    object->SetActive(false);
    office = object->AddComponent<Office_Manager>();
    // The shelf books stand at x -1 and 0 and the single book at x 1, at the same height and
    // depth. The tests compare these poses after a fall.
    for (int i = 0; i < 2; ++i) office->genericBooks.push_back(Book("Book_" + std::to_string(i), {-1.0f + i, 1, -2}));
    office->bookPhysicsRigidBody = Book("Book_Single", {1, 1, -2});
    Obj_Properties_Class* chair = MakeObject("Chair_Office", C::Sit, U::None, ObjectID::Chair, {0, 0, 1});
    // The seat is 0.4 further along z than the chair itself, so a player placed on the chair's
    // origin can be told from one placed on the seat.
    chair->basicProperties.staticPivotList = {Node(&chair->transform(), "Seat", {0, 0, 1.4f}, "Trigger")};
    office->objChairTomas = Wake(chair);
    engine::GameObject* bookParent = engine::GameObject::Create("Desk_Slot");
    Obj_Properties_Class* book = MakePickUp("Book_Father", U::None, ObjectID::None);
    // The book gets a parent of its own because the set-up hides it by switching that parent off.
    // Anything else placed under the slot would vanish with it.
    book->transform().SetParent(&bookParent->transform());
    office->objBookFather = Wake(book);
    office->objRevolver = Wake(MakePickUp("Revolver", U::None, ObjectID::None));
    office->wayPointFatherStart = Node(nullptr, "FatherStart", {-1, 0, -1});
    office->parentLightsDream = engine::GameObject::Create("Lights_Dream");
    office->parentLightsReal = engine::GameObject::Create("Lights_Real");
    office->lightClockReal = engine::GameObject::Create("Light_Clock")->AddComponent<engine::Light>();
    object->SetActive(true);
    hub->officeManager = office;
    // The set-up seats the player through the interactions component, so it is linked to the same
    // properties object the tests inspect.
    player.interactions->playerProperties = player.properties;
    log.Clear();
  }
  engine::Rigidbody* Book(const std::string& name, const engine::Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    auto* body = object->AddComponent<engine::Rigidbody>();
    // A kinematic body ignores gravity, so the book stays on its shelf until a push clears the
    // flag. The tests take a cleared flag to mean that the book fell.
    body->SetIsKinematic(true);
    return body;
  }
  // Marks the flashback as lived, which makes the next SetOfficeInitialState treat the visit as a
  // later one. Call it before that set-up, not after.
  void Lived() { storyPlayer->livedOfficeFlashback->state = true; }

  Office_Manager* office = nullptr;
  apartment::Actor father;
};

TEST_F(OfficeSetUp, AFirstVisitPushesEveryShelfBookAndALaterOneOnlyTheSingleBook) {
  office->SetOfficeInitialState();
  // A first visit records one entry per shelf book and leaves the single book out. The size is
  // asserted because the next line reads the second entry.
  ASSERT_EQ(office->allPhysicBooks.size(), 2u);
  EXPECT_EQ(office->allPhysicBooks[1].selectedBook.get(), office->genericBooks[1].get());
  office->PushAllBooks();
  EXPECT_TRUE(Played(hub, "event:/Sfx/OneShot/FallingBooks"));
  for (const auto& book : office->genericBooks) EXPECT_FALSE(book->isKinematic);
  // Moved by hand, as no frames are run here for the physics to do it.
  office->genericBooks[0]->transform().SetPosition({-1, 0, -1});  // fallen to the floor

  Lived();
  office->SetOfficeInitialState();
  EXPECT_EQ(office->genericBooks[0]->transform().position(), engine::Vector3(-1, 1, -2)) << "back on the shelf";
  EXPECT_TRUE(office->genericBooks[0]->isKinematic);
  // Two entries from the first visit plus the new one would make three. One entry means that the
  // old records were dropped before the single book was recorded.
  ASSERT_EQ(office->allPhysicBooks.size(), 1u) << "the records are made anew";
  office->PushAllBooks();
  EXPECT_TRUE(Played(hub, "event:/Sfx/OneShot/FallingBook"));
  EXPECT_FALSE(office->bookPhysicsRigidBody->isKinematic);
  EXPECT_TRUE(office->genericBooks[1]->isKinematic) << "only one book falls";

  // A set-up after the fall records the shelf pose again, once per body.
  office->bookPhysicsRigidBody->transform().SetPosition({1, 0, -1});
  // The first call finds the book on the floor at 1, 0, -1 and has to put it back before recording
  // its pose. The second call shows that a repeated set-up adds no second entry for the same body.
  // What is kept is the shelf pose 1, 1, -2.
  office->SetOfficeInitialState();
  office->SetOfficeInitialState();
  ASSERT_EQ(office->allPhysicBooks.size(), 1u);
  EXPECT_EQ(office->allPhysicBooks[0].startBookPos, engine::Vector3(1, 1, -2));
}

TEST_F(OfficeSetUp, WithoutBooksTheSetUpReportsAndGoesOn) {
  // Leaves the list empty but keeps the single book, which does not fill in for the shelf on a
  // first visit.
  office->genericBooks.clear();
  office->SetOfficeInitialState();
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors()[0], "OFFICE doesn't have any physics books setup!");
  EXPECT_TRUE(office->allPhysicBooks.empty());
  office->PushAllBooks();
  EXPECT_FALSE(Played(hub, "event:/Sfx/OneShot/FallingBooks")) << "nothing recorded, nothing falls";
  // The father has reached his waypoint, so the missing books did not cut the set-up short.
  EXPECT_EQ(father.root->position(), office->wayPointFatherStart->position());
}

TEST_F(OfficeSetUp, BeforeTheFlashbackTheRevolverSitsOnTheFathersHolsterAndThePlayerIsSeated) {
  office->SetOfficeInitialState();
  EXPECT_EQ(office->objRevolver->transform().parent(), father.properties->boneGunHolster.get());
  // The parent alone would not be enough: the revolver also has to sit exactly at the holster,
  // without the offset it had before.
  EXPECT_EQ(office->objRevolver->transform().position(), father.properties->boneGunHolster->position());
  EXPECT_FALSE(office->objBookFather->transform().parent()->gameObject().activeSelf()) << "the father's book is hidden";
  EXPECT_EQ(player.interactions->currentSitObject.get(), office->objChairTomas.get());
  // The chair was given a static pivot list, while this compares with the sitting pivot list, so
  // the chair must have built the second from the first by now.
  EXPECT_EQ(player.properties->actorNavMeshPivotPosRef.get(),
            office->objChairTomas->sitProperties.sitPivotList[0].objPivot.get());
  // The seat's position, not the chair's own at z 1.
  EXPECT_EQ(player.root->position(), engine::Vector3(0, 0, 1.4f));
  EXPECT_TRUE(office->parentLightsDream->activeSelf());
  EXPECT_FALSE(office->parentLightsReal->activeSelf());
  EXPECT_FALSE(office->missedBackToReality);
}

TEST_F(OfficeSetUp, TheSetUpStartsTheOfficeBedsTiedToTheCutscenes) {
  std::vector<AudioEventInstance*> beds;
  for (AudioEventInstanceID id : {AudioEventInstanceID::PS_Office_Top, AudioEventInstanceID::PS_Office_Bottom}) {
    auto* e = engine::GameObject::Create("Emitter")->AddComponent<AudioEventInstance>();
    // As in the apartment, a bed is matched by its event id among the hub's ambient emitters, so
    // both must be listed before the set-up runs.
    e->eventID = id;
    hub->worldAmbientAudioEventInstances.push_back(e);
    beds.push_back(e);
  }
  office->SetOfficeInitialState();
  for (const AudioEventInstance* bed : beds) {
    ASSERT_NE(bed->audioObjectInstance, nullptr);
    EXPECT_TRUE(bed->audioObjectInstance->isTimelineDependent);
  }
}

TEST_F(OfficeSetUp, TheLightSetupsFollowTheirTable) {
  struct Case {
    int setup;
    bool dream, real, clock;
  };
  // Setup 0 shows the dream lights, 1 and 3 the real ones and 2 neither. The clock's light is off
  // in setup 3 alone.
  const Case cases[] = {{0, true, false, true}, {1, false, true, true}, {2, false, false, true}, {3, false, true, false}};
  for (const Case& c : cases) {
    office->SetOfficeLightSetup(c.setup);
    EXPECT_EQ(office->parentLightsDream->activeSelf(), c.dream) << c.setup;
    EXPECT_EQ(office->parentLightsReal->activeSelf(), c.real) << c.setup;
    EXPECT_EQ(office->lightClockReal->enabled(), c.clock) << c.setup;
  }
  // Comes straight after setup 3, which left dream off, real on and the clock off. A number
  // outside the table leaves the two groups as they were and switches the clock's light on, so the
  // result depends on the setup before it.
  office->SetOfficeLightSetup(7);
  EXPECT_FALSE(office->parentLightsDream->activeSelf()) << "unchanged";
  EXPECT_TRUE(office->parentLightsReal->activeSelf()) << "unchanged";
  EXPECT_TRUE(office->lightClockReal->enabled()) << "only the clock's light goes on";
}

// Steps the stare at the wall clock through chosen world times. World time counts up to zero, the
// active camera decides whether the player is looking at the clock, and the strength of the stare
// is read back from the audio system.
class OfficeStare : public OfficeSetUp {
 protected:
  void SetUp() override {
    OfficeSetUp::SetUp();
    // The stare is tested with the interrogation already under way, so its story is marked as
    // started before the first update.
    hub->storyFather->InterrogateTomasOfficeStory->isStarted = true;
    engine::GameObject* cameraObject = engine::GameObject::Create("Cameras");
    cameras = cameraObject->AddComponent<Camera_Controller>();
    // The tests use the menu camera as the view that looks at the clock and the main camera as the
    // view that does not.
    cameras->mainMenuCam = cameraObject->AddComponent<engine::Camera>();
    cameras->mainCam = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    hub->cameraController = cameras;
  }
  void TearDown() override {
    // World time is static, so a value left by these tests would carry over into the next one.
    Story_World::worldTime = 0.0f;
    OfficeSetUp::TearDown();
  }
  // Sets the world time, runs one office update by hand and returns the audio parameter that
  // update left. Calls build on each other, because the office remembers when the stare began.
  float At(float worldTime) {
    Story_World::worldTime = worldTime;
    office->Update();
    // Starts outside the expected range of 0 to 120, so a read that delivers nothing cannot pass
    // for a stare of zero.
    float stare = -1.0f;
    runtime->GetService<engine::audio::AudioSystem>().GetParameterByName("Office_Room_Stare", &stare);
    return stare;
  }
  Camera_Controller* cameras = nullptr;
};

TEST_F(OfficeStare, TheStareRisesToItsEndAsTheClockReachesZero) {
  cameras->currentActiveCam = cameras->mainMenuCam.get();
  // World time -60 lies at 120 - 60 = 60 on the scale, and that becomes the start of the stare.
  // From there the value covers 0 to 120 over the time left: at -30 half of it has passed, giving
  // 60, and at zero it is 120.
  EXPECT_FLOAT_EQ(At(-60.0f), 0.0f) << "the stare begins at 60 on the 120 scale";
  EXPECT_FLOAT_EQ(office->playerLookingAtWallClockStartTime, 60.0f);
  EXPECT_FLOAT_EQ(At(-30.0f), 60.0f);
  // Halfway through, the story must not have been triggered; it starts when the stare reaches its
  // end.
  EXPECT_FALSE(hub->storyFather->startBackToRealityStory->state);
  EXPECT_FLOAT_EQ(At(0.0f), 120.0f);
  EXPECT_TRUE(hub->storyFather->startBackToRealityStory->state);
}

TEST_F(OfficeStare, AStareBeginningAtZeroHasReachedItsEnd) {
  cameras->currentActiveCam = cameras->mainMenuCam.get();
  // No time is left between the start and the end, so the share passed would be zero divided by
  // zero. The stare has to count as complete and still trigger the story.
  EXPECT_FLOAT_EQ(At(0.0f), 120.0f);
  EXPECT_TRUE(hub->storyFather->startBackToRealityStory->state);
}

TEST_F(OfficeStare, MissingTheMomentKeepsTheStareAtZeroForTheRestOfTheLevel) {
  cameras->currentActiveCam = cameras->mainCam.get();
  // Starts in slow motion, so the update has something to end when the player is not looking at
  // the clock.
  hub->worldInteractions->timeScaleCurrent = hub->worldInteractions->timeScaleSlow;
  EXPECT_FLOAT_EQ(At(-10.0f), 0.0f);
  EXPECT_FALSE(office->missedBackToReality) << "not yet past 0";
  EXPECT_FLOAT_EQ(hub->worldInteractions->timeScaleCurrent, hub->worldInteractions->timeScaleDefault)
      << "the slow motion ends";
  // The first update past zero without the player looking marks the moment as missed.
  EXPECT_FLOAT_EQ(At(1.0f), 0.0f);
  EXPECT_TRUE(office->missedBackToReality);
  // Looking at the clock now comes too late: the missed flag holds, so the stare stays at zero and
  // the story is not triggered.
  cameras->currentActiveCam = cameras->mainMenuCam.get();
  EXPECT_FLOAT_EQ(At(2.0f), 0.0f);
  EXPECT_FALSE(office->playerLookingAtWallClock);
  EXPECT_FALSE(hub->storyFather->startBackToRealityStory->state);
}

TEST_F(OfficeSetUp, TheOfficeClockCopiesTheMenuClocksHandsOutsideCutscenes) {
  engine::GameObject* items = engine::GameObject::Create("OFFICE_ITEMS");
  engine::Transform* hands = Node(&items->transform(), "CLOCK HANDS", {});
  Node(hands, "ClockFrame_Hand_Minutes", {});
  Node(hands, "ClockFrame_Hand_Seconds", {});
  // Called by hand now that the clock hands exist under OFFICE_ITEMS, so that the office can find
  // them. The assertion after it stops the test if it did not.
  office->Awake();
  ASSERT_TRUE(office->officeClockMinutesHand);
  auto* menuClock = engine::GameObject::Create("MENU_CLOCK")->AddComponent<Clock_Manager>();
  menuClock->handMinutes = Node(&menuClock->transform(), "Minutes", {});
  menuClock->handSeconds = Node(&menuClock->transform(), "Seconds", {});
  // The two hands get different angles, so a mix-up between minutes and seconds would show.
  menuClock->handMinutes->SetLocalEulerAngles({0, 0, 42});
  menuClock->handSeconds->SetLocalEulerAngles({0, 0, 90});
  hub->wallClockManager = menuClock;
  hub->timelineManager = engine::GameObject::Create("Timeline")->AddComponent<Timeline_Manager>();
  hub->timelineManager->inCutscene = true;
  office->Update();
  // The menu clock's hand already stands at 42, so an angle of zero means that the copy was held
  // back and not that there was nothing to copy.
  EXPECT_NEAR(office->officeClockMinutesHand->localEulerAngles().z, 0.0f, 1e-3f) << "not during a cutscene";
  hub->timelineManager->inCutscene = false;
  office->Update();
  EXPECT_NEAR(office->officeClockMinutesHand->localEulerAngles().z, 42.0f, 1e-3f);
  EXPECT_NEAR(office->officeClockSecondsHand->localEulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
