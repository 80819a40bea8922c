#pragma once
// An actor's looping emotional sound.
#include <memory>
#include <string>

#include "core/Manager.h"

struct ActorProperty;
struct DisplayDialogLine;

enum class EmotionalState { None = 0, Crying = 1, Breathing = 2, HummingDinner = 3 };

// "Crying"; "" for a value that is no member.
const char* EmotionalStateName(EmotionalState value);

struct ActorEmotionalState {
  Manager::Actors actor = Manager::Actors::None;
  // The looping line on screen; none when idle.
  std::shared_ptr<DisplayDialogLine> dialogLine;
  EmotionalState emotionalState = EmotionalState::None;
  ActorLineID currentAudioEmotion = ActorLineID{};  // None
  std::string currentEmotionStoryTitle;
  std::shared_ptr<ActorProperty> parentKnowledge;
  bool parentKnowledgeStartState = false;
  bool isLoopable = false;

  ActorEmotionalState() = default;
  explicit ActorEmotionalState(Manager::Actors parentActor) : actor(parentActor) {}

  // Everything but the owner back to idle.
  void ResetState();
  // Sets the emotion and picks the voice line that expresses it for this actor.
  void SetNewState(EmotionalState targetEmotionalState, std::string parentStory, bool willLoop);
};
