// Blocking: an actor walking up to another to act on it freezes the other's
// queue, makes it look at the newcomer and gives the queue back at the end.
// Always a pair: A blocks B exactly while B is blocked by A.
#include <string>

#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "debug/GUI_Debug.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/ActorConversation.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Script.h"
#include "narrative/TalkIDSet.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Wife.h"

using namespace ExecutorQueries;
using engine::Transform;

namespace {

// A missing actor reads as the text null, so the error messages below can be built without a check
// first.
std::string NameOf(const Transform* actor) { return actor ? actor->gameObject().name() : std::string("null"); }

// Counts up through AnimatedScripts from 0 until a value has no name, so the named values must be
// contiguous: a gap would hide those behind it. The end test comes before the comparison, so an
// empty title never matches.
bool IsAnimatedTitle(const std::string& title) {
  for (int i = 0;; ++i) {
    const std::string_view name = AnimatedScriptsName(static_cast<AnimatedScripts>(i));
    if (name.empty()) return false;
    if (name == title) return true;
  }
}

// What a talker says taking a conversation up again, by its part in it; the
// father has none.
ActorLineID ResumeLine(Manager::Actors self, bool owner) {
  switch (self) {
    case Manager::Actors::Player:
      return owner ? ActorLineID::resumeDialogOwner_Player : ActorLineID::resumeDialogJoiner_Player;
    case Manager::Actors::Cop: return owner ? ActorLineID::resumeDialogOwner_Cop : ActorLineID::resumeDialogJoiner_Cop;
    case Manager::Actors::Wife: return owner ? ActorLineID::resumeDialogOwner_Wife : ActorLineID::resumeDialogJoiner_Wife;
    // None tells SayDefaultDialogIntroLine to fall back to a default-constructed line.
    default: return ActorLineID::None;
  }
}


bool IsTextStep(const ScriptStep& step) {
  return step.stepType == StepType::TextLine || step.stepType == StepType::TextLineEmotion;
}

// The upper-body intro the encounter opens with: the knife drawn on the
// officer, or the officer's grab at the shoulder.
void PlayBlockIntro(Player_Interactions& blocker, const PlayerActionParent* served, Player_Interactions& blocked) {
  // Purely visual: if a piece needed for it is missing, the block stands and no clip plays.
  Manager* hub = HubOf(blocker);
  const Player_Properties* self = blocker.playerProperties.get();
  const Player_Properties* other = blocked.playerProperties.get();
  if (!served || !hub || !self || !other || !blocker.animController) return;
  // The knife drawn on the officer: both play the intro of the attack.
  if (blocker.IsPlayer() && served->actionName == ActionID::KnifeAttackAction && other->actor == Manager::Actors::Cop) {
    // Both clips depend on the officer being on his feet, conscious and uncuffed; otherwise
    // neither actor plays one.
    if (other->currentPlayerState == PlayerStates::Standing && !Holds(other->isUnconscious) &&
        !Holds(other->isHandcuffed)) {
      blocker.animController->StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Player);
      if (blocked.animController)
        blocked.animController->StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Cop);
    }
    // The knife attack ends here whether or not its clips were started, so it never reaches the
    // shoulder grab.
    return;
  }
  // The officer takes whoever he comes to question by the shoulder, until
  // he has reason to trust them.
  if (self->actor != Manager::Actors::Cop || served->actionName != ActionID::TalkToAction ||
      blocker.IsAnimatedDialog(served->selectedDialog) || Holds(self->isHandcuffed))
    return;
  if (self->currentPlayerState != PlayerStates::Standing && self->currentPlayerState != PlayerStates::Moving) return;
  // Both must share one hotspot. The null test comes first because two actors without a hotspot
  // would otherwise compare as equal.
  if (other->currentPlayerState != PlayerStates::Standing || !self->currentHotspot ||
      self->currentHotspot != other->currentHotspot)
    return;
  // Any one of these story states rules the grab out. A story object that is absent rules nothing
  // out, so the grab can still play.
  const Story_Cop* cop = hub->storyCop.get();
  const Story_Wife* wife = hub->storyWife.get();
  if (cop && (Holds(cop->copIsRedeemed) || Holds(cop->nadiaWillHelp) || Started(cop->MakeDealWithTomasStory) ||
              Started(cop->ReactToMiraInnocenceStory) || Started(cop->BelieveMiraInnocenceStory)))
    return;
  if (wife && Holds(wife->tomasConfessedToWife)) return;
  blocker.animController->StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab,
                                            other->boneIKTargetTopLeftShoulder_TalkGrab.get());
}

}  // namespace

// A dialogue counts as animated if its active script has at least one animation step for either
// side, or if the script's title is among the AnimatedScripts names. With no dialogue, script list
// or active script the answer is false, which lets the spoken greeting and the shoulder grab go
// ahead.
bool Player_Interactions::IsAnimatedDialog(const std::shared_ptr<actorDialog>& dialog) const {
  if (!dialog) return false;
  const ScriptList* scripts = HubDialogLists::Scripts(HubOf(*this));
  const std::shared_ptr<Script> script = scripts ? ToolsDialog::GetDialogActiveScript(*dialog, *scripts) : nullptr;
  if (!script) return false;
  for (const auto& step : *script->scriptStepsList)
    if (step && (step->stepType == StepType::PlayAnimOwner || step->stepType == StepType::PlayAnimJoiner)) return true;
  return IsAnimatedTitle(script->scriptTitle);
}

// The checked way into a block. Each refusal is logged and returns before anything is changed, so
// an existing pair stays intact. One actor can block only one other at a time, and even a second
// request for the same target is refused.
void Player_Interactions::BeginBlockActorActions(const std::shared_ptr<PlayerAction>& currentAction,
                                                 Transform* selectedBlockActor) {
  const std::string head = "BeginBlockActorActions(" + gameObject().name() + " [" +
                           ActionIDName(currentAction ? currentAction->actionName : ActionID::None) + "]): ";
  if (currentBlockActionsActor) {
    Utilities::LogError(head + "ERROR trying to block " + NameOf(selectedBlockActor) + ", but I'm already blocking:  " +
                        NameOf(currentBlockActionsActor.get()) + "!");
    return;
  }
  if (!selectedBlockActor) {
    Utilities::LogError(head + "ERROR selectedBlockActor is NULL!!");
    return;
  }
  // A second blocker would take the frozen queue over and lose it for good.
  const Player_Interactions* target = Of(selectedBlockActor);
  // A target that already names this actor as its blocker passes. A target without a
  // Player_Interactions passes too, and BlockActorActions then drops it silently.
  if (target && target->currentBlockActionsBlocker && target->currentBlockActionsBlocker.get() != &transform()) {
    Utilities::LogError(head + "ERROR " + NameOf(selectedBlockActor) + " is already blocked by " +
                        NameOf(target->currentBlockActionsBlocker.get()) + "!");
    return;
  }
  BlockActorActions(currentAction, selectedBlockActor);
}

// Makes both halves of the pair, then adds the greeting, the turn of the head and the intro clip.
// It does not repeat the checks of BeginBlockActorActions.
void Player_Interactions::BlockActorActions(const std::shared_ptr<PlayerAction>& currentGoToAction,
                                            Transform* selectedBlockActor) {
  Player_Interactions* blocked = Of(selectedBlockActor);
  if (!blocked) return;
  // Read before StartBlockedActorState, which may cancel the active action; afterwards it could no
  // longer be told that the actor was standing up.
  const PlayerActions blockedStateBefore = blocked->activeActionInteraction.activePlayerAction;
  currentBlockActionsActor = selectedBlockActor;
  // Must come before the actions added below: it empties the blocked actor's queue, and a look or
  // stand-up added earlier would be swept out with the rest.
  blocked->StartBlockedActorState(&transform());

  // The newcomer's greeting, unless the talk opens with an animation.
  const std::shared_ptr<PlayerActionParent> parent = currentGoToAction ? currentGoToAction->goToParentAction : nullptr;
  // Without a go-to, or with one that serves no parent action, this is false: there is no greeting
  // and no intro clip, but the blocked actor can still turn.
  const bool servesTalk = parent && parent->actionName == ActionID::TalkToAction;
  // No greeting is spoken to someone who was just standing up, nor by an actor who is idle.
  if (servesTalk && blockedStateBefore != PlayerActions::StandingUp &&
      activeActionInteraction.activePlayerAction != PlayerActions::Idle && !IsAnimatedDialog(parent->selectedDialog))
    SayDefaultDialogIntroLine(parent->selectedDialog);

  // The blocked actor turns to the newcomer.
  ActorContent* blockedContent = blocked->Content();
  const Player_Properties* blockedProperties = blocked->playerProperties.get();
  if (blockedContent) {
    // While the newcomer is still walking, the look goes to the spot where the walk ends, not to
    // where the newcomer is now. Once the walk is over, the look follows the actor itself, and
    // only if the blocked one stands or was standing up.
    if (activeActionInteraction.activePlayerAction == PlayerActions::GoingTo) {
      ToolsActions::AddAction(*blockedContent, ActionID::LookAtPositionAction, goToMarker->goToTransform->position(),
                              ActionAddType::Start);
    } else if (blockedProperties && (blockedProperties->currentPlayerState == PlayerStates::Standing ||
                                     blockedStateBefore == PlayerActions::StandingUp)) {
      ToolsActions::AddAction(*blockedContent, ActionID::LookAtTargetAction, &transform(), ActionAddType::Start);
    }
    // These three dialogues also get the player up; for any other talk the player keeps the
    // present posture.
    if (blocked->IsPlayer() && servesTalk && parent->selectedDialog) {
      const std::string& name = parent->selectedDialog->dialogName;
      if (name == "askForPhone" || name == "askForTheWatch" || name == "whatDoWeDoNow")
        ToolsActions::AddAction(*blockedContent, ActionID::StandUpInteraction, ActionAddType::Start);
    }
  }
  PlayBlockIntro(*this, parent.get(), *blocked);
}


// The blocked half of the pair. The player's queue is thrown away, while any other actor's queue
// is moved to blockedGlobalActions, from where it can be given back.
void Player_Interactions::StartBlockedActorState(Transform* blockingActor) {
  currentBlockActionsBlocker = blockingActor;
  // Worked out before any cancelling, since it reads the active action. Getting up from the floor
  // is left to finish; any other action is cancelled.
  const bool gettingUpFromFloor = activeActionInteraction.activePlayerAction == PlayerActions::StandingUp &&
                                  playerProperties && playerProperties->currentPlayerState == PlayerStates::OnTheFloor;
  if (IsPlayer()) {
    ClearGlobalActions();
    if (!gettingUpFromFloor) CancelActiveAction();
    Manager* hub = HubOf(*this);
    // A blocked player is put back on the main camera, whichever one was selected before.
    if (hub && hub->cameraController && hub->cameraController->mainCam)
      hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
    return;
  }
  // Leftovers of an earlier block must go first, or they would be given back along with this
  // queue.
  blockedGlobalActions.clear();
  // Has to run before the cancel, while there is still an active action to keep.
  AddActiveActionToStart();
  if (!gettingUpFromFloor) CancelActiveAction();
  // Appending keeps the order: with B and C waiting, they are stored as B, C behind anything
  // already there, and globalActions is left empty for the reactions to the newcomer.
  blockedGlobalActions.insert(blockedGlobalActions.end(), globalActions.begin(), globalActions.end());
  globalActions.clear();
}

// Chooses one line by how far the script has got. At position 0 it is the script's own first
// spoken line; at any other position it is a stock line for resuming. The line is shown above the
// speaker's head and kept as activeIntroDialogLine.
void Player_Interactions::SayDefaultDialogIntroLine(const std::shared_ptr<actorDialog>& selectedDialog) {
  Manager* hub = HubOf(*this);
  const ScriptList* scripts = HubDialogLists::Scripts(hub);
  if (!selectedDialog || !scripts || !dialogInteractions || !playerProperties) return;
  const std::shared_ptr<Script> script = ToolsDialog::GetDialogActiveScript(*selectedDialog, *scripts);
  if (!script) return;
  const ScriptStepList& steps = *script->scriptStepsList;
  const Manager::Actors self = playerProperties->actor;
  std::shared_ptr<DialogLine> line;
  const int position = script->scriptPosition;
  // A resumed talk gets a line only if the position lies inside the step list and rests on a text
  // step.
  if (position != 0) {
    if (position < 0 || static_cast<std::size_t>(position) >= steps.size() || !steps[position] ||
        !IsTextStep(*steps[position]))
      return;
    // The speaker of step 1 counts as the owner. If that is the Wife, she gets
    // resumeDialogOwner_Wife, while the Player resuming the same script gets
    // resumeDialogJoiner_Player. A script with fewer than two steps makes everyone a joiner.
    const bool owner = steps.size() > 1 && steps[1] && steps[1]->stepActor == self;
    const ActorLineID resume = ResumeLine(self, owner);
    if (resume != ActorLineID::None) line = ToolsDialog::GetDialogLineFromID(resume);
    if (!line) line = std::make_shared<DialogLine>();
  } else {
    // A fresh talk is greeted only when step 1 is text and belongs to this actor; if the other
    // side speaks first, nothing is said here.
    if (steps.size() < 2 || !steps[1] || !IsTextStep(*steps[1]) || steps[1]->stepActor != self) return;
    line = dialogInteractions->CustomScriptStepTextLineUpdate(*script, 1);
  }
  if (!line) return;
  if (hub && hub->guiDebug) hub->guiDebug->AddDialogLineToDialogTimeline(line);
  Dialog_Display* display = hub ? hub->dialogDisplay.get() : nullptr;
  if (display)
    dialogInteractions->activeDisplayDialogLine =
        display->CreateDisplayDialogLine(line, TextDisplayType::SingleLine, playerProperties->boneHead.get(), false);
  // Stored even when there is no display to show it on.
  dialogInteractions->activeIntroDialogLine = line;
}
