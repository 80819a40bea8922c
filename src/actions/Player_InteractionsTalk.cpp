// Everything an actor says: a talk that opens a conversation (reached through
// go-to and face-each-other), a spoken line, the player's silent thought, and
// the end of a conversation that hands on to the task engine.
#include <algorithm>
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "audio/ToolsAudioDialogLines.h"
#include "audio/TrackID.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "debug/GUI_Debug.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/rendering/DebugLines.h"
#include "narrative/Dialog_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Script.h"
#include "narrative/Story.h"
#include "narrative/Task_Manager.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsKnowledge.h"
#include "narrative/actorDialog.h"
#include "narrative/ActorLineID.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"

using namespace ExecutorQueries;
using engine::Transform;
using S = PlayerActions;

namespace {

// A line shorter than this is said without the talk animation.
constexpr float kTalkAnimationMinSeconds = 2.0f;
// An interrupted actor facing the other within this reacts to him in front.
constexpr float kReactInFrontDegrees = 90.0f;
// A thought must have been on screen longer than this before a press skips it.
constexpr float kThoughtSkipAfterSeconds = 0.5f;

// True only in the span where the stand-up action is already active but the posture state still
// reads OnTheFloor; either test alone would also match actors who are not in that transition. The
// const_cast is there because Of() takes a non-const Transform; nothing is changed through it.
bool IsGettingUpFromFloor(const Transform* actor) {
  const Player_Interactions* executor = Player_Interactions::Of(const_cast<Transform*>(actor));
  const Player_Properties* properties = PropertiesOf(actor);
  return executor && properties && executor->activeActionInteraction.activePlayerAction == S::StandingUp &&
         properties->currentPlayerState == PlayerStates::OnTheFloor;
}

// Missing content and a fact that is not in the actor's list both count as "not known", so callers
// need no null check of their own.
bool Knows(const ActorContent* content, std::string_view fact) {
  if (!content) return false;
  const auto knowledge = ToolsKnowledge::GetActorKnowledgeByString(fact, content->actorKnowledgeList);
  return knowledge && knowledge->state;
}

// Polled while SayingLine is active, and it has two ways to finish. With currentSayLineActor set,
// somebody else speaks the line and that actor's queue and state decide; otherwise the line is
// this actor's own and the displayed text decides.
void SayLineUpdate(Player_Interactions& e) {
  if (Player_Interactions* relay = Player_Interactions::Of(e.currentSayLineActor.get())) {
    // The other actor may not have reached the line yet. Until then its state can still be Idle,
    // so without this search of its queue the action would end before the line was spoken.
    for (const auto& queued : relay->globalActions)
      if (queued && queued->dialogLine && queued->dialogLine == e.activeAction->dialogLine) return;
    // Once the line has left the queue, a state other than Idle or InDialog is taken as the actor
    // still being busy with it.
    const S state = relay->activeActionInteraction.activePlayerAction;
    if (state != S::Idle && state != S::InDialog) return;
  } else {
    // A display line that was never created ends the action just like one that has been disabled,
    // so a missing hub or display cannot leave the actor stuck in SayingLine.
    const Dialog_Interactions* dialog = e.dialogInteractions.get();
    const DisplayDialogLine* shown = dialog ? dialog->activeDisplayDialogLine.get() : nullptr;
    if (shown && shown->isEnabled) return;
  }
  e.SayLineActionEnd();
}

// The thought's action ends here and not in the stop or skip methods: those act on the displayed
// line, and this poll ends the action once that line is gone or no longer enabled.
void ThoughtUpdate(Player_Interactions& e) {
  const Dialog_Interactions* dialog = e.dialogInteractions.get();
  const DisplayDialogLine* shown = dialog ? dialog->activeDisplayDialogLine.get() : nullptr;
  if (shown && shown->isEnabled) return;
  e.EndActiveAction();
}

bool UndoSayLine(Player_Interactions& e) {
  e.StopSayLineAction();
  return true;
}

bool UndoThought(Player_Interactions& e) {
  e.StopSaySingleThought();
  return true;
}

// An own line waits for the look at its target and the end of a walk; one
// without a line is dropped. True when it may be said now.
bool ReadyToSayOwnLine(Player_Interactions& e, const std::shared_ptr<PlayerAction>& action, float facingDegrees,
                       const char* starter) {
  // A preparation step is queued in front and false is returned without removing the line's
  // action, so the checks start over on a later pass. The callers use action->dialogLine only
  // after true, which is what makes the null test at the end necessary.
  Transform* target = action->selectedObject.get();
  // With no target, or with the actor as its own target, there is nothing to turn to. Otherwise
  // facingDegrees is half of the window: 45 accepts angles from -45 to 45.
  if (target && target != &e.transform() && !e.IsFacingTarget(target, facingDegrees, -facingDegrees)) {
    e.QueueAtHead(ActionID::LookAtTargetAction, target);
    return false;
  }
  if (e.activeActionInteraction.activePlayerAction == S::GoingTo) {
    e.QueueAtHead(ActionID::StopGoToAction, nullptr);
    return false;
  }
  // Unlike the two cases above, this one cannot be cured by another action, so the entry is
  // removed to let the queue move on.
  if (!action->dialogLine) {
    Utilities::LogError(std::string(starter) + "() ERROR: newAction.dialogLine is NULL!! Skipping the action");
    e.RemoveFirstActionFromQueue();
    return false;
  }
  return true;
}

// The line becomes the active action, goes to the timeline and over the head.
void ShowOwnLine(Player_Interactions& e, const std::shared_ptr<PlayerAction>& action, S state, TextDisplayType type,
                 bool talkAnimation) {
  e.SetActiveAction(action);
  e.activeActionInteraction.activePlayerAction = state;
  Manager* hub = HubOf(e);
  if (hub && hub->guiDebug) hub->guiDebug->AddDialogLineToDialogTimeline(action->dialogLine);
  // The handle is kept in activeDisplayDialogLine because SayLineUpdate, ThoughtUpdate and
  // EndShownLine all look there for the line. Without playerProperties the line is created with no
  // head bone.
  if (hub && hub->dialogDisplay && e.dialogInteractions)
    e.dialogInteractions->activeDisplayDialogLine = hub->dialogDisplay->CreateDisplayDialogLine(
        action->dialogLine, type, e.playerProperties ? e.playerProperties->boneHead.get() : nullptr, talkAnimation);
}

// Acts on whatever line activeDisplayDialogLine holds and leaves the handle in place; with no hub,
// display or line it does nothing.
void EndShownLine(Player_Interactions& e) {
  Manager* hub = HubOf(e);
  if (hub && hub->dialogDisplay && e.dialogInteractions && e.dialogInteractions->activeDisplayDialogLine)
    hub->dialogDisplay->EndDisplayDialogLine(e.dialogInteractions->activeDisplayDialogLine);
}

}  // namespace

namespace ActionDispatch {

// Starters are looked up by action ID, updates and undos by the state the starter leaves in
// activePlayerAction. A new kind of line therefore needs entries under both keys. The InDialog
// state gets no update or undo row here.
void AddTalkRows(Tables& t) {
  t.StarterOf(ActionID::TalkToAction) = MemberStarter<&Player_Interactions::TalkToAction>;
  t.StarterOf(ActionID::SayLineAction) = MemberStarter<&Player_Interactions::SayLineAction>;
  t.StarterOf(ActionID::SaySingleThoughtAction) = MemberStarter<&Player_Interactions::SaySingleThoughtAction>;
  t.UpdateOf(S::SayingLine) = SayLineUpdate;
  t.UpdateOf(S::SayingSingleThought) = ThoughtUpdate;
  t.UndoOf(S::SayingLine) = UndoSayLine;
  t.UndoOf(S::SayingSingleThought) = UndoThought;
}

}  // namespace ActionDispatch

// ---- the talk

void Player_Interactions::TalkToAction(const std::shared_ptr<PlayerAction>& action) {
  // The starter is written to run several times for one talk. Each pass finds the first thing
  // still missing, queues one action for it at the head and returns, leaving the talk queued. For
  // a distant target: the first pass queues GoToAction, a later one FaceEachOtherAction, and once
  // faceEachOtherComplete is set the next opens the dialog or asks for kneeling first.
  if (TalkToReactionToBusyActor(action)) return;
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  Transform* target = action->selectedObject.get();
  Transform* location = action->secondaryObject.get();
  if (!content || !target) {
    RemoveFirstActionFromQueue();
    return;
  }
  const Player_Properties* targetProperties = PropertiesOf(target);
  // A talk to actorCopWife takes a short path: arrival, facing and the floor checks are all
  // skipped below, and StartDialogAction uses the caller's own executor in place of a joiner.
  const bool toCopWife = hub && target == hub->actorCopWife.get();
  const std::string dialogName = action->selectedDialog ? action->selectedDialog->dialogName : std::string();

  const bool toWife = targetProperties && targetProperties->actor == Manager::Actors::Wife;
  Story_Wife* storyWife = hub ? hub->storyWife.get() : nullptr;
  // Once spokeWithTomas is set, this dialog is dropped from the wife's queue instead of being
  // played.
  if (playerProperties && playerProperties->actor == Manager::Actors::Wife && storyWife &&
      dialogName == "wifeKissTomas" && storyWife->spokeWithTomas &&
      storyWife->spokeWithTomas->state) {
    RemoveFirstActionFromQueue();
    return;
  }
  // On true the gift has already been taken off the queue and its replacement added, so this
  // method must return without touching the queue again. toWife also guarantees that
  // targetProperties is not null here.
  if (toWife && storyWife && (dialogName == "giveWaterWifeThirsty_grabGlassWater" || dialogName == "giveWaterWifeThirsty") &&
      WaterGiftBecameFailedGift(action, *storyWife, *targetProperties))
    return;

  // Only the pairing of a seated player and a standing officer forces the player up; if the
  // officer is not in the Standing state, the talk can go ahead from the chair.
  if (IsPlayer() && targetProperties && targetProperties->actor == Manager::Actors::Cop &&
      targetProperties->currentPlayerState == PlayerStates::Standing && playerProperties &&
      playerProperties->currentPlayerState == PlayerStates::SittingDown) {
    QueueAtHead(ActionID::StandUpAction, nullptr);
    return;
  }

  // When the secondary object is a character, the walk goes to that character instead of the
  // target, and the target's actions are blocked meanwhile. The comparison with
  // currentBlockActionsActor keeps repeated passes from blocking the same target again.
  const bool useLocation = IsCharacter(location);
  if (useLocation) {
    SetGoToMarkerForSelectedTarget(action, location);
    if (currentBlockActionsActor.get() != target) BeginBlockActorActions(action, target);
  } else {
    SetGoToMarkerForSelectedTarget(action, target);
  }

  // The action goes into the target's own queue, not this actor's, and nothing happens if the
  // target has no executor or content.
  const auto forceBackOnFloor = [&] {
    if (ActorContent* targetContent = Player_Interactions::Of(target) ? Player_Interactions::Of(target)->Content() : nullptr)
      ToolsActions::AddAction(*targetContent, ActionID::ForceBackOnFloorAction, ActionAddType::Start);
  };
  // Asked for as early as the approach, so that the target can be back down by the time this actor
  // arrives. The talk is not held up at this point.
  if (!toCopWife && IsGettingUpFromFloor(target)) forceBackOnFloor();

  // Holding the target blocked counts as having arrived, which skips the walk. goToMarker is read
  // last, and only after one of the two branches above has set the marker for this talk.
  const bool arrived = toCopWife || currentBlockActionsActor.get() == target || goToMarker->atDestination;
  if (!arrived) {
    QueueAtHead(ActionID::GoToAction, useLocation ? location : target);
    return;
  }
  // On arrival the same condition does hold the talk back: the return keeps the dialog from
  // opening while the target is between floor and standing, and a later pass tries again.
  if (!toCopWife && IsGettingUpFromFloor(target)) {
    forceBackOnFloor();
    return;
  }
  if (toCopWife || faceEachOtherComplete) {
    // The flag is used up at once so that it cannot serve a later talk. This also means that after
    // GetOnKneesAction the next pass asks for facing again, unless the flag has been set in the
    // meantime or the target is actorCopWife.
    faceEachOtherComplete = false;
    if (!GetOnTheKneesToTalk(target, action->selectedDialog)) {
      StartDialogAction(action);
      return;
    }
    QueueAtHead(ActionID::GetOnKneesAction, target);
    return;
  }
  QueueAtHead(ActionID::FaceEachOtherAction, target);
}

bool Player_Interactions::WaterGiftBecameFailedGift(const std::shared_ptr<PlayerAction>& action,
                                                     const Story_Wife& storyWife, const Player_Properties& wife) {
  // The reason doubles as the decision: None means the gift goes ahead as planned. Having drunk
  // already outranks holding the glass, so if both are true the line is giveWifeMug_notThirsty.
  ActorLineID reason = ActorLineID::None;
  const Obj_Properties_Class* glass = storyWife.selectedGlassWaterObj.get();
  const auto& inventory = wife.currentInventory;
  if (storyWife.drankGlassOfWater && storyWife.drankGlassOfWater->state)
    reason = ActorLineID::giveWifeMug_notThirsty;
  else if (storyWife.GrabGlassWaterStory && storyWife.GrabGlassWaterStory->isStarted && glass &&
           std::find(inventory.begin(), inventory.end(), glass) != inventory.end())
    reason = ActorLineID::giveWifeMug_tooLate;
  if (reason == ActorLineID::None) return false;

  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  actorDialogList* dialogs = HubDialogLists::Dialogs(hub);
  ScriptList* scripts = HubDialogLists::Scripts(hub);
  const std::shared_ptr<actorDialog> failed =
      dialogs ? ToolsDialog::GetActorDialogFromString("giveObjectWife_fail", *dialogs) : nullptr;
  // Returning false before anything has been modified lets the caller carry on with the ordinary
  // gift dialog when the replacement cannot be built.
  if (!failed || !scripts || !content) return false;
  const auto& group = failed->defaultScriptGroup;
  const std::shared_ptr<Script> script =
      group && !group->scriptNamesList.empty() ? ToolsDialog::GetScriptFromTitle(group->scriptNamesList.front(), *scripts)
                                               : nullptr;
  // The failed gift says why, in its fourth step.
  if (script && script->scriptStepsList->size() > 3 && (*script->scriptStepsList)[3])
    (*script->scriptStepsList)[3]->dialogLine = ToolsDialog::GetDialogLineFromID(reason);
  // Made the active script only after its fourth step has received the line. If no script was
  // found, the failed dialog is still queued with whichever script it already has.
  if (script) ToolsDialog::UpdateDialogActiveScript(*failed, *script);
  // The removal comes before the add, so it can only hit the old gift, wherever the new talk is
  // placed in the queue. Both objects of the old action are passed on.
  RemoveFirstActionFromQueue();
  ToolsActions::AddAction(*content, ActionID::TalkToAction, action->secondaryObject.get(), action->selectedObject.get(),
                          failed);
  return true;
}

void Player_Interactions::StartDialogAction(const std::shared_ptr<PlayerAction>& newAction) {
  Manager* hub = HubOf(*this);
  Transform* joinerActor = newAction->selectedObject.get();
  const bool toCopWife = hub && joinerActor == hub->actorCopWife.get();
  // With actorCopWife the joiner is this executor itself, so the null test passes and the sleep
  // and waiting checks below apply to the caller.
  Player_Interactions* joiner = toCopWife ? this : Of(joinerActor);
  // Done ahead of the early returns below, so a talk that is dropped or postponed does not leave
  // its target blocked.
  if (!toCopWife && currentBlockActionsActor) EndBlockActorActions(false);
  if (!joiner || !dialogInteractions) {
    RemoveFirstActionFromQueue();
    return;
  }

  // The player asleep or waiting for the officer is asked to get up first.
  if (joiner->IsPlayer() && hub && hub->storyPlayer) {
    Story_Player& story = *hub->storyPlayer;
    const bool asleep = story.FallAsleepStory && story.FallAsleepStory->isStarted;
    const bool waiting = story.WaitForCopStory && story.WaitForCopStory->isStarted;
    // Only one wish is set; if both stories are running, being asleep wins. The one-second wait
    // goes to the start of this actor's queue and the talk is not removed, so it comes up again
    // and repeats the test until the story is over.
    if (asleep || waiting) {
      if (const auto& standUp = asleep ? story.wantsToWakeUp : story.stopWaitingForCop) standUp->state = true;
      if (ActorContent* content = Content()) ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::Start);
      return;
    }
  }

  // A talk to an actor already talking takes it out of that conversation,
  // which it resumes afterwards.
  if (!toCopWife && joiner->activeActionInteraction.activePlayerAction == S::InDialog && joiner->currentConversation) {
    // A copy of the pointer is held because ExitDialog can lead to EndDialog, which resets
    // currentConversation while the old conversation is still needed here.
    const std::shared_ptr<ActorConversation> old = joiner->currentConversation;
    // An old conversation whose second actor is actorCopWife is ended too, but it is neither
    // counted as interrupted nor stored for resuming.
    const bool secondIsCopWife = hub && old->dialogActors.size() > 1 && old->dialogActors[1].get() == hub->actorCopWife.get();
    if (!secondIsCopWife && old->selectedDialog) ++old->selectedDialog->interruptedTotal;
    if (Dialog_Interactions* running = old->currentDialogInteractions.get()) {
      running->endOfDialog = true;
      running->ExitDialog();
    }
    // Stored after the exit, whose own end must not resume it at once.
    if (!secondIsCopWife) joiner->interruptedConversation = old;
  }

  // A gift's script plays its gift animation from the start again.
  const ScriptList* scripts = HubDialogLists::Scripts(hub);
  // Only the script that is active for this dialog is examined, and at most one rewind is made
  // before the loop breaks.
  if (newAction->selectedDialog && scripts)
    if (const std::shared_ptr<Script> script = ToolsDialog::GetDialogActiveScript(*newAction->selectedDialog, *scripts)) {
      const ScriptStepList& steps = *script->scriptStepsList;
      for (std::size_t i = 0; i < steps.size(); ++i) {
        const ScriptStep* step = steps[i].get();
        if (!step || (step->stepType != StepType::PlayAnimOwner && step->stepType != StepType::PlayAnimJoiner)) continue;
        if (step->stepSelectedAnim != PlayerActionAnims::GiveObjectMugSuccess &&
            step->stepSelectedAnim != PlayerActionAnims::GiveObjectSuccess)
          continue;
        // A gift step before the saved position has been passed already and causes no rewind. With
        // scriptPosition 4, a gift step at index 2 is ignored and the script continues from 4,
        // while one at index 6 sets the position back to 0.
        if (static_cast<int>(i) < script->scriptPosition) continue;
        script->scriptPosition = 0;
        break;
      }
    }

  auto conversation = std::make_shared<ActorConversation>(&transform(), joinerActor, newAction->selectedDialog,
                                                          dialogInteractions.get());
  // Both sides share one conversation object, and the joiner's pointer must be set before
  // JoinDialogAction, which reads the dialog name from it. For actorCopWife no partner is
  // recorded.
  currentConversation = conversation;
  if (!toCopWife) {
    currentDialogPartner = joinerActor;
    joiner->currentConversation = conversation;
    joiner->currentDialogPartner = &transform();
    joiner->JoinDialogAction();
  } else if (activePhonecallPhone && animController && animController->anim) {
    // The matching reset to false is in EndDialog, under the same activePhonecallPhone condition.
    animController->anim->SetBool("isUsingPhone", true);
  }

  const std::string dialogName = newAction->selectedDialog ? newAction->selectedDialog->dialogName : std::string();
  const ActorContent* playerContent =
      hub && hub->actorPlayer ? Of(hub->actorPlayer.get()) ? Of(hub->actorPlayer.get())->Content() : nullptr : nullptr;
  // Showing the newspaper checks the polaroid knowledge only while the player lacks
  // canProveMiraInnocence. If the player's content cannot be found, the fact counts as unknown and
  // the check still runs.
  if ((dialogName == "showNewspaperWife" || dialogName == "showNewspaperToCop") &&
      !Knows(playerContent, "canProveMiraInnocence") && hub && hub->knowledgeInteractions)
    hub->knowledgeInteractions->CheckUnlockPolaroidKnowledge();

  SetActiveAction(newAction);
  activeActionInteraction.activePlayerAction = S::InDialog;
  if (hub && hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
  // Started last, when the conversation is linked and this actor, along with a separate joiner, is
  // already in InDialog. SayLineAction relies on that state to reject stray lines during a talk.
  dialogInteractions->DoDialog(newAction->selectedDialog, Dialog_Interactions::DialogMode::FirstDialog);
}

void Player_Interactions::JoinDialogAction() {
  // The name comes from the shared conversation that StartDialogAction has just stored; with none
  // stored it is empty and only the state change below takes place.
  const std::string dialogName = currentConversation && currentConversation->selectedDialog
                                     ? currentConversation->selectedDialog->dialogName
                                     : std::string();
  // Must come before the state is overwritten, because the test needs to see StandingUp. In these
  // two dialogs a player caught rising has the stand-up triggers cleared.
  if (IsPlayer() && activeActionInteraction.activePlayerAction == S::StandingUp &&
      (dialogName == "askForPhone" || dialogName == "askForTheWatch"))
    ClearStandUpTriggers();
  activeActionInteraction.activePlayerAction = S::InDialog;
}

void Player_Interactions::EndDialog(bool dialogWasinterrupted) {
  // Each participant ends the dialog on its own executor. The order matters: the displayed line
  // and the active action go first, then follow-up work is queued, and the partner and
  // conversation are cleared at the very end because the steps in between read them.
  lastDialogWasInterrupted = dialogWasinterrupted;
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();

  if (hub && hub->dialogDisplay && dialogInteractions && dialogInteractions->activeDisplayDialogLine) {
    const auto& shown = dialogInteractions->activeDisplayDialogLine;
    const Manager::Actors self = playerProperties ? playerProperties->actor : Manager::Actors::None;
    // Only a line owned by this actor or by the phone is taken down; a line of the partner's stays
    // up for the partner's side to end.
    if (shown->dialogLine &&
        (shown->dialogLine->parentActor == self || shown->dialogLine->parentActor == Manager::Actors::Phone))
      hub->dialogDisplay->EndDisplayDialogLine(shown);
  }
  EndActiveAction();

  if (content) {
    // At most one follow-up is taken: an assigned story first, then a stored task, then an
    // interrupted conversation. If one of the first two applies, interruptedConversation stays
    // stored and can be picked up at the end of a later dialog.
    if (content->dialogAssignedStory && !content->dialogAssignedStory->title.empty()) {
      const std::string title = content->dialogAssignedStory->title;
      if (playerProperties && playerProperties->actor == Manager::Actors::Wife && hub && hub->storyWife)
        hub->storyWife->ResetBusyTasks(content->dialogAssignedStory);
      if (hub && hub->taskManager) hub->taskManager->UpdateStory(*content, title, UpdateStoryType::Dialog);
      content->dialogAssignedStory.reset();
    } else if (content->dialogAssignedTaskType == TaskType::ResumeStoredTask) {
      // The assignment is cleared even if no task was stored, so that the next dialog's end does
      // not try to resume again.
      if (!content->interruptedTasksList.empty() && hub && hub->taskManager) hub->taskManager->ResumeStoredTask(*content);
      content->dialogAssignedTaskType = TaskType::None;
      content->dialogAssignedTask = content->IdleTask;
    } else if (!IsPlayer() && interruptedConversation) {
      // The conversation is resumed by talking to its second actor. If this actor was itself
      // second, that would queue a talk to itself, hence the warning and no new action. A
      // conversation with fewer than two actors is dropped silently.
      const auto& old = *interruptedConversation;
      Transform* second = old.dialogActors.size() > 1 ? old.dialogActors[1].get() : nullptr;
      const std::string name = gameObject().name();
      if (second == &transform()) {
        engine::Debug::LogWarning("EndDialog(" + name + ") The interruptedConversation: " +
                                  (old.selectedDialog ? old.selectedDialog->dialogName : std::string()) +
                                  " dialogActors[1] (" + name + ") is the same as SELF so won't resume it and will delete it!");
      } else if (second) {
        ToolsActions::AddAction(*content, ActionID::TalkToAction, second, old.selectedDialog);
      }
      // Cleared on every path through this branch, so one interruption leads to at most one
      // resumed talk.
      interruptedConversation.reset();
    }
  }

  // The wife's talk with the officer was cut short: hers is asked again.
  Transform* partner = currentDialogPartner.get();
  if (dialogWasinterrupted && content && hub && playerProperties && playerProperties->actor == Manager::Actors::Wife &&
      partner && partner == hub->actorCop.get()) {
    const auto& talk = currentConversation;
    // Only a talk she opened herself, with her as dialogActors[0], is counted and queued again. If
    // the officer opened it, she still reacts below but does not repeat it.
    if (talk && !talk->dialogActors.empty() && talk->dialogActors[0].get() == &transform() && talk->selectedDialog) {
      ++talk->selectedDialog->interruptedTotal;
      ToolsActions::AddAction(*content, ActionID::TalkToAction, partner, talk->selectedDialog, ActionAddType::Start);
    }
    // This may add a reaction with ActionAddType::Start, just like the repeated talk above, so
    // swapping the two calls would change their order in her queue.
    ReactToInterruptedInteraction(partner);
  }

  // The call is over: the phone hangs up and is put away.
  if (activePhonecallPhone) {
    // The sound and the release of currentUser both need the pointer, so it is cleared only after
    // them. The reaction goes to the end of the queue, behind any follow-up already added there.
    activePhonecallPhone->PlayPhoneSound(TrackID::PhoneHangup);
    activePhonecallPhone->phoneVariables.currentUser = nullptr;
    activePhonecallPhone = nullptr;
    if (animController && animController->anim) animController->anim->SetBool("isUsingPhone", false);
    if (content)
      ToolsActions::AddAction(*content, ActionID::ReactionAction, PlayerActionAnims::Reaction_EndPhoneCallSet,
                              ActionAddType::End);
  }
  currentDialogPartner = nullptr;
  currentConversation.reset();
}

void Player_Interactions::ReactToInterruptedInteraction(Transform* otherActor) {
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  // Reactions are limited to standing actors in the apartment, outside the closet, and are never
  // aimed at the player. In all other cases the interruption passes without any animation being
  // queued.
  if (!content || !otherActor || !playerProperties || ToolsScenes::activeSceneType != SceneType::Apartment) return;
  if (playerProperties->currentPlayerState != PlayerStates::Standing) return;
  if (playerProperties->currentHotspot && playerProperties->currentHotspot->location == Manager::currentLocation::Closet)
    return;
  if (hub && otherActor == hub->actorPlayer.get()) return;
  // The sign gives the side, so both limits are tested: 60 or -60 degrees gets the in-front
  // reaction, while 135 falls through to the turn-away case below.
  const float angle = ToolsObject::GetFlatFacingAngle(&transform(), otherActor->position());
  if (angle >= -kReactInFrontDegrees && angle <= kReactInFrontDegrees) {
    ToolsActions::AddAction(*content, ActionID::ReactionAction, otherActor,
                            PlayerActionAnims::Reaction_InterruptedBlockedActor_Set, ActionAddType::Start);
    return;
  }
  // Behind her: she turns away only where the step forward is free floor.
  const PlayerActionAnims release = ToolsActions::GetRandomAnimationFromSet(PlayerActionAnims::Reaction_ReleaseFromLocked_01);
  // The probe lies half an agent radius ahead of the nav mesh pivot: with a radius of 0.4, that is
  // 0.2 along the forward direction.
  const engine::Vector3 ahead =
      playerProperties->NavMeshPivotPosition() +
      transform().forward() * static_cast<float>(ToolsActors::agentRadiusDistance * 0.5);
  // An empty list for the case without a hub. It is static so that the conditional below can pass
  // a lasting object instead of building one on every call.
  static const ToolsActors::ActorList kNoActors;
  const std::shared_ptr<Hotspot> room = ToolsObject::GetSelectedPosHotspot(ahead);
  // Any one of three findings cancels the reaction: the point is off the nav mesh, another actor
  // is there, or it belongs to the Outside location. A point with no hotspot does not cancel it by
  // itself.
  if (!ToolsActors::IsPosInsideNavMesh(ahead) ||
      ToolsActors::FindActorsAtSelectedPos(&transform(), hub ? hub->allActiveSceneActors : kNoActors, ahead) ||
      (room && room->location == Manager::currentLocation::Outside)) {
    engine::Debug::DrawLine(playerProperties->NavMeshPivotPosition(), ahead, engine::Color::red, 5.0f);
    return;
  }
  ToolsActions::AddAction(*content, ActionID::ReactionAction, otherActor, release, ActionAddType::Start);
}

void Player_Interactions::EndAnimationConversation(const std::string& /*dialogName*/) {
  // The partner is released first, since currentDialogPartner is the only way to reach it here.
  // Unlike EndDialog, this only cuts the links: active actions and states stay as they are, and no
  // story, task or interrupted talk is followed up.
  if (Player_Interactions* partner = Of(currentDialogPartner.get())) {
    partner->currentConversation.reset();
    partner->currentDialogPartner = nullptr;
  }
  currentConversation.reset();
  currentDialogPartner = nullptr;
  if (Manager* hub = HubOf(*this); hub && hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
}

// ---- lines

void Player_Interactions::SayLineAction(const std::shared_ptr<PlayerAction>& action) {
  // Two modes share this starter. With a secondary object, the selected actor is made to say the
  // line to that object and this actor merely waits; without one, this actor says the line to the
  // selected object.
  Transform* target = action->selectedObject.get();
  Transform* relay = action->secondaryObject.get();
  if (target == &transform())
    Utilities::LogError("SayLineAction(" + gameObject().name() + ") Trying to say a line to self!");
  // A line that comes up during a conversation is discarded, not postponed.
  if (activeActionInteraction.activePlayerAction == S::InDialog) {
    RemoveFirstActionFromQueue();
    return;
  }
  const bool goingTo = activeActionInteraction.activePlayerAction == S::GoingTo;
  if (relay) {
    // The relayed mode does not pass through ReadyToSayOwnLine, so it needs its own stop for a
    // walk in progress.
    if (goingTo) {
      QueueAtHead(ActionID::StopGoToAction, nullptr);
      return;
    }
    Player_Interactions* speaker = Of(target);
    if (speaker && speaker->Content())
      ToolsActions::AddAction(*speaker->Content(), ActionID::SayLineAction, relay, action->dialogLine,
                              ActionAddType::QueueCurrentActive);
    SetActiveAction(action);
    activeActionInteraction.activePlayerAction = S::SayingLine;
    // This is what makes SayLineUpdate watch the other actor instead of this actor's displayed
    // line, and what tells StopSayLineAction that the line is not its own.
    currentSayLineActor = target;
    return;
  }
  // Said to oneself, the line is said where the actor stands.
  if (!ReadyToSayOwnLine(*this, action, 45.0f, "SayLineAction")) return;
  Manager* hub = HubOf(*this);
  const bool usesContainer = currentPlayerIdle == PlayerActionIdles::UsingContainer;
  // The talk animation needs a line of at least 2 seconds: 1.9 plays without it, 2.0 with it. It
  // is also left out while the actor is using a container, or when there is no dialog manager to
  // supply the audio lengths.
  const bool talkAnimation =
      !usesContainer && hub && hub->dialogManager &&
      ToolsAudio::GetAudioDialogLineLength(action->dialogLine->audioKeyName, hub->dialogManager->allDialogAudioLength) >=
          kTalkAnimationMinSeconds;
  ShowOwnLine(*this, action, S::SayingLine, TextDisplayType::SingleLine, talkAnimation);
}

void Player_Interactions::SayLineActionEnd() {
  currentSayLineActor = nullptr;
  // If another line is next in the queue, the return to idle is skipped so the pose does not drop
  // between two lines. The queue is inspected before EndActiveAction runs.
  if ((globalActions.empty() || globalActions.front()->actionName != ActionID::SayLineAction) && animController)
    animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::None);
  EndActiveAction();
}

void Player_Interactions::StopSayLineAction() {
  // For a relayed line, stopping only lets go of the speaker; the line queued for that actor is
  // neither removed nor cut short. Only an own line is taken off the display.
  if (currentSayLineActor) {
    currentSayLineActor = nullptr;
    return;
  }
  EndShownLine(*this);
}

void Player_Interactions::SaySingleThoughtAction(const std::shared_ptr<PlayerAction>& action) {
  // Thoughts belong to the player alone; in another actor's queue the action is removed without a
  // message.
  if (!IsPlayer()) {
    RemoveFirstActionFromQueue();
    return;
  }
  // The facing window is narrower than for spoken lines, 30 degrees to either side instead of 45.
  if (!ReadyToSayOwnLine(*this, action, 30.0f, "SaySingleThoughtAction")) return;
  ShowOwnLine(*this, action, S::SayingSingleThought, TextDisplayType::Thought, false);
}

void Player_Interactions::StopSaySingleThought() { EndShownLine(*this); }

void Player_Interactions::SkipSaySingleThought() {
  const DisplayDialogLine* shown = dialogInteractions ? dialogInteractions->activeDisplayDialogLine.get() : nullptr;
  // The comparison is strict, so a press at exactly 0.5 seconds does nothing and one at 0.6 ends
  // the thought. An early press is not remembered; the player has to press again.
  if (shown && shown->isEnabled && shown->currentDisplayDuration > kThoughtSkipAfterSeconds) StopSaySingleThought();
}
