// The dance, a paired animation with its own conversation, and the
// conversations that paired animations open.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Inventory_Manager.h"

using namespace ExecutorQueries;
using engine::Transform;
using S = PlayerActions;

namespace ActionDispatch {

void AddDanceRows(Tables& t) { t.StarterOf(ActionID::DanceAction) = MemberStarter<&Player_Interactions::DanceAction>; }

}  // namespace ActionDispatch

// Reaches the dance in stages: each missing condition queues its own action ahead and returns, and
// the dance is tried again afterwards. Only the leading actor comes through here to start both
// sides.
void Player_Interactions::DanceAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* partnerActor = action->selectedObject.get();
  Player_Interactions* partner = Of(partnerActor);
  if (!partner) {
    RemoveFirstActionFromQueue();
    return;
  }
  // Set on each try, before atDestination is read, so the arrival test refers to this partner.
  SetGoToMarkerForSelectedTarget(action, partnerActor);
  if (!goToMarker->atDestination) {
    QueueAtHead(ActionID::GoToAction, partnerActor);
    return;
  }
  if (!faceEachOtherComplete) {
    QueueAtHead(ActionID::FaceEachOtherAction, partnerActor);
    return;
  }
  // The flag is good for one dance. Left set, it would let the next one skip the turn towards the
  // partner.
  faceEachOtherComplete = false;
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::DancingStart;
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
  if (currentBlockActionsActor) EndBlockActorActions(false);
  // The partner follows this actor's clip.
  if (partner->animController)
    partner->animController->activeAnimationPairActor.DefineAnimPairForSlaveActor(&transform(), S::DancingStart);
  // The pairing above is set first, so the partner already has its leader when it enters
  // DancingStartPartner.
  partner->ForceActionImmediately(&transform(), ActionID::DanceAction, S::DancingStartPartner);

  Manager* hub = HubOf(*this);
  // Both actors are dancing by now, so without a hub or dialog manager only the talk is lost.
  if (!hub || !hub->dialogManager) return;
  const Story_Wife* wife = hub->storyWife.get();
  const Story_Player* player = hub->storyPlayer.get();
  const bool sheStarted = wife && wife->tomasStartedTheDancing && wife->tomasStartedTheDancing->state;
  const bool heKilled = player && player->knowsTomasIsKiller && player->knowsTomasIsKiller->state;
  // miraMissedDancing needs tomasStartedTheDancing set and knowsTomasIsKiller not set; every other
  // combination gives tomasDoesNotDance. A missing story object counts as its flag being false, so
  // without the wife's story the result is tomasDoesNotDance.
  StartAnimationConversation(activeAction, !sheStarted || heKilled ? hub->dialogManager->tomasDoesNotDance
                                                                    : hub->dialogManager->miraMissedDancing);
}

// Ends the talk first, then the wife's readiness, then the clip, and the action last.
void Player_Interactions::StopDancingAction() {
  // The dance's conversation ends through its owner's runtime.
  const std::shared_ptr<ActorConversation> talk = currentConversation;
  // The local shared pointer keeps the conversation alive through ExitDialog even if
  // currentConversation is cleared meanwhile. A conversation not opened by an animation is left
  // running.
  if (talk && talk->isAnimationConversation && talk->currentDialogInteractions)
    talk->currentDialogInteractions->ExitDialog();
  if (Manager* hub = HubOf(*this); hub && hub->storyWife && hub->storyWife->readyToStartDancing)
    hub->storyWife->readyToStartDancing->state = false;
  if (animController) animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::Main_Idle);
  EndActiveAction();
}

// Builds one conversation object, hands it to both actors and then starts the dialog. The action
// passed in decides whether there is a second actor.
void Player_Interactions::StartAnimationConversation(const std::shared_ptr<PlayerAction>& conversationAction,
                                                     const std::shared_ptr<actorDialog>& selectedDialog) {
  // The caller must have made its action active beforehand, as DanceAction does; a null or unnamed
  // one is logged and no talk starts.
  if (!conversationAction || conversationAction->actionName == ActionID::None) {
    Utilities::LogError("StartActionConversation() with dialog (" +
                        (selectedDialog ? selectedDialog->dialogName : std::string()) +
                        ") ERROR: no valid activeAction!");
    return;
  }
  if (!dialogInteractions) return;
  Transform* joiner = nullptr;
  // Just these paired actions bring their target into the talk, and then only if it is a
  // character. Any other action gets a conversation with a null joiner.
  switch (conversationAction->actionName) {
    case ActionID::LockActorAction:
    case ActionID::SitDownMakeLoveStartAction:
    case ActionID::DanceAction:
    case ActionID::SuffocateOfficeAction:
    case ActionID::KnifeAttackAction:
      if (IsCharacter(conversationAction->selectedObject.get())) joiner = conversationAction->selectedObject.get();
      break;
    default: break;
  }
  auto conversation = std::make_shared<ActorConversation>(&transform(), joiner, selectedDialog,
                                                          dialogInteractions.get(), *conversationAction);
  // Conversation and partner are stored on both sides before DoDialog, so they are in place when
  // the dialog starts.
  currentConversation = conversation;
  currentDialogPartner = joiner;
  if (Player_Interactions* partner = Of(joiner)) {
    partner->currentConversation = conversation;
    partner->currentDialogPartner = &transform();
  }
  dialogInteractions->DoDialog(selectedDialog, Dialog_Interactions::DialogMode::AnimationConversation);
  if (Manager* hub = HubOf(*this); hub && hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
}
