// The wait: an actor stays where it is for a time, facing what it waits for,
// with a waiting animation that fits its seat when the wait is long enough to
// be seen.
#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "story/Story_Wife.h"

namespace {

using namespace ExecutorQueries;

// The wife keeps still while she watches the confession, waits in bed, or
// sits stressed on the couch.
bool WifeKeepsStill(const Player_Interactions& e) {
  if (!e.playerProperties || e.playerProperties->actor != Manager::Actors::Wife) return false;
  if (e.activeSitDownCouchStressed) return true;
  const Manager* hub = HubOf(e);
  const Story_Wife* story = hub ? hub->storyWife.get() : nullptr;
  const ActorContent* content = e.Content();
  if (!story || !content || !content->currentStory) return false;
  return content->currentStory == story->WatchTomasConfessStory ||
         content->currentStory == story->WaitingToMakeLoveStory;
}

}  // namespace

namespace ActionDispatch {

void AddWaitRows(Tables& t) { t.StarterOf(ActionID::WaitAction) = MemberStarter<&Player_Interactions::WaitAction>; }

}  // namespace ActionDispatch

void Player_Interactions::WaitAction(const std::shared_ptr<PlayerAction>& action) {
  engine::Transform* target = action->selectedObject.get();
  if (!target || IsFacingTarget(target, 45.0f, -45.0f)) {
    ExecuteWaitAction(action);
    return;
  }
  QueueAtHead(ActionID::LookAtTargetAction, target);
}

void Player_Interactions::ExecuteWaitAction(const std::shared_ptr<PlayerAction>& action) {
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = PlayerActions::Waiting;
  if (WifeKeepsStill(*this) || Handcuffed(*this) || currentPlayerIdle != PlayerActionIdles::Idle || activeAction->selectedTime <= 3.0f) return;
  const PlayerActionAnims anim = GetWaitAnimation(*activeAction);
  if (anim == PlayerActionAnims::None) return;
  activeActionInteraction.activeActionAnim = anim;
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}
