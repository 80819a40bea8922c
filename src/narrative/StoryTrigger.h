#pragma once
// Watches one story property or one fact. While the target has the desired
// state and the entry matches where the actor is, it may fire; firing starts
// its exit, a story or a story step.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "narrative/StoryTypes.h"

struct ActorKnowledge;
struct ActorProperty;

struct StoryTrigger {
  // Also the name of the watched property or fact.
  std::string name;
  bool isOneShot = false;
  // Firings since the last level start.
  int total = 0;
  std::shared_ptr<ActorProperty> targetActorProperty;
  std::shared_ptr<ActorKnowledge> targetActorKnowledge;
  Manager::Actors targetActorKnowledgeActor = Manager::Actors::None;
  bool isActorKnowledge = false;
  bool desiredtargetState = false;
  StoryTriggerType entryType = StoryTriggerType::State;
  // A state's name ("End", "Panic", "Reaction", "Global"), a story's title or a task's name.
  std::string entryName;
  StoryTriggerType exitType = StoryTriggerType::Story;
  std::string exitName;
  // For a step exit, the step that is executed.
  int exitId = 0;

  void ResetValues() { total = 0; }
};

using StoryTriggerList = std::vector<std::shared_ptr<StoryTrigger>>;
