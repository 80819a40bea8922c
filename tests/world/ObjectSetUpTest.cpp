// What an object settles when it is created: colliders, snap centre, pivots
// with their authoring checks, registration, and its room.
#include <algorithm>

#include "ObjectFixture.h"
#include "content_import/DialogStepNames.h"
#include "audio/AudioObject.h"
#include "engine/physics/Rigidbody.h"
#include "world/Hotspot.h"

namespace worldobjects {
namespace {

// Compares addresses, not names or identities, so two objects with the same name are told apart.
bool Registered(const Manager& hub, const Obj_Properties_Class* object) {
  return std::any_of(hub.onAwakeAllObjectsList.begin(), hub.onAwakeAllObjectsList.end(),
                     [object](const auto& o) { return o.get() == object; });
}

TEST_F(ObjectTest, AnObjectWithoutColliderIsReportedAndHasNoMainCollider) {
  Obj_Properties_Class* bare = MakeObject("Vase", C::Static);
  // MakeObject supplies a box collider. It has to be gone at once, since set-up looks for the
  // collider when the object wakes on the next line.
  engine::DestroyImmediate(bare->gameObject().GetComponent<engine::BoxCollider>());
  Wake(bare);
  // The lamp is the control: the same kind with its collider left in place, which must raise no
  // message, must get exactly that collider as its main one, and must be registered with the hub.
  Obj_Properties_Class* solid = Wake(MakeObject("Lamp", C::Static));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Vase does not have a COLLIDER!"));
  EXPECT_FALSE(bare->basicProperties.mainCollider);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Lamp does not have a COLLIDER!"));
  ASSERT_TRUE(solid->basicProperties.mainCollider);
  EXPECT_EQ(solid->basicProperties.mainCollider.get(), solid->gameObject().GetComponent<engine::BoxCollider>());
  EXPECT_TRUE(Registered(*hub, solid));
}

TEST_F(ObjectTest, ADebugOnlyObjectOfAReleaseBuildGoesUnregisteredWithOnlyTheCaptionCheck) {
  Obj_Properties_Class* cheat = MakeObject("Debug_Box", C::Static);
  // Set before the object wakes, because set-up reads the flag then and drops the object part of
  // the way through.
  cheat->isDebugOnly = true;
  Wake(cheat);
  EXPECT_FALSE(Registered(*hub, cheat));
  // Destruction is pending and not yet done, so the object can still be inspected here. The
  // messages show where set-up stops: the caption check has run, while the pivot and room checks
  // have not.
  EXPECT_TRUE(cheat->gameObject().destroyPending());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Debug_Box is missing a textSnapCenter!"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Object Debug_Box doesn't have enough pivots"))
      << "the pivots are never gathered";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Debug_Box couldn't find a HOTSPOT"));
}

// Wakes one object per row with or without a child named SnapCenter and an authored centre, then
// checks which transform was chosen and whether the lack of one was logged.
TEST_F(ObjectTest, SnapCentreFromTheChildOrTheObjectItselfByKind) {
  struct Case {
    C objectClass;
    bool snapChild;
    bool authored;
    bool logged;
  };
  const std::vector<Case> cases = {
      {C::Static, false, false, false},  {C::PickUp, false, false, false},   {C::Container, false, false, true},
      {C::Door, false, false, true},     {C::Container, false, true, false}, {C::Container, true, true, false},
      {C::Static, true, false, false},
  };
  for (const Case& c : cases) {
    // All rows use the name "Thing", so a message left from an earlier row would satisfy or spoil
    // the check of the next one.
    log.Clear();
    Obj_Properties_Class* object = MakeObject("Thing", c.objectClass);
    engine::Transform* child = c.snapChild ? Child(&object->transform(), "SnapCenter", "Untagged") : nullptr;
    engine::Transform* authored = c.authored ? Child(nullptr, "AuthoredSnap", "Untagged") : nullptr;
    object->basicProperties.objSnapCenter = authored;
    Wake(object);
    // The order of preference: the child wins over the authored centre, as the container with both
    // shows. With neither, a static object or a pick-up uses its own transform, while a container
    // or a door is left without a centre and logs an error.
    engine::Transform* expected = child ? child : authored ? authored : c.logged ? nullptr : &object->transform();
    EXPECT_EQ(object->basicProperties.objSnapCenter.get(), expected) << static_cast<int>(c.objectClass);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Thing doesn't have a objSnapCenter!"), c.logged)
        << static_cast<int>(c.objectClass);
  }
}

TEST_F(ObjectTest, PivotsAreGatheredByKindAndTheirAuthoringFaultsLogged) {
  // The walkable floor is needed before the first object wakes, as pivots are tested against it.
  // The room on the next line keeps the "couldn't find a HOTSPOT" error out of the exact error
  // lists below.
  ASSERT_TRUE(BakeFloor(5));
  MakeRoom(Manager::currentLocation::Kitchen, {});
  // A container must have exactly one authored pivot; two are kept and reported.
  Obj_Properties_Class* drawer = MakeHolder("Drawer", C::Container, ObjectID::Drawer, 1);
  drawer->basicProperties.staticPivotList = {Child(nullptr, "P1", "Trigger"), Child(nullptr, "P2", "Trigger")};
  Wake(drawer);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: Object Drawer has incorrect setup staticPivotList!"));
  EXPECT_EQ(drawer->basicProperties.staticPivotList.size(), 2u);

  // A static object takes its trigger children; none is reported.
  Obj_Properties_Class* radio = MakeObject("Radio", C::Static);
  // The tag decides: this child becomes a pivot, and the untagged Label beside it is ignored,
  // which leaves a list of one.
  Child(&radio->transform(), "Front", "Trigger", {0, 0, 1});
  Child(&radio->transform(), "Label", "Untagged");
  Wake(radio);
  ASSERT_EQ(radio->basicProperties.staticPivotList.size(), 1u);
  EXPECT_EQ(radio->basicProperties.staticPivotList[0]->gameObject().name(), "Front");
  Wake(MakeObject("Shelf", C::Static));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Object Shelf doesn't have enough pivots for actors! (currently only has 0)."));

  // Seats are rounded to 3 decimals; door triggers compare exactly.
  log.Clear();
  Obj_Properties_Class* couch = MakeObject("Couch", C::Sit);
  couch->sitProperties.type = Obj_Properties_Class::SitType::Couch;
  Child(&couch->transform(), "SnapCenter", "Untagged");
  // The snap centre and the caption centre are supplied so that their own checks stay silent. The
  // test then compares the complete error list and expects the height message alone.
  couch->basicProperties.textSnapCenter = Child(&couch->transform(), "Caption", "Untagged");
  // A seat height of 0.0004 rounds to 0.000 and passes, while SeatHigh's 0.0006 rounds to 0.001
  // and is logged with that rounded value.
  engine::Transform* low = Child(&couch->transform(), "SeatLow", "Trigger", {0, 0.0004f, 1});
  // A trigger below a seat is the place to walk to for that seat and not a seat itself. Three
  // triggers therefore make two seats, and the one without such a child keeps an empty go-to
  // pivot.
  engine::Transform* goTo = Child(low, "GoTo", "Trigger", {0, 0, 1});
  Child(&couch->transform(), "SeatHigh", "Trigger", {1, 0.0006f, 1});
  Wake(couch);
  ASSERT_EQ(couch->sitProperties.sitPivotList.size(), 2u);
  EXPECT_EQ(couch->sitProperties.sitPivotList[0].goToActorPivot.get(), goTo);
  EXPECT_FALSE(couch->sitProperties.sitPivotList[1].goToActorPivot);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Couch objPivot is BELOW ground! (objPivot.position.y = 0.001)"});

  log.Clear();
  Obj_Properties_Class* door = MakeObject("Door_Bathroom", C::Door);
  Child(&door->transform(), "SnapCenter", "Untagged");
  door->basicProperties.textSnapCenter = Child(&door->transform(), "Caption", "Untagged");
  // The same 0.0004 that a seat may have is logged here, and in full, because door triggers are
  // not rounded. The exit trigger at height 0 passes. The expected list also fixes the order in
  // which the door's checks run.
  door->doorProperties.triggerEntry = Child(nullptr, "In", "Trigger", {0, 0.0004f, 1});
  door->doorProperties.triggerExit = Child(nullptr, "Out", "Trigger", {0, 0, -1});
  Wake(door);
  // A door without its moving part, leaf, handles, side steps, doorway collider and animator says so.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Door_Bathroom DOOR trigger is BELOW ground! (trigger.position.y = 0.0004",
                                                    "Door_Bathroom is missing a doorMoveTransform!",
                                                    "Door_Bathroom is missing a doorCollider!",
                                                    "Door_Bathroom is missing a the door handle IK!",
                                                    "Door_Bathroom is missing a triggerSideStep!",
                                                    "Door_Bathroom is missing a doorBaseCollider!",
                                                    "Door_Bathroom is missing doorAnimator!"}));

  // A pivot off the walkable floor.
  log.Clear();
  Obj_Properties_Class* window = MakeObject("Window", C::Static);
  window->basicProperties.textSnapCenter = Child(&window->transform(), "Caption", "Untagged");
  // At z = 8 this pivot lies beyond the floor baked at the start of the test. The window itself
  // stands on it, so the distance is judged at the pivot and not at the object.
  Child(&window->transform(), "Outside", "Trigger", {0, 0, 8});
  Wake(window);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Window is TOO FAR from the Navmesh (and actors can't reach it)!"});
}

TEST_F(ObjectTest, APeepholeStandsOnItsDoorsEntryTrigger) {
  ASSERT_TRUE(BakeFloor(5));
  Obj_Properties_Class* door = MakeObject("Door_Front", C::Door);
  door->doorProperties.triggerEntry = Child(nullptr, "Entry", "Trigger", {0, 0, 1});
  door->basicProperties.textSnapCenter = Child(nullptr, "DoorCaption", "Untagged");
  // The door is complete and awake before the peephole wakes, because the peephole takes over the
  // door's entry trigger and caption centre as they are at that moment.
  Wake(door);
  Obj_Properties_Class* peephole = MakeObject("Peephole", C::Static, U::Peephole);
  peephole->peepHoleProperties.parentDoorObject = door;
  Wake(peephole);
  // The peephole has no trigger children. The borrowed trigger is its single pivot, the very same
  // transform as the door's, and it is enough to satisfy the check for missing pivots.
  ASSERT_EQ(peephole->basicProperties.staticPivotList.size(), 1u);
  EXPECT_EQ(peephole->basicProperties.staticPivotList[0].get(), door->doorProperties.triggerEntry.get());
  EXPECT_EQ(peephole->basicProperties.textSnapCenter.get(), door->basicProperties.textSnapCenter.get());
  EXPECT_EQ(hub->objPeephole.get(), peephole);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Object Peephole doesn't have enough pivots"));
}

TEST_F(ObjectTest, AnObjectTakesTheRoomUnderItAndAnObjectOutsideEveryRoomIsReported) {
  // The room must exist before the objects wake, since they look for the room at their position
  // during set-up. The table at (1, 0, 1) is inside it and the bench at x = 30 is not.
  Hotspot_Properties* kitchen = MakeRoom(Manager::currentLocation::Kitchen, {});
  Obj_Properties_Class* inside = Wake(MakeObject("Table", C::Static, U::None, ObjectID::None, {1, 0, 1}));
  Obj_Properties_Class* outside = Wake(MakeObject("Bench", C::Static, U::None, ObjectID::None, {30, 0, 0}));
  EXPECT_EQ(inside->basicProperties.currentHotspot, kitchen->hotspot);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Table couldn't find a HOTSPOT"));
  // An object outside the rooms still gets a hotspot, one with the location None and the name
  // "None", so the pointer is set even when the error is logged.
  ASSERT_TRUE(outside->basicProperties.currentHotspot);
  EXPECT_EQ(outside->basicProperties.currentHotspot->location, Manager::currentLocation::None);
  EXPECT_EQ(outside->basicProperties.currentHotspot->name, "None");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bench couldn't find a HOTSPOT"));
}

TEST_F(ObjectTest, RoomsAppendTheirFixedAdjacencyToTheAuthoredOne) {
  using L = Manager::currentLocation;
  struct Case {
    L room;
    std::vector<L> appended;
  };
  // Rows with an empty list keep just what was authored. The order inside a row matters, because
  // the result is compared as a sequence.
  const std::vector<Case> cases = {{L::Kitchen, {L::Outside, L::Closet, L::Bedroom, L::Bathroom}},
                                   {L::Outside, {L::Exterior, L::Kitchen}},
                                   {L::Closet, {L::Kitchen}},
                                   {L::Exterior, {L::ExteriorHall, L::Outside}},
                                   {L::Elevator, {L::ExteriorHall}},
                                   {L::ExteriorHall, {L::Elevator, L::Exterior}},
                                   {L::Street, {}},
                                   {L::Office, {}},
                                   {L::None, {}}};
  for (const Case& c : cases) {
    engine::GameObject* object = engine::GameObject::Create("Room");
    // Kept inactive until the location and the authored list are filled in, because the fixed
    // neighbours are added when the room wakes.
    object->SetActive(false);
    auto* room = object->AddComponent<Hotspot_Properties>();
    room->hotspot->location = c.room;
    room->hotspot->connectedLocations = {L::Street};
    object->SetActive(true);
    // The authored entry stays in front and the fixed ones follow. For the closet this gives
    // Street, Kitchen; for Street it gives just Street, so a room listed as its own neighbour is
    // not removed.
    std::vector<L> expected = {L::Street};
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(room->hotspot->connectedLocations, expected) << static_cast<int>(c.room);
  }
  // Each room registers itself on waking, including the one whose location is None, so the hub
  // ends up with one entry per row.
  EXPECT_EQ(hub->onAwakeHotspotList.size(), cases.size());
}

// Wakes several deliberately incomplete objects first and then looks for the message of each, so
// the order of the messages does not matter here.
TEST_F(ObjectTest, KindChecksOfTheSetUp) {
  Obj_Properties_Class* table = MakeObject("DinnerTable", C::Sit);
  table->sitProperties.type = Obj_Properties_Class::SitType::Table;
  Wake(table);
  Wake(MakeObject("Stool", C::Sit));
  Obj_Properties_Class* plate = MakePickUp("Bowl", U::Plate, ObjectID::Bowl);
  // An authored eating time does not survive set-up for this plate: 5 goes in and 200 is expected
  // after waking.
  plate->plateVariables.totalEatTime = 5.0f;
  Wake(plate);
  Obj_Properties_Class* mug = Wake(MakePickUp("Mug", U::Mug, ObjectID::Mug));
  Obj_Properties_Class* book = Wake(MakePickUp("Book", U::Book, ObjectID::Book));
  // Built with MakeObject and not MakePickUp, so it lacks the mesh parent and the hand offset that
  // the pick-up helper adds. It accounts for the last two messages in the list.
  Obj_Properties_Class* gripless = MakeObject("Newspaper", C::PickUp, U::None, ObjectID::Newspaper);
  Wake(gripless);
  for (const char* message : {"DinnerTable is Sit TABLE and it's missing table TRIGGERS!",
                              "Stool is SIT but doesn't have a TYPE assigned!", "ERROR: Bowl is missing swap meshes!",
                              "Mug is a MUG but is missing parts!", "Book is a BOOK but is missing objAnimator!",
                              "Newspaper is missing its meshParent!",
                              "Newspaper is a PickUpObject but doesn't have a boneHandSnapOffset!"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << message;
  EXPECT_FLOAT_EQ(plate->plateVariables.totalEatTime, 200.0f);
  // A book that cannot be looked at closely lies still: a frozen kinematic body.
  const auto* body = book->gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeAll);
  // The frozen body is not given to every pick-up: the mug, which went through the same set-up,
  // has none.
  EXPECT_EQ(mug->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(mug->pickUpProperties.boneHandSnapOffset->gameObject().name(), "BoneOffset");
  EXPECT_EQ(mug->pickUpProperties.audioObjectEventPath, "event:/Sfx/Objects/PickUp/Mug");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Mug is missing a textSnapCenter!")) << "pick-ups have none";
}

// Turns each identity into its name and back again, so that a dialogue step written with the name
// reaches the same object identity.
TEST_F(ObjectTest, EveryObjectIdentityNameResolvesInADialogueStep) {
  DialogStepNames::InstallDefaults();
  int members = 0;
  // Identities are spread over a range of numbers, so the loop tries 0 to 600 and skips values
  // without a name. An identity numbered above 600 would not be seen here, and the bound would
  // have to grow with it.
  for (int value = 0; value <= 600; ++value) {
    const auto id = static_cast<ObjectID>(value);
    const std::string_view name = ObjectIDName(id);
    if (name.empty()) continue;
    ++members;
    EXPECT_EQ(DialogStepNames::objectIdFromName(name), id) << name;
  }
  // Keeps the loop honest: if the names came back empty, every value would be skipped and nothing
  // compared. A new named identity in the range changes this count.
  EXPECT_EQ(members, 47);
  EXPECT_EQ(DialogStepNames::objectIdFromName("Couch"), ObjectID::Couch);
  EXPECT_FALSE(DialogStepNames::objectIdFromName("couch")) << "names are exact";
}

TEST_F(ObjectTest, SoundsOfStaticKindsAreMadeAtSetUpAndHandedToTheHub) {
  Obj_Properties_Class* radio = Wake(MakeObject("Radio", C::Static, U::Audio, ObjectID::Radio));
  Obj_Properties_Class* neon = MakeObject("Switch_Neon", C::Static, U::Switch, ObjectID::Switch);
  // Set before waking, because the background buzz is created during set-up and just for a neon
  // switch in this test.
  neon->switchProperties.isNeonLight = true;
  Wake(neon);
  // The radio has two separate sounds: an instance for its songs, made at set-up, and a path for
  // its own noises.
  ASSERT_TRUE(radio->audioProperties.musicInstance);
  EXPECT_EQ(radio->audioProperties.musicInstance->eventPath, "event:/Sfx/Music/RadioSongs") << "its songs";
  EXPECT_EQ(radio->audioProperties.audioObjectEventPath, "event:/Sfx/Objects/Static/Radio") << "its own sounds";
  EXPECT_EQ(radio->audioProperties.musicInstance->audioType, AudioObjecType::MusicWorld);
  EXPECT_EQ(radio->audioProperties.parentObject.get(), &radio->gameObject());
  ASSERT_TRUE(neon->switchProperties.audioBackgroundBuzzInstance);
  // The hub must hold the same shared instances as the objects, in the order in which they woke:
  // the radio's first, then the switch's.
  EXPECT_EQ(hub->onAwakeWorldAudioEventInstances,
            (std::vector<std::shared_ptr<AudioObject>>{radio->audioProperties.musicInstance,
                                                       neon->switchProperties.audioBackgroundBuzzInstance}));
  // The switch lacks its buzz parent, its lights and its hand target and logs all three, yet the
  // buzz instance checked above was still created.
  for (const char* message : {"Switch is NEON but doesnt have a audioBackgroundBuzzParent assigned! -Switch_Neon",
                              "No LIGHTS have been assigned to switch Switch_Neon", "Switch_Neon is missing the handIKTarget"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << message;
  Wake(MakeObject("Flush", C::Static, U::ToiletFlush, ObjectID::ToiletFlush));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Flush is missing a parentToilet!"));
}

}  // namespace
}  // namespace worldobjects
