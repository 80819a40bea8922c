// The texts that name objects, actors and queued actions: captions for the
// player and names for the logs.
#include <memory>
#include <string>
#include <vector>

#include "ObjectFixture.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerInteraction.h"
#include "camera/Camera_Controller.h"
#include "core/platform/AvailableLanguages.h"
#include "core/save/GamePrefs.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorContent.h"
#include "narrative/actorDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/ToolsObject.h"

namespace worldobjects {
namespace {

using ToolsObject::GetObjectName;
using N = ToolsObject::NameType;

// Fixture with a kitchen, a player standing in it, a mug and a door that belongs to the closet.
// The tests change a condition on these shared objects, ask ToolsObject for a text and compare the
// whole string, so the spaces inside and at the end of an expected text are part of the rule under
// test.
class ObjectNames : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    // The key gets the prefix under which text lines are looked up, so "ObjBlinds" is stored as
    // "ActorSingleLines/ObjBlinds". The English text alone is filled in. Both lines must be in the
    // list before a test asks for a caption with "(locked)" or for the blinds.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"ObjDoorLocked", "locked"}, {"ObjBlinds", "the blinds"}}) {
      auto line = std::make_shared<DialogLine>();
      line->audioKeyName = "ActorSingleLines/" + key;
      line->en_US = text;
      objects->availableTextLines.push_back(line);
    }
    kitchen = MakeRoom(Manager::currentLocation::Kitchen, {});
    kitchen->hotspot->name = "Kitchen";
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {2, 0, 0}, "Player_UI");
    player.properties->actorName = "Player";
    // The room in the player's log text "PLAYER[Kitchen]" follows from this link. The holder texts
    // further down nest the same string, as in "[Inventory:PLAYER[Kitchen]]".
    player.properties->currentHotspot = kitchen->hotspot;
    hub->actorPlayerInteractions = player.interactions;
    mug = Wake(MakePickUp("Mug", U::Mug, ObjectID::Mug));
    door = MakeObject("Door_Front", C::Door, U::None, ObjectID::Door);
    // Set before the door wakes. The blinds caption depends on this location: the closet test ends
    // by changing it to Bedroom and gets the ordinary door name back.
    door->doorProperties.location = Manager::currentLocation::Closet;
    Wake(door);
    // Their names as a level start gives them.
    mug->SetObjectInitialDescription();
    door->SetObjectInitialDescription();
    // Drops whatever the set-up logged, because the tests compare the complete list of errors and
    // would otherwise count messages that are not theirs.
    log.Clear();
  }
  void TearDown() override {
    // The preferences are a static pointer that outlives the fixture. Clearing them here rather
    // than at the end of a test also covers a test that an ASSERT leaves early, so no language
    // choice leaks into the next one.
    Manager::currentGamePrefs = nullptr;
    ObjectTest::TearDown();
  }

  // Puts a fresh detail line on the object, with English text alone. An earlier detail is
  // replaced, not extended. In another language the tests still expect this English text, since no
  // other translation is set.
  static std::string Detail(Obj_Properties_Class* object, const std::string& text) {
    object->baseDescription.objNameDetail = std::make_shared<DialogLine>();
    object->baseDescription.objNameDetail->en_US = text;
    return text;
  }

  Hotspot_Properties* kitchen = nullptr;
  Actor player;
  Obj_Properties_Class* mug = nullptr;
  Obj_Properties_Class* door = nullptr;
};

TEST_F(ObjectNames, EachKindOfThingIsNamedByTagAndRequest) {
  engine::Transform* floorSpot = Child(nullptr, "Floor_Spot", "Floor");
  engine::Transform* lamp = Child(nullptr, "Lamp_Shade", "Untagged");
  engine::Transform* handle = Child(&mug->transform(), "Mug_Handle", "Object");
  // The part is inactive while its pointer component is added, so the component already knows its
  // parent object when reactivation wakes it.
  handle->gameObject().SetActive(false);
  handle->gameObject().AddComponent<Obj_Properties_Pointer>()->parentObjectProperties = mug;
  handle->gameObject().SetActive(true);
  struct Case {
    const char* name;
    engine::Transform* thing;
    std::string caption, logLine;
  };
  // Each row gives one thing and its two texts. A missing object has an empty caption but logs as
  // "Floor", like the floor itself, and a part of the mug answers with the mug's own texts. The
  // room in brackets belongs to the log form.
  const std::vector<Case> cases = {
      {"no object", nullptr, "", "Floor"},
      {"the floor", floorSpot, "", "Floor"},
      {"an actor", player.root, "Player", "PLAYER[Kitchen]"},
      {"another scene object", lamp, "", "Lamp_Shade"},
      {"an object without a detail", &mug->transform(), "name of ObjMug ", "name of ObjMug [Kitchen]"},
      {"a part of an object", handle, "name of ObjMug ", "name of ObjMug [Kitchen]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetObjectName(c.thing, N::UIDisplay), c.caption);
    EXPECT_EQ(GetObjectName(c.thing, N::LogLine), c.logLine);
  }
  // None of the six rows may log an error, the null object included. This has to be checked before
  // the bare object below, which does log one.
  EXPECT_TRUE(log.Errors().empty());

  // The name is followed by one space and then the detail, and the room is appended without a
  // space of its own. So "name of ObjMug " plus "[Kitchen]" looks separated, while with a detail
  // the result is "name of ObjMug of tea[Kitchen]".
  Detail(mug, "of tea");
  EXPECT_EQ(GetObjectName(&mug->transform(), N::UIDisplay), "name of ObjMug of tea");
  EXPECT_EQ(GetObjectName(&mug->transform(), N::LogLine), "name of ObjMug of tea[Kitchen]");
  mug->basicProperties.currentHotspot = nullptr;
  EXPECT_EQ(GetObjectName(&mug->transform(), N::LogLine), "name of ObjMug of tea") << "no room known";

  // Tagged as an object but without the properties component. The answer is an empty text and
  // exactly one error that names the scene object, which also proves that the calls before it
  // stayed quiet.
  engine::Transform* bare = Child(nullptr, "Bare_Object", "Object");
  EXPECT_EQ(GetObjectName(bare, N::LogLine), "");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GetObjectName(Bare_Object): Obj_Properties_Class was not found!"}));
}

TEST_F(ObjectNames, ALockedDoorOrItsBoltLockIsCaptionedLockedUntilUnlocked) {
  auto* lock = MakeObject("BoltLock_Front", C::BoltLock, U::None, ObjectID::None);
  // The lock is tied to its door before it wakes. It has no locked state of its own in this test:
  // its caption follows the isLocked flag of the door it points to.
  lock->boltLockProperties.parentDoorProperties = door;
  Wake(lock);
  Detail(lock, "bolt");
  // Without a room the door's log text has no brackets, which leaves "name of ObjDoor " to compare
  // in both passes.
  door->basicProperties.currentHotspot = nullptr;
  // Locked first, then unlocked on the same objects, so the suffix must be worked out at each call
  // and not stored. The door has no detail and gives "name of ObjDoor " plus "(locked)". The
  // lock's name part is empty, so it gives a space, "bolt" and then "(locked)" with nothing
  // between.
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked);
    door->doorProperties.isLocked = locked;
    EXPECT_EQ(GetObjectName(&door->transform(), N::UIDisplay), locked ? "name of ObjDoor (locked)" : "name of ObjDoor ");
    EXPECT_EQ(GetObjectName(&lock->transform(), N::UIDisplay), locked ? " bolt(locked)" : " bolt");
    EXPECT_EQ(GetObjectName(&door->transform(), N::LogLine), "name of ObjDoor ") << "logs never say it";
  }
  lock->boltLockProperties.parentDoorProperties = nullptr;
  door->doorProperties.isLocked = true;
  EXPECT_EQ(GetObjectName(&lock->transform(), N::UIDisplay), " bolt") << "a lock fitted to no door";
}

TEST_F(ObjectNames, TheClosedClosetDoorReadsAsTheBlindsWhileThePlayerHidesBehindIt) {
  auto* apartment = engine::GameObject::Create("AssetManager")->AddComponent<Apartment_Manager>();
  // The blinds belong to the one door registered here. The second door below has the same location
  // and the same object ID, yet keeps its ordinary name.
  apartment->doorCloset = door;
  hub->apartmentManager = apartment;
  auto* cameras = engine::GameObject::Create("Camera_Main")->AddComponent<Camera_Controller>();
  cameras->mainCam = cameras->gameObject().AddComponent<engine::Camera>();
  cameras->secondaryCam = engine::GameObject::Create("Camera_Secondary")->AddComponent<engine::Camera>();
  engine::Camera* search = engine::GameObject::Create("Camera_SearchActor")->AddComponent<engine::Camera>();
  hub->cameraController = cameras;
  hub->storyPlayer->hiddenInCloset = std::make_shared<ActorProperty>("hiddenInCloset");
  // This content lives on the test's stack and the player's properties hold a plain pointer to it.
  // The last line of the test clears that pointer before the object goes out of scope, so
  // tear-down cannot follow it.
  ActorContent content(Manager::Actors::Player, "Story_Player.graphml");
  content.IdleTask = std::make_shared<ActorTask>();
  content.IdleTask->taskName = "IdleTask";
  const auto hideTask = std::make_shared<ActorTask>();
  hideTask->taskName = "HideInClosetTask";
  player.properties->currentActorContent = &content;
  player.interactions->playerProperties = player.properties;  // as the level start links them
  auto* otherDoor = Wake(MakeObject("Door_Bathroom", C::Door, U::None, ObjectID::Door));
  otherDoor->doorProperties.location = Manager::currentLocation::Closet;
  otherDoor->SetObjectInitialDescription();
  // The ordinary name, read before any row changes the state. Both doors share an object ID and
  // therefore a name, so this one string serves the rows of either door.
  const std::string name = GetObjectName(&door->transform(), N::UIDisplay);

  using D = Obj_Properties_Class::DoorState;
  using I = PlayerActionIdles;
  struct Case {
    const char* name;
    Obj_Properties_Class* object;
    D state;
    bool hidden;
    engine::Camera* active;
    I idle;
    SceneType scene;
    bool blinds;
    bool onStoryTask = false;
  };
  engine::Camera* main = cameras->mainCam.get();
  engine::Camera* closeUp = cameras->secondaryCam.get();
  // The first three rows meet the conditions: the registered closet door is closed, the player
  // hides, the scene is the apartment and no story task runs. The main camera needs nothing more,
  // while the close-up camera also needs an idle of using a container or observing an object. The
  // other rows break one of these conditions.
  const std::vector<Case> cases = {
      {"from above", door, D::Closed, true, main, I::Idle, SceneType::Apartment, true},
      {"close-up into a container", door, D::Closed, true, closeUp, I::UsingContainer, SceneType::Apartment, true},
      {"close-up on an object", door, D::Closed, true, closeUp, I::ObservePickUpObject, SceneType::Apartment, true},
      {"close-up, idle", door, D::Closed, true, closeUp, I::Idle, SceneType::Apartment, false},
      {"another camera", door, D::Closed, true, search, I::UsingContainer, SceneType::Apartment, false},
      {"no camera yet", door, D::Closed, true, nullptr, I::UsingContainer, SceneType::Apartment, false},
      {"not hidden", door, D::Closed, false, main, I::Idle, SceneType::Apartment, false},
      {"door open", door, D::Open, true, main, I::Idle, SceneType::Apartment, false},
      {"another door", otherDoor, D::Closed, true, main, I::Idle, SceneType::Apartment, false},
      {"another scene", door, D::Closed, true, main, I::Idle, SceneType::ApartmentAlone, false},
      {"from above, on a story task", door, D::Closed, true, main, I::Idle, SceneType::Apartment, false, true},
      {"close-up into a container, on a story task", door, D::Closed, true, closeUp, I::UsingContainer,
       SceneType::Apartment, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row writes every condition it depends on, so the order of rows does not matter. The door
    // state goes to the row's own door, and the other door keeps what an earlier row gave it.
    c.object->doorProperties.doorState = c.state;
    hub->storyPlayer->hiddenInCloset->state = c.hidden;
    cameras->currentActiveCam = c.active;
    player.interactions->currentPlayerIdle = c.idle;
    content.currentTask = c.onStoryTask ? hideTask : content.IdleTask;
    ToolsScenes::activeSceneType = c.scene;
    EXPECT_EQ(GetObjectName(&c.object->transform(), N::UIDisplay), c.blinds ? "the blinds" : name);
  }
  // The last row ended on a story task with the close-up camera, so these lines restore the
  // conditions of the first row. The player is still hidden from that row. That leaves the changed
  // location as the sole reason for the ordinary name.
  door->doorProperties.location = Manager::currentLocation::Bedroom;
  door->doorProperties.doorState = D::Closed;
  content.currentTask = content.IdleTask;
  cameras->currentActiveCam = main;
  ToolsScenes::activeSceneType = SceneType::Apartment;
  EXPECT_EQ(GetObjectName(&door->transform(), N::UIDisplay), name) << "a closet door outside the closet";
  player.properties->currentActorContent = nullptr;
}

TEST_F(ObjectNames, InArabicThePillsMugReadsDetailFirst) {
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  Detail(mug, "pills");
  struct Case {
    AvailableLanguages language;
    bool pills;
    SceneType scene;
    const char* caption;
  };
  // Three conditions together put the detail first: Arabic, sleeping pills in the mug, and the
  // apartment scene. Rows two to four each drop one and get the usual order. The reversed text
  // "pills name of ObjMug" has its space in the middle and none at the end.
  const std::vector<Case> cases = {
      {AvailableLanguages::Arabic, true, SceneType::Apartment, "pills name of ObjMug"},
      {AvailableLanguages::Arabic, false, SceneType::Apartment, "name of ObjMug pills"},
      {AvailableLanguages::Arabic, true, SceneType::Office, "name of ObjMug pills"},
      {AvailableLanguages::Turkish, true, SceneType::Apartment, "name of ObjMug pills"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Manager::currentGamePrefs->selectedLanguage = c.language;
    mug->mugVariables.hasSleepingPills = c.pills;
    ToolsScenes::activeSceneType = c.scene;
    EXPECT_EQ(GetObjectName(&mug->transform(), N::UIDisplay), c.caption);
    EXPECT_EQ(GetObjectName(&mug->transform(), N::LogLine), "name of ObjMug pills[Kitchen]") << "logs keep the order";
  }

  // Arabic names are read shaped for right-to-left display.
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::Arabic;
  // Without the pills the name comes first again, so the expected text is the shaped name followed
  // by " pills".
  mug->mugVariables.hasSleepingPills = false;
  const std::string arabic = "\xD9\x83\xD9\x88\xD8\xA8 2";  // "cup 2"
  mug->baseDescription.objName->ar = arabic;
  const std::string shaped = mug->baseDescription.objName->GetPreferredLanguageLine(AvailableLanguages::Arabic, true);
  // Guards the comparison below: if shaping left the text as it was, an unshaped name would pass
  // there too.
  ASSERT_NE(shaped, arabic);
  EXPECT_EQ(GetObjectName(&mug->transform(), N::UIDisplay), shaped + " pills");
}

TEST_F(ObjectNames, ACarriedObjectIsLoggedWithItsHolder) {
  // In the inventory slot the log replaces the room by the holder's own log text, which brings the
  // holder's room with it. On the hand or the spine the word changes from "Inventory:" to "Parent:
  // ". The caption names no holder.
  mug->UpdatePickUpParent(player.slot);
  ASSERT_EQ(mug->pickUpProperties.currentParentType, P::ActorUI);
  EXPECT_EQ(GetObjectName(&mug->transform(), N::LogLine), "name of ObjMug [Inventory:PLAYER[Kitchen]]");
  EXPECT_EQ(GetObjectName(&mug->transform(), N::UIDisplay), "name of ObjMug ");
  for (engine::Transform* bone : {player.hand, player.spine}) {
    mug->UpdatePickUpParent(bone);
    EXPECT_EQ(GetObjectName(&mug->transform(), N::LogLine), "name of ObjMug [Parent: PLAYER[Kitchen]]")
        << bone->gameObject().name();
  }
  mug->UpdatePickUpParent(Child(nullptr, "Floor_Marker", "Floor", {3, 0, 3}));
  EXPECT_EQ(GetObjectName(&mug->transform(), N::LogLine), "name of ObjMug [Kitchen]") << "on the floor, in its room";
}

TEST_F(ObjectNames, ActionDescriptionsJoinTheFieldsThatAreSetInThreeFormats) {
  using F = ToolsObject::ActionDescriptionType;
  PlayerAction action(ActionID::UseDoorAction, PlayerActionParameter::Open, &door->transform());
  action.secondaryObject = &mug->transform();
  action.selectedText = "knock";
  action.selectedTime = 1.5f;
  action.selectedActionAnim = PlayerActionAnims::DoorLockedIn;
  action.selectedPosition = {1, 0, 2};
  action.selectedDialog = std::make_shared<actorDialog>();
  action.selectedDialog->dialogName = "Dialog_Door";
  action.selectedAudioEvent = OneShotEvent::KnockOnDoor;
  PlayerInteraction state;
  state.activePlayerAction = PlayerActions::UsingDoor;
  state.activeActionAnim = PlayerActionAnims::DoorLockedIn;
  const std::string doorName = GetObjectName(&door->transform(), N::LogLine);
  const std::string mugName = GetObjectName(&mug->transform(), N::LogLine);

  // Set fields are joined in a fixed order, each with " / " in front, so the text also begins with
  // it. The time prints as 1.5 and the position with two decimals. DoorLockedIn appears twice
  // because the action's animation and the state's active animation are separate entries.
  EXPECT_EQ(ToolsObject::GetActionDescription(action, state, F::Simple),
            " / UsingDoor / " + doorName + " / " + mugName + " / Open / knock / 1.5 / DoorLockedIn / (1.00, 0.00, 2.00)"
            " / Dialog_Door / KnockOnDoor / DoorLockedIn");
  EXPECT_EQ(ToolsObject::GetActionDescription(action, state, F::WithVarName),
            " / activePlayerAction: UsingDoor / selectedObject: " + doorName +
                " / secondaryObject: " + mugName + " / extraParameter: Open / selectedText: knock / selectedTime: 1.5"
                " / selectedActionAnim: DoorLockedIn / selectedPosition: (1.00, 0.00, 2.00) / selectedDialog: "
                "Dialog_Door / selectedAudioEvent: KnockOnDoor / activeActionAnim: DoorLockedIn");

  // Nothing set: the state alone.
  PlayerAction empty(ActionID::WaitAction);
  // A dialogue object without a name counts as unset, as do the untouched object, text and time.
  // This format ends an entry with a line break instead of starting it with a slash.
  empty.selectedDialog = std::make_shared<actorDialog>();  // without a name
  EXPECT_EQ(ToolsObject::GetActionDescription(empty, PlayerInteraction{}, F::WithVarNameAndNewLine),
            "activePlayerAction: Idle\n");

  // A look-at says where; a go-to shows its step.
  PlayerAction look(ActionID::LookAtTargetAction, PlayerActionParameter::None, &mug->transform());
  // The move changes the reported position but not the name: the log text read before it still
  // matches, as the room is the stored one. The doubled brackets are the position's own pair
  // inside the pair after "at".
  mug->transform().SetPosition({0.5f, 1, -2});
  PlayerInteraction going;
  going.activePlayerAction = PlayerActions::GoingTo;
  going.activeActionAnim = PlayerActionAnims::DoorLockedIn;
  going.activeGoToActionStep = GoToActionSteps::MoveAgent;
  EXPECT_EQ(ToolsObject::GetActionDescription(look, going, F::Simple),
            " / GoingTo / " + mugName + " at ((0.50, 1.00, -2.00)) / MoveAgent/DoorLockedIn");
}

TEST_F(ObjectNames, SelectedActionDetailsNameTheKindAndAGoTosParent) {
  PlayerAction use(ActionID::UseDoorAction, PlayerActionParameter::Open, &door->transform());
  PlayerAction walk(ActionID::GoToAction);
  walk.goToParentAction = std::make_shared<PlayerActionParent>(use);
  PlayerInteraction state;
  const std::string doorName = GetObjectName(&door->transform(), N::LogLine);
  EXPECT_EQ(ToolsObject::GetSelectedActionDetails(use, state), "-> UseDoorAction [ / Idle / " + doorName + " / Open]");
  // A go-to has no arrow in front and shows the kind of its parent action between asterisks, or
  // "None" without a parent. The square brackets hold the simple description, whose leading " / "
  // stays.
  EXPECT_EQ(ToolsObject::GetSelectedActionDetails(walk, state), "GoToAction *UseDoorAction* [ / Idle]");
  walk.goToParentAction = nullptr;
  EXPECT_EQ(ToolsObject::GetSelectedActionDetails(walk, state), "GoToAction *None* [ / Idle]");
}

TEST_F(ObjectNames, AnInventoryItemIsFoundByIdentityOrReported) {
  auto* secondMug = Wake(MakePickUp("Mug_2", U::None, ObjectID::Mug));
  auto* keys = Wake(MakePickUp("Keys", U::None, ObjectID::Keys));
  log.Clear();
  // Two entries share the mug's identity. The search returns the first in list order, so the mug
  // at index 1 wins over the second one at index 2.
  const std::vector<engine::Ref<Obj_Properties_Class>> inventory = {keys, mug, secondMug};
  EXPECT_EQ(ToolsObject::GetInventoryItemByID(ObjectID::Mug, inventory), &mug->transform());
  EXPECT_EQ(ToolsObject::GetInventoryItemByID(ObjectID::Keys, inventory), &keys->transform());
  EXPECT_TRUE(log.Errors().empty());
  // An identity that is not in the list gives a null result and one error with the identity's
  // name, so a caller has to be ready for null.
  EXPECT_EQ(ToolsObject::GetInventoryItemByID(ObjectID::Spoon, inventory), nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GetInventoryItemByID(Spoon): ERROR Item not found!"}));
}

}  // namespace
}  // namespace worldobjects
