#pragma once
// The one way actions enter an actor's queue: every caller (player input,
// story tasks, the task engine, the debug tools, the starters) builds and
// queues through these. Nothing here runs per frame.
#include <memory>
#include <string>

#include "actions/ActionTypes.h"
#include "actions/PlayerActionAnims.h"
#include "audio/OneShotEvent.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
struct ActorContent;
struct actorDialog;
struct DialogLine;
class PlayerAction;
class Player_Properties;
enum class ActorLineID : int;

namespace ToolsActions {

using engine::Transform;
using engine::Vector3;
using DialogLineRef = std::shared_ptr<DialogLine>;
using DialogRef = std::shared_ptr<actorDialog>;

// Builds the record and queues it on the actor's executor by addType.
void AddActionResult(ActorContent& selectedActorContent, ActionID selectedActionName, Transform* selectedObject,
                     Transform* secondaryObject, const Vector3& selectedPosition, DialogLineRef selectedDialogLine,
                     const std::string& selectedText, float selectedTime, DialogRef selectedDialog,
                     OneShotEvent selectedAudioEvent, PlayerActionAnims selectedActionAnim,
                     PlayerActionParameter extraParameter, ActionAddType addType);

// The fixed forms; what is not named stays empty, addType is End unless given.
void AddAction(ActorContent& c, ActionID id);
// Ignores WaitAction: nothing is queued.
void AddAction(ActorContent& c, ActionID id, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, PlayerActionAnims anim);
// The music track number goes into selectedTime.
void AddAction(ActorContent& c, ActionID id, PlayerActionAnims anim, int trackNumber);
void AddAction(ActorContent& c, ActionID id, PlayerActionAnims anim, ActionAddType addType);
// selectedText is the sound's member name.
void AddAction(ActorContent& c, ActionID id, OneShotEvent sound, Transform* target);
// Ignores a missing target: nothing is queued.
void AddAction(ActorContent& c, ActionID id, Transform* target);
void AddAction(ActorContent& c, ActionID id, Transform* target, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionAnims anim);
void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionAnims anim, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, PlayerActionParameter parameter);
void AddAction(ActorContent& c, ActionID id, PlayerActionParameter parameter, Transform* target);
void AddAction(ActorContent& c, ActionID id, PlayerActionParameter parameter, Transform* target,
               ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionParameter parameter);
void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionParameter parameter,
               ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, const Vector3& position);
void AddAction(ActorContent& c, ActionID id, const Vector3& position, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, DialogLineRef line);
void AddAction(ActorContent& c, ActionID id, DialogLineRef line, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, DialogLineRef line);
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, DialogLineRef line, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* talkingActor, Transform* lookAtTarget, DialogLineRef line);
void AddAction(ActorContent& c, ActionID id, ActorLineID line);
void AddAction(ActorContent& c, ActionID id, ActorLineID line, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, ActorLineID line);
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, ActorLineID line, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* talkingActor, Transform* lookAtTarget, ActorLineID line);
void AddAction(ActorContent& c, ActionID id, DialogRef dialog);
void AddAction(ActorContent& c, ActionID id, Transform* targetActor, DialogRef dialog);
void AddAction(ActorContent& c, ActionID id, Transform* targetActor, DialogRef dialog, ActionAddType addType);
// selectedObject is the target actor, secondaryObject the location.
void AddAction(ActorContent& c, ActionID id, Transform* location, Transform* targetActor, DialogRef dialog);
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, const std::string& text);
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, const std::string& text, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject);
void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject, ActionAddType addType);
void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject,
               const Vector3& position);
void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject,
               PlayerActionAnims anim);
void AddAction(ActorContent& c, ActionID id, float time);
void AddAction(ActorContent& c, ActionID id, float time, Transform* target);
void AddAction(ActorContent& c, ActionID id, float time, ActionAddType addType);

// The re-check of a queue head just before it starts.
bool IsActionStillValid(const Player_Properties& playerProperties, const PlayerAction& newAction);

// One member of a fixed animation set, drawn uniformly; None (logged) for a
// key that names no set.
PlayerActionAnims GetRandomAnimationFromSet(PlayerActionAnims selectedSet);

}  // namespace ToolsActions
