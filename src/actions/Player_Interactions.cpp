#include "actions/Player_Interactions.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"

namespace {

void HoldBody(engine::GameObject& actor, bool hold) {
  if (auto* agent = actor.GetComponentInChildren<engine::NavMeshAgent>()) agent->SetIsStopped(hold);
  if (auto* animator = actor.GetComponentInChildren<engine::Animator>()) animator->SetSpeed(hold ? 0.0f : 1.0f);
}

}  // namespace

void Player_Interactions::PauseActor(PauseType /*type*/) {
  // An actor in a conversation goes on talking through the replies' pause.
  if (activeActionInteraction.activePlayerAction == PlayerActions::InDialog) return;
  currentPlayerActionAtPausedState = activeActionInteraction.activePlayerAction;
  activeActionInteraction.activePlayerAction = PlayerActions::Paused;
  HoldBody(gameObject(), true);
}

void Player_Interactions::UnPauseActor() {
  HoldBody(gameObject(), false);
  if (activeActionInteraction.activePlayerAction != PlayerActions::InDialog)
    activeActionInteraction.activePlayerAction = currentPlayerActionAtPausedState;
  currentPlayerActionAtPausedState = PlayerActions::Idle;
}

void Player_Interactions::EndDialog(bool dialogWasinterrupted) {
  lastDialogWasInterrupted = dialogWasinterrupted;
  if (activeActionInteraction.activePlayerAction == PlayerActions::InDialog)
    activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  activeAction = std::make_shared<PlayerAction>();
  currentConversation.reset();
  currentDialogPartner = nullptr;
}

void Player_Interactions::EndAnimationConversation(const std::string& /*dialogName*/) { EndDialog(false); }

void Player_Interactions::EndDescribePickUpObjectAction() { EndDialog(false); }
