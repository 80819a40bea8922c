// The actors of the running level animate through the shipped controller:
// the states their animators enter reach their animation control, which
// follows an action's animation back to an idle and sends them to the idle
// a return asks for.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "core/Manager.h"
#include "engine/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"

namespace programtest {
namespace {

bool BootSceneLoaded() {
  engine::Scene* scene = engine::SceneManager::GetSceneByName("SceneLoad");
  return scene && scene->isLoaded();
}

TEST_F(ProgramTest, ALevelsActorPlaysAnActionBackToIdleAndReturnsToTheIdleAsked) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil([] { return Manager::FindHub() && Manager::FindHub()->readyToPressKeyToContinue; }));
  ASSERT_TRUE(RunUntil([] { return !BootSceneLoaded(); }));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->actorWife);
  Player_Interactions* wife = hub->actorWife->gameObject().GetComponent<Player_Interactions>();
  ASSERT_NE(wife, nullptr);
  AnimController* control = wife->animController.get();
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->anim);
  const Animation_Manager* catalogue = hub->animationManager.get();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_TRUE(RunUntil([&] { return control->currentAnimBaseStateHash == catalogue->idleState; }, 30));
  EXPECT_EQ(control->actionAnimState, ActionAnimationState::ForcedToIdle) << "the level's set-up forced her main idle";

  // A door opening as its starter fires it: entered, then back at the idle,
  // and the poll takes the end once.
  wife->activeActionInteraction.activePlayerAction = PlayerActions::UsingDoor;
  wife->activeActionInteraction.activeActionAnim = PlayerActionAnims::DoorOpenIn;
  const int entries = control->onStateEnterUniqueAnimID;
  control->SetAnimatorTrigger(AnimLayer::BaseLayer, ReturnToIdleStates::None);
  ASSERT_TRUE(RunUntil([&] { return control->actionAnimState == ActionAnimationState::StartAction; }, 10));
  EXPECT_EQ(control->onStateEnterNewStateHash, engine::AnimatorHash("Base Layer.UseDoor.DoorOpenIn"));
  EXPECT_GT(control->onStateEnterUniqueAnimID, entries);
  EXPECT_FALSE(control->IsEndActionAnimIdleState());
  ASSERT_TRUE(RunUntil([&] { return control->actionAnimState == ActionAnimationState::EndAction; }, 300));
  EXPECT_EQ(control->onStateEnterNewStateHash, catalogue->idleState);
  EXPECT_TRUE(control->IsEndActionAnimIdleState());
  EXPECT_FALSE(control->IsEndActionAnimIdleState());
  wife->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  wife->activeActionInteraction.activeActionAnim = PlayerActionAnims::None;

  // A return to the chair's idle, then to the one that fits her standing.
  control->SetAnimatorToForcedTargetIdleState(ReturnToIdleStates::SitChair_Idle);
  EXPECT_EQ(control->actionAnimState, ActionAnimationState::ForcedToIdle);
  ASSERT_TRUE(RunUntil([&] { return control->currentAnimBaseStateHash == catalogue->sitChairIdleState; }, 30));
  EXPECT_EQ(control->actionAnimState, ActionAnimationState::AtIdle);
  EXPECT_TRUE(RunUntil([&] {
    return control->anim->GetInteger("currentIdleStateHash") == catalogue->sitChairIdleState;
  }, 2));
  control->SetAnimatorToForcedTargetIdleState(ReturnToIdleStates::None);
  ASSERT_TRUE(RunUntil([&] { return control->currentAnimBaseStateHash == catalogue->idleState; }, 30));
  EXPECT_EQ(control->actionAnimState, ActionAnimationState::AtIdle);
}

}  // namespace
}  // namespace programtest
