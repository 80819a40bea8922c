#include "narrative/ActorEmotionalState.h"

#include <utility>

#include "engine/core/Log.h"
#include "narrative/NarrativeNames.h"

namespace {

// The voice lines of the emotions (values of the sequence-line identities).
constexpr ActorLineID kNoLine = static_cast<ActorLineID>(0);
constexpr ActorLineID miraDeadSobbing = static_cast<ActorLineID>(57);
constexpr ActorLineID playerStressedBreathing = static_cast<ActorLineID>(58);
constexpr ActorLineID unconsciousBreathing = static_cast<ActorLineID>(310);
constexpr ActorLineID actorWifeHumming_Dinner = static_cast<ActorLineID>(353);
constexpr ActorLineID actorWifeCrying = static_cast<ActorLineID>(354);
constexpr ActorLineID actorWifeSleeping = static_cast<ActorLineID>(355);

ActorLineID EmotionLine(EmotionalState state, Manager::Actors actor) {
  using A = Manager::Actors;
  switch (state) {
    case EmotionalState::HummingDinner: return actorWifeHumming_Dinner;
    case EmotionalState::Crying:
      if (actor == A::Player) return miraDeadSobbing;
      if (actor == A::Wife) return actorWifeCrying;
      break;
    case EmotionalState::Breathing:
      if (actor == A::Player) return playerStressedBreathing;
      if (actor == A::Cop) return unconsciousBreathing;
      if (actor == A::Wife) return actorWifeSleeping;
      break;
    case EmotionalState::None: break;
  }
  return kNoLine;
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
  currentAudioEmotion = EmotionLine(targetEmotionalState, actor);
  if (currentAudioEmotion == kNoLine)
    engine::Debug::LogError(std::string("SetNewEmotionalState(") + ActorsName(actor) +
                            ")ERROR: Could not find a VALID AudioEmotion (ActorLineID) for " +
                            EmotionalStateName(targetEmotionalState) + "!");
}
