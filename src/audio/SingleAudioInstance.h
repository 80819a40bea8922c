#pragma once
// The entry of a live one-shot: the upkeep ends it when its sound has stopped
// or, for a sound that belongs to an actor's action, when the actor leaves the
// action state the sound was started in.
#include <memory>
#include <string>
#include <vector>

#include "actions/PlayerActions.h"
#include "engine/objects/Ref.h"

class AudioObject;
class Player_Interactions;
namespace engine {
class Transform;
}

struct SingleAudioInstance {
  // The path the sound's event reported when the entry was made.
  std::string eventPath;
  std::shared_ptr<AudioObject> audioInstance;
  // The executor of the actor whose action started the sound; none without an actor.
  engine::Ref<Player_Interactions> parentActorInteractions;
  // The active state of that actor the sound belongs to; Idle without an actor.
  PlayerActions triggerPlayerAction = PlayerActions::Idle;

  // Appends the entry of a sound that only its own end removes.
  static void AddTo(std::vector<SingleAudioInstance>& list, std::shared_ptr<AudioObject> sound);
  // Appends an entry that also ends when the actor's active state is no longer
  // `state`; without an actor, as above.
  static void AddTo(std::vector<SingleAudioInstance>& list, std::shared_ptr<AudioObject> sound,
                    engine::Transform* actor, PlayerActions state);
};
