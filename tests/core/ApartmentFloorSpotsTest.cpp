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
#include "narrative/ActorProperty.h"
#include "story/Story_Player.h"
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
  struct Spot {
    const char* name;
    Manager::currentLocation room;
  };
  using L = Manager::currentLocation;
  const std::vector<Spot> expected = {
      {"FloorRef_FrontDoor_01", L::Kitchen},  {"FloorRef_Kitchen_01", L::Kitchen}, {"FloorRef_Kitchen_02", L::Kitchen},
      {"FloorRef_LivingRoom_01", L::Kitchen}, {"FloorRef_Suicide_01", L::Bedroom}, {"FloorRef_Knife_01", L::Kitchen},
      {"FloorRef_StabSelf_01", L::Bathroom}};
  ASSERT_EQ(spots->allAvailableFloorReferences.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& spot = spots->allAvailableFloorReferences[i];
    EXPECT_EQ(spot->gameObject().name(), expected[i].name);
    EXPECT_EQ(spot->currentHotspot->location, expected[i].room) << expected[i].name;
    EXPECT_TRUE(spot->isValid) << expected[i].name;
    // Every spot has a partner to be used with.
    EXPECT_FALSE(spot->allValidHandcuffedFloorReferencePairs.empty()) << expected[i].name;
  }
  EXPECT_TRUE(spots->allInvalidFloorReferences.empty());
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
  EXPECT_EQ(partner->gameObject().name(), "FloorRef_FrontDoor_01") << "its partner faced best";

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

TEST_F(HubTest, TheFrontDoorSpotServesOnlyWhileTheOfficerStandsByTheRealFrontDoor) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  Floor_Reference_Manager* spots = SpotsOf(hub);
  ASSERT_NE(spots, nullptr);
  ASSERT_TRUE(hub->actorCop && hub->storyPlayer && hub->apartmentManager->doorFront);
  // Only the front-door spot is left with partners, so the answer shows whether it counts.
  Floor_Reference* frontDoorSpot = nullptr;
  for (const auto& spot : spots->allAvailableFloorReferences) {
    if (spot->isFrontDoorOnly) frontDoorSpot = spot.get();
    else spot->allValidHandcuffedFloorReferencePairs.clear();
  }
  ASSERT_NE(frontDoorSpot, nullptr);
  EXPECT_EQ(frontDoorSpot->gameObject().name(), "FloorRef_FrontDoor_01");
  auto hidden = std::make_shared<ActorProperty>("hiddenInCloset");
  hub->storyPlayer->hiddenInCloset = hidden;

  const engine::Vector3 door = hub->apartmentManager->doorFront->transform().position();
  struct Case {
    float distance;
    bool playerHidden;
    bool served;
  };
  for (const Case& c : std::vector<Case>{{1.6f, false, true}, {1.7f, false, false}, {1.7f, true, true}, {4.0f, true, true}}) {
    hub->actorCop->SetPosition(door + engine::Vector3(0, 0, c.distance));
    hidden->state = c.playerHidden;
    Floor_Reference* chosen =
        spots->GetHandcuffedFloorReferenceTrigger(hub->actorCop.get(), FloorRefHandcuffSelectionType::Handcuffing_All);
    EXPECT_EQ(chosen, c.served ? frontDoorSpot : nullptr) << c.distance << (c.playerHidden ? " hidden" : "");
  }
}
