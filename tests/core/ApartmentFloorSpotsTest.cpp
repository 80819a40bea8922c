// The bundled apartment's doors and floor spots in the running level: bound
// to the apartment, the spots stored as the content-time generators make
// them, chosen by the actions and freed at every loop start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "actions/ToolsActors.h"
#include "core/World_Interactions.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"

using hubtest::HubTest;

namespace {

std::vector<std::string> Names(const Floor_Reference_Manager::FloorReferenceList& list) {
  std::vector<std::string> names;
  for (const auto& spot : list) names.push_back(spot ? spot->gameObject().name() : "<gone>");
  return names;
}

// What the content-time generators decide, spot by spot.
struct StoredSpots {
  std::vector<std::string> available;
  std::vector<std::string> invalid;
  std::vector<bool> valid;
  std::vector<std::vector<std::string>> pairs;

  explicit StoredSpots(const Floor_Reference_Manager& manager)
      : available(Names(manager.allAvailableFloorReferences)), invalid(Names(manager.allInvalidFloorReferences)) {
    for (const auto& spot : manager.allAvailableFloorReferences) {
      valid.push_back(spot->isValid);
      pairs.push_back(Names(spot->allValidHandcuffedFloorReferencePairs));
    }
  }
};

Floor_Reference_Manager* SpotsOf(Manager* hub) {
  return hub && hub->apartmentManager ? hub->apartmentManager->floorReferenceManager.get() : nullptr;
}

}  // namespace

TEST_F(HubTest, TheApartmentsFloorSpotsAreStoredAsTheGeneratorsMakeThem) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  Floor_Reference_Manager* spots = SpotsOf(hub);
  ASSERT_NE(spots, nullptr);
  ASSERT_TRUE(spots->electrocutedFloorReference);
  EXPECT_TRUE(spots->electrocutedFloorReference->isElectrocutionRef);
  EXPECT_EQ(Names(spots->allAvailableFloorReferences),
            (std::vector<std::string>{"FloorRef_Kitchen_01", "FloorRef_Kitchen_02", "FloorRef_Knife_01"}));
  for (const auto& spot : spots->allAvailableFloorReferences)
    EXPECT_EQ(spot->currentHotspot->location, Manager::currentLocation::Kitchen) << spot->gameObject().name();
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  const StoredSpots stored(*spots);
  spots->EditorGenerateSceneFloorReferenceLists();
  spots->EditorCheckForInvalidFloorReferences();
  spots->EditorGenerateAllValidFloorReferencesPairs();
  const StoredSpots generated(*spots);
  EXPECT_EQ(generated.available, stored.available);
  EXPECT_EQ(generated.invalid, stored.invalid);
  EXPECT_EQ(generated.valid, stored.valid);
  EXPECT_EQ(generated.pairs, stored.pairs);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HubTest, TheApartmentsBedroomDoorIsTheWayOutOfTheBedroom) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->apartmentManager && hub->apartmentManager->doorBedroom);
  EXPECT_EQ(hub->apartmentManager->doorBedroom->gameObject().name(), "Door_Bedroom");
  Hotspot bedroom;
  bedroom.location = Manager::currentLocation::Bedroom;
  ASSERT_FALSE(hub->allHotspotsList.empty());
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &bedroom, hub->allHotspotsList.front()->hotspot.get()),
            hub->apartmentManager->doorBedroom.get());
}

TEST_F(HubTest, TheApartmentsSpotsAreChosenInPlayAndFreedAtTheNextLoop) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  Floor_Reference_Manager* spots = SpotsOf(hub);
  ASSERT_NE(spots, nullptr);
  ASSERT_TRUE(hub->actorCop);
  Floor_Reference* interrogation =
      spots->GetHandcuffedFloorReferenceTrigger(hub->actorCop.get(), FloorRefHandcuffSelectionType::Handcuffing_WifeInterrogation);
  ASSERT_NE(interrogation, nullptr);
  EXPECT_EQ(interrogation->gameObject().name(), "FloorRef_Kitchen_02");

  // The wife is laid there; the electrocution spot is in use too.
  spots->activeFloorReferences.push_back(interrogation);
  interrogation->isCurrentlyActive = true;
  interrogation->SetNavMeshCarvingState(true);
  spots->electrocutedFloorReference->isCurrentlyActive = true;
  ASSERT_TRUE(interrogation->navmeshCarve->enabled());
  Floor_Reference* partner =
      spots->GetHandcuffedFloorReferenceTrigger(hub->actorCop.get(), FloorRefHandcuffSelectionType::Handcuffing_All);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->gameObject().name(), "FloorRef_Kitchen_01") << "its partner";

  log.Clear();
  hub->worldInteractions->SetEnabled(false);
  hub->StartSelectedScene(SceneType::Apartment);
  runtime->RunFrames(3);
  EXPECT_EQ(SpotsOf(hub), spots) << "restarted in place";
  EXPECT_TRUE(spots->activeFloorReferences.empty());
  EXPECT_FALSE(interrogation->isCurrentlyActive);
  EXPECT_FALSE(spots->electrocutedFloorReference->isCurrentlyActive);
  EXPECT_FALSE(interrogation->navmeshCarve->enabled());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}
