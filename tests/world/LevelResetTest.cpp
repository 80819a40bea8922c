// What every level start does to the objects: pick-ups leave the world, each
// kind goes back to its start state, identities and their texts are rebuilt.
#include "ObjectFixture.h"
#include "narrative/DialogLine.h"
#include "world/Hotspot.h"

namespace worldobjects {
namespace {

// Each pick-up is first moved away from its start state, since a reset that did nothing would
// otherwise pass. The loop then checks what holds for all four kinds, and the lines after it check
// what differs by kind. The mug and the gun are placed with the player so that the reset also has
// to clear the holder's side of the link.
TEST_F(ObjectTest, AResetTakesEveryPickUpOutOfTheWorldAndResetsItsKind) {
  MakeRoom(Manager::currentLocation::Kitchen, {});
  Actor player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {}, "Player_UI");
  Obj_Properties_Class* gun = Wake(MakePickUp("Revolver", U::Gun, ObjectID::Revolver));
  Obj_Properties_Class* mug = Wake(MakePickUp("Mug", U::Mug, ObjectID::Mug));
  Obj_Properties_Class* plate = Wake(MakePickUp("Bowl", U::Plate, ObjectID::Bowl));
  Obj_Properties_Class* present = Wake(MakePickUp("Present", U::Present, ObjectID::Present));

  gun->gunVariables.currentBullets = 1;
  // The gun goes to a hand bone and the mug, further down, to an inventory slot, so both ways of
  // being carried are covered. The hand's own reference to the gun is set separately on the next
  // line.
  gun->UpdatePickUpParent(player.hand);
  player.properties->handRightSnappedObject = gun;
  mug->mugVariables.currentState = Obj_Properties_Class::mugStates::Full;
  mug->mugVariables.hasSleepingPills = true;
  mug->UpdatePickUpParent(player.slot);
  plate->plateVariables.currentState = Obj_Properties_Class::plateStates::Dirty;
  // Only the time already eaten is changed. The total of 200 is checked after the reset to show
  // that it survives while the plate goes from Dirty back to Full.
  plate->plateVariables.currentEatTime = 50.0f;
  present->presentVariables.isOpen = true;
  present->pickUpProperties.canZoomInObject = true;
  present->pickUpProperties.isBroken = true;

  for (Obj_Properties_Class* object : {gun, mug, plate, present}) {
    // Set by hand so that the false expected at the end of the loop body is the work of the reset
    // and not a leftover default.
    object->basicProperties.isActive = true;
    object->ResetObject();
    const auto& pick = object->pickUpProperties;
    // The name is streamed into each expectation, because a failure inside the loop would
    // otherwise not tell which of the four objects broke.
    const std::string& name = object->gameObject().name();
    EXPECT_EQ(object->transform().parent(), nullptr) << name;
    // All four share one parking point. They have no parent by now, so this world position does
    // not depend on where the player stands.
    EXPECT_EQ(object->transform().position(), engine::Vector3(-26, 0, 0)) << name;
    EXPECT_EQ(pick.currentParentType, P::RemovedFromWorld) << name;
    EXPECT_FALSE(pick.objParentContainer) << name;
    EXPECT_FALSE(pick.objParentSlot) << name;
    EXPECT_FALSE(object->basicProperties.currentHotspot) << name;
    EXPECT_FALSE(object->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << name;
    EXPECT_FALSE(pick.meshParent->activeSelf()) << name;
    EXPECT_FALSE(pick.isBroken) << name;
    EXPECT_FALSE(object->basicProperties.isActive) << name;
  }
  // The mug lay in the player's slot and the gun in the right hand. Both references must be gone,
  // or the player would still hold objects that have left the world.
  EXPECT_TRUE(player.properties->currentInventory.empty());
  EXPECT_FALSE(player.properties->handRightSnappedObject);
  EXPECT_EQ(gun->gunVariables.currentBullets, 6);
  EXPECT_EQ(mug->mugVariables.currentState, Obj_Properties_Class::mugStates::Empty);
  EXPECT_FALSE(mug->mugVariables.hasSleepingPills);
  EXPECT_EQ(plate->plateVariables.currentState, Obj_Properties_Class::plateStates::Full);
  EXPECT_FLOAT_EQ(plate->plateVariables.totalEatTime, 200.0f) << "kept from the set-up";
  EXPECT_FALSE(present->presentVariables.isOpen) << "wrapped again";
  EXPECT_FALSE(present->pickUpProperties.canZoomInObject);
}

// The order of the two halves matters. The reset under the set-up flag runs first, while the story
// fact is still false; the removal in play then turns it true. Run the other way round, the first
// expectation would meet a fact that is already set.
TEST_F(ObjectTest, TheWatchIsFlushedOnlyWhenItLeavesTheWorldInPlay) {
  Obj_Properties_Class* watch = Wake(MakePickUp("Watch", U::Clock, ObjectID::Watch));
  hub->isStartingNewLevelSetup = true;
  watch->ResetObject();
  EXPECT_FALSE(hub->storyWorld->watchIsFlushed->state) << "the level set-up grants nothing";
  hub->isStartingNewLevelSetup = false;
  watch->RemoveObjectFromWorld();
  EXPECT_TRUE(hub->storyWorld->watchIsFlushed->state);
}

// Each row builds one object, spoils its description, resets it and compares every rebuilt text.
TEST_F(ObjectTest, IdentitiesAndTheirTextsAreRebuiltAtEveryReset) {
  using L = Manager::currentLocation;
  struct Case {
    const char* name;
    C objectClass;
    ObjectID id;
    // Three rows share the id Door and differ only here: Kitchen gives the name of ObjDoorFront,
    // Elevator that of ObjDoorElevator, and Bedroom the plain ObjDoor.
    L doorLocation;
    const char* objName;  // English text of the name line, "" for the empty line
    const char* objDescription;
  };
  // The window's description is StormFar and does not follow the pattern of id plus suffix that
  // the other rows show. Counter and Bench have no name line among those the fixture registers.
  const std::vector<Case> cases = {
      {"Door_Front", C::Door, ObjectID::Door, L::Kitchen, "name of ObjDoorFront", "Door_objDescription"},
      {"Door_Elevator", C::Door, ObjectID::Door, L::Elevator, "name of ObjDoorElevator", "Door_objDescription"},
      {"Door_Bedroom", C::Door, ObjectID::Door, L::Bedroom, "name of ObjDoor", "Door_objDescription"},
      {"Window", C::Static, ObjectID::Window, L::None, "name of ObjWindow", "StormFar"},
      {"Keys", C::PickUp, ObjectID::Keys, L::None, "name of ObjKeys", "Keys_objDescription"},
      {"Bowl", C::PickUp, ObjectID::Bowl, L::None, "name of ObjBowl", "Bowl_objDescription"},
      {"Counter", C::DropSurface, ObjectID::DropSurface, L::None, "", "DropSurface_objDescription"},
      {"Bench", C::Static, ObjectID::Bench, L::None, "", "Bench_objDescription"},
  };
  for (const Case& c : cases) {
    Obj_Properties_Class* object = MakeObject(c.name, c.objectClass, U::None, c.id);
    // The location must be in place before the object wakes, because waking is when it sets itself
    // up.
    object->doorProperties.location = c.doorLocation;
    Wake(object);
    // Overwritten after waking, so the right text at the end proves that the reset rebuilds it and
    // does not merely keep the first one.
    object->baseDescription.objDescription = "stale";
    object->ResetObject();
    const ObjBaseDescription& d = object->baseDescription;
    EXPECT_EQ(d.objectID, c.id) << c.name;
    EXPECT_EQ(d.editorDisplayName, ObjectIDName(c.id)) << c.name;
    // Ends the test on a null name line, which the next line would dereference.
    ASSERT_TRUE(d.objName) << c.name;
    EXPECT_EQ(d.objName->en_US, c.objName) << c.name;
    EXPECT_EQ(d.objDescription, c.objDescription) << c.name;
    // The prefix comes from the id and not from the object's own name, so all three doors expect
    // the same text here.
    EXPECT_EQ(d.pickUpImpossible, std::string(ObjectIDName(c.id)) + "_pickUpImpossible") << c.name;
  }
}

// The copy starts as a different id with its own detailed name. After cloning, everything checked
// comes from the master except that detailed name.
TEST_F(ObjectTest, ACloneCopiesTheIdentityButNotTheDetailedName) {
  ObjBaseDescription master(ObjectID::Mug);
  // The English text is changed after construction, so finding it in the copy shows that the line
  // itself was taken over and not derived again from the id.
  master.objName->en_US = "A mug";
  ObjBaseDescription copy(ObjectID::Knife);
  copy.objNameDetail->en_US = "A sharp knife";
  copy.Clone(master);
  EXPECT_EQ(copy.objectID, ObjectID::Mug);
  EXPECT_EQ(copy.editorDisplayName, "Mug");
  EXPECT_EQ(copy.objName->en_US, "A mug");
  EXPECT_EQ(copy.objDescription, "Mug_objDescription");
  EXPECT_EQ(copy.pickUpImpossible, "Mug_pickUpImpossible");
  EXPECT_EQ(copy.objNameDetail->en_US, "A sharp knife");
}

TEST_F(ObjectTest, ActivationWakesTheObjectAndTheResetLeavesTheDoorsStateToTheScene) {
  Obj_Properties_Class* door = MakeObject("Door_Closet", C::Door, U::None, ObjectID::Door);
  // The door starts open so that the later request to close has an effect: the state goes from
  // Open to Closing, and that is the value the reset must leave alone.
  door->doorProperties.doorState = Obj_Properties_Class::DoorState::Open;
  Wake(door);
  EXPECT_FALSE(door->basicProperties.isActive);
  door->ActivateObject();
  EXPECT_TRUE(door->basicProperties.isActive);
  door->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  door->doorProperties.isBroken = true;
  // The door's own transform serves as the user and as the dodging actor. The checks only ask
  // whether these links are cleared, so it does not matter whom they point to.
  door->doorProperties.currentDoorUser = &door->transform();
  door->doorProperties.activeActorsDodgingDoor.push_back(&door->transform());
  door->doorProperties.actorStartedDoorAnimation = true;
  engine::GameObject& blocker = Child(&door->transform(), "ShadowBlocker", "Untagged")->gameObject();
  door->doorProperties.customDoorShadowBlocker = &blocker;
  door->ResetObject();
  EXPECT_FALSE(door->basicProperties.isActive);
  // The scene's start state asks for the door's state again; the reset clears the loop's traces.
  EXPECT_EQ(door->doorProperties.doorState, Obj_Properties_Class::DoorState::Closing);
  EXPECT_FALSE(door->doorProperties.isBroken);
  EXPECT_FALSE(door->doorProperties.currentDoorUser);
  EXPECT_TRUE(door->doorProperties.activeActorsDodgingDoor.empty());
  EXPECT_FALSE(door->doorProperties.actorStartedDoorAnimation);
  EXPECT_FALSE(blocker.activeSelf()) << "the shadow blocker is hidden";
  EXPECT_EQ(door->doorProperties.audioObjectEventPath, "event:/Sfx/Objects/Door/Door");
}

}  // namespace
}  // namespace worldobjects
