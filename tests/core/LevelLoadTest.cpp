// Counting the scenes of a level load, the level set-up that follows, the
// restart in place and the swap to another level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "core/World_Interactions.h"
#include "narrative/Dialog_Display.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"
#include "engine/rendering/Light.h"
#include "world/Light_Controller.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using hubtest::HubTest;

namespace {

// An emptied reference is written as "<gone>", so an object that was destroyed shows up as a
// readable mismatch instead of a null access. The list's own order is kept, so comparing the
// result with a literal checks order as well as content.
std::vector<std::string> Names(const std::vector<engine::Ref<Obj_Properties_Class>>& list) {
  std::vector<std::string> names;
  for (const auto& o : list) names.push_back(o ? o->gameObject().name() : "<gone>");
  return names;
}

// Keeps the order of allActiveSceneActors, which the expected lists in this file therefore pin
// too.
std::vector<std::string> ActorNames(const Manager& hub) {
  std::vector<std::string> names;
  for (const auto& t : hub.allActiveSceneActors) names.push_back(t ? t->gameObject().name() : "<gone>");
  return names;
}

// rfind with start 0 can only match at the beginning of a message, so a text further inside does
// not count. The blank at the end of "StartNewLevelSetup " matters: it counts the line that
// announces a set-up but not an error that begins with "StartNewLevelSetup()".
int CountLines(const engine::LogCapture& log, const std::string& prefix) {
  int n = 0;
  for (const auto& e : log.Entries())
    if (e.message.rfind(prefix, 0) == 0) ++n;
  return n;
}

// A scene the manager does not know gives null and counts as not loaded. A false result therefore
// does not tell an unloaded scene from a misspelt name.
bool IsLoaded(const char* scene) {
  engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
  return s && s->isLoaded();
}

}  // namespace

TEST_F(HubTest, LevelLoadOfTwoScenesRunsTheSetUpOnceAfterTheSecond) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  RequestLevel(*hub, SceneType::Apartment);
  // The checks come before each frame, so they cover the state after the first scene was counted
  // but not the second. The frame that completes the load ends the loop without another check. The
  // limit of 30 frames keeps a stuck load from hanging the test.
  for (int i = 0; i < 30 && hub->isLoadingNewLevel; ++i) {
    EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None) << "set before both scenes are in";
    EXPECT_FALSE(hub->oneTimeGameLevelLoadSetupIsComplete);
    runtime->RunFrame();
  }
  // Stops here if the frames ran out, because everything below describes a finished load.
  ASSERT_FALSE(hub->isLoadingNewLevel);

  // The main scene is counted first, 1 of 2, then its static partner, 2 of 2, and only then may
  // the set-up announce itself.
  const std::vector<std::string> expected = {
      "Loaded scene: Apartment_02 [totalLoadedScenes: 1 / totalScenesLoading: 2]",
      "Loaded scene: Apartment_Static [totalLoadedScenes: 2 / totalScenesLoading: 2]",
      "StartNewLevelSetup Apartment_02(Additive)"};
  // Only the two kinds of line are collected, so other messages in between do no harm, while a
  // repeated set-up or a scene counted twice would make the list longer than three.
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (e.message.rfind("Loaded scene:", 0) == 0 || e.message.rfind("StartNewLevelSetup ", 0) == 0)
      lines.push_back(e.message);
  EXPECT_EQ(lines, expected);

  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
  // The main scene of the pair becomes the active one, although the static scene was counted last.
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Apartment_02");
  // Both counters have to return from 2 to 0, or the next load would begin its count with
  // leftovers from this one.
  EXPECT_EQ(hub->totalLoadedScenes, 0);
  EXPECT_EQ(hub->totalScenesLoading, 0);
  EXPECT_EQ(hub->selectedMainSceneToLoad, SceneType::None);
  EXPECT_TRUE(hub->oneTimeGameLevelLoadSetupIsComplete);
  EXPECT_FALSE(hub->isStartingNewLevelSetup);
  EXPECT_TRUE(hub->apartmentManager);
  EXPECT_FALSE(hub->officeManager);  // absent by design in this level: no message for it
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HubTest, RegistrationsAreSortedIntoThePerLevelLists) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  // This list is expected in name order. The doors and switches below are not: Door_Front stands
  // before Door_Bathroom.
  EXPECT_EQ(Names(hub->allPickUpObjectsList),
            (std::vector<std::string>{"BabyClothes", "Book_Wife", "Bowl_Mira", "Bowl_Tomas", "Candle_01", "Candle_02",
                                      "Handcuffs_01", "Handcuffs_02", "KeyBox", "Keys_House", "Keys_Mira", "Knife",
                                      "Knife_Cop", "Mug_Mira", "Mug_Tomas", "Phone_Cop", "Phone_Wife", "Pills",
                                      "Polaroid", "Present", "Revolver", "Spoon_Mira", "Spoon_Tomas", "Watch"}));
  EXPECT_EQ(Names(hub->allDoorsList),
            (std::vector<std::string>{"Door_Front", "Door_Bathroom", "Door_Bedroom", "Door_Closet", "Door_Elevator"}))
      << "the neighbours' doors are fake";
  EXPECT_EQ(Names(hub->allSwitchesList),
            (std::vector<std::string>{"Switch_LivingRoom", "Switch_Bedroom", "Switch_Bathroom"}));
  EXPECT_EQ(Names(hub->allWindowsList), (std::vector<std::string>{"Window_LivingRoom", "Window_Kitchen", "Window_Bedroom",
                                                                  "Window_Bathroom", "Window_Corridor"}));
  ASSERT_TRUE(hub->currentFlower);
  EXPECT_EQ(hub->currentFlower->gameObject().name(), "Plant_Dahlia");
  // The special objects are extra references, not a separate sorting: Watch is also in the pick-up
  // list above, and so are the two candles that the apartment's manager lists.
  ASSERT_TRUE(hub->currentPocketWatch);
  EXPECT_EQ(hub->currentPocketWatch->gameObject().name(), "Watch");
  EXPECT_EQ(Names(hub->apartmentManager->allFakeCandles), (std::vector<std::string>{"Candle_01", "Candle_02"}));

  // Every registration list is emptied into its per-level list: one room
  // volume per room, a probe of each kind, the three room lights.
  EXPECT_TRUE(hub->onAwakeAllObjectsList.empty());
  EXPECT_FALSE(hub->allObjectsList.empty());
  EXPECT_TRUE(hub->onAwakeReflectionProbes.empty());
  EXPECT_EQ(hub->allReflectionProbes.size(), 4u);
  EXPECT_TRUE(hub->onAwakeLightControllerList.empty());
  EXPECT_EQ(hub->allLightControllerList.size(), 3u);
  EXPECT_TRUE(hub->onAwakeHotspotList.empty());
  EXPECT_EQ(hub->allHotspotsList.size(), 8u);
  EXPECT_TRUE(hub->onAwakeWorldAmbientAudioEventInstances.empty());
  EXPECT_FALSE(hub->worldAmbientAudioEventInstances.empty());
  EXPECT_TRUE(hub->onAwakeCameraDisplayDependentObjectList.empty());
  EXPECT_EQ(hub->allCameraDisplayDependentObjectList.size(), 2u);
  // Shown only for the main camera, which the set-up selects.
  EXPECT_TRUE(engine::GameObject::Find("Poster_Cutout"));
  EXPECT_FALSE(engine::GameObject::Find("Poster_FirstPerson"));

  // Active particle systems of the level only.
  std::vector<std::string> particles;
  for (const auto& p : hub->worldParticles) particles.push_back(p->gameObject().name());
  EXPECT_EQ(particles, (std::vector<std::string>{"Sparks", "Rain_Window", "Steam_Kettle"}));
}

// Builds one object per row in a level that is already running and then calls the set-up by hand,
// which sorts the new registrations. The fields are filled in after AddComponent, so sorting has
// to read them at set-up time and not when the component is created.
TEST_F(HubTest, ClassificationByKindUseAndIdentity) {
  Manager* hub = BootIntoLevel(SceneType::Office);
  ASSERT_NE(hub, nullptr);
  using C = Obj_Properties_Class::objectClassList;
  using U = Obj_Properties_Class::usableTypeList;
  // The first fields describe the object to build, and the booleans at the end say which lists
  // must hold it. The name is also the key used to find the object in the lists, so it has to be
  // unique.
  struct Case {
    const char* name;
    C cls;
    U usable;
    ObjectID id;
    bool fakeDoor;
    bool pickUp, door, sw, window;
  };
  // The rows cover combinations where one property could hide another. SwitchWindow is static and
  // belongs to two lists at once. PickUpWindow has the window identity too, but its class makes it
  // a pick-up only. Seat carries both the switch use and the window identity, yet its class Sit
  // keeps it out of all four lists.
  const std::vector<Case> cases = {
      {"PickUp", C::PickUp, U::None, ObjectID::None, false, true, false, false, false},
      {"Candle", C::PickUp, U::Candle, ObjectID::None, false, true, false, false, false},
      {"Door", C::Door, U::None, ObjectID::None, false, false, true, false, false},
      {"FakeDoor", C::Door, U::None, ObjectID::None, true, false, false, false, false},
      {"Switch", C::Static, U::Switch, ObjectID::None, false, false, false, true, false},
      {"Window", C::Static, U::None, ObjectID::Window, false, false, false, false, true},
      {"SwitchWindow", C::Static, U::Switch, ObjectID::Window, false, false, false, true, true},
      {"PickUpWindow", C::PickUp, U::None, ObjectID::Window, false, true, false, false, false},
      {"Seat", C::Sit, U::Switch, ObjectID::Window, false, false, false, false, false},
      {"Container", C::Container, U::None, ObjectID::None, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    auto* o = engine::GameObject::Create(c.name)->AddComponent<Obj_Properties_Class>();
    o->objectClass = c.cls;
    o->usableType = c.usable;
    o->baseDescription.objectID = c.id;
    o->doorProperties.isFakeDoor = c.fakeDoor;
  }
  hub->StartNewLevelSetup(SceneLoadType::SceneLoaded);
  // The reference is tested before its name is read, since a list may hold an emptied one.
  auto has = [](const std::vector<engine::Ref<Obj_Properties_Class>>& list, const char* name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o && o->gameObject().name() == name; });
  };
  for (const Case& c : cases) {
    EXPECT_EQ(has(hub->allPickUpObjectsList, c.name), c.pickUp) << c.name;
    EXPECT_EQ(has(hub->allDoorsList, c.name), c.door) << c.name;
    EXPECT_EQ(has(hub->allSwitchesList, c.name), c.sw) << c.name;
    EXPECT_EQ(has(hub->allWindowsList, c.name), c.window) << c.name;
    // The full list takes objects that fit none of the four sorted lists as well, such as
    // FakeDoor, Seat and Container.
    EXPECT_TRUE(has(hub->allObjectsList, c.name)) << c.name;
  }
  // Created as PickUp, Candle, PickUpWindow and returned with Candle first, which shows the
  // sorting by name. The exact comparison also shows that the office adds no pick-up of its own.
  EXPECT_EQ(Names(hub->allPickUpObjectsList), (std::vector<std::string>{"Candle", "PickUp", "PickUpWindow"}));
}

// Both plants register in the order of the loop, and both qualify. The later one, Plant_B, has to
// be the one left in currentFlower.
TEST_F(HubTest, TheLastRegisteredPlantIsTheFlower) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  for (const char* name : {"Plant_A", "Plant_B"}) {
    auto* o = engine::GameObject::Create(name)->AddComponent<Obj_Properties_Class>();
    o->objectClass = Obj_Properties_Class::objectClassList::Static;
    o->usableType = Obj_Properties_Class::usableTypeList::Flower;
  }
  hub->StartNewLevelSetup(SceneLoadType::SceneLoaded);
  ASSERT_TRUE(hub->currentFlower);
  EXPECT_EQ(hub->currentFlower->gameObject().name(), "Plant_B");
}

TEST_F(HubTest, AnApartmentWithoutAPlantIsReportedAndTheSetUpGoesOn) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  // Drops the messages of the first start, so the exact comparison below sees only what the second
  // set-up reports.
  log.Clear();
  hub->StartNewLevelSetup(SceneLoadType::SceneLoaded);  // no new registrations: no plant
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"StartNewLevelSetup() No currentFlower was found!"});
  // The flower found by the first set-up must not linger as a stale reference. The flag on the
  // next line shows that the set-up ran to its end in spite of the error.
  EXPECT_FALSE(hub->currentFlower);
  EXPECT_FALSE(hub->isStartingNewLevelSetup);
}

// Remembers the addresses of the camera controller and the dialog display in the first level and
// compares them after a swap to the office. A rebuilt object would have another address, and a
// duplicate would show in the counts.
TEST_F(HubTest, TheInterfaceIsCreatedOncePerHub) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->cameraController);
  Camera_Controller* controller = hub->cameraController.get();
  EXPECT_EQ(controller->gameObject().name(), "Camera_Main");
  ASSERT_TRUE(controller->secondaryCam);
  EXPECT_EQ(controller->secondaryCam->gameObject().name(), "Camera_Secondary");
  ASSERT_TRUE(controller->searchActorCam);
  EXPECT_EQ(controller->searchActorCam->gameObject().name(), "Camera_SearchActor");
  ASSERT_TRUE(hub->inventoryManager);
  // Two components refer to the same inventory camera, so the pointers are compared and not just
  // the names.
  EXPECT_EQ(controller->inventoryCam.get(), hub->inventoryManager->cameraInventory.get());
  // The camera belongs to the permanent scene and not to the level, which is why it can outlive
  // the swap to the office below.
  EXPECT_EQ(controller->gameObject().scene()->name(), "PersistentData");
  EXPECT_TRUE(hub->guiMainMenu && hub->guiPopUpsManager && hub->wallClockManager && hub->timelineManager);
  ASSERT_TRUE(hub->mainMenuCanvas);
  EXPECT_EQ(hub->mainMenuCanvas->gameObject().name(), "CANVAS_MainMenu");
  EXPECT_EQ(hub->timelineManager->mainMenuCam->cullingMask(), hub->maskMainMenuCam);
  ASSERT_TRUE(hub->dialogDisplay);
  Dialog_Display* display = hub->dialogDisplay.get();
  EXPECT_EQ(display->gameObject().name(), "Canvas_Dialog(Clone)");

  hub->StartSelectedScene(SceneType::Office);
  RunUntilLoaded(*hub);
  ASSERT_EQ(ToolsScenes::activeSceneType, SceneType::Office);
  EXPECT_EQ(engine::FindObjectsOfType<Camera_Controller>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Inventory_Manager>().size(), 1u);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
  EXPECT_EQ(hub->cameraController.get(), controller);
  // Counted by name, because the pointer check at the end would still hold if a second canvas had
  // been created beside the first. Only root objects of the permanent scene are looked at.
  int dialogCanvases = 0;
  for (engine::GameObject* o : engine::SceneManager::GetSceneByName("PersistentData")->GetRootGameObjects())
    if (o->name() == "Canvas_Dialog(Clone)") ++dialogCanvases;
  EXPECT_EQ(dialogCanvases, 1);
  EXPECT_EQ(hub->dialogDisplay.get(), display);
}

// One row of the table: the label, three inputs set before the load, and the four results expected
// after it. The label becomes part of the test's name, so it must be unique and, apart from
// blanks, hold only letters, digits and underscores.
struct EndCase {
  const char* label;
  bool throughBootScene;
  TimelineSequences afterLoad;
  TimelineSequences waitingFor;
  // expected
  bool gateArmed;
  // In the table this is false exactly in the rows that come through the boot scene, where the
  // press-to-continue gate is armed instead.
  bool showPlayerGUI;
  // True in one row only: no boot scene, no stored cutscene and no cutscene awaited.
  bool worldStartRequested;
  bool cutsceneStarted;
};

class SetUpEnds : public HubTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SetUpEnds, EndOfTheSetUp) {
  const EndCase& c = GetParam();
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  // Overwrites what Boot left, so the row alone decides which way the set-up ends.
  hub->isSceneLoader = c.throughBootScene;
  // The sequence is stored on the menu's timeline before the level is requested, because the end
  // of the set-up decides by it.
  engine::GameObject::Find("MainMenu_Timeline")->GetComponent<Timeline_Manager>()->sequenceToStartAfterLoad = c.afterLoad;
  hub->worldInteractions->waitingForCutscene = c.waitingFor;
  // The request is read before the world controller takes it on its next frame.
  hub->worldInteractions->SetEnabled(false);
  RequestLevel(*hub, SceneType::Apartment);
  RunUntilLoaded(*hub);
  ASSERT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);

  // Cleared in every row, including those that started with true, so that a later level load is
  // not taken for the one from the boot scene.
  EXPECT_FALSE(hub->isSceneLoader);
  EXPECT_EQ(hub->readyToPressKeyToContinue, c.gateArmed);
  EXPECT_EQ(hub->worldInteractions->showPlayerGUI, c.showPlayerGUI);
  EXPECT_EQ(hub->worldInteractions->willWaitForDynamicGI, c.worldStartRequested);
  EXPECT_EQ(hub->timelineManager->inCutscene, c.cutsceneStarted);
  // The sequence is compared only when one was started. In the row where the boot scene wins,
  // Apartment_Start is stored as well but must not run.
  if (c.cutsceneStarted) {
    EXPECT_EQ(hub->timelineManager->currentSequence, c.afterLoad);
  }
  ASSERT_NE(Fade::use, nullptr);
  // The fade has three outcomes: alpha 0 with the gate armed, alpha 1 in black for a plain load or
  // an awaited cutscene, and no statement when a cutscene starts.
  if (c.gateArmed) {
    EXPECT_EQ(Fade::use->alpha(), 0.0f);  // transparent over the press-to-continue gate
  } else if (!c.cutsceneStarted) {
    EXPECT_EQ(Fade::use->alpha(), 1.0f);  // black until the world starts
    EXPECT_EQ(Fade::use->planeColor().r, 0.0f);
  }
}

// The second and third rows differ in the boot flag alone. With it, the stored Apartment_Start is
// passed over and the gate is armed; without it, the same sequence starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpEnds,
    ::testing::Values(
        EndCase{"boot scene arms the gate", true, TimelineSequences::None, TimelineSequences::None, true, false, false, false},
        EndCase{"boot scene wins over a stored cutscene", true, TimelineSequences::Apartment_Start, TimelineSequences::None,
                true, false, false, false},
        EndCase{"stored cutscene starts", false, TimelineSequences::Apartment_Start, TimelineSequences::None, false, true,
                false, true},
        EndCase{"plain load waits for lighting", false, TimelineSequences::None, TimelineSequences::None, false, true, true,
                false},
        EndCase{"a cutscene is awaited", false, TimelineSequences::None, TimelineSequences::Apartment_End, false, true,
                false, false}),
    [](const ::testing::TestParamInfo<EndCase>& param) {
      // Test names may not contain blanks, so "stored cutscene starts" becomes
      // "stored_cutscene_starts".
      std::string name = param.param.label;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// What one level must look like after its start. The actor names are compared as a whole list, so
// a missing, additional or reordered actor fails the row.
struct LevelCase {
  SceneType level;
  std::vector<std::string> activeActors;
  // Independent of the list above: in ApartmentAlone it is true although the player is the only
  // active actor.
  bool copWife;
  bool wife, cop, father;  // story scripts set up for this level
  float worldTime;         // the clock at the level start
};

class LevelActors : public HubTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelActors, ActorsAndScriptsOfTheLevel) {
  const LevelCase& c = GetParam();
  Manager* hub = BootIntoLevel(c.level);
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(ToolsScenes::activeSceneType, c.level);
  EXPECT_EQ(ActorNames(*hub), c.activeActors);
  // The cast reduces the reference to present or absent, which is what the table states.
  EXPECT_EQ(static_cast<bool>(hub->actorCopWife), c.copWife);
  EXPECT_EQ(hub->storyWife->isInitialized(), c.wife);
  EXPECT_EQ(hub->storyCop->isInitialized(), c.cop);
  EXPECT_EQ(hub->storyFather->isInitialized(), c.father);
  // The scripts of the player and the world have no column in the table, because they have to be
  // set up in each of the three levels.
  EXPECT_TRUE(hub->storyPlayer->isInitialized());
  EXPECT_TRUE(hub->storyWorld->isInitialized());
  EXPECT_FLOAT_EQ(Story_World::worldTime, c.worldTime);
  // Every active actor took its identity from its object.
  for (const auto& actor : hub->allActiveSceneActors) {
    auto* properties = actor->gameObject().GetComponent<Player_Properties>();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->actor, Player_Properties::ActorFromObjectName(actor->gameObject().name()));
    // Needed beside the comparison above: if the name were not recognised, both sides could be
    // None and still be equal.
    EXPECT_NE(properties->actor, Manager::Actors::None);
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelActors,
    ::testing::Values(
        LevelCase{SceneType::Apartment, {"ACTOR_PLAYER", "ACTOR_WIFE", "ACTOR_COP"}, true, true, true, false, 0.0f},
        LevelCase{SceneType::Office, {"ACTOR_PLAYER", "ACTOR_FATHER"}, false, false, false, true, -153.0f},
        LevelCase{SceneType::ApartmentAlone, {"ACTOR_PLAYER"}, true, false, false, false, 0.0f}));

// Asking for the level that is already active must load nothing. The test records the start state,
// disturbs it by moving a mug and dimming a light, restarts, and expects the recorded state back.
TEST_F(HubTest, RestartingTheActiveLevelResetsInPlace) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  // Taken before any change. An equal scene count and equal object names afterwards show that
  // nothing was loaded, lost or registered twice.
  const int scenesBefore = engine::SceneManager::sceneCount();
  const auto objectsBefore = Names(hub->allObjectsList);
  const auto pickUpsBefore = Names(hub->allPickUpObjectsList);

  // Every pick-up left the world at the level start and the start state put the
  // apartment's back in their holders; the rest of the level knows its rooms.
  Obj_Properties_Class* mug = engine::GameObject::Find("Mug_Tomas")->GetComponent<Obj_Properties_Class>();
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Obj_Properties_Class::PickUpParent::DropSurface);
  // Kept as a plain pointer for the comparison after the restart. That works because the restart
  // leaves the scene, and so the slot, in place.
  engine::Transform* counterSlot = mug->pickUpProperties.objParentSlot.get();
  ASSERT_NE(counterSlot, nullptr);
  Obj_Properties_Class* babyClothes = engine::GameObject::Find("BabyClothes")->GetComponent<Obj_Properties_Class>();
  EXPECT_EQ(babyClothes->pickUpProperties.currentParentType, Obj_Properties_Class::PickUpParent::RemovedFromWorld);
  Obj_Properties_Class* couch = engine::GameObject::Find("Couch")->GetComponent<Obj_Properties_Class>();
  ASSERT_TRUE(couch->basicProperties.currentHotspot);
  EXPECT_EQ(couch->basicProperties.currentHotspot->location, Manager::currentLocation::Kitchen);

  // Play changes the level: the mug moves into the player's hand, a light dims.
  engine::GameObject* bone = engine::GameObject::Create("Hand_R");
  bone->SetTag("Bone");
  // The bone is tagged and hung under the player before the mug is handed over. The mug is then
  // expected to count as held in an actor's hand and to appear in that player's inventory.
  bone->transform().SetParent(&hub->actorPlayer.get()->transform(), false);
  mug->UpdatePickUpParent(&bone->transform());
  ASSERT_EQ(mug->pickUpProperties.currentParentType, Obj_Properties_Class::PickUpParent::ActorHand);
  // Without exactly one item here, the check for an empty inventory after the restart would prove
  // nothing.
  ASSERT_EQ(hub->actorPlayerProperties->currentInventory.size(), 1u);
  // A value clearly different from the 1.5 that the restart has to bring back.
  hub->allLightControllerList.front()->lightComponent->intensity = 0.1f;

  log.Clear();
  // The request is read before the world controller takes it on its next frame.
  hub->worldInteractions->SetEnabled(false);
  hub->StartSelectedScene(SceneType::Apartment);
  runtime->RunFrames(3);

  // The log was cleared just before the request, so a single line of this kind would mean that a
  // scene was loaded again.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loaded scene:"));
  EXPECT_EQ(engine::SceneManager::sceneCount(), scenesBefore);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
  EXPECT_EQ(Names(hub->allObjectsList), objectsBefore);
  EXPECT_EQ(Names(hub->allPickUpObjectsList), pickUpsBefore);

  EXPECT_TRUE(hub->actorPlayerProperties->currentInventory.empty());
  EXPECT_EQ(mug->transform().parent(), counterSlot) << "back on the counter";
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Obj_Properties_Class::PickUpParent::DropSurface);
  // A pick-up whose start state is outside the world has to stay there. The reset puts back the
  // start state and does not bring everything into a holder.
  EXPECT_EQ(babyClothes->transform().position(), Obj_Properties_Class::kRemovedPosition);
  EXPECT_FLOAT_EQ(hub->allLightControllerList.front()->lightComponent->intensity, 1.5f);
  // The scripts are told that this was a reset. After a real load, as in the swap to the office
  // below, the value is SceneLoaded.
  EXPECT_EQ(hub->storyWife->lastInitialization(), SceneLoadType::SceneReset);
  EXPECT_EQ(hub->storyPlayer->lastInitialization(), SceneLoadType::SceneReset);
  EXPECT_TRUE(hub->worldInteractions->willWaitForDynamicGI);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Checks the swap twice: directly after the request, before any frame has run, and again once the
// load is complete.
TEST_F(HubTest, StartingAnotherLevelSwapsThePairs) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  log.Clear();
  hub->StartSelectedScene(SceneType::Office);
  // The request returns with the load still under way. The old level is already noted as the
  // previous one and no level is active until both new scenes are in.
  EXPECT_TRUE(hub->isLoadingNewLevel);
  EXPECT_EQ(hub->totalScenesLoading, 2);
  EXPECT_EQ(hub->selectedMainSceneToLoad, SceneType::Office);
  EXPECT_EQ(ToolsScenes::previousSceneType, SceneType::Apartment);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None);

  RunUntilLoaded(*hub);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Office);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Office");
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 3);
  // The static partner of Office is Library_Static, so the name of the partner cannot be derived
  // from that of the main scene.
  EXPECT_TRUE(IsLoaded("Library_Static"));
  EXPECT_FALSE(IsLoaded("Apartment_02"));
  EXPECT_FALSE(IsLoaded("Apartment_Static"));
  // Only the level's pair is exchanged. The two permanent scenes stay loaded.
  EXPECT_TRUE(IsLoaded("PersistentData"));
  EXPECT_TRUE(IsLoaded("MainMenu"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "Loaded scene: Office [totalLoadedScenes: 1 / totalScenesLoading: 2]"));
  EXPECT_EQ(CountLines(log, "StartNewLevelSetup "), 1);
  EXPECT_TRUE(hub->officeManager);
  // The manager of the level that was left must not remain reachable after its scene is gone.
  EXPECT_FALSE(hub->apartmentManager);
  EXPECT_EQ(ActorNames(*hub), (std::vector<std::string>{"ACTOR_PLAYER", "ACTOR_FATHER"}));
  EXPECT_TRUE(hub->allDoorsList.empty()) << "the office has no door of its own";
  EXPECT_EQ(hub->storyFather->lastInitialization(), SceneLoadType::SceneLoaded);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Sends a second request before the first has finished. It must be refused with a message and
// leave the running load exactly as it was.
TEST_F(HubTest, AStartRequestWhileALevelLoadsIsRefused) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  hub->StartSelectedScene(SceneType::Office);
  log.Clear();
  hub->StartSelectedScene(SceneType::ApartmentAlone);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "StartSelectedScene(ApartmentAlone) ERROR: a level is still loading (Office); the "
                              "request is refused!"});
  // Still 2 and not 4: a refused request may not add to the count, or the load would wait for
  // scenes that do not come.
  EXPECT_EQ(hub->totalScenesLoading, 2);
  EXPECT_EQ(hub->selectedMainSceneToLoad, SceneType::Office);

  RunUntilLoaded(*hub);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Office);
  // Checked after the load as well, because a request that was merely postponed would only show
  // now.
  EXPECT_FALSE(IsLoaded("Apartment_Alone"));
  EXPECT_FALSE(IsLoaded("Apartment_Alone_Static"));
  EXPECT_EQ(CountLines(log, "StartNewLevelSetup "), 1);
}

TEST_F(HubTest, StartingALevelWithNoneActiveKeepsThePermanentScenes) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  // The precondition of the test: the active scene is a permanent one, so clearing away the active
  // scene before the load would remove the hub's own data.
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "PersistentData");
  hub->StartSelectedScene(SceneType::ApartmentAlone);
  RunUntilLoaded(*hub);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::ApartmentAlone);
  EXPECT_TRUE(IsLoaded("PersistentData"));
  EXPECT_TRUE(IsLoaded("MainMenu"));
  EXPECT_TRUE(IsLoaded("Apartment_Alone"));
  EXPECT_TRUE(IsLoaded("Apartment_Alone_Static"));
  EXPECT_TRUE(hub->apartmentAloneManager);
}
