// The apartment's first evening as the game sets it up on the bundled content:
// where the key box, the actors and their items are, the doors, bolt and
// switches, and the street light running.
#include <algorithm>

#include "ProgramFixture.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using SceneSetUp = ProgramTest;

// An unset actor or item gives false before anything is dereferenced, so the inventory is searched
// only when both exist.
bool Carries(const engine::Ref<Player_Properties>& actor, const engine::Ref<Obj_Properties_Class>& item) {
  return actor && item &&
         std::find(actor->currentInventory.begin(), actor->currentInventory.end(), item) != actor->currentInventory.end();
}

// Reads the scene as the boot leaves it and asks no actor to do anything. Containers and places
// are compared with the apartment manager's own objects and waypoints, so moving a waypoint in the
// content does not break the test.
TEST_F(SceneSetUp, TheFirstEveningStartsAtTheElevatorWithTheKeyBoxInThePlant) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  const Apartment_Manager& am = *hub->apartmentManager;
  ASSERT_TRUE(am.objKeyBox && am.objPlantVase);
  // The container is held as a transform, so this compares addresses: the box must belong to this
  // very vase, not merely lie near it.
  EXPECT_EQ(am.objKeyBox->pickUpProperties.objParentContainer.get(), &am.objPlantVase->transform());
  EXPECT_EQ(am.objPocketWatch->pickUpProperties.objParentContainer.get(), &am.objVent_Bathroom->transform());
  // Exact equality, with no tolerance: the actors must still stand precisely on their waypoints
  // when the boot helper returns.
  EXPECT_EQ(hub->actorPlayer->position(), am.waypointElevatorStart->position());
  EXPECT_EQ(hub->actorCop->position(), am.waypointCopStart->position());
  EXPECT_FALSE(am.blockerCorridor->activeSelf());
  EXPECT_TRUE(am.blockerApartment->activeSelf());

  EXPECT_TRUE(am.doorBathroom->doorProperties.isLocked);
  ASSERT_TRUE(am.doorFront->doorProperties.doorLockObject);
  EXPECT_FALSE(am.doorFront->doorProperties.doorLockObject->boltLockProperties.isOpen) << "the front bolt is shut";
  EXPECT_TRUE(am.switchBathroom->switchProperties.switchActive);
  EXPECT_FALSE(am.switchLivingRoom->switchProperties.switchActive);
  EXPECT_FALSE(am.switchBedroom->switchProperties.switchActive);

  EXPECT_TRUE(Carries(hub->actorWifeProperties, am.objHouseKeysMira));
  EXPECT_TRUE(Carries(hub->actorWifeProperties, am.objBookWife));
  // The list holds pointers to the refs, hence the double step from item to ref to object.
  for (const auto* item : {&am.objRevolver, &am.objHandcuffs01, &am.objKnifeCop, &am.objPhoneCop})
    EXPECT_TRUE(Carries(hub->actorCopProperties, *item)) << (*item)->gameObject().name();
  EXPECT_FALSE(Carries(hub->actorPlayerProperties, am.objHouseKeys));

  // The street light runs with the level's world time.
  const float timer = am.redLightStateTimer;
  EXPECT_GT(timer, 0.0f);
  EXPECT_LE(timer, 40.0f);
  // A change in either direction counts, so the check does not depend on whether the timer runs up
  // or down or has just been set anew.
  EXPECT_TRUE(RunUntil([&] { return am.redLightStateTimer != timer; }, 60));
}

}  // namespace
}  // namespace programtest
