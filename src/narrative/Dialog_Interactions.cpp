/*
 * Plays a conversation from its script, one step at a time: a state machine driven by Update waits
 * until a line, a sound, a pause or an animation is over, then advances to the next step. DoDialog
 * picks a dialog's active script and starts it; when the steps run out, DoEndOfScript follows a
 * lone topic, shows replies, walks back along dialogTree or calls ExitDialog. UpdateExitDialog
 * prepares the goodbye, which ExitDialog may start as a dialog of its own before a later call
 * clears everything. In an ordinary conversation only the component on the first of dialogActors
 * runs, so the current script, state and timers live there. Skipping speeds up world time until
 * the next step or the exit.
 */
#include "narrative/Dialog_Interactions.h"

#include <algorithm>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/DialogDisplayCalls.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsKnowledge.h"
#include "story/Story_Player.h"

namespace {

bool IsOffice() { return ToolsScenes::activeSceneType == SceneType::Office; }

// A script without a step list yields one shared empty list, so callers can take its size or loop
// over it without a null test. The script itself must exist.
const ScriptStepList& StepsOf(const Script& script) {
  static const ScriptStepList kNoSteps;
  return script.scriptStepsList ? *script.scriptStepsList : kNoSteps;
}

std::string DialogLabel(const actorDialog& dialog) {
  return std::string(ScriptDialogFileName(dialog.parentDialogFile)) + " [" + dialog.dialogName + "]";
}

}  // namespace

// ---- look-ups

Manager* Dialog_Interactions::Hub() const { return manager ? manager.get() : Manager::FindHub(); }

const actorDialogList* Dialog_Interactions::Dialogs() const { return HubDialogLists::Dialogs(Hub()); }

const ScriptList* Dialog_Interactions::Scripts() const { return HubDialogLists::Scripts(Hub()); }

// The result points into the knowledge manager and is not owned by the caller. It is null while
// the hub or its knowledge manager is missing, so each use needs a test or a substitute.
const std::vector<std::shared_ptr<ActorKnowledge>>* Dialog_Interactions::Knowledge() const {
  Manager* hub = Hub();
  return hub && hub->knowledgeManager ? &hub->knowledgeManager->allActorKnowledge : nullptr;
}

Player_Interactions* Dialog_Interactions::InteractionsOf(engine::Transform* actor) const {
  return actor ? actor->gameObject().GetComponent<Player_Interactions>() : nullptr;
}

Player_Properties* Dialog_Interactions::PropertiesOf(engine::Transform* actor) const {
  return actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
}

// This is the conversation of the actor that carries this component. It is null outside a
// conversation and is looked up anew on each call instead of being kept.
ActorConversation* Dialog_Interactions::OwnerConversation() const {
  return playerInteractions ? playerInteractions->currentConversation.get() : nullptr;
}

// Actors are compared by identity. A null actor is rejected first, as it would otherwise match an
// empty entry in the list.
bool Dialog_Interactions::ConversationIncludes(engine::Transform* actor) const {
  const ActorConversation* conversation = OwnerConversation();
  if (!conversation || !actor) return false;
  return std::any_of(conversation->dialogActors.begin(), conversation->dialogActors.end(),
                     [actor](const engine::Ref<engine::Transform>& a) { return a.get() == actor; });
}

void Dialog_Interactions::TimelineDetail(const std::string& text) const {
  Manager* hub = Hub();
  if (hub && hub->guiDebug) hub->guiDebug->AddStringToDialogTimeline(text, LogLineType::Detail);
}

namespace {

// Any missing link on the way to the player's current content gives null, the same as a property
// that cannot be found, so callers have a single case to test.
std::shared_ptr<ActorProperty> PlayerStoryProperty(Manager* hub, std::string_view name) {
  if (!hub || !hub->actorPlayerProperties || !hub->actorPlayerProperties->currentActorContent) return nullptr;
  return ToolsKnowledge::GetActorPropertyByString(name,
                                                  hub->actorPlayerProperties->currentActorContent->storyActorPropertyList);
}

bool PlayerStoryPropertyHolds(Manager* hub, std::string_view name) {
  auto property = PlayerStoryProperty(hub, name);
  return property && property->state;
}

// The story player's own property is final when it exists, even if its state is false. The look-up
// by name is only a substitute for when that property is unavailable.
bool IsRestarting(Manager* hub) {
  if (hub && hub->storyPlayer && hub->storyPlayer->isRestarting) return hub->storyPlayer->isRestarting->state;
  return PlayerStoryPropertyHolds(hub, "isRestarting");
}

}  // namespace

// ---- life cycle

void Dialog_Interactions::InstallDelayedScriptGroupUpdate() {
  // The hook answers whether the script change was put off. True means it is stored here until
  // DoEndOfScript applies it, so a script that is being played is not exchanged halfway; false
  // means nothing was stored. It captures nothing, so it depends on no particular component.
  ToolsKnowledge::delayedScriptGroupUpdate() = [](engine::Transform& character,
                                                  const std::shared_ptr<actorDialog>& dialog,
                                                  const std::shared_ptr<Script>& script) {
    auto* interactions = character.gameObject().GetComponent<Player_Interactions>();
    // Only a character that is in a dialogue right now, and in exactly this dialog, can put the
    // change off.
    if (!interactions || interactions->activeActionInteraction.activePlayerAction != PlayerActions::InDialog ||
        !interactions->activeAction || interactions->activeAction->selectedDialog != dialog)
      return false;
    // The change is stored with the component the conversation names, not with the character
    // passed in, because the one who talks need not be the one who runs the script.
    Dialog_Interactions* runtime = interactions->currentConversation
                                       ? interactions->currentConversation->currentDialogInteractions.get()
                                       : nullptr;
    if (!runtime) return false;
    // There is room for one pending change: a second one before the end of the script replaces the
    // first.
    runtime->storedActorDialogUpdate = dialog;
    runtime->storedScriptUpdate = script;
    return true;
  };
}

// Each component installs the same hook again, which merely replaces it with an equal one. The
// references to the actor's own components are fetched once here, and either may be null.
void Dialog_Interactions::Awake() {
  InstallDelayedScriptGroupUpdate();
  manager = Manager::FindHub();
  playerProperties = gameObject().GetComponent<Player_Properties>();
  playerInteractions = gameObject().GetComponent<Player_Interactions>();
  ResetVariables();
}

// This clears the dialog, the scripts and the state, but not the mode, the timers, dialogTree or
// endOfDialog. Those are cleared by ExitDialog.
void Dialog_Interactions::ResetVariables() {
  allowClickOnRepliesMinHoldTime = 0.0f;
  allowClickOnReplies = false;
  dialogLineExchangeWasStarted = false;
  playAnimationMasterActorContent = nullptr;
  playAnimationSlaveActorContent = nullptr;
  currentDialog.reset();
  currentScript.reset();
  queuedExitScript.reset();
  storedActorDialogUpdate.reset();
  storedScriptUpdate.reset();
  currentState = DialogStates::Idle;
  activeDisplayDialogLine.reset();
  activeIntroDialogLine.reset();
}

void Dialog_Interactions::Update() {
  // Describing an object needs no conversation, so this mode runs without the tests below.
  bool run = currentDialogMode == DialogMode::DescribeObject;
  if (!run && playerInteractions) {
    const ActorConversation* conversation = OwnerConversation();
    // Only the first actor's component advances the script. If the second one did so as well, two
    // state machines would be working on the same conversation.
    const bool isFirst = conversation && !conversation->dialogActors.empty() &&
                         conversation->dialogActors.front().get() == &transform();
    if (isFirst && playerInteractions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog)
      run = true;
    else if (isFirst && currentDialogMode == DialogMode::AnimationConversation &&
             conversation->isAnimationConversation)
      run = true;
  }
  if (run) DialogStatesUpdate();

  // Replies accept clicks only after they have been up longer than kReplyClickHoldSeconds, so a
  // click meant for the last line does not pick one at once. Unscaled time keeps the delay the
  // same while the world is paused or sped up. In the office the count runs in every state.
  if (currentState == DialogStates::DisplayingReplies || IsOffice()) {
    if (!allowClickOnReplies) {
      allowClickOnRepliesMinHoldTime += engine::Time::unscaledDeltaTime();
      if (allowClickOnRepliesMinHoldTime > kReplyClickHoldSeconds) allowClickOnReplies = true;
    }
  } else {
    allowClickOnReplies = false;
    allowClickOnRepliesMinHoldTime = 0.0f;
  }
}

// ---- state machine

void Dialog_Interactions::DialogStatesUpdate() {
  // The waiting states end by going back to Idle, and Idle is handled on a later update, so the
  // next step never starts in the same call. DisplayingReplies falls to the default: nothing
  // advances until a reply or an exit changes the state.
  switch (currentState) {
    case DialogStates::Idle: IdleUpdate(); break;
    case DialogStates::ShowTextLine:
      if (!activeDisplayDialogLine) {
        // Nothing on screen to wait for: waiting would never end.
        Utilities::LogError("DialogStatesUpdate(" + (currentScript ? currentScript->scriptTitle : std::string()) +
                            ") ERROR: no dialog line is displayed for the current TextLine!");
        currentTalkingActor = Manager::Actors::None;
        currentState = DialogStates::Idle;
      } else if (!DialogDisplayCalls::IsEnabled(*activeDisplayDialogLine)) {
        // A disabled display line has finished. Letting go of it here keeps the next ShowTextLine
        // from waiting on the old line.
        activeDisplayDialogLine.reset();
        currentTalkingActor = Manager::Actors::None;
        currentState = DialogStates::Idle;
      }
      break;
    case DialogStates::ShowAudioClip:
      // A missing audio instance counts as finished, so a sound that could not be started does not
      // hold up the script.
      if (!currentAudioInstance || currentAudioInstance->PlaybackState() == engine::audio::PlaybackState::Stopped)
        currentState = DialogStates::Idle;
      break;
    case DialogStates::Waiting:
      waitingTimer -= World_Interactions::worldDeltaTime;
      if (waitingTimer <= 0.0f) {
        waitingTimer = 0.0f;
        // Without a script that has steps the state stays Waiting with the timer at zero, and the
        // test is repeated on each update.
        if (currentScript && !StepsOf(*currentScript).empty()) currentState = DialogStates::Idle;
      }
      break;
    case DialogStates::PlayingAnimation: AnimationPlayingUpdate(); break;
    default: break;
  }
}

void Dialog_Interactions::IdleUpdate() {
  if (!currentScript) return;
  // The position moves before the step is played, because DoDialog has already played the step it
  // started on. With three steps started at 0, the next calls play 1 and 2, and position 3 ends
  // the script. For an intro line DoDialog has already set the position to the next step, so
  // moving it again would drop that step.
  if (!isIntroTextLine) ++currentScript->scriptPosition;
  // Fast time ends before the next step begins, so one skip covers one line or pause and not the
  // rest of the script.
  EndSkipDialogLine();
  if (currentScript->scriptPosition >= static_cast<int>(StepsOf(*currentScript).size())) {
    DoEndOfScript();
  } else {
    allowIKHeadNodding = false;
    DoDialogScriptStep();
  }
}

void Dialog_Interactions::AnimationPlayingUpdate() {
  // An absent actor counts as idle, so an animation with one actor does not wait for a second. An
  // actor that is present but has no controller counts as still busy.
  auto idle = [](ActorContent* content) {
    return !content || (content->animController && content->animController->IsEndActionAnimIdleState());
  };
  secondActorIdle = idle(playAnimationSlaveActorContent);
  firstActorIdle = idle(playAnimationMasterActorContent);
  if (!firstActorIdle || !secondActorIdle) return;
  // Both actors go back to InDialog once both are idle. Update runs an ordinary conversation only
  // while the first actor has that action, and ExitDialog tests it too.
  if (playerInteractions) {
    playerInteractions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
    playerInteractions->activeActionInteraction.activeActionAnim = PlayerActionAnims::None;
  }
  if (playAnimationSlaveActorContent && playAnimationSlaveActorContent->playerInteractions) {
    auto& follower = *playAnimationSlaveActorContent->playerInteractions;
    // This reads the follower's animation and must therefore come before it is set to None below.
    if (follower.activeActionInteraction.activeActionAnim == PlayerActionAnims::GetMug_DrinkWater_CouchLeft)
      follower.selectedDropSlot = nullptr;
    follower.activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
    follower.activeActionInteraction.activeActionAnim = PlayerActionAnims::None;
  }
  currentState = DialogStates::Idle;
}

// ---- starting

void Dialog_Interactions::DoDialog(const std::shared_ptr<actorDialog>& dialog, DialogMode mode) {
  if (!dialog) {
    Utilities::LogError("DoDialog() ERROR: no dialog given!");
    return;
  }
  Manager* hub = Hub();
  isAnimatedScript = false;
  currentDialog = dialog;
  const ScriptList* scripts = Scripts();
  // The script is replaced even if the look-up fails. A null script makes IdleUpdate do nothing,
  // so the previous dialog does not carry on under the new one's name.
  currentScript = scripts ? ToolsDialog::GetDialogActiveScript(*dialog, *scripts) : nullptr;
  currentDialogMode = mode;
  if (!currentScript) {
    Utilities::LogError("DoDialog(" + dialog->dialogName + ") ERROR: the dialog has no active script!");
    return;
  }

  // A position above zero means the script is being resumed, which is not entered in the timeline
  // as a new dialog.
  if (currentScript->scriptPosition == 0) TimelineDetail("NEW Dialog: " + DialogLabel(*dialog));

  if (hub && hub->dialogManager) {
    const Dialog_Manager& registry = *hub->dialogManager;
    // Starting this one dialog sets the property; ExitDialog clears it again whichever dialog was
    // running.
    if (dialog == registry.startDialogCopWife) {
      if (auto property = PlayerStoryProperty(hub, "onThePhoneWithNadia")) property->state = true;
    }
  }

  if (mode != DialogMode::AnimationConversation && mode != DialogMode::DescribeObject) {
    const ScriptStepList& steps = StepsOf(*currentScript);
    // The two lines are matched by audio key, and only at position 0, so a dialog resumed further
    // on is not thrown back to step 2.
    if (mode == DialogMode::FirstDialog && activeIntroDialogLine && steps.size() > 1 && steps[1] &&
        steps[1]->dialogLine && activeIntroDialogLine->audioKeyName == steps[1]->dialogLine->audioKeyName &&
        currentScript->scriptPosition == 0) {
      // The talk action already shows this line: it stands for step 1.
      isIntroTextLine = true;
      // Steps 0 and 1 are passed over. When the line on screen ends, IdleUpdate finds position 2
      // and plays that step without advancing first.
      currentScript->scriptPosition = 2;
      currentState = DialogStates::ShowTextLine;
      activeIntroDialogLine.reset();
      return;
    }
    if (ActorConversation* conversation = OwnerConversation()) {
      conversation->selectedDialog = dialog;
      if (conversation->dialogActors.size() > 1) {
        engine::Transform* second = conversation->dialogActors[1].get();
        // The partner's conversation is given the same dialog, so both sides agree on what is
        // being said. The cop's wife is left out here, just as she is when ExitDialog looks for a
        // partner.
        if (second && (!hub || second != hub->actorCopWife.get())) {
          Player_Interactions* partner = InteractionsOf(second);
          if (partner && partner->currentConversation) partner->currentConversation->selectedDialog = dialog;
        }
      }
    }
  }
  DoDialogScriptStep();
}

// This changes the script within the running dialog: currentDialog and the mode stay as they are.
// The script that is left is rewound so that it can start from the top again, while the new one
// begins at the position it already holds. If the title is unknown, the current script goes on.
void Dialog_Interactions::DoNewDialogWithSelectedScript(const std::string& scriptTitle) {
  const ScriptList* scripts = Scripts();
  auto next = scripts ? ToolsDialog::GetScriptFromTitle(scriptTitle, *scripts) : nullptr;
  if (!next) {
    Utilities::LogError("DoNewDialogWithSelectedScript(" + scriptTitle + ") ERROR: the script does not exist!");
    return;
  }
  if (currentScript) currentScript->scriptPosition = 0;
  currentScript = next;
  DoDialogScriptStep();
}

// ---- ending a script

void Dialog_Interactions::DoEndOfScript() {
  Manager* hub = Hub();
  if (!currentScript) return;
  currentScript->isUsed = true;
  // The script is rewound before anything else is started, so choosing the same dialog again plays
  // it from its first step.
  currentScript->scriptPosition = 0;
  // An animated conversation offers no replies and no goodbye, so it goes straight to the exit.
  if (currentDialogMode == DialogMode::AnimationConversation) {
    ExitDialog(false);
    return;
  }
  if (playerInteractions && playerInteractions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog)
    UpdateExitDialog();

  // A change put off by the hook is applied now that the script is over, before the replies are
  // gathered. A stored script without steps is not applied.
  if (storedActorDialogUpdate && storedScriptUpdate && !StepsOf(*storedScriptUpdate).empty()) {
    engine::Debug::Log("UpdateDialogsFromKnowledge(): Doing DELAYED UPDATE for dialog '" +
                   storedActorDialogUpdate->dialogName + "' with stored script '" + storedScriptUpdate->scriptTitle +
                   "'.");
    ToolsDialog::UpdateDialogScript(*storedActorDialogUpdate, *storedScriptUpdate);
    storedActorDialogUpdate.reset();
    storedScriptUpdate.reset();
  }

  // A dialog marked as the end skips replies and the way back. The flag is still set when
  // ExitDialog tests it, which keeps the goodbye from being said as well.
  if (endOfDialog) {
    ExitDialog(false);
    return;
  }

  const actorDialogList* dialogs = Dialogs();
  const auto* knowledge = Knowledge();
  static const ActorKnowledgeList kNoKnowledge;
  static const actorDialogList kNoDialogs;
  // Missing lists are replaced by empty ones because the look-up takes references. The static
  // lists outlive each call.
  auto repliesOf = [&](const actorDialog& node) {
    return ToolsDialog::GetAvailableRepliesList(node, knowledge ? *knowledge : kNoKnowledge,
                                                dialogs ? *dialogs : kNoDialogs);
  };

  if (!currentDialog) {
    ExitDialog(false);
    return;
  }
  const actorDialogList replies = repliesOf(*currentDialog);
  // A single topic leaves nothing to choose, so it starts at once. A single reply that is not a
  // topic is still shown to be picked.
  if (replies.size() == 1 && replies.front()->isTopic) {
    DoDialog(replies.front(), DialogMode::StartNewDialog);
    return;
  }
  // Replies shown come with the cursor's sound.
  const auto showReplies = [&] {
    DisplayReplies(currentDialog);
    if (hub && hub->sfxInteractions)
      hub->sfxInteractions->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorDisplayReplies);
  };
  if (!replies.empty()) {
    showReplies();
    return;
  }

  // Remembered before the loop, because the loop empties the path and the end of this method needs
  // to know whether there was one.
  const bool pathWasEmpty = dialogTree.empty();
  // Each dialog is taken off the path before its replies are checked, so one that is used up is
  // not visited again. With B and A on the path, B without replies and A with two, A's replies are
  // shown and the path is left empty.
  while (!dialogTree.empty()) {
    currentDialog = dialogTree.front();
    dialogTree.erase(dialogTree.begin());
    if (!currentDialog) continue;
    const actorDialogList parentReplies = repliesOf(*currentDialog);
    if (parentReplies.empty()) continue;
    if (parentReplies.size() == 1 && parentReplies.front()->isTopic) {
      DoDialog(parentReplies.front(), DialogMode::StartNewDialog);
      return;
    }
    // The dialog returned to may name its own goodbye in a DialogExitScript step, whose textLine
    // holds the script title. The first such step is used, and a script that is already queued is
    // not replaced.
    if (!queuedExitScript) {
      const ScriptList* scripts = Scripts();
      auto nodeScript = scripts ? ToolsDialog::GetDialogActiveScript(*currentDialog, *scripts) : nullptr;
      if (nodeScript) {
        for (const auto& step : StepsOf(*nodeScript)) {
          if (!step || step->stepType != StepType::DialogExitScript) continue;
          queuedExitScript = scripts ? ToolsDialog::GetScriptFromTitle(step->textLine, *scripts) : nullptr;
          UpdateExitDialog();
          break;
        }
      }
    }
    showReplies();
    return;
  }
  // After a path was walked to its end without finding replies, the goodbye is chosen afresh. If
  // there was no path, it stays as set further up.
  if (!pathWasEmpty) UpdateExitDialog();
  ExitDialog(false);
}

// There is one shared exit dialog, and this only changes its active script. A queued script comes
// first, then the wife's goodbye, then the cop's; with none of them the exit dialog keeps the
// script it last had.
void Dialog_Interactions::UpdateExitDialog() {
  Manager* hub = Hub();
  if (!hub || !hub->dialogManager || !hub->dialogManager->defaultExitDialog) return;
  Dialog_Manager& registry = *hub->dialogManager;
  actorDialog& exitDialog = *registry.defaultExitDialog;
  if (queuedExitScript && !StepsOf(*queuedExitScript).empty()) {
    ToolsDialog::UpdateDialogActiveScript(exitDialog, *queuedExitScript);
    // A queued goodbye serves once; the next call falls back to the choice by actor.
    queuedExitScript.reset();
    return;
  }
  if (hub->actorWife && ConversationIncludes(hub->actorWife.get())) {
    const auto* knowledge = Knowledge();
    auto confessing = knowledge ? ToolsKnowledge::GetActorKnowledgeByString("isConfessingHerPast", *knowledge) : nullptr;
    // The wife has a separate goodbye once she is confessing her past; the state is read on each
    // call, so it follows what has been learned during the talk.
    const auto& script = confessing && confessing->state ? registry.startDialogWife_confessedHerPast_exitDialog
                                                         : registry.exitDialogWife;
    if (script) ToolsDialog::UpdateDialogActiveScript(exitDialog, *script);
  } else if (hub->actorCop && ConversationIncludes(hub->actorCop.get())) {
    if (registry.exitDialogCop) ToolsDialog::UpdateDialogActiveScript(exitDialog, *registry.exitDialogCop);
  }
}

void Dialog_Interactions::ExitDialog() { ExitDialog(false); }

// One conversation can pass through here twice. The first call may start the goodbye and return
// with the conversation still open; when that script ends, DoEndOfScript calls again and this time
// everything is cleared.
void Dialog_Interactions::ExitDialog(bool dialogWasinterrupted) {
  Manager* hub = Hub();
  isAnimatedScript = false;
  TimelineDetail("END of Dialog.");
  allowIKHeadNodding = false;

  // If this is true the hub exists, which the camera code near the end relies on when it uses hub
  // without a test.
  const bool includesPlayer = hub && hub->actorPlayer && ConversationIncludes(hub->actorPlayer.get());
  const bool includesCopWife = hub && hub->actorCopWife && ConversationIncludes(hub->actorCopWife.get());
  if (hub && hub->worldInteractions && hub->worldInteractions->worldIsPaused && includesPlayer)
    hub->worldInteractions->UnPauseWorld(PauseType::InGamePause);
  if (auto property = PlayerStoryProperty(hub, "onThePhoneWithNadia")) property->state = false;
  EndSkipDialogLine();

  const bool ownerInDialog =
      playerInteractions && playerInteractions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog;
  std::shared_ptr<actorDialog> defaultExit =
      hub && hub->dialogManager ? hub->dialogManager->defaultExitDialog : nullptr;

  bool playerGoingHome = false;
  if (hub && hub->actorPlayerProperties && hub->actorPlayerProperties->currentActorContent && hub->storyPlayer) {
    const auto& story = hub->actorPlayerProperties->currentActorContent->currentStory;
    playerGoingHome = story && story == hub->storyPlayer->GetHomeStory;
  }
  // The goodbye is said only in a conversation with the player outside the office, and not if the
  // dialog was marked as ended or the player is on the way home. The comparison with defaultExit
  // stops the goodbye from being followed by another one.
  if (!IsOffice() && ownerInDialog && OwnerConversation() && includesPlayer && !includesCopWife && defaultExit &&
      currentDialog != defaultExit && !endOfDialog && !playerGoingHome) {
    // Leaving early: the goodbye is said first, and its end exits again.
    DoDialog(defaultExit, DialogMode::ExitDialog);
    return;
  }

  // The flag is cleared only past the goodbye test, which reads it, and has to be false before the
  // next conversation.
  endOfDialog = false;
  textLineTimer = 0.0f;
  waitingTimer = 0.0f;
  // Without a script IdleUpdate returns at once, so a late update after the exit plays nothing.
  currentScript.reset();
  dialogTree.clear();
  isIntroTextLine = false;
  lastActorPlayingTalkToAnimation = Manager::Actors::None;
  dialogLineExchangeWasStarted = false;

  Player_Interactions* partner = nullptr;
  engine::Transform* partnerActor = nullptr;
  if (ownerInDialog) {
    if (ActorConversation* conversation = OwnerConversation(); conversation && conversation->dialogActors.size() > 1) {
      engine::Transform* second = conversation->dialogActors[1].get();
      if (second && (!hub || second != hub->actorCopWife.get())) {
        partner = InteractionsOf(second);
        partnerActor = second;
      }
    }
  }

  // During a phone call neither actor is forced back to an idle here. The object reference is
  // cleared only after this block, because EndDialogActorAnimation still tests it.
  if (ownerInDialog && !playerInteractions->activePhonecallPhone) {
    EndDialogActorAnimation(&transform());
    if (partnerActor) EndDialogActorAnimation(partnerActor);
  }

  currentAnimationObject = nullptr;
  currentTalkingActor = Manager::Actors::None;

  // The old state is tested before it is set to Idle. During a restart the replies are taken down
  // whatever the state is.
  if ((currentState == DialogStates::DisplayingReplies && !IsOffice()) || IsRestarting(hub)) EndDisplayReplies();
  currentState = DialogStates::Idle;

  const std::string dialogName = currentDialog ? currentDialog->dialogName : std::string();
  // The mode decides who is told about the end: the two special modes inform only this actor,
  // while an ordinary dialogue returns to the main camera if the player took part and ends for the
  // partner and the owner.
  if (currentDialogMode == DialogMode::AnimationConversation) {
    if (playerInteractions) playerInteractions->EndAnimationConversation(dialogName);
  } else if (currentDialogMode == DialogMode::DescribeObject) {
    if (playerInteractions) playerInteractions->EndDescribePickUpObjectAction();
  } else {
    if (includesPlayer && !IsRestarting(hub) && hub->cameraController && hub->cameraController->mainCam)
      hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
    if (partner) partner->EndDialog(dialogWasinterrupted);
    if (playerInteractions) playerInteractions->EndDialog(dialogWasinterrupted);
  }
  // The dialog and its mode are cleared last, since the branches above still read them. With the
  // mode at None, neither DescribeObject nor AnimationConversation can keep Update running.
  currentDialog.reset();
  currentDialogMode = DialogMode::None;
}

void Dialog_Interactions::EndDialogActorAnimation(engine::Transform* actor) {
  Player_Interactions* interactions = InteractionsOf(actor);
  if (!interactions || !interactions->animController) return;
  // An actor with no action animation is left alone, unless an animation object is in use; forcing
  // an idle would only disturb one that is already resting.
  if (interactions->activeActionInteraction.activeActionAnim != PlayerActionAnims::None || currentAnimationObject)
    interactions->animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::None);
}

// ---- skipping a line

bool Dialog_Interactions::IsSkipDialogLineValid(bool ignoreCurrentDisplayDuration) const {
  Manager* hub = Hub();
  if (IsOffice() || !hub || !hub->storyPlayer) return false;
  const auto* knowledge = Knowledge();
  auto knowsRestart = knowledge ? ToolsKnowledge::GetActorKnowledgeByString("knowsAboutRestart", *knowledge) : nullptr;
  // Skipping has to be earned in the story: until knowsAboutRestart is known and true, every
  // request is refused.
  if (!knowsRestart || !knowsRestart->state) return false;
  if (!currentDialog || currentDialog->dialogName == "speedUpTime") return false;
  // A pause can be skipped at any moment, with no minimum time as for a line.
  if (currentState == DialogStates::Waiting) return true;
  if (currentState == DialogStates::ShowTextLine && activeDisplayDialogLine) {
    using Kind = DialogDisplayCalls::LineKind;
    const Kind kind = DialogDisplayCalls::KindOf(*activeDisplayDialogLine);
    if (kind == Kind::DialogEmotion || kind == Kind::ActorEmotion || kind == Kind::ActorEmotionText) return false;
    // A line must have been up longer than kSkipAfterDisplaySeconds, so a double press does not
    // also skip the line that has just appeared. The parameter lifts this limit, but not the ban
    // on emotions above.
    return ignoreCurrentDisplayDuration ||
           DialogDisplayCalls::ShownFor(*activeDisplayDialogLine) > kSkipAfterDisplaySeconds;
  }
  return false;
}

void Dialog_Interactions::SkipDialogLineAction() {
  // While fast time is running further presses are ignored, until EndSkipDialogLine clears the
  // flag.
  if (isSkippingDialogLineAction || !IsSkipDialogLineValid(false)) return;
  // A thought is ended directly, without fast time and without setting the flag, so there is no
  // time scale to restore afterwards. Other lines and pauses run on quickly to their own end.
  if (activeDisplayDialogLine &&
      DialogDisplayCalls::KindOf(*activeDisplayDialogLine) == DialogDisplayCalls::LineKind::Thought) {
    Manager* hub = Hub();
    DialogDisplayCalls::EndDisplayDialogLine(hub, activeDisplayDialogLine);
    if (hub && hub->sfxInteractions)
      hub->sfxInteractions->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorSkipDialogLine);
    return;
  }
  DoSkipDialogLine();
}

void Dialog_Interactions::DoSkipDialogLine() {
  Manager* hub = Hub();
  // The flag is set even without a hub, and is cleared in the same way, so it never depends on
  // whether the time scale could be changed.
  isSkippingDialogLineAction = true;
  if (hub && hub->worldInteractions) {
    hub->worldInteractions->timeScaleFast = kSkipTimeScaleFast;
    hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Fast);
  }
}

void Dialog_Interactions::EndSkipDialogLine() {
  // This is called before every step and at every exit. Without the test it would reset a time
  // scale that was changed for some other reason than a skip.
  if (!isSkippingDialogLineAction) return;
  Manager* hub = Hub();
  if (hub && hub->worldInteractions) {
    // The fast factor is shared, so it is put back as well as the scale itself; otherwise the next
    // use of Fast elsewhere would run at the skipping speed.
    hub->worldInteractions->timeScaleFast = kDefaultTimeScaleFast;
    hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Default);
  }
  isSkippingDialogLineAction = false;
}
