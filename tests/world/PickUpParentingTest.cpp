// The one road by which a pick-up changes parent: slots, owners, rooms,
// inventories, layers, colliders, visibility and the sound of each move.
#include <algorithm>

#include "ObjectFixture.h"
#include "audio/AudioObject.h"
#include "audio/TrackID.h"
#include "engine/physics/Collider.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/Slot_Custom.h"
#include "world/ToolsObject.h"

namespace worldobjects {
namespace {

// Matches by pointer identity, so an item entered twice gives 2 and a lost one gives 0. Expecting
// exactly 1 therefore catches a missing entry and a double one alike.
int Count(const Obj_Properties_Class::TransformList& list, const engine::Transform* item) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [item](const engine::Ref<engine::Transform>& t) { return t.get() == item; }));
}

// Builds one small scene for each test: a kitchen, a player standing in it, a two-slot table, a
// closed one-slot drawer, a floor marker and the mug that gets moved. The tests drive the mug
// through UpdatePickUpParent, mostly by way of Move, and then read back both the mug's own record
// and the child list of the holder.
class PickUpTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    kitchen = MakeRoom(Manager::currentLocation::Kitchen, {});
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {2, 0, 0}, "Player_UI");
    // The player's room is written by hand, because the chain test expects the mug to stay in the
    // kitchen while the player carries it.
    player.properties->currentHotspot = kitchen->hotspot;
    table = Wake(MakeHolder("Table", C::DropSurface, ObjectID::DropSurface, 2, {1, 0, 1}));
    drawer = MakeHolder("Drawer", C::Container, ObjectID::Drawer, 1, {-1, 0, 1});
    // Both flags are set before Wake, so the drawer wakes as a container that hides its contents.
    // isOpen is left at its default, which the tests rely on as closed.
    drawer->containerProperties.isOpenable = true;
    drawer->containerProperties.hideContentsWhenClosed = true;
    Wake(drawer);
    floorMarker = Child(nullptr, "Marker", "Floor", {3, 0, 3});
    // Pitch and roll are not zero, so the floor test can tell a copy of the yaw alone from a copy
    // of the whole rotation.
    floorMarker->SetEulerAngles({20, 90, 10});
    mug = Wake(MakePickUp("Mug", U::None, ObjectID::Mug));
    // Drops whatever the set-up logged. A later test compares the complete list of warnings, and a
    // leftover message would break it.
    log.Clear();
  }
  // Finds a slot by its name, holder name plus _Slot_ plus a zero-based index, for example
  // Table_Slot_1 for the table's second slot. It has to follow the names that MakeHolder gives.
  engine::Transform* Slot(Obj_Properties_Class* holder, int i) {
    return holder->transform().Find(holder->gameObject().name() + "_Slot_" + std::to_string(i));
  }
  // Reads the BoxCollider on the mug's own object, which must exist, as the result is used without
  // a null check.
  bool CollidersOn() const {
    return mug->gameObject().GetComponent<engine::BoxCollider>()->enabled();
  }
  // Moves the mug and gives the sound it made (null when silent).
  std::shared_ptr<AudioObject> Move(engine::Transform* slot) {
    // Cleared first, because a silent move leaves the field alone and the sound of the move before
    // would otherwise be returned as this one's.
    mug->pickUpProperties.audioInstance = nullptr;
    mug->UpdatePickUpParent(slot);
    return mug->pickUpProperties.audioInstance;
  }

  Hotspot_Properties* kitchen = nullptr;
  Actor player;
  Obj_Properties_Class* table = nullptr;
  Obj_Properties_Class* drawer = nullptr;
  Obj_Properties_Class* mug = nullptr;
  engine::Transform* floorMarker = nullptr;
};

// The steps form one chain: each starts where the step before left the mug, and that starting
// place decides part of the result, above all the sound. Inserting or reordering steps changes
// what the following step must expect.
TEST_F(PickUpTest, EachMoveSetsTypeOwnerSlotRoomInventoryLayerCollidersVisibilityAndSound) {
  struct Step {
    const char* what;
    engine::Transform* target;
    P type;
    // The owner is the root of the actor or holder, not the bone or slot the mug hangs on. On the
    // floor there is none.
    engine::Transform* owner;
    // Filled for holder and inventory slots. Hand and spine are bones, not slots, so it must be
    // null there even though the mug has an owner.
    engine::Transform* slot;
    bool inInventory;
    // 17 while the mug lies in the player's inventory slot, 11 in the other places of this chain,
    // the hand included.
    int layer;
    bool colliders;
    bool visible;
    int track;        // -1: no sound
    int objectType;   // the surface of the sound
  };
  const int none = 0;  // ObjectType::None writes nothing: the event's default stays
  // A put-down from the hand sounds of the place reached, a pick-up of the place left: hand to
  // table is Drop on Wood, table to hand PickUp on Wood, but inventory to table is PickUp on Body.
  // Moves into the inventory slot are silent here, as is lifting the mug off the floor.
  const std::vector<Step> steps = {
      {"floor", floorMarker, P::Floor, nullptr, nullptr, false, 11, true, true, -1, 0},
      {"floor to hand", player.hand, P::ActorHand, player.root, nullptr, true, 11, false, true, -1, 0},
      {"hand to table", Slot(table, 0), P::DropSurface, &table->transform(), Slot(table, 0), false, 11, true, true,
       static_cast<int>(TrackID::Drop), static_cast<int>(ObjectType::Wood)},
      {"table to inventory", player.slot, P::ActorUI, player.root, player.slot, true, 17, true, true, -1, 0},
      {"inventory to table", Slot(table, 1), P::DropSurface, &table->transform(), Slot(table, 1), false, 11, true, true,
       static_cast<int>(TrackID::PickUp), static_cast<int>(ObjectType::Body)},
      {"table to hand", player.hand, P::ActorHand, player.root, nullptr, true, 11, false, true,
       static_cast<int>(TrackID::PickUp), static_cast<int>(ObjectType::Wood)},
      {"hand to closed drawer", Slot(drawer, 0), P::Container, &drawer->transform(), Slot(drawer, 0), false, 11, false,
       false, static_cast<int>(TrackID::Drop), static_cast<int>(ObjectType::Drawer)},
      {"drawer to spine", player.spine, P::ActorBody, player.root, nullptr, false, 11, true, true,
       static_cast<int>(TrackID::PickUp), static_cast<int>(ObjectType::Drawer)},
      {"spine to hand", player.hand, P::ActorHand, player.root, nullptr, true, 11, false, true, static_cast<int>(TrackID::PickUp),
       none},
      {"hand to inventory", player.slot, P::ActorUI, player.root, player.slot, true, 17, true, true, -1, 0},
  };
  for (const Step& s : steps) {
    const auto sound = Move(s.target);
    const auto& pick = mug->pickUpProperties;
    EXPECT_EQ(pick.currentParentType, s.type) << s.what;
    EXPECT_EQ(pick.objParentContainer.get(), s.owner) << s.what;
    EXPECT_EQ(pick.objParentSlot.get(), s.slot) << s.what;
    // The room stays the same along the whole chain, so a move that cleared it or failed to pass
    // it on shows up at its own step.
    EXPECT_EQ(mug->basicProperties.currentHotspot, kitchen->hotspot) << s.what;
    const auto& inventory = player.properties->currentInventory;
    // An object in the hand counts as carried, one on the spine does not. Going from hand to
    // inventory slot finds the mug already listed, so the count must stay 1 and not become 2.
    EXPECT_EQ(std::count(inventory.begin(), inventory.end(), engine::Ref<Obj_Properties_Class>(mug)), s.inInventory ? 1 : 0)
        << s.what;
    EXPECT_EQ(mug->gameObject().layer(), s.layer) << s.what;
    // The layer has to reach the mesh parent as well as the root object, since the two are
    // separate game objects with a layer each.
    EXPECT_EQ(pick.meshParent->layer(), s.layer) << s.what;
    // Colliders and visibility are checked apart because they differ: in the hand the mug is
    // visible with its colliders off, in the closed drawer both are off.
    EXPECT_EQ(CollidersOn(), s.colliders) << s.what;
    EXPECT_EQ(pick.meshParent->activeSelf(), s.visible) << s.what;
    if (s.track < 0) {
      EXPECT_EQ(sound, nullptr) << s.what;
    } else {
      EXPECT_NE(sound, nullptr) << s.what;
      // EXPECT_NE does not stop the test, so a missing sound must skip the checks below, which
      // dereference it.
      if (!sound) continue;
      EXPECT_EQ(testsupport::Parameter(*sound, "trackID"), s.track) << s.what;
      EXPECT_EQ(testsupport::Parameter(*sound, "ObjectType"), s.objectType) << s.what;
      // The event is the same for a pick-up and a put-down; the trackID and ObjectType parameters
      // make the difference.
      EXPECT_EQ(sound->eventPath, "event:/Sfx/Objects/PickUp/Mug") << s.what;
    }
  }
  // The mug was on the table twice and in the drawer once. Empty lists at the end prove that each
  // departure also took it out of the old holder's children.
  EXPECT_TRUE(table->dropSurfaceProperties.currentChildren.empty());
  EXPECT_TRUE(drawer->containerProperties.currentChildren.empty());
}

TEST_F(PickUpTest, TheFloorTakesTheMarkersPlaceAndYawOnly) {
  Move(floorMarker);
  // The marker only lends its place. The mug becomes a root object and does not follow the marker
  // afterwards.
  EXPECT_EQ(mug->transform().parent(), nullptr);
  EXPECT_EQ(mug->transform().position(), floorMarker->position());
  const engine::Vector3 euler = mug->transform().eulerAngles();
  // The marker is tilted by 20 and 10 degrees, so values near 0 here mean that the tilt was
  // dropped and the mug stands upright.
  EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.y, floorMarker->eulerAngles().y, 1e-3f);
}

TEST_F(PickUpTest, BetweenTwoSlotsOfOneTableTheObjectIsAChildOnce) {
  Move(Slot(table, 0));
  Move(Slot(table, 1));
  // Old and new holder share one list in this move. A count of 2 would mean that the old entry was
  // left behind, a count of 0 that the removal also took the new one.
  EXPECT_EQ(Count(table->dropSurfaceProperties.currentChildren, &mug->transform()), 1);
  EXPECT_EQ(mug->transform().parent(), Slot(table, 1));
  EXPECT_EQ(mug->transform().position(), Slot(table, 1)->position());
}

TEST_F(PickUpTest, AHeldObjectSitsWithItsGripOnTheHandAndTheSpineHoldsAFixedPose) {
  engine::Transform* grip = mug->pickUpProperties.boneHandSnapOffset.get();
  // With the grip turned a quarter, merely zeroing the mug's own local pose would leave the grip
  // 90 degrees off the hand. The move has to place the mug by the inverse of the grip's offset.
  grip->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  Move(player.hand);
  EXPECT_EQ(mug->transform().parent(), player.hand);
  EXPECT_EQ(grip->position(), player.hand->position()) << "the grip point lies on the bone";
  EXPECT_LT(engine::Quaternion::Angle(grip->rotation(), player.hand->rotation()), 0.01f);
  Move(player.spine);
  // The pose is relative to the spine bone and does not depend on the grip, which still has its
  // quarter turn at this point.
  EXPECT_EQ(mug->transform().localPosition(), engine::Vector3(-0.1429984f, -0.2110028f, -0.04800704f));
  EXPECT_LT(engine::Quaternion::Angle(mug->transform().localRotation(), engine::Quaternion::Euler(65.805f, -97.20901f, -6.963f)),
            0.01f);
}

TEST_F(PickUpTest, InTheOfficeMovesAreSilent) {
  ToolsScenes::activeSceneType = SceneType::Office;
  Move(player.hand);
  // The same hand-to-table move gives a Drop sound in the chain test, so the scene type alone
  // accounts for the silence. The move to the hand before it would prove nothing, being silent
  // from the floor anyway.
  EXPECT_EQ(Move(Slot(table, 0)), nullptr);
}

TEST_F(PickUpTest, AnotherActorsInventoryShowsOnlyWhileThePlayerSearchesIt) {
  Actor wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {-2, 0, 0}, "Wife_UI");
  // The wife's slot makes her root the owner just as the player's slot does for him, but the mug
  // is hidden with its colliders off.
  Move(wife.slot);
  EXPECT_EQ(mug->pickUpProperties.objParentContainer.get(), wife.root);
  EXPECT_FALSE(mug->pickUpProperties.meshParent->activeSelf());
  EXPECT_FALSE(CollidersOn());
  player.interactions->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  player.interactions->currentPlayerIdleObject = wife.root;
  // The lines above only write state. The mug follows when its render properties are worked out
  // again, so this call has to come after the change.
  mug->UpdatePickUpObjectRenderProperties();
  EXPECT_TRUE(mug->pickUpProperties.meshParent->activeSelf());
  EXPECT_TRUE(CollidersOn());
  // The idle state still says SearchingActor here. The running stop action outweighs it, so the
  // contents vanish as soon as the search begins to end.
  player.interactions->activeActionInteraction.activePlayerAction = PlayerActions::StopSearchActor;
  mug->UpdatePickUpObjectRenderProperties();
  EXPECT_FALSE(mug->pickUpProperties.meshParent->activeSelf());
}

TEST_F(PickUpTest, AnInventorySlotOfNoActorIsRefusedAndTheObjectStays) {
  Move(Slot(table, 0));
  // The tag says actor slot, but no actor owns the Shelf_UI root above it, so no owner can be
  // found for the mug.
  engine::Transform* shelfSlot = Child(Child(nullptr, "Shelf_UI", "Untagged"), "Slot_01", "Slot_Actor");
  Move(shelfSlot);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UpdatePickUpParent(Mug): Slot Slot_01"));
  // The refusal leaves parent and type as they were, so the check has to come before the mug is
  // detached from its old slot.
  EXPECT_EQ(mug->transform().parent(), Slot(table, 0));
  EXPECT_EQ(mug->pickUpProperties.currentParentType, P::DropSurface);
}

TEST_F(PickUpTest, MovesToAnOwnerTakeTheFirstFreeSlotOrAreRefused) {
  // This form names the holder instead of a slot and lets the move choose a free one.
  mug->UpdatePickUpParent(drawer);
  EXPECT_EQ(mug->transform().parent(), Slot(drawer, 0));
  EXPECT_EQ(Count(drawer->containerProperties.currentChildren, &mug->transform()), 1);

  // The drawer's single slot is now taken by the mug itself, yet the answer is the warning about
  // the same parent and not the error about missing slots. Ownership is therefore tested first.
  mug->UpdatePickUpParent(drawer);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                "UpdatePickUpParent(Mug): Object already parented to selected pickUpParent (Drawer)!"});
  EXPECT_EQ(Count(drawer->containerProperties.currentChildren, &mug->transform()), 1);

  Obj_Properties_Class* plate = Wake(MakePickUp("Plate", U::None, ObjectID::Bowl));
  plate->UpdatePickUpParent(Slot(table, 0));
  plate->UpdatePickUpParent(drawer);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "UpdatePickUpParent(Plate): Selected pickUpParent (Drawer) doesn't have any available slots!"));
  // A refused plate stays on the table; the full drawer must not cost it its old place.
  EXPECT_EQ(plate->transform().parent(), Slot(table, 0));
}

TEST_F(PickUpTest, ReservedSlotsComeFirstAndAreTheOnlyOnesOfASurfaceForTheirKind) {
  Obj_Properties_Class* counter = MakeHolder("Counter", C::DropSurface, ObjectID::DropSurface, 2);
  engine::Transform* mugSlot = Child(&counter->transform(), "MugSlot", "Slot_Object");
  // The reservation has to be on the slot before Wake, which sorts the slots into the custom and
  // the plain list.
  mugSlot->gameObject().AddComponent<Slot_Custom>()->objectIDReference = ObjectID::Mug;
  Wake(counter);
  ASSERT_EQ(counter->dropSurfaceProperties.customSlotList.size(), 1u);
  // The reserved slot is kept out of the plain list: three slots in all give 1 and 2.
  ASSERT_EQ(counter->dropSurfaceProperties.totalSlotsList.size(), 2u);
  Obj_Properties_Class* plate = Wake(MakePickUp("Plate", U::None, ObjectID::Bowl));
  EXPECT_EQ(ToolsObject::GetAvailableSlotList(mug, counter), Obj_Properties_Class::TransformList{mugSlot});
  Move(mugSlot);
  Obj_Properties_Class* secondMug = Wake(MakePickUp("Mug_2", U::None, ObjectID::Mug));
  // The two plain slots are still free, but on a surface an object with a reserved slot does not
  // fall back on them.
  EXPECT_TRUE(ToolsObject::GetAvailableSlotList(secondMug, counter).empty()) << "its slot is taken";
  EXPECT_EQ(ToolsObject::GetAvailableSlotList(plate, counter), counter->dropSurfaceProperties.totalSlotsList);

  Obj_Properties_Class* fridge = MakeHolder("Fridge", C::Container, ObjectID::Fridge, 1);
  engine::Transform* shelf = Child(&fridge->transform(), "MugShelf", "Slot_Object");
  shelf->gameObject().AddComponent<Slot_Custom>()->objectIDReference = ObjectID::Mug;
  Wake(fridge);
  // A container is more lenient than a surface: the reserved shelf comes first and the plain slot
  // follows as a second choice.
  EXPECT_EQ(ToolsObject::GetAvailableSlotList(secondMug, fridge),
            (Obj_Properties_Class::TransformList{shelf, Slot(fridge, 0)}));
  EXPECT_EQ(ToolsObject::GetAvailableSlotList(plate, fridge), Obj_Properties_Class::TransformList{Slot(fridge, 0)});
  fridge->containerProperties.oneObjectOnly = true;
  plate->UpdatePickUpParent(fridge);
  // The reserved shelf is still free, but the plate already fills the quota of a container that
  // takes one object.
  EXPECT_TRUE(ToolsObject::GetAvailableSlotList(secondMug, fridge).empty());
  EXPECT_TRUE(ToolsObject::GetAvailableSlotList(&secondMug->gameObject(), &player.root->gameObject()).empty()) << "not a holder";
}

TEST_F(PickUpTest, AContainersContentsAreTouchableOnlyByItsPlayerUserWhenOpen) {
  Move(Slot(drawer, 0));
  EXPECT_FALSE(mug->pickUpProperties.meshParent->activeSelf());
  // Two conditions are met together here: the drawer is open and its current user is the player.
  drawer->containerProperties.isOpen = true;
  drawer->containerProperties.currentUser = player.root;
  mug->UpdatePickUpObjectRenderProperties();
  EXPECT_TRUE(mug->pickUpProperties.meshParent->activeSelf());
  EXPECT_TRUE(CollidersOn());
}

TEST_F(PickUpTest, FirstEnableParentsAnAuthoredPickUpOrPlacesItByItsType) {
  Obj_Properties_Class* authored = MakePickUp("Keys", U::None, ObjectID::Keys);
  // Set directly and not through UpdatePickUpParent, as in an authored scene. Waking must work out
  // the type from the slot and enter the keys in the table's children.
  authored->transform().SetParent(Slot(table, 1), false);
  Wake(authored);
  EXPECT_EQ(authored->pickUpProperties.currentParentType, P::DropSurface);
  EXPECT_EQ(Count(table->dropSurfaceProperties.currentChildren, &authored->transform()), 1);

  Obj_Properties_Class* removed = MakePickUp("Pills", U::None, ObjectID::Pills);
  // A type set beforehand is honoured on waking: the object goes to the removed position with its
  // mesh off and is not taken for one lying on the floor.
  removed->pickUpProperties.currentParentType = P::RemovedFromWorld;
  Wake(removed);
  EXPECT_EQ(removed->transform().position(), Obj_Properties_Class::kRemovedPosition);
  EXPECT_FALSE(removed->pickUpProperties.meshParent->activeSelf());

  Obj_Properties_Class* lying = MakePickUp("Book", U::None, ObjectID::Book);
  lying->transform().SetPosition({1, 0, -1});
  Wake(lying);
  EXPECT_EQ(lying->pickUpProperties.currentParentType, P::Floor);
  EXPECT_EQ(lying->transform().position(), engine::Vector3(1, 0, -1));
  // With no parent and no owner to take a room from, waking must still find the kitchen for the
  // book.
  EXPECT_EQ(lying->basicProperties.currentHotspot, kitchen->hotspot);

  Obj_Properties_Class* lost = MakePickUp("Spoon", U::None, ObjectID::Spoon);
  // The type promises a container while the transform has no parent. Both missing links are
  // reported, each with its own error.
  lost->pickUpProperties.currentParentType = P::Container;
  Wake(lost);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "PickUpObject Spoon is missing a transform.parent! (Unless its supposed to be a "
                           "RemovedFromWorld Or Floor)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PickUpObject Spoon is missing a objParentContainer!"));
}

TEST_F(PickUpTest, ASlotOrTriggerPointerNamesItsObject) {
  // The closet's slot hangs under a rail, not under the closet.
  Obj_Properties_Class* closet = MakeHolder("Closet", C::Container, ObjectID::Clothes, 0);
  engine::Transform* rail = Child(nullptr, "Rail", "Untagged");
  engine::Transform* hanger = Child(rail, "Hanger", "Slot_Object");
  // Switched off so that the pointer component starts up only after its target is set and the
  // closet is awake. On an active object it starts at once, as the error for Loose below shows.
  hanger->gameObject().SetActive(false);
  hanger->gameObject().AddComponent<Obj_Properties_Pointer>()->parentObjectProperties = closet;
  Wake(closet);
  hanger->gameObject().SetActive(true);
  EXPECT_EQ(closet->containerProperties.totalSlotsList, Obj_Properties_Class::TransformList{hanger});
  mug->UpdatePickUpParent(closet);
  // Going up from the hanger leads to the rail, so the owner can only have come from the pointer.
  EXPECT_EQ(mug->pickUpProperties.objParentContainer.get(), &closet->transform());
  EXPECT_EQ(mug->pickUpProperties.currentParentType, P::Container);

  // The look-at point of a part is its object's snap centre.
  engine::Transform* handle = Child(nullptr, "Handle", "Object");
  handle->gameObject().AddComponent<Obj_Properties_Pointer>()->parentObjectProperties = closet;
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, handle), closet->basicProperties.objSnapCenter->position());

  engine::GameObject* orphan = engine::GameObject::Create("Loose");
  // Parented before the component is added, because the error is logged at that moment and names
  // the parent.
  orphan->transform().SetParent(rail, false);
  orphan->AddComponent<Obj_Properties_Pointer>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "ERROR: Loose child of Rail is missing the parentObjectProperties pointer!"));
}

TEST_F(PickUpTest, TheSoundOfAPutDownPlaysWhereTheObjectLands) {
  Move(player.hand);
  // Called directly because the move from hand to inventory slot is silent. The mug itself stays
  // in the hand, which the next move relies on.
  mug->SetAndPlayPickUpObjectAudio(player.root, P::ActorHand, player.slot);
  ASSERT_TRUE(mug->pickUpProperties.audioInstance);
  EXPECT_EQ(mug->pickUpProperties.audioInstance->position, player.root->position()) << "into the inventory: at its owner";
  EXPECT_EQ(testsupport::Parameter(*mug->pickUpProperties.audioInstance, "trackID"), static_cast<int>(TrackID::Drop));
  EXPECT_EQ(testsupport::Parameter(*mug->pickUpProperties.audioInstance, "ObjectType"),
            static_cast<int>(ObjectType::Body));
  const auto onTable = Move(Slot(table, 1));
  ASSERT_TRUE(onTable);
  EXPECT_EQ(onTable->position, Slot(table, 1)->position());
  // Read before the lift, since the move takes the mug away from the place where the sound must
  // be.
  const engine::Vector3 lyingAt = mug->transform().position();
  const auto lifted = Move(player.hand);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(lifted->position, lyingAt) << "a pick-up sounds where it was";
  // This call bypasses Move, so the old sound has to be cleared by hand or the check for silence
  // would find it.
  mug->pickUpProperties.audioInstance = nullptr;
  mug->SetAndPlayPickUpObjectAudio(player.root, P::ActorHand, player.spine);
  EXPECT_FALSE(mug->pickUpProperties.audioInstance) << "no track and no surface: silent";
}

}  // namespace
}  // namespace worldobjects
