// The step interpreter of the conversation runtime: what each typed script
// step does, and the line a text step shows.
#include <algorithm>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/DialogDisplayCalls.h"
#include "narrative/DialogReplies.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/TalkIDSet.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsKnowledge.h"
#include "narrative/ToolsTasks.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using Sit = Obj_Properties_Class::SitType;

// Where the follower of a paired animation is: on its feet, or on which seat and side.
struct FollowerSeat {
  // Taken from the body state alone and independent of the seat fields, so it can be true while a
  // seat is recorded too. The clip choices therefore test it before they look at the seat.
  bool standing = false;
  Sit type = Sit::None;
  bool right = false;
  // Borrowed, not owned. It is compared by address with the apartment's objChairTomas to tell
  // which side of the table the follower sits on.
  const Obj_Properties_Class* seat = nullptr;
};

// Gathers what the clip choice needs about the follower. A null follower or actor is accepted and
// gives the defaults: not standing, no seat type. No clip branch matches those, so such a follower
// gets no seat clip.
FollowerSeat SeatOfFollower(const Player_Interactions* follower, engine::Transform* followerActor) {
  FollowerSeat where;
  const Player_Properties* properties =
      followerActor ? followerActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  where.standing = properties && properties->currentPlayerState == PlayerStates::Standing;
  Obj_Properties_Class* seat = follower ? follower->currentSitObject.get() : nullptr;
  // Without a seat the type stays None and the side stays left; the standing flag worked out above
  // is still returned.
  if (!seat) return where;
  where.seat = seat;
  where.type = seat->sitProperties.type;
  // The side depends on the exact name of the pivot's game object. A missing pivot or any other
  // name counts as left, so renaming that object in a scene would quietly switch the follower to
  // the left-hand clips.
  const auto* pivot = seat->GetActorCurrentSitPivotProperties(followerActor);
  where.right = pivot && pivot->objPivot && pivot->objPivot->gameObject().name() == "TriggerRightSide";
  return where;
}

// The free slot of the coffee table for the glass nearest the follower's pelvis.
engine::Transform* CoffeeTableSlotNearest(const Obj_Properties_Class* glass, const Apartment_Manager* apartment,
                                          const Player_Properties* follower) {
  // A null result is a valid answer and means no slot. The caller stores it as it is in the
  // follower's selectedDropSlot.
  if (!glass || !apartment || !apartment->objCoffeeTable || !follower) return nullptr;
  // Distance is measured from the pelvis bone where there is one, otherwise from the actor's own
  // position.
  const engine::Vector3 from =
      follower->bonePelvis ? follower->bonePelvis->position() : follower->transform().position();
  const auto slots = ToolsObject::GetAvailableSlotList(glass, apartment->objCoffeeTable.get());
  // A full table is an ordinary case here: no error for the empty list.
  return slots.empty() ? nullptr : ToolsObject::GetClosestTransform(from, slots);
}

// Lets callers treat a script without a step list as one with no steps, so their range checks
// reject every position. The reference points into the script's own list and is good only while
// the script keeps that list.
const ScriptStepList& StepsOf(const Script& script) {
  static const ScriptStepList kNoSteps;
  return script.scriptStepsList ? *script.scriptStepsList : kNoSteps;
}

ActorContent* ContentOf(Player_Properties* properties) {
  return properties ? properties->currentActorContent : nullptr;
}

// The wife's stories in which she keeps talking with her default animation.
constexpr std::string_view kWifePanicStories[] = {"PanicAtBeingHandcuffedStory", "PanicAtBeingMurderedStory",
                                                  "PanicAtTomasDeadStory",       "ReactToTomasDruggedOutStory",
                                                  "PanicAtTomasHandcuffedStory", "ReactToTomasGivingCopTheWatchStory"};

}  // namespace

// Runs the one step at scriptPosition and returns. It does not move on to the next step itself; a
// step steers the conversation by setting currentState, endOfDialog or a stored script, by moving
// scriptPosition, or by starting another dialogue or script.
void Dialog_Interactions::DoDialogScriptStep() {
  isIntroTextLine = false;
  if (!currentScript || !currentDialog) return;
  Manager* hub = Hub();
  // Read once up front, because steps such as EndOfDialog and GoToDialog change scriptPosition
  // while this method is still running.
  const int position = currentScript->scriptPosition;
  const ScriptStepList& steps = StepsOf(*currentScript);

  // The animated flag is worked out only at the first step and then holds for the rest of the
  // script. StartAnimatedScript may clear it again, and the later steps then run as in an ordinary
  // script.
  if (position == 0) {
    isAnimatedScript = IsAnimatedScriptTitle(currentScript->scriptTitle);
    if (isAnimatedScript) StartAnimatedScript();
  }

  if (position == static_cast<int>(steps.size()) - 1 && currentDialog->activeScriptGroup)
    ++currentDialog->activeScriptGroup->total;

  // A position outside the list or an empty entry does nothing: no error is logged and
  // currentState stays as it was.
  if (position < 0 || position >= static_cast<int>(steps.size()) || !steps[static_cast<std::size_t>(position)]) return;
  // A copy: a step may switch scripts, and the step list with it.
  const std::shared_ptr<ScriptStep> stepRef = steps[static_cast<std::size_t>(position)];
  const ScriptStep& step = *stepRef;

  const Manager::Actors actorId = step.stepActor;
  engine::Transform* stepActor = nullptr;
  // A phone step uses the component's own transform as its actor, which lets it pass needsActor.
  // None and World leave the actor null, and other names are looked up in the hub.
  if (actorId == Manager::Actors::Phone)
    stepActor = &transform();
  else if (actorId != Manager::Actors::None && actorId != Manager::Actors::World && hub)
    stepActor = hub->GetActorFromName(actorId);

  // Used by the steps that cannot work without an actor in the scene. It logs the script title and
  // step type and lets the caller skip the step, so a missing actor does not stop the
  // conversation.
  auto needsActor = [&]() {
    if (stepActor) return true;
    Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") " +
                        std::string(StepTypeName(step.stepType)) + " ERROR: the step's actor is not in the scene!");
    return false;
  };

  // Both lists may be null here; the steps that use them test for that and report the entry as not
  // existing.
  const ScriptList* scripts = Scripts();
  const auto* knowledge = Knowledge();

  switch (step.stepType) {
    case StepType::EndOfDialog: {
      const auto anim =
          playerInteractions ? playerInteractions->activeActionInteraction.activeActionAnim : PlayerActionAnims::None;
      // The range includes both ends: clip 1393 lets the script end at once, while 1394 has to
      // wait for idle.
      const bool beAloneEnd = static_cast<int>(anim) >= 1390 && static_cast<int>(anim) <= 1393;
      const bool ownerIdle = playerInteractions && playerInteractions->animController &&
                             playerInteractions->animController->IsBaseLayerInIdleState();
      // A plain script ends here at once. An animated one ends when the owner's base layer is idle
      // or one of the exempt clips is active; until then endOfDialog stays unset.
      if (isAnimatedScript && !ownerIdle && !beAloneEnd)
        --currentScript->scriptPosition;  // again next frame, until the owner is back at idle
      else
        endOfDialog = true;
      break;
    }
    case StepType::TextLine:
    case StepType::TextLineEmotion: TextLineStep(step, actorId, stepActor); break;
    case StepType::PlayAudio:
    case StepType::PlayAudioOverlap:
      // Caught before needsActor so that the log names the real mistake in the script, a step with
      // no usable speaker, and not an actor absent from the scene.
      if (actorId == Manager::Actors::None || actorId == Manager::Actors::World) {
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") " +
                            std::string(StepTypeName(step.stepType)) +
                            " ERROR: a sound step needs the phone or a character as its actor!");
        break;
      }
      if (needsActor()) SoundStep(step, stepActor);
      break;
    // The actor is found through the knowledge manager's content list and not through its
    // transform, so this step needs no actor in the scene. The first entry with a matching actor
    // is taken.
    case StepType::ActorStory: {
      ActorContent* content = nullptr;
      if (hub && hub->knowledgeManager)
        for (const auto& candidate : hub->knowledgeManager->allActorsContent)
          if (candidate && candidate->actor == actorId) {
            content = candidate.get();
            break;
          }
      if (!content) {
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle +
                            ") ActorStory ERROR: no content for the step's actor!");
        break;
      }
      // Only the stories of the step's own actor are searched, so the title of another actor's
      // story ends in the error below.
      auto story = ToolsTasks::GetStoryFromString(step.textLine, content->storyList);
      if (!story) {
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") ActorStory ERROR: story " +
                            step.textLine + " does not exist!");
        break;
      }
      // The story is only assigned here; nothing in this step starts it. A second ActorStory step
      // for the same actor replaces the first if the assignment is still there.
      content->dialogAssignedStory = story;
      break;
    }
    case StepType::ResumeStoredTask:
      // Assigns a task type and no more. An actor without content is passed over silently, unlike
      // an actor missing from the scene, which is logged.
      if (needsActor()) {
        if (ActorContent* content = ContentOf(PropertiesOf(stepActor)))
          content->dialogAssignedTaskType = TaskType::ResumeStoredTask;
      }
      break;
    // Both knowledge steps take the same path; in KnowledgeStep the type serves only for the error
    // text.
    case StepType::ActorKnowledgeChange:
    case StepType::ActorKnowledgeChangeImmediately: KnowledgeStep(step, stepActor); break;
    case StepType::PlayAnimOwner:
    case StepType::PlayAnimJoiner: PairedAnimationStep(step); break;
    case StepType::Wait:
      // The wait does not block. The step sets the timer and the state, and returns.
      waitingTimer = step.stepDuration;
      currentState = DialogStates::Waiting;
      break;
    // A conditional jump inside a script: textLine names the fact to test, stepResult the value it
    // must have, and extraTextLine the script to load when they agree.
    case StepType::ExecuteScriptActorKnowledge: {
      auto fact = knowledge ? ToolsKnowledge::GetActorKnowledgeByString(step.textLine, *knowledge) : nullptr;
      if (!fact) {
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle +
                            ") ExecuteScriptActorKnowledge ERROR: knowledge " + step.textLine + " does not exist!");
        break;
      }
      // With stepResult true and a fact that is false, the step ends here and the current script
      // stays. With both false they agree, and the other script is loaded.
      if (fact->state != step.stepResult) break;
      TimelineDetail("Knowledge Split: " + fact->name + " is " + (fact->state ? "TRUE" : "FALSE") + " loading " +
                     step.extraTextLine);
      // The title is passed by reference out of the step. The shared pointer taken above keeps it
      // valid even if the call replaces the current script and its steps.
      DoNewDialogWithSelectedScript(step.extraTextLine);
      break;
    }
    // Marks the dialogue and nothing else; the script goes on running.
    case StepType::RemoveCurrentDialog: currentDialog->removeCurrentDialog = true; break;
    case StepType::GoToDialog: {
      auto target = Dialogs() ? ToolsDialog::GetActorDialogFromString(step.textLine, *Dialogs()) : nullptr;
      if (!target) {
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") GoToDialog ERROR: dialog " +
                            step.textLine + " does not exist!");
        break;
      }
      // The script being left is rewound so that it starts from its first step when it is next
      // used. This has to come before DoDialog, which may put another script in currentScript.
      currentScript->scriptPosition = 0;
      if (playerInteractions) playerInteractions->activeAction->selectedDialog = target;
      const std::string label =
          std::string(ScriptDialogFileName(target->parentDialogFile)) + " [" + target->dialogName + "]";
      // AnimationConversation is carried over into the target dialogue; any other mode becomes
      // StartNewDialog.
      if (currentDialogMode == DialogMode::AnimationConversation) {
        engine::Debug::Log("Start Dialog Conversation: " + label);
        DoDialog(target, DialogMode::AnimationConversation);
      } else {
        engine::Debug::Log("Start Dialog: " + label);
        DoDialog(target, DialogMode::StartNewDialog);
      }
      break;
    }
    case StepType::UpdateCurrentDialogScript: {
      auto script = scripts ? ToolsDialog::GetScriptFromTitle(step.textLine, *scripts) : nullptr;
      if (!script) {
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle +
                            ") UpdateCurrentDialogScript ERROR: script " + step.textLine + " does not exist!");
        break;
      }
      // Dialogue and script are stored as a pair, and only once the title has been found, so an
      // unknown title leaves an earlier pair untouched. The running script is not changed by this
      // step.
      storedActorDialogUpdate = currentDialog;
      storedScriptUpdate = script;
      break;
    }
    // Switches script without a condition. The title is not looked up here, so nothing in this
    // step reports an unknown one.
    case StepType::ExecuteScript:
      TimelineDetail("Execute New Script: " + step.textLine);
      DoNewDialogWithSelectedScript(step.textLine);
      break;
    // Sets a script aside for the exit without interrupting the current one. A later step of this
    // type replaces the queued script, but an unknown title leaves the earlier one in place.
    case StepType::DialogExitScript: {
      auto script = scripts ? ToolsDialog::GetScriptFromTitle(step.textLine, *scripts) : nullptr;
      if (!script)
        Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle +
                            ") DialogExitScript ERROR: script " + step.textLine + " does not exist!");
      else
        queuedExitScript = script;
      break;
    }
    case StepType::DialogNeverAvailable:
      // Both flags are set together: neverAvailable and the same removal mark that
      // RemoveCurrentDialog uses.
      currentDialog->neverAvailable = true;
      currentDialog->removeCurrentDialog = true;
      break;
    default: break;
  }
}

// Starts the clips of an animated script on owner and partner. It also acts as a veto: when a
// condition fails it clears isAnimatedScript, and the script goes on as ordinary lines.
void Dialog_Interactions::StartAnimatedScript() {
  Manager* hub = Hub();
  if (!playerProperties || !playerInteractions) {
    isAnimatedScript = false;
    return;
  }
  const std::string& title = currentScript->scriptTitle;
  // The clip depends on the actor as well as the title, so owner and partner get their own halves
  // of the same script from the same lookup.
  const auto animation = ToolsDialog::GetAnimatedDialogueActorAnim(playerProperties->actor, title);
  using A = PlayerActionAnims;
  engine::Transform* partnerActor = playerInteractions->currentDialogPartner.get();
  Player_Properties* partnerProperties = PropertiesOf(partnerActor);
  if (animation == A::WifeConfessionLong_learnsSheIsInnocent_Wife ||
      animation == A::WifeConfessionLong_learnsSheIsInnocent_Player || animation == A::WifeConfessionLong_Wife ||
      animation == A::WifeConfessionLong_Player) {
    // The long confession clips are used only when both actors stand. If either one does not, or
    // there is no partner, the flag is cleared and the scene is told as plain lines.
    const bool bothStand = playerProperties->currentPlayerState == PlayerStates::Standing && partnerProperties &&
                           partnerProperties->currentPlayerState == PlayerStates::Standing;
    if (!bothStand) isAnimatedScript = false;
  }
  // The music sting is tied to the clip found and not to the flag. The two office clips are not
  // among the confession clips, so the standing test above does not affect them.
  if (hub && hub->musicInteractions) {
    if (animation == A::OfficeEndSequence_TomasBeAlone_01_Father)
      hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::World_OfficeEndSequence_TomasBeAlone_Before);
    else if (animation == A::OfficeEndSequence_TomasBeAlone_02_Father)
      hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::World_OfficeEndSequence_TomasBeAlone_After);
  }
  if (animation == A::None) {
    Utilities::LogWarning("ERROR: AnimatedScript: " + title + " is an ANIMATED DIALOGUE, but not ANIM was found!");
    isAnimatedScript = false;
  }
  // All vetoes lie above this line and all changes to the actors below it, so a script that falls
  // back to plain lines leaves both animators untouched.
  if (!isAnimatedScript) return;

  playAnimationMasterActorContent = ContentOf(playerProperties.get());
  // The clip is written before the trigger, since the trigger call names a layer and an idle state
  // but no clip.
  playerInteractions->activeActionInteraction.activeActionAnim = animation;
  if (playerInteractions->animController)
    playerInteractions->animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer,
                                                           AnimController::ReturnToIdleStates::None);
  Player_Interactions* partner = InteractionsOf(partnerActor);
  // Without a partner the owner's clip is already running and the script stays animated with the
  // owner alone.
  if (!partner || !partnerProperties) return;
  playAnimationSlaveActorContent = ContentOf(partnerProperties);
  partner->activeActionInteraction.activeActionAnim =
      ToolsDialog::GetAnimatedDialogueActorAnim(partnerProperties->actor, title);
  if (partner->animController) {
    // The partner is tied to the owner's transform and the owner's clip, not to its own clip, and
    // this is done before its trigger is set.
    partner->animController->activeAnimationPairActor.DefineAnimPairForSlaveActor(&transform(), animation);
    partner->animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer,
                                                AnimController::ReturnToIdleStates::None);
  }
}

// Finds the fact by name and hands it to the hub's knowledge component. It changes no fact itself,
// so whatever follows from learning something is left to GetKnowledge.
void Dialog_Interactions::KnowledgeStep(const ScriptStep& step, engine::Transform* stepActor) {
  Manager* hub = Hub();
  if (step.stepActor == Manager::Actors::Player) {
    Player_Properties* player = PropertiesOf(stepActor);
    // An unconscious player learns nothing. The step is dropped, not postponed: nothing is stored
    // for later. Other actors are not tested for this.
    if (player && player->isUnconscious->state) {
      engine::Debug::Log("SKIPPED GetKnowledge:" + step.textLine + " since PLAYER is unconscious!");
      return;
    }
  }
  const auto* knowledge = Knowledge();
  auto fact = knowledge ? ToolsKnowledge::GetActorKnowledgeByString(step.textLine, *knowledge) : nullptr;
  if (!fact) {
    Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") " +
                        std::string(StepTypeName(step.stepType)) + " ERROR: knowledge " + step.textLine +
                        " does not exist!");
    return;
  }
  if (!hub || !hub->knowledgeInteractions) {
    Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") ERROR: no Knowledge_Interactions!");
    return;
  }
  hub->knowledgeInteractions->GetKnowledge(fact);
}

// Chooses the line, how it is shown, where the voice comes from and whether the speaker gets the
// default talk animation, then creates the display line and puts the conversation into
// ShowTextLine.
void Dialog_Interactions::TextLineStep(const ScriptStep& step, Manager::Actors stepActorId,
                                       engine::Transform* stepActor) {
  Manager* hub = Hub();
  // Cleared for each line, so nodding from the previous line does not carry over. It is set again
  // further down only for a line that does not qualify for the talk animation.
  allowIKHeadNodding = false;
  std::shared_ptr<DialogLine> line = CustomScriptStepTextLineUpdate(*currentScript, currentScript->scriptPosition);
  // The step's own line is the fallback when no custom line was found or its English text is
  // empty; the other languages are not consulted. The fallback is the stored line and not a copy,
  // so SetParentScript writes to the step's data.
  if (!line || line->en_US.empty()) {
    line = step.dialogLine ? step.dialogLine : std::make_shared<DialogLine>();
    line->SetParentScript(*currentScript);
  }

  using Kind = DialogDisplayCalls::LineKind;
  // The mode goes before the step type: while an object is described, even an emotion step is
  // shown as a thought.
  Kind kind = currentDialogMode == DialogMode::DescribeObject ? Kind::Thought
              : step.stepType == StepType::TextLineEmotion   ? Kind::DialogEmotion
                                                             : Kind::DialogLine;
  currentTalkingActor = stepActorId;

  engine::Transform* source = nullptr;
  // These four speak from their own head. Any other speaker, the phone included, is placed at the
  // head of the actor that owns this component.
  const bool character = stepActorId == Manager::Actors::Player || stepActorId == Manager::Actors::Wife ||
                         stepActorId == Manager::Actors::Cop || stepActorId == Manager::Actors::Father;
  if (Player_Properties* speaker = PropertiesOf(character ? stepActor : &transform())) source = speaker->boneHead.get();

  // Starts true, and the tests that follow can only clear it. Their order does not matter up to
  // the check on the line itself, which runs only if the flag has survived.
  triggerDefaultTalkToAnimation = true;
  // A speaker outside the conversation gets no talk animation. If the owner has no conversation at
  // all, this test changes nothing.
  if (ActorConversation* conversation = OwnerConversation(); conversation && !ConversationIncludes(stepActor))
    triggerDefaultTalkToAnimation = false;
  if (currentDialogMode == DialogMode::AnimationConversation || currentDialogMode == DialogMode::DescribeObject ||
      step.stepType == StepType::TextLineEmotion || isAnimatedScript)
    triggerDefaultTalkToAnimation = false;
  if (triggerDefaultTalkToAnimation) {
    bool wifePanics = false;
    if (ToolsScenes::activeSceneType == SceneType::Apartment && stepActorId == Manager::Actors::Wife) {
      // The story is matched by its exact title. A match skips the check on the line below, so the
      // default animation stays on; a renamed story would go through that check like any other.
      ActorContent* wife = ContentOf(PropertiesOf(stepActor));
      if (wife && wife->currentStory)
        wifePanics = std::find(std::begin(kWifePanicStories), std::end(kWifePanicStories),
                               wife->currentStory->title) != std::end(kWifePanicStories);
    }
    if (!wifePanics) {
      static const std::vector<DialogLineLength> kNoLengths;
      // Without a dialogue manager the check runs on an empty list of audio lengths.
      const auto& lengths = hub && hub->dialogManager ? hub->dialogManager->allDialogAudioLength : kNoLengths;
      if (step.stepType != StepType::TextLine ||
          !ToolsDialog::IsScriptStepValidForTalkAnimation(*currentScript, currentScript->scriptPosition, lengths)) {
        // Head nodding takes the place of the talk animation here. Lines ruled out earlier, such
        // as those of an animated script, get neither of the two.
        triggerDefaultTalkToAnimation = false;
        allowIKHeadNodding = true;
      }
    }
  }

  // While the player is on the phone in a conversation with the cop's wife, the lines of this one
  // script appear as thoughts. The test reads the script title from the line, so it has to come
  // after the line is chosen.
  if (hub && &transform() == hub->actorPlayer.get() && playerInteractions && playerInteractions->activePhonecallPhone &&
      hub->actorCopWife && ConversationIncludes(hub->actorCopWife.get()) &&
      line->parentScriptTitle == "policeStationUnavailable_Wait")
    kind = Kind::Thought;

  currentState = DialogStates::ShowTextLine;
  activeDisplayDialogLine =
      DialogDisplayCalls::CreateDisplayDialogLine(hub, line, kind, source, triggerDefaultTalkToAnimation);
  dialogLineExchangeWasStarted = true;
  if (hub && hub->guiDebug) hub->guiDebug->AddDialogLineToDialogTimeline(line);
}

// The caller has already made sure that stepActor is set; this method relies on it, because the
// actor is the last resort for the sound's source and is dereferenced.
void Dialog_Interactions::SoundStep(const ScriptStep& step, engine::Transform* stepActor) {
  if (step.stepActor == Manager::Actors::Phone) {
    PhoneSoundStep(step);
    return;
  }
  // A character's sound plays at its head.
  const Player_Properties* speaker = PropertiesOf(stepActor);
  engine::Transform* source = speaker && speaker->boneHead ? speaker->boneHead.get() : stepActor;
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  // Without the effects component the instance becomes null. In both cases the handle of an
  // earlier sound is replaced here, and this method does not stop that sound.
  currentAudioInstance = sfx ? sfx->PlayOneShotWorldEventInstance(ToolsAudio::GetOneShotEventFromString(step.selectedAudioName),
                                                                  &source->gameObject(), AudioObjecType::ActorLine)
                             : nullptr;
  // This is the difference between the two sound steps: PlayAudio puts the conversation into
  // ShowAudioClip, while PlayAudioOverlap leaves currentState alone, so the sound can run under
  // whatever follows.
  if (step.stepType == StepType::PlayAudio) currentState = DialogStates::ShowAudioClip;
}

void Dialog_Interactions::PhoneSoundStep(const ScriptStep& step) {
  const TrackID track = ToolsAudio::GetTrackIDFromString(step.selectedAudioName);
  if (track == TrackID::None)
    Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") " +
                        std::string(StepTypeName(step.stepType)) + " " + step.selectedAudioName +
                        "- Clip is not a VALID TrackID! ERROR:\n" + step.selectedAudioName + " names no TrackID");
  // The emergency dial tone comes from the wife's phone; every other sound
  // from the phone of the call.
  Manager* hub = Manager::FindHub();
  Obj_Properties_Class* phone = nullptr;
  if (track == TrackID::PhoneDial911)
    phone = hub && hub->apartmentManager ? hub->apartmentManager->objPhoneWife.get() : nullptr;
  else if (playerInteractions)
    phone = playerInteractions->activePhonecallPhone.get();
  // Leaving here keeps currentState and currentAudioInstance as they were, so the conversation
  // does not enter ShowAudioClip for a sound that was not started.
  if (!phone) {
    Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") " + step.selectedAudioName +
                        " ERROR: there is no phone to play it on!");
    return;
  }
  phone->PlayPhoneSound(track);
  // The handle is read from the phone after the play call, so that it is the one the phone holds
  // for this sound.
  currentAudioInstance = phone->phoneVariables.audioInstance;
  if (step.stepType == StepType::PlayAudio) currentState = DialogStates::ShowAudioClip;
}

// Plays a step's clip on a leader and, for some clips, a matching one on a follower. It settles
// the roles first, then the object handed over, then the pair of clips from the follower's seat,
// and touches the animators last.
void Dialog_Interactions::PairedAnimationStep(const ScriptStep& step) {
  using A = PlayerActionAnims;
  // Cleared before anything can return, so that the idle flags and actors of an earlier pair are
  // not mistaken for those of this step.
  firstActorIdle = false;
  secondActorIdle = false;
  playAnimationMasterActorContent = nullptr;
  playAnimationSlaveActorContent = nullptr;
  if (!playerInteractions) return;

  engine::Transform* partnerActor = playerInteractions->currentDialogPartner.get();
  Player_Interactions* owner = playerInteractions.get();
  Player_Interactions* partner = InteractionsOf(partnerActor);
  ActorContent* ownerContent = ContentOf(playerProperties.get());
  ActorContent* partnerContent = ContentOf(PropertiesOf(partnerActor));

  const A stepAnim = step.stepSelectedAnim;
  Player_Interactions* leader = owner;
  Player_Interactions* follower = nullptr;
  engine::Transform* leaderActor = &transform();
  if (step.stepType == StepType::PlayAnimOwner) {
    // The owner leads. The partner joins in only for a successful handover and the two kisses;
    // with other clips the owner moves alone and follower stays null.
    playAnimationMasterActorContent = ownerContent;
    if (stepAnim == A::GiveObjectSuccess || stepAnim == A::KissActorSet || stepAnim == A::KissPassionatelySet) {
      playAnimationSlaveActorContent = partnerContent;
      follower = partner;
    }
  } else {
    // The roles are swapped: the partner leads, and the owner follows only for a successful
    // handover. The kiss branches below need a follower, so they are reached only when the owner
    // leads.
    playAnimationMasterActorContent = partnerContent;
    leader = partner;
    leaderActor = partnerActor;
    if (stepAnim == A::GiveObjectSuccess) {
      playAnimationSlaveActorContent = ownerContent;
      follower = owner;
    }
  }
  // Can only happen when the partner was meant to lead, since the owner was checked above.
  if (!leader) {
    Utilities::LogError("DoDialogScriptStep(" + currentScript->scriptTitle + ") " +
                        std::string(StepTypeName(step.stepType)) + " ERROR: no dialog partner to play it!");
    return;
  }
  leader->activeActionInteraction.activeActionAnim = stepAnim;

  // The object handed over: the step's own pick-up, else what the owner's action holds out.
  Manager* hub = Hub();
  if (step.stepSelectedObject != ObjectID::None) {
    Obj_Properties_Class* named = hub ? hub->GetPickUpObjectFromID(step.stepSelectedObject) : nullptr;
    if (named) currentAnimationObject = &named->transform();
  } else if (owner->activeAction && owner->activeAction->secondaryObject &&
             owner->activeAction->secondaryObject->gameObject().tag() == "Object") {
    // The secondary object of the owner's action counts as something to hand over only if it
    // carries the tag "Object".
    currentAnimationObject = owner->activeAction->secondaryObject;
  }
  Obj_Properties_Class* handed =
      currentAnimationObject ? currentAnimationObject->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;

  Player_Properties* leaderProperties = PropertiesOf(leaderActor);
  // The clip actually played may move away from the step's clip: a kiss picks a numbered variant
  // and a mug shifts the handover clips by three. Later tests that ask what kind of step this is
  // therefore use stepAnim.
  A leading = stepAnim;
  A following = A::None;
  // The clip has been written to the leader by now, but no trigger is set and currentState does
  // not become PlayingAnimation.
  if ((stepAnim == A::GiveObjectStart || stepAnim == A::GiveObjectFail) && leaderProperties &&
      leaderProperties->currentPlayerState == PlayerStates::OnKnees)
    return;  // nothing more on the knees
  // The follower is the other one of the two: this component's own transform if the partner leads,
  // otherwise the partner.
  engine::Transform* followerActor = follower ? (leaderActor == partnerActor ? &transform() : partnerActor) : nullptr;
  const FollowerSeat seat = SeatOfFollower(follower, followerActor);
  auto anim = [](int value) { return static_cast<A>(value); };
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  if (stepAnim == A::GiveObjectSuccess && follower) {
    // Recognised by the name of the dialogue, not by the object, so renaming either dialogue would
    // turn the drink into a plain handover.
    const bool water = handed && currentDialog && (currentDialog->dialogName == "giveWaterWifeThirsty" ||
                                                   currentDialog->dialogName == "giveWaterWifeThirsty_grabGlassWater");
    if (water && hub && hub->storyWife) {
      // The old glass has to be reset before the field is overwritten, because the reset takes no
      // argument and so cannot be told about it afterwards.
      if (hub->storyWife->selectedGlassWaterObj) hub->storyWife->ResetSelectedGlassWater();
      hub->storyWife->selectedGlassWaterObj = handed;
    }
    if (seat.standing) {
      following = water ? A::GetMug_DrinkWater_Standing : A::GetObject_Standing;
    } else if (seat.type == Sit::Couch) {
      if (water && seat.right) {
        following = A::GetMug_DrinkWater_CouchRight;
      } else if (water) {
        following = A::GetMug_DrinkWater_CouchLeft;
        // Only the left side of the couch gets a drop slot. It is null when the table is missing
        // or full.
        follower->selectedDropSlot = CoffeeTableSlotNearest(handed, apartment, PropertiesOf(followerActor));
      } else {
        const Story_Wife* story = hub ? hub->storyWife.get() : nullptr;
        // Applies to the wife alone and goes before the side of the couch: when she is stressed
        // there, left and right make no difference.
        const bool stressed = followerActor == (hub ? hub->actorWife.get() : nullptr) && story &&
                              story->isStressedInCouch && story->isStressedInCouch->state;
        following = stressed ? A::GetObject_CouchStressed
                             : seat.right ? A::GetObject_CouchRight_Standing : A::GetObject_CouchLeft_Standing;
      }
    } else if (seat.type == Sit::Table) {
      // The chair is recognised by its address: sitting on objChairTomas means the right side of
      // the table, any other table seat the left.
      following = apartment && apartment->objChairTomas && apartment->objChairTomas.get() == seat.seat
                      ? A::GetObject_TableRight_Standing
                      : A::GetObject_TableLeft_Standing;
    } else if (seat.type == Sit::Chair) {
      following = water ? A::GetMug_DrinkWater_Chair : A::GetObject_Chair;
    }
  } else if (stepAnim == A::KissActorSet && follower) {
    // This dialogue has a fixed pair of clips. It neither grants the kiss knowledge nor looks at
    // the count or the seat.
    if (currentDialog->dialogName == "praiseTableFull") {
      leading = A::KissActor_SetTable_Master;
      following = A::KissActor_SetTable_Slave;
    } else {
      std::shared_ptr<ActorKnowledge> kissed = hub && hub->storyPlayer ? hub->storyPlayer->kissedByMira : nullptr;
      // Granted before the total is read, so that a change the call makes to the total already
      // counts for this kiss.
      if (kissed && hub->knowledgeInteractions) hub->knowledgeInteractions->GetKnowledge(kissed);
      const int total = kissed ? kissed->total : 0;
      // The count picks the variant: 1 gives 471 and 472, 2 gives 473 and 474, 3 or more gives 475
      // and 476. With 0 the leader keeps the step's clip and the follower gets none.
      if (total == 1) {
        leading = anim(471);
        following = anim(472);
      } else if (total == 2) {
        leading = anim(473);
        following = anim(474);
      } else if (total >= 3) {
        leading = anim(475);
        following = anim(476);
      }
      // A known seat overrides the count. A second kiss on the right of the couch plays 481 and
      // 482, not 473 and 474. An actor who neither stands nor has one of these seats keeps the
      // pair chosen by the count.
      if (total >= 1 && !seat.standing) {
        if (seat.type == Sit::Table) {
          leading = anim(477);
          following = anim(478);
        } else if (seat.type == Sit::Couch) {
          leading = anim(seat.right ? 481 : 479);
          following = anim(seat.right ? 482 : 480);
        } else if (seat.type == Sit::Chair) {
          leading = anim(483);
          following = anim(484);
        }
      }
    }
  } else if (stepAnim == A::KissPassionatelySet && follower) {
    // The pair for a standing follower, also kept when the follower has no recognised seat. Unlike
    // the other kiss, this one does not depend on a count.
    leading = anim(491);
    following = anim(492);
    if (!seat.standing) {
      if (seat.type == Sit::Couch) {
        leading = anim(seat.right ? 497 : 495);
        following = anim(seat.right ? 498 : 496);
      } else if (seat.type == Sit::Table) {
        // At the table the leader's posture matters as well: 493 and 494 if the leader sits,
        // otherwise 477 and 478, the pair the other kiss uses there.
        const bool leaderSits = leaderProperties && leaderProperties->currentPlayerState == PlayerStates::SittingDown;
        leading = anim(leaderSits ? 493 : 477);
        following = anim(leaderSits ? 494 : 478);
      } else if (seat.type == Sit::Chair) {
        leading = anim(499);
        following = anim(500);
      }
    }
    // The kiss after the news of the baby makes the owner glad aloud.
    const Player_Properties* wife = hub ? hub->actorWifeProperties.get() : nullptr;
    const ActorContent* wifeContent = wife ? wife->currentActorContent : nullptr;
    // The wife's story must be set before it is compared; otherwise an unset story would equal an
    // unset HappyWithPregnancyStory and the line would be spoken.
    if (hub && hub->storyWife && wifeContent && wifeContent->currentStory &&
        wifeContent->currentStory == hub->storyWife->HappyWithPregnancyStory && playerProperties)
      playerProperties->PlayActorEmotionLine(ActorLineID::happyWithPregancy);
  }
  // A mug is handed over with its own clips.
  if (handed && handed->usableType == Obj_Properties_Class::usableTypeList::Mug &&
      (leading == A::GiveObjectStart || leading == A::GiveObjectSuccess || leading == A::GiveObjectFail))
    leading = anim(static_cast<int>(leading) + 3);

  currentState = DialogStates::PlayingAnimation;
  // Written a second time, because the choices above may have replaced the clip set at the start.
  // It has to be final before the trigger below.
  leader->activeActionInteraction.activeActionAnim = leading;
  if (leader->animController)
    leader->animController->actionAnimState = AnimController::ActionAnimationState::Interrupted;
  if (leader->animController)
    leader->animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer,
                                               AnimController::ReturnToIdleStates::None);
  // No clip for the follower is an ordinary case, for instance when it neither stands nor sits on
  // a couch, table or chair. The leader then plays its part alone.
  if (following != A::None && follower) {
    follower->activeActionInteraction.activeActionAnim = following;
    if (follower->animController)
      follower->animController->actionAnimState = AnimController::ActionAnimationState::Interrupted;
    // Only kisses tie the two actors together as an animation pair; a handover just runs both
    // clips. The pairing gets the leader's final clip and comes before the follower's trigger.
    if ((stepAnim == A::KissActorSet || stepAnim == A::KissPassionatelySet) && follower->animController)
      follower->animController->activeAnimationPairActor.DefineAnimPairForSlaveActor(leaderActor, leading);
    if (follower->animController)
      follower->animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer,
                                                   AnimController::ReturnToIdleStates::None);
  }
}

// Works on a fresh copy, so the line stored in the step is not altered. A bad position gives an
// empty line; null comes back when the room has no line of its own. TextLineStep answers either
// with the step's own line.
std::shared_ptr<DialogLine> Dialog_Interactions::CustomScriptStepTextLineUpdate(const Script& script, int position) {
  const ScriptStepList& steps = StepsOf(script);
  auto copy = std::make_shared<DialogLine>();
  if (position < 0 || position >= static_cast<int>(steps.size()) || !steps[static_cast<std::size_t>(position)])
    return copy;
  const ScriptStep& step = *steps[static_cast<std::size_t>(position)];
  if (step.dialogLine) copy->Clone(*step.dialogLine);
  copy->SetParentScript(script);
  // The replacement below belongs to the apartment; in other scenes the copy is returned as it is.
  if (ToolsScenes::activeSceneType != SceneType::Apartment) return copy;

  Manager* hub = Hub();
  // Positions count from zero, so this is the script's third step.
  if (script.scriptTitle == "orderTomasToLeaveRoom" && position == 2 && hub) {
    Player_Properties* wife = hub->actorWifeProperties.get();
    // The room comes from the wife's current hotspot. Without the wife or a hotspot it is None,
    // which leads to the null result below.
    const auto room = wife && wife->currentHotspot ? wife->currentHotspot->location : Manager::currentLocation::None;
    ActorLineID id = ActorLineID::None;
    if (room == Manager::currentLocation::Bathroom) id = ActorLineID::orderTomasToLeaveRoom_Bathroom;
    else if (room == Manager::currentLocation::Bedroom) id = ActorLineID::orderTomasToLeaveRoom_Bedroom;
    else if (room == Manager::currentLocation::Kitchen) id = ActorLineID::orderTomasToLeaveRoom_LivingRoom;
    // A room without its own line is not an error: null makes the caller use the line written in
    // the step.
    if (id == ActorLineID::None) return nullptr;
    return ToolsDialog::GetDialogLineFromID(id);
  }
  return copy;
}

// ---- replies

void Dialog_Interactions::DisplayReplies(const std::shared_ptr<actorDialog>& dialog) {
  Manager* hub = Hub();
  // Returns before anything is shown or paused, so a missing dialogue leaves the conversation as
  // it was.
  if (!dialog) return;
  // Empty lists to refer to when a real one is missing, since the lookup takes references. They
  // are shared between calls and hold nothing.
  static const ActorKnowledgeList kNoKnowledge;
  static const actorDialogList kNoDialogs;
  const auto* knowledge = Knowledge();
  const actorDialogList* dialogs = Dialogs();
  const actorDialogList replies =
      ToolsDialog::GetAvailableRepliesList(*dialog, knowledge ? *knowledge : kNoKnowledge, dialogs ? *dialogs : kNoDialogs);
  DialogDisplayCalls::GenerateDisplayReplies(hub, dialog, replies, &transform());
  if (hub && hub->guiDebug)
    hub->guiDebug->AddStringToDialogTimeline(
        "Displaying Replies for " + std::string(ScriptDialogFileName(dialog->parentDialogFile)) + " [" +
            dialog->dialogName + "]",
        LogLineType::Detail);
  if (ToolsScenes::activeSceneType == SceneType::Office) {
    // The father's story takes the choice; the buttons stay.
    ExitDialog(false);
    return;
  }
  // Moving from one topic to another comes through here again while the world is still paused, so
  // the pause is requested only if it is not already in force.
  if (hub && hub->worldInteractions && !hub->worldInteractions->worldIsPaused)
    hub->worldInteractions->PauseWorld(PauseType::InGamePause);
  currentState = DialogStates::DisplayingReplies;
}

// Takes the replies off the screen but does not release the pause. Callers that go on to speak do
// that themselves, while those that open another topic keep it.
void Dialog_Interactions::EndDisplayReplies() {
  DialogDisplayCalls::EndDisplayReplies(Hub());
  // The father may already be speaking his next line when the replies close. Going to Idle then
  // would take the conversation out of ShowTextLine in the middle of that line.
  const bool fatherTalking = currentDialogMode == DialogMode::AnimationConversation && playerProperties &&
                             playerProperties->actor == Manager::Actors::Father &&
                             currentState == DialogStates::ShowTextLine;
  if (!fatherTalking) currentState = DialogStates::Idle;
}

void Dialog_Interactions::ExecuteDialogReply(const std::shared_ptr<actorDialog>& parentDialog,
                                             const std::shared_ptr<actorDialog>& reply) {
  // A click before the hold has passed is ignored entirely: the replies stay up and the topic path
  // does not change.
  if (!allowClickOnReplies || !reply) return;
  Manager* hub = Hub();
  EndDisplayReplies();
  // Inserted at the front, so index 0 is the most recent parent. With a path of B, A, a reply
  // chosen under C gives C, B, A.
  dialogTree.insert(dialogTree.begin(), parentDialog);

  static const ScriptList kNoScripts;
  static const actorDialogList kNoDialogs;
  static const ActorKnowledgeList kNoKnowledge;
  const ScriptList& scripts = Scripts() ? *Scripts() : kNoScripts;
  const actorDialogList& dialogs = Dialogs() ? *Dialogs() : kNoDialogs;
  const ActorKnowledgeList& knowledge = Knowledge() ? *Knowledge() : kNoKnowledge;
  const bool office = ToolsScenes::activeSceneType == SceneType::Office;

  if (!office) {
    auto script = ToolsDialog::GetDialogActiveScript(*reply, scripts);
    engine::Debug::Log("Selected Reply: " + std::string(ScriptDialogFileName(reply->parentDialogFile)) + " [" +
                       reply->dialogName + "]: " + (script ? script->scriptTitle : std::string()));
  }
  const actorDialogList childReplies = ToolsDialog::GetAvailableRepliesList(*reply, knowledge, dialogs);
  // A topic with nothing to say of its own just opens its replies, and the world stays paused. If
  // it has no available replies either, it goes on below like any other reply.
  if (reply->isTopic && !DialogReplies::DialogHasContent(*reply, scripts) && !childReplies.empty()) {
    currentDialog = reply;
    engine::Debug::Log("No need to PauseWorld: " + reply->dialogName);
    DisplayReplies(reply);
    return;
  }
  if (!office) {
    // The pause taken for the replies is released before the chosen dialogue starts, because that
    // dialogue runs in the moving world.
    if (hub && hub->worldInteractions) hub->worldInteractions->UnPauseWorld(PauseType::InGamePause);
    std::shared_ptr<actorDialog> chosen = reply;
    Dialog_Manager* registry = hub ? hub->dialogManager.get() : nullptr;
    // This reply stands for a group of details. It is marked for removal, and the dialogue
    // matching the last restart's knowledge type is spoken in its place; if none matches, the
    // reply itself is spoken.
    if (registry && reply == registry->tellAboutDayRestart_ExplainDetails) {
      reply->removeCurrentDialog = true;
      const auto& last = hub->knowledgeManager ? hub->knowledgeManager->lastRestartKnowledge : nullptr;
      auto detail = DialogReplies::GetTellAboutDayRestartDetailDialog(
          last ? last->restartKnowledgeType : KnowledgeType::None, *registry);
      if (detail) chosen = detail;
    }
    DoDialog(chosen, DialogMode::StartNewDialog);
    return;
  }
  if (reply->dialogName == "askAboutGretaReal") {
    // In the office this reply leads straight to its own replies, and the father's story is not
    // told of it.
    DialogDisplayCalls::GenerateDisplayReplies(hub, reply, childReplies, &transform());
    return;
  }
  // The father's story takes the choice.
  if (hub && hub->storyFather && hub->storyFather->tomasStartedReplyToFather) {
    // The reply is stored before the flag goes up, so that whoever sees the flag finds the choice
    // already in place.
    hub->storyFather->selectedTomasDialogReply = reply;
    hub->storyFather->tomasStartedReplyToFather->state = true;
  } else
    Utilities::LogError("ExecuteDialogReply(" + reply->dialogName + ") ERROR: the father's story cannot take the reply!");
}

void Dialog_Interactions::ExecutePreviousTopicReply(int index) {
  // With two topics in the path, 0 and 1 are accepted. An empty entry is refused like an index out
  // of range, and the replies stay on screen.
  if (index < 0 || index >= static_cast<int>(dialogTree.size()) || !dialogTree[static_cast<std::size_t>(index)]) {
    Utilities::LogError("ExecutePreviousTopicReply(" + std::to_string(index) + ") ERROR: no such topic!");
    return;
  }
  // A copy of the pointer, not a reference: the entry is erased below while the topic is still
  // needed.
  const auto topic = dialogTree[static_cast<std::size_t>(index)];
  engine::Debug::Log("ExecutePreviousTopicReply(" + std::to_string(index) + ") currentDialog: " + topic->dialogName);
  EndDisplayReplies();
  currentDialog = topic;
  dialogTree.erase(dialogTree.begin() + index);
  DisplayReplies(currentDialog);
}

// Ends the conversation with the default goodbye. Replies and pause are cleared first, so that the
// world is running again whichever way the method leaves.
void Dialog_Interactions::ExecuteLeaveConversationReply() {
  Manager* hub = Hub();
  EndDisplayReplies();
  if (hub && hub->worldInteractions) hub->worldInteractions->UnPauseWorld(PauseType::InGamePause);
  std::shared_ptr<actorDialog> goodbye = hub && hub->dialogManager ? hub->dialogManager->defaultExitDialog : nullptr;
  if (!goodbye) {
    Utilities::LogError("ExecuteLeaveConversationReply() ERROR: there is no default exit dialog!");
    // Without a goodbye to speak the conversation still has to end, so it is closed directly.
    ExitDialog(false);
    return;
  }
  if (ToolsScenes::activeSceneType == SceneType::Office) {
    // In the office the goodbye is a talk to the father.
    Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
    // The goodbye is added as an action for the player, and no dialogue is started here. If the
    // player, its content or the father is missing, nothing is added.
    if (player && player->currentActorContent && hub->actorFather)
      ToolsActions::AddAction(*player->currentActorContent, ActionID::TalkToAction, hub->actorFather.get(), goodbye);
    return;
  }
  DoDialog(goodbye, DialogMode::ExitDialog);
}
