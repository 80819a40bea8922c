// The booted game: the player raises the revolver at himself on the
// apartment's suicide spot, and a shot at the wife standing hits her.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

// Both tests queue a FireGunAction for the player, let the booted game run until its effect shows,
// then read the outcome from the actors' components. The second transform given to AddAction is
// what tells them apart: the player's own turns the revolver on himself, the wife's makes her the
// one hit.
TEST_F(ProgramTest, ThePlayerAimsAtHimselfOnTheSuicideSpot) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->apartmentManager->floorReferenceManager, nullptr);
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  Obj_Properties_Class* revolver = hub->apartmentManager->objRevolver.get();
  ASSERT_NE(revolver, nullptr);
  ToolsActions::AddAction(*player->currentActorContent, ActionID::FireGunAction, &revolver->transform(),
                          &player->transform(), ActionAddType::End);
  // The wait ends once FireGunSelf is the active action and no frame runs after it, so the
  // animation and gun target checked below belong to that same moment.
  ASSERT_TRUE(RunUntil([&] { return executor->activeActionInteraction.activePlayerAction == PlayerActions::FireGunSelf; },
                       3000));
  EXPECT_EQ(executor->activeActionInteraction.activeActionAnim, PlayerActionAnims::Suicide_Fail);
  EXPECT_EQ(executor->currentGunTarget->targetObject.get(), &player->transform());
}

TEST_F(ProgramTest, AShotAtTheStandingWifeHitsHerAtOnce) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Player_Properties* player = hub->actorPlayerProperties.get();
  Player_Properties* wife = hub->actorWife ? hub->actorWife->gameObject().GetComponent<Player_Properties>() : nullptr;
  ASSERT_NE(wife, nullptr);
  auto* herExecutor = wife->gameObject().GetComponent<Player_Interactions>();
  Obj_Properties_Class* revolver = hub->apartmentManager->objRevolver.get();
  ToolsActions::AddAction(*player->currentActorContent, ActionID::FireGunAction, &revolver->transform(),
                          &wife->transform(), ActionAddType::End);
  // Stopping at the first damage above zero keeps later hits out of the exact 3.0 checked below.
  // Her GettingShot action must already be active by then, as no further frame runs.
  ASSERT_TRUE(RunUntil([&] { return wife->damage > 0.0f; }, 3000));
  EXPECT_FLOAT_EQ(wife->damage, 3.0f);
  EXPECT_EQ(herExecutor->activeActionInteraction.activePlayerAction, PlayerActions::GettingShot);
}

}  // namespace
}  // namespace programtest
