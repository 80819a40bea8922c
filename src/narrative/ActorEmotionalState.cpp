/*
 * Keeps an actor's current emotion and chooses the voice line for it. SetNewState stores the
 * request, then asks EmotionLine for a line that fits both the emotion and the actor.
 */
#include "narrative/ActorEmotionalState.h"

#include <utility>

#include "engine/core/Log.h"
#include "narrative/ActorLineID.h"
#include "narrative/NarrativeNames.h"

namespace {

// Not every pair has a line: Crying for the Cop leaves the inner checks by break and returns None.
// HummingDinner ignores the actor and gives the wife's line for anyone.
ActorLineID EmotionLine(EmotionalState state, Manager::Actors actor) {
  using A = Manager::Actors;
  using L = ActorLineID;
  switch (state) {
    case EmotionalState::HummingDinner: return L::actorWifeHumming_Dinner;
    case EmotionalState::Crying:
      if (actor == A::Player) return L::miraDeadSobbing;
      if (actor == A::Wife) return L::actorWifeCrying;
      break;
    case EmotionalState::Breathing:
      if (actor == A::Player) return L::playerStressedBreathing;
      if (actor == A::Cop) return L::unconsciousBreathing;
      if (actor == A::Wife) return L::actorWifeSleeping;
      break;
    case EmotionalState::None: break;
  }
  return L::None;
}

}  // namespace

const char* EmotionalStateName(EmotionalState value) {
  switch (value) {
    case EmotionalState::None: return "None";
    case EmotionalState::Crying: return "Crying";
    case EmotionalState::Breathing: return "Breathing";
    case EmotionalState::HummingDinner: return "HummingDinner";
  }
  return "";
}

// Releases this object's hold on the displayed line and the parent property; the actor stays, so
// the same object can take a new emotion.
void ActorEmotionalState::ResetState() {
  dialogLine.reset();
  emotionalState = EmotionalState::None;
  isLoopable = false;
  currentEmotionStoryTitle.clear();
  parentKnowledge.reset();
}

void ActorEmotionalState::SetNewState(EmotionalState targetEmotionalState, std::string parentStory, bool willLoop) {
  emotionalState = targetEmotionalState;
  currentEmotionStoryTitle = std::move(parentStory);
  isLoopable = willLoop;
  // The actor must be set before this call, because with Actors::None both Crying and Breathing
  // find no line.
  currentAudioEmotion = EmotionLine(targetEmotionalState, actor);
  // The error is only logged: the new emotion, story title and loop flag are already stored and
  // stay.
  if (currentAudioEmotion == ActorLineID::None)
    engine::Debug::LogError(std::string("SetNewEmotionalState(") + ActorsName(actor) +
                            ")ERROR: Could not find a VALID AudioEmotion (ActorLineID) for " +
                            EmotionalStateName(targetEmotionalState) + "!");
}
