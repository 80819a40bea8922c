// The booted game walks its actors: a floor tap's walk takes the player to
// the spot on the apartment's walkable floor, on the actor's own marker.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "narrative/ActorContent.h"

namespace programtest {
namespace {

TEST_F(ProgramTest, AFloorTapWalksThePlayerToTheSpot) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil([] {
    const Manager* hub = Manager::FindHub();
    engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
    return hub && hub->actorPlayerProperties && (!boot || !boot->isLoaded());
  }));
  Manager* hub = Manager::FindHub();
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  ASSERT_NE(executor, nullptr);
  ASSERT_NE(player->actorAgent, nullptr) << "the actor walks on its own agent";
  ASSERT_NE(executor->animController->animMatchTarget, nullptr) << "the starting and stopping clips are matched";
  ASSERT_NE(executor->goToMarker->goToTransform, nullptr);
  EXPECT_EQ(executor->goToMarker->goToTransform->gameObject().name(), "GoToMarker_ACTOR_PLAYER");
  ASSERT_NE(player->actorFloorWaypoint, nullptr);
  ASSERT_NE(player->currentActorContent, nullptr);
  engine::GameObject* floor = engine::GameObject::FindWithTag("Floor");
  ASSERT_NE(floor, nullptr);

  const engine::Vector3 spot(2, 0, 1.5f);
  player->actorFloorWaypoint->SetPosition(spot);
  ToolsActions::AddAction(*player->currentActorContent, ActionID::GoToWaypointAction, &floor->transform(),
                          ActionAddType::End);
  bool walked = false;
  ASSERT_TRUE(RunUntil([&] {
    walked = walked || executor->activeActionInteraction.activeGoToActionStep == GoToActionSteps::MoveAgent;
    return walked && executor->globalActions.empty() &&
           executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle;
  }, 600));
  const engine::Vector3 at = player->transform().position();
  EXPECT_NEAR(at.x, spot.x, 0.01f);
  EXPECT_NEAR(at.z, spot.z, 0.01f);
  EXPECT_EQ(at.y, 0.0f);
}

}  // namespace
}  // namespace programtest
