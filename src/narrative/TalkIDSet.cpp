/*
 * Chooses the animation that goes with a spoken line and resolves the emotion keys of an actor.
 * Talk variants come out of per-mood bags inside a list of sets that the caller keeps; GetTalkID
 * changes that list, so draws avoid repeats only while the same list is passed in again. Paired
 * scripts bypass the bags and are looked up by title and actor in a fixed table. The remaining
 * checks read a script's steps, following jumps to other scripts and dialogues where needed, and
 * change none of the content.
 */
#include "narrative/TalkIDSet.h"

#include <algorithm>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "audio/ToolsAudioDialogLines.h"
#include "core/Utilities.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ToolsDialog.h"

// ---- TalkIDSet

TalkIDSet::TalkIDSet(PlayerActionAnims talkState, int neutralCount, int stressedCount, int angryCount,
                     std::vector<TalkIDSet>& parentList)
    : parentTalkState(talkState), setRange{neutralCount, stressedCount, angryCount} {
  // The resets read setRange, which the initializer list has already filled.
  ResetRange(TalkState::Neutral);
  ResetRange(TalkState::Stressed);
  ResetRange(TalkState::Angry);
  // The copy is taken after the bags are filled. Later draws work on the list's element, not on
  // this object.
  parentList.push_back(*this);
}

// The pointer leads into this set, so it must not be kept once the set is moved or destroyed, for
// instance when the list holding it grows.
std::vector<int>* TalkIDSet::BagOf(TalkState mood) {
  switch (mood) {
    case TalkState::Neutral: return &neutralRange;
    case TalkState::Stressed: return &stressedRange;
    case TalkState::Angry: return &angryRange;
    case TalkState::None: break;
  }
  return nullptr;
}

void TalkIDSet::ResetRange(TalkState mood) {
  std::vector<int>* bag = BagOf(mood);
  if (!bag) return;
  // Counts are found by the mood's number less one, which ties the order of setRange to the
  // numbering of TalkState. An index outside the list counts as 0 variants.
  const auto index = static_cast<std::size_t>(static_cast<int>(mood) - 1);
  ResetSelectedRange(*bag, index < setRange.size() ? setRange[index] : 0);
}

void TalkIDSet::ResetSelectedRange(std::vector<int>& bag, int count) {
  if (count < 1) return;
  bag.clear();
  for (int i = 1; i <= count; ++i) bag.push_back(i);
}

// ---- animated scripts and actors

std::string_view AnimatedScriptsName(AnimatedScripts script) {
  // The macro list expands to one case per script, so a script added to ANIMATED_SCRIPTS gets its
  // name here without further edits. The returned view points at a string literal and stays valid;
  // a value outside the list gives an empty view.
  switch (script) {
#define ANIMATED_SCRIPT_NAME(name, value) \
  case AnimatedScripts::name:             \
    return #name;
    ANIMATED_SCRIPTS(ANIMATED_SCRIPT_NAME)
#undef ANIMATED_SCRIPT_NAME
  }
  return {};
}

bool IsAnimatedScriptTitle(std::string_view title) {
// Expands to one exact comparison per listed script, so renaming a member also changes the title
// that is recognised.
#define ANIMATED_SCRIPT_MATCH(name, value) \
  if (title == #name) return true;
  ANIMATED_SCRIPTS(ANIMATED_SCRIPT_MATCH)
#undef ANIMATED_SCRIPT_MATCH
  return false;
}

// Variants of one person fold into a single actor: Father_Real and Father_Dream both give Father,
// so the way back to the variant is lost.
Manager::Actors ActorFromAvailableActor(AvailableActors actor) {
  switch (actor) {
    case AvailableActors::Player:
    case AvailableActors::Player_Young: return Manager::Actors::Player;
    case AvailableActors::Wife: return Manager::Actors::Wife;
    case AvailableActors::Cop: return Manager::Actors::Cop;
    case AvailableActors::Father_Real:
    case AvailableActors::Father_Dream: return Manager::Actors::Father;
    case AvailableActors::None: break;
  }
  return Manager::Actors::None;
}

namespace ToolsDialog {

using A = PlayerActionAnims;
using Actor = Manager::Actors;

AnimatedDialogPair::AnimatedDialogPair(AnimatedScripts script, Manager::Actors actor, PlayerActionAnims animation)
    : parentScript(script), dialogPairs{{actor, animation}} {}

AnimatedDialogPair::AnimatedDialogPair(AnimatedScripts script, Manager::Actors firstActor,
                                       PlayerActionAnims firstAnimation, Manager::Actors secondActor,
                                       PlayerActionAnims secondAnimation)
    : parentScript(script), dialogPairs{{firstActor, firstAnimation}, {secondActor, secondAnimation}} {}

// Each line builds a temporary whose constructor appends a copy to sets; the temporary itself is
// then dropped. A count of 0, as for the stressed mood of TalkTo_OnKnees, leaves that bag empty
// for good, and GetTalkID answers 0 for it.
std::vector<TalkIDSet> GenerateTalkToSetList() {
  std::vector<TalkIDSet> sets;
  TalkIDSet(A::TalkTo_Standing, 20, 20, 8, sets);
  TalkIDSet(A::TalkTo_OnKnees, 8, 0, 8, sets);
  TalkIDSet(A::TalkTo_OnFloor, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_Chair, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_CouchStanding, 31, 31, 8, sets);
  TalkIDSet(A::TalkTo_CouchLeft_RightSitting, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_CouchRight_LeftSitting, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_CouchStressed, 14, 0, 0, sets);
  TalkIDSet(A::TalkTo_Table_LeftStanding, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_Table_RightStanding, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_Table_Front, 8, 8, 8, sets);
  TalkIDSet(A::TalkTo_LayingDown, 8, 8, 8, sets);
  TalkIDSet(A::TalkToSelf_Standing, 8, 0, 0, sets);
  return sets;
}

int GetTalkID(std::vector<TalkIDSet>& talkSets, TalkState mood, PlayerActionAnims talkAnimation) {
  TalkIDSet* set = nullptr;
  // The search runs on after a hit, so with two sets for one animation the later one would be
  // used.
  for (auto& candidate : talkSets)
    if (candidate.parentTalkState == talkAnimation) set = &candidate;
  if (!set) {
    Utilities::LogError("GetTalkID: Invalid animation (" + PlayerActionAnimsName(talkAnimation) +
                        "), could not find set!");
    return 0;
  }
  std::vector<int>* bag = set->BagOf(mood);
  if (!bag) {
    Utilities::LogError("GetTalkID() for DialogLine, but TalkState is NONE!");
    return 0;
  }
  if (bag->empty()) {
    // A mood without variants (only reachable through a forced debug mood).
    Utilities::LogError("GetTalkID: " + PlayerActionAnimsName(talkAnimation) + " has no variants for TalkState " +
                        std::string(TalkStateName(mood)) + "!");
    return 0;
  }
  // The bag's size is passed as the upper bound, so the index is valid only as long as Range
  // excludes that bound.
  const auto position = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bag->size())));
  // The number is copied out before the bag changes, because both the refill and the erase below
  // would invalidate a reference to it.
  const int variant = (*bag)[position];
  // Drawing the last number refills the bag at once, so a mood that has variants never leaves an
  // empty bag behind. With 8 variants, eight draws give 1 to 8 once each in random order; the
  // ninth draws from a full bag and may repeat the eighth.
  if (bag->size() == 1)
    set->ResetRange(mood);
  else
    bag->erase(bag->begin() + static_cast<std::ptrdiff_t>(position));
  return variant;
}

void SetListenAnimationTrigger(engine::Transform* actor) {
  if (!actor) return;
  auto* controller = actor->gameObject().GetComponent<AnimController>();
  if (!controller) return;
  // Set before the trigger, so that the value is in place when the animator reacts. Drawn variants
  // start at 1, so 0 cannot be mistaken for one of them.
  if (controller->anim) controller->anim->SetInteger("targetID", 0);
  controller->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

// The order of the two actors within a row does not matter, since the lookup goes by actor. A row
// with one actor gives the other no animation.
std::vector<AnimatedDialogPair> BuildAnimatedDialogPairs() {
  using S = AnimatedScripts;
  return {
      {S::nadiaCallsCop, Actor::Cop, A::NadiaCallsCop_Listen},
      {S::nadiaCallsCop_nadiaWillStopCop, Actor::Cop, A::NadiaCallsCop_StopCop},
      {S::copIntBoth_knowsAboutCopAndFather_false, Actor::Cop, A::CopIntBoth_knowsAboutCopAndFather_false_Cop,
       Actor::Wife, A::CopIntBoth_knowsAboutCopAndFather_false_Wife},
      {S::copIntBoth_ReleaseBoth, Actor::Cop, A::CopIntBoth_ReleaseBoth_Cop, Actor::Wife,
       A::CopIntBoth_ReleaseBoth_Wife},
      {S::copIntBoth_understandsCopMotivations_false, Actor::Cop, A::CopIntBoth_understandsCopMotivations_false_Cop,
       Actor::Wife, A::CopIntBoth_understandsCopMotivations_false_Wife},
      {S::copIntBoth_understandsCopMotivations_true, Actor::Cop, A::CopIntBoth_understandsCopMotivations_true_Cop,
       Actor::Wife, A::CopIntBoth_understandsCopMotivations_true_Wife},
      {S::finalDialogWithCop_heardBrotherIsKiller_false, Actor::Wife,
       A::FinalDialogWithCop_heardBrotherIsKiller_false_Wife, Actor::Cop,
       A::FinalDialogWithCop_heardBrotherIsKiller_false_Cop},
      {S::copInterrogatesMira, Actor::Cop, A::CopInterrogatesMira_Cop, Actor::Wife, A::CopInterrogatesMira_Wife},
      {S::miraLongConfession_heardAboutNewspaperInnocence_true, Actor::Wife,
       A::WifeConfessionLong_learnsSheIsInnocent_Wife, Actor::Player,
       A::WifeConfessionLong_learnsSheIsInnocent_Player},
      {S::miraLongConfession_heardAboutNewspaperInnocence_false, Actor::Wife, A::WifeConfessionLong_Wife,
       Actor::Player, A::WifeConfessionLong_Player},
      {S::whatDoWeDoNow_00, Actor::Wife, A::WifeSequence_WhatDoWeDoNow_Wife, Actor::Player,
       A::WifeSequence_WhatDoWeDoNow_Player},
      {S::askAboutGretaIntro, Actor::Father, A::OfficeEndSequence_AskAboutGretaIntro_Father, Actor::Player,
       A::OfficeEndSequence_AskAboutGretaIntro_Player},
      {S::askAboutGretaIntro_livedOfficeFlashback, Actor::Father,
       A::OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Father, Actor::Player,
       A::OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Player},
      {S::askAboutGretaReal_BeAlone, Actor::Father, A::OfficeEndSequence_TomasBeAlone_01_Father, Actor::Player,
       A::OfficeEndSequence_TomasBeAlone_01_Player},
      {S::askAboutGretaReal_endBeAlone, Actor::Father, A::OfficeEndSequence_TomasBeAlone_02_Father, Actor::Player,
       A::OfficeEndSequence_TomasBeAlone_02_Player},
  };
}

PlayerActionAnims GetAnimatedDialogueActorAnim(Manager::Actors actor, std::string_view scriptTitle) {
  // The table is built anew for each call, and the loop keeps it alive until it ends.
  for (const auto& pair : BuildAnimatedDialogPairs()) {
    if (AnimatedScriptsName(pair.parentScript) != scriptTitle) continue;
    for (const auto& container : pair.dialogPairs)
      if (container.parentActor == actor) return container.dialogAnimation;
    // The first row with the title decides. Asking for Wife in nadiaCallsCop ends here with None,
    // as that row lists only Cop.
    return A::None;
  }
  return A::None;
}

bool IsScriptStepValidForTalkAnimation(const Script& script, int index,
                                       const std::vector<DialogLineLength>& audioLengths) {
  // Stands in for a script without a step list, so that the index check below rejects it like any
  // other missing step.
  static const ScriptStepList kNoSteps;
  const ScriptStepList& steps = script.scriptStepsList ? *script.scriptStepsList : kNoSteps;
  // The order of the tests matters: the range is checked before the element is read, and the
  // pointer before its type.
  if (index < 0 || index >= static_cast<int>(steps.size()) || !steps[static_cast<std::size_t>(index)] ||
      steps[static_cast<std::size_t>(index)]->stepType != StepType::TextLine) {
    const std::string typeName =
        index >= 0 && index < static_cast<int>(steps.size()) && steps[static_cast<std::size_t>(index)]
            ? std::string(StepTypeName(steps[static_cast<std::size_t>(index)]->stepType))
            : std::string("missing step");
    Utilities::LogError("IsDialogSwappingSpeakActor(" + script.scriptTitle + "): ERROR: selected step (" +
                        std::to_string(index) + ") is NOT a TextLine but a " + typeName + " !");
    return false;
  }
  const ScriptStep& step = *steps[static_cast<std::size_t>(index)];

  // Only text lines are gathered, so other steps between two lines do not hide that the same actor
  // speaks on. position becomes this line's place among them.
  std::vector<const ScriptStep*> lines;
  std::size_t position = 0;
  for (const auto& candidate : steps) {
    if (!candidate || candidate->stepType != StepType::TextLine) continue;
    if (candidate.get() == &step) position = lines.size();
    lines.push_back(candidate.get());
  }

  // Looks at the step directly after this one in the full list, not at the next text line.
  const auto next = static_cast<std::size_t>(index) + 1;
  const bool animationFollows = next < steps.size() && steps[next] &&
                                (steps[next]->stepType == StepType::PlayAnimOwner ||
                                 steps[next]->stepType == StepType::PlayAnimJoiner);

  const Manager::Actors speaker = step.stepActor;
  bool first = true;
  for (std::size_t i = 0; i < position; ++i)
    if (lines[i]->stepActor == speaker) first = false;
  // The opening line counts as a change of speaker, too.
  const bool previousOther = position == 0 || lines[position - 1]->stepActor != speaker;
  const bool last = position + 1 == lines.size();
  const bool nextSame = !last && lines[position + 1]->stepActor == speaker;

  const float length =
      ToolsAudio::GetAudioDialogLineLength(step.dialogLine ? step.dialogLine->audioKeyName : "", audioLengths);

  // An animation step right after the line rules out a talk animation, whatever the rules below
  // say.
  if (animationFollows) return false;
  // The start of a run of lines by one speaker qualifies at any length. For speakers A, A, B the
  // first A passes here, while the second A fails every rule.
  if (previousOther && nextSame) return true;
  // A single line between other speakers qualifies only as the speaker's first in the script and
  // above 1.0. With speakers A, B, A, B and each length 1.5, the first A and B pass, the second A
  // is no longer first, and the closing B misses the 2.0 limit of the next rule.
  if (!last && !nextSame && first && length > 1.0f) return true;
  if (last && previousOther && length > 2.0f) return true;
  return false;
}

namespace {

const ActorKnowledge* FindFact(const ActorKnowledgeList& knowledge, std::string_view name) {
  for (const auto& fact : knowledge)
    if (fact && fact->name == name) return fact.get();
  return nullptr;
}

// Declared ahead because scripts and dialogues call each other in this walk.
bool ScriptOwnerAnimation(const Script& script, const ScriptList& scripts, const actorDialogList& dialogs,
                          const ActorKnowledgeList& knowledge, int depth);

bool DialogOwnerAnimation(const actorDialog& dialog, const ScriptList& scripts, const actorDialogList& dialogs,
                          const ActorKnowledgeList& knowledge, int depth) {
  // A dialogue is judged by its active script alone; without one the answer is false.
  auto script = GetDialogActiveScript(dialog, scripts);
  return script && ScriptOwnerAnimation(*script, scripts, dialogs, knowledge, depth + 1);
}

// Content can send scripts round in a circle; the walk stops there.
constexpr int kMaxOwnerAnimationDepth = 64;

bool ScriptOwnerAnimation(const Script& script, const ScriptList& scripts, const actorDialogList& dialogs,
                          const ActorKnowledgeList& knowledge, int depth) {
  // Each move to another script adds one to the depth, whether it is direct or goes through a
  // dialogue, so both kinds of circle end here.
  if (depth > kMaxOwnerAnimationDepth) {
    Utilities::LogError("DoesScriptHaveOwnerAnimation(" + script.scriptTitle +
                        ") ERROR: the scripts lead back into each other!");
    return false;
  }
  if (!script.scriptStepsList) return false;
  // The first owner animation or jump that is taken settles the answer. Empty entries and other
  // kinds of step are passed over.
  for (const auto& step : *script.scriptStepsList) {
    if (!step) continue;
    switch (step->stepType) {
      case StepType::ExecuteScriptActorKnowledge: {
        const ActorKnowledge* fact = FindFact(knowledge, step->textLine);
        // An unknown fact or one in the other state means the jump is not taken; this break leaves
        // only the switch, and the walk goes on with the next step.
        if (!fact || fact->state != step->stepResult) break;
        auto target = GetScriptFromTitle(step->extraTextLine, scripts);
        // A jump that is taken replaces the rest of this script, so later steps are not looked at
        // even when the target is missing or has no owner animation.
        return target && ScriptOwnerAnimation(*target, scripts, dialogs, knowledge, depth + 1);
      }
      case StepType::PlayAnimOwner: return true;
      case StepType::GoToDialog: {
        auto dialog = GetActorDialogFromString(step->textLine, dialogs);
        return dialog && DialogOwnerAnimation(*dialog, scripts, dialogs, knowledge, depth);
      }
      default: break;
    }
  }
  return false;
}

}  // namespace

bool DoesDialogHaveOwnerAnimation(const actorDialog& dialog, const ScriptList& scripts, const actorDialogList& dialogs,
                                  const ActorKnowledgeList& knowledge) {
  return DialogOwnerAnimation(dialog, scripts, dialogs, knowledge, 0);
}

bool DoesScriptHaveOwnerAnimation(const Script& script, const ScriptList& scripts, const actorDialogList& dialogs,
                                  const ActorKnowledgeList& knowledge) {
  return ScriptOwnerAnimation(script, scripts, dialogs, knowledge, 0);
}

std::string GetSharedPlayerEmotion(Manager::Actors actor, std::string_view key) {
  std::string completed(key);
  // A key without the shared marker is returned unchanged, so keys that already name an actor can
  // be passed through.
  if (completed.find("Emotion_Shared_") == std::string::npos) return completed;
  std::string prefix;
  switch (actor) {
    case Actor::Player: prefix = "Tomas_"; break;
    case Actor::Wife: prefix = "Mira_"; break;
    case Actor::Cop: prefix = "Cop_"; break;
    case Actor::Father: prefix = "Father_"; break;
    // Another actor leaves the prefix empty, which turns "Emotion_Shared_Sip" into "Emotion_Sip".
    default: break;
  }
  const auto at = completed.find("Shared_");
  // 7 is the length of "Shared_". For Cop, "Emotion_Shared_Sip" becomes "Emotion_Cop_Sip".
  completed.replace(at, 7, prefix);
  return completed;
}

std::string GetSharedPlayerEmotion(AvailableActors actor, std::string_view key) {
  return GetSharedPlayerEmotion(ActorFromAvailableActor(actor), key);
}

ActorLineID GetSharedActorLineIDFromString(Manager::Actors actor, std::string_view key, bool forValidCheckOnly) {
  std::string name(key);
  // A shared key is completed with the actor's own prefix, so it needs no ownership test. Other
  // keys are tested unless only validity is asked; "Emotion_Tomas_Sip" is exempt and open to every
  // actor.
  if (name.find("Emotion_Shared_") != std::string::npos) {
    name = GetSharedPlayerEmotion(actor, name);
  } else if (!forValidCheckOnly && name != "Emotion_Tomas_Sip") {
    struct Owned {
      std::string_view marker;
      Manager::Actors owner;
    };
    static constexpr Owned kOwned[] = {{"Emotion_Tomas_", Actor::Player},
                                       {"Emotion_Mira_", Actor::Wife},
                                       {"Emotion_Cop_", Actor::Cop},
                                       {"Emotion_Father_", Actor::Father}};
    // A key that carries another actor's marker stops here: "Emotion_Mira_" keys give None for
    // Cop. A key with none of the markers goes on to the lookup by name.
    for (const auto& owned : kOwned)
      if (name.find(owned.marker) != std::string::npos && actor != owned.owner) return ActorLineID::None;
  }
  return GetActorLineIDFromString(name, false);
}

}  // namespace ToolsDialog
