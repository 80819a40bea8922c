// The actors as the game sets them up in the apartment: their triggers,
// markers, guide and model come from the hub's templates, the model's bones
// are found, and each actor runs its own step with its global properties.
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/Anim_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace programtest {
namespace {

bool InTheApartment() {
  engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
  return (!boot || !boot->isLoaded()) && ToolsScenes::activeSceneType == SceneType::Apartment;
}

TEST_F(ProgramTest, TheApartmentActorsAreBuiltFromTheHubsTemplatesAndStepThemselves) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil(InTheApartment));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub, nullptr);

  for (const char* name : {"ACTOR_PLAYER", "ACTOR_WIFE", "ACTOR_COP"}) {
    SCOPED_TRACE(name);
    engine::GameObject* actor = engine::GameObject::Find(name);
    ASSERT_NE(actor, nullptr);
    auto* body = actor->GetComponent<Player_Properties>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->manager.get(), hub);

    engine::Transform* triggers = actor->transform().Find("TRIGGERS");
    ASSERT_NE(triggers, nullptr);
    ASSERT_TRUE(body->triggerStanding);
    EXPECT_TRUE(body->triggerStanding->IsChildOf(*triggers));
    EXPECT_TRUE(body->triggerRagdoll && body->triggerRagdoll->IsChildOf(*triggers));
    EXPECT_NE(actor->transform().Find("Radius_Guide"), nullptr);

    const auto* executor = actor->GetComponent<Player_Interactions>();
    ASSERT_NE(executor, nullptr);
    ASSERT_TRUE(executor->goToMarker->goToTransform);
    EXPECT_EQ(executor->goToMarker->goToTransform->gameObject().name(), std::string("GoToMarker_") + name);
    EXPECT_TRUE(executor->goToMarker->rightFootIdleRef);
    EXPECT_TRUE(executor->goToMarker->leftFootIdleRef);
    EXPECT_NE(engine::GameObject::Find(std::string("WaypointFloor_") + name), nullptr);

    // The model with the actors' controller, every raycast bone and the relays.
    ASSERT_TRUE(body->actorModel);
    EXPECT_TRUE(body->actorModel->transform().IsChildOf(actor->transform()));
    EXPECT_EQ(body->raycastBoneList.size(), 6u);
    EXPECT_TRUE(body->actorModel->GetComponent<Anim_Interactions>());
    ASSERT_TRUE(body->ragdoll);
    EXPECT_EQ(&body->ragdoll->gameObject(), body->actorModel.get());
    EXPECT_TRUE(body->bloodTarget_Head && body->bloodTarget_Head->parent() == body->boneHead.get());
    EXPECT_EQ(body->globalProperties.size(), 17u);
    EXPECT_EQ(body->allOtherActors.size(), 2u);
  }

  // The step runs in the game: damage reaching the maximum kills the wife.
  auto* wife = engine::GameObject::Find("ACTOR_WIFE")->GetComponent<Player_Properties>();
  wife->damage = wife->maxDamage;
  ASSERT_TRUE(wife->currentActorContent && wife->currentActorContent->isActive);
  program->RunFrame();
  program->RunFrame();
  EXPECT_TRUE(wife->isDead->state);
  EXPECT_TRUE(wife->isUnconscious->state);
}

}  // namespace
}  // namespace programtest
