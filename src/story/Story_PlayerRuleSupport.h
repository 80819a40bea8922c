#pragma once
// Small reads and writes the player's rules and task bodies share: records
// that may be missing read as off, facts are granted through the knowledge
// service so their counts and trophies follow.
#include <memory>

#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/save/ActorKnowledge.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Story.h"
#include "world/Hotspot.h"

class Player_Interactions;

namespace StoryPlayerRules {

inline bool On(const std::shared_ptr<ActorProperty>& property) { return property && property->state; }
inline bool On(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }
inline bool Known(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }
inline void Raise(const std::shared_ptr<ActorProperty>& property) {
  if (property) property->state = true;
}
inline void Lower(const std::shared_ptr<ActorProperty>& property) {
  if (property) property->state = false;
}
inline void Grant(Manager* hub, const std::shared_ptr<ActorKnowledge>& fact) {
  if (hub && hub->knowledgeInteractions && fact) hub->knowledgeInteractions->GetKnowledge(fact);
}
// A property raised, or a fact granted.
inline void Grant(Manager*, const std::shared_ptr<ActorProperty>& property) { Raise(property); }

inline bool Started(const std::shared_ptr<Story>& story) { return story && story->isStarted; }
inline bool Is(const std::shared_ptr<Story>& current, const std::shared_ptr<Story>& story) {
  return current && story && (current == story || (!story->title.empty() && current->title == story->title));
}
inline std::shared_ptr<Story> StoryOf(const Player_Properties* body) {
  return body && body->currentActorContent ? body->currentActorContent->currentStory : nullptr;
}
inline StoryState StateOf(const std::shared_ptr<Story>& story) { return story ? story->parentState : StoryState::Null; }
inline bool Runs(const Player_Properties* body) {
  return body && body->currentActorContent && body->currentActorContent->isActive && body->gameObject().activeInHierarchy();
}
inline Manager::currentLocation LocationOf(const Player_Properties* body) {
  return body && body->currentHotspot ? body->currentHotspot->location : Manager::currentLocation::None;
}
inline bool Parented(const Player_Properties* body) {
  return body && body->currentPlayerStateDetail == PlayerStateDetails::Parented;
}

// The other actors' state components of the level, none when absent.
struct Actors {
  explicit Actors(Manager* hub)
      : wife(hub ? hub->actorWifeProperties.get() : nullptr), cop(hub ? hub->actorCopProperties.get() : nullptr) {}
  Player_Properties* wife;
  Player_Properties* cop;
};

// The actor talks with that other actor now.
bool InDialogWith(const Player_Interactions* actions, const engine::Transform* other);
// The wife is in the player's sight and the officer is not.
bool SeesWithoutOfficer(const Player_Properties* player, Manager* hub);
// The wife died by the officer's hand this loop.
bool WifeKilledByOfficer(Manager* hub);
// A scene that runs on past the loop's hour is playing.
bool FinalSceneRuns(Manager* hub);

}  // namespace StoryPlayerRules
