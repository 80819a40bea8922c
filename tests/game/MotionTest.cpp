// In the running level the actors' motion steps reach their animation
// control: an action's animation moves the actor by root motion, an idle one
// stands, and a match turns the actor onto the pose asked for and ends there.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "core/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"

namespace programtest {
namespace {

TEST_F(ProgramTest, TheLevelsActorsAreMovedByTheirModeAndAMatchEndsOnItsPose) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil([] { return Manager::FindHub() && Manager::FindHub()->readyToPressKeyToContinue; }));
  ASSERT_TRUE(RunUntil([] {
    engine::Scene* scene = engine::SceneManager::GetSceneByName("SceneLoad");
    return !scene || !scene->isLoaded();
  }));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub, nullptr);
  ASSERT_FALSE(hub->animationManager->extractedAnimData.data.empty());
  for (const auto& actor : hub->allActiveSceneActors) {
    SCOPED_TRACE(actor->gameObject().name());
    const auto* control = actor->gameObject().GetComponent<AnimController>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->agent);
    EXPECT_TRUE(control->animMatchTarget);
    EXPECT_FALSE(control->agent->updatePosition);  // the motion step moves the actor, not its agent
  }
  ASSERT_TRUE(hub->actorWife);
  engine::Transform* root = hub->actorWife.get();
  Player_Interactions* wife = root->gameObject().GetComponent<Player_Interactions>();
  AnimController* control = wife->animController.get();
  AnimMatchTarget* match = root->gameObject().GetComponent<AnimMatchTarget>();
  ASSERT_NE(match, nullptr);
  ASSERT_TRUE(RunUntil([&] { return control->currentAnimBaseStateHash == hub->animationManager->idleState; }, 30));
  EXPECT_EQ(control->currentControlMode, ControlMode::None);

  // A turn on the spot: the door's clip plays, the match turns her by 90
  // degrees where she stands and snaps her onto the pose.
  const engine::Vector3 start = root->position();
  const float startYaw = root->rotation().eulerAngles().y;
  const engine::Quaternion facing = engine::Quaternion::Euler(0, startYaw + 90.0f, 0);
  wife->activeActionInteraction.activePlayerAction = PlayerActions::LookingAtTarget;
  wife->activeActionInteraction.activeActionAnim = PlayerActionAnims::DoorOpenIn;
  match->RequestMatchTarget(wife->activeActionInteraction, start, facing, 90.0f);
  control->SetAnimatorTrigger(AnimLayer::BaseLayer, ReturnToIdleStates::None);
  ASSERT_TRUE(RunUntil([&] { return match->matchTargetRequest.activeMatchingTarget; }, 30));
  ASSERT_TRUE(RunUntil([&] { return control->currentControlMode == ControlMode::TargetMatching; }, 30));
  ASSERT_TRUE(RunUntil([&] { return !match->matchTargetRequest.activeMatchTargetRequest; }, 300));
  EXPECT_NEAR(engine::Quaternion::Angle(root->rotation(), facing), 0.0f, 0.5f);
  // The snap warps her agent, so she stands on the walkable mesh right where she stood.
  engine::NavMeshHit underHer;
  ASSERT_TRUE(engine::NavMesh::SamplePosition(start, underHer, 0.5f, engine::NavMeshAreas::AllAreas));
  EXPECT_NEAR((root->position() - underHer.position).magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR((underHer.position - start).magnitude(), 0.0f, 1e-3f) << "the mesh lies on her floor, so she stands where she stood";

  // Walking through the door, she follows her clip's root motion (once the
  // turn's clip is back at the idle and its end is taken).
  ASSERT_TRUE(RunUntil([&] { return control->actionAnimState == ActionAnimationState::EndAction; }, 300));
  EXPECT_TRUE(control->IsEndActionAnimIdleState());
  wife->activeActionInteraction.activePlayerAction = PlayerActions::UsingDoor;
  wife->activeActionInteraction.activeActionAnim = PlayerActionAnims::DoorOpenIn;
  control->SetAnimatorTrigger(AnimLayer::BaseLayer, ReturnToIdleStates::None);
  ASSERT_TRUE(RunUntil([&] { return control->currentControlMode == ControlMode::RootMotion; }, 30));
  EXPECT_EQ(root->position().y, 0.0f);
  wife->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  wife->activeActionInteraction.activeActionAnim = PlayerActionAnims::None;
  EXPECT_TRUE(RunUntil([&] { return control->currentControlMode == ControlMode::None; }, 30));
}

}  // namespace
}  // namespace programtest
