#pragma once
// One action request of an actor: its kind, targets, line, dialogue, sound,
// animation and modifier. Owned by the list that holds it; the executor's
// active action is the very record that was the queue head, cleared in place
// when it ends.
#include <cstdint>
#include <memory>
#include <string>

#include "actions/ActionTypes.h"
#include "actions/PlayerActionAnims.h"
#include "audio/OneShotEvent.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
struct actorDialog;
struct DialogLine;
class PlayerAction;

// What a go-to or a face-each-other serves: the fields of the action behind it.
struct PlayerActionParent {
  ActionID actionName = ActionID::None;
  engine::Ref<engine::Transform> selectedObject;
  engine::Ref<engine::Transform> secondaryObject;
  std::shared_ptr<actorDialog> selectedDialog;
  engine::Vector3 selectedPosition;
  PlayerActionParameter extraParameter = PlayerActionParameter::None;

  PlayerActionParent() = default;
  explicit PlayerActionParent(const PlayerAction& action);
};

class PlayerAction {
 public:
  // The ActionID member name of actionName, for log lines.
  std::string actionNameAsString;
  ActionID actionName = ActionID::None;
  // Set once the record became the executor's active action.
  bool isActive = false;
  // The request's identity from Manager::actionIDCounter; 0 in an empty record.
  int32_t uniqueActionID = 0;
  PlayerActionParameter extraParameter = PlayerActionParameter::None;
  // For a go-to or face-each-other: the action it serves. Copies share it.
  std::shared_ptr<PlayerActionParent> goToParentAction;
  engine::Ref<engine::Transform> selectedObject;
  engine::Ref<engine::Transform> secondaryObject;
  engine::Vector3 selectedPosition;
  std::shared_ptr<DialogLine> dialogLine;
  std::string selectedText;
  // Seconds of world time for waits; a music track number for one overload.
  float selectedTime = 0.0f;
  std::shared_ptr<actorDialog> selectedDialog;
  OneShotEvent selectedAudioEvent = OneShotEvent::None;
  PlayerActionAnims selectedActionAnim = PlayerActionAnims::None;
  // A copy goes back to the queue head when the action is interrupted.
  bool storeIfInterrupted = false;
  // The kind needs no walk to its target; kept for inspection.
  bool doesntRequireGoTo = false;

  // An empty record: kind None, id 0, a fresh empty line, no parent.
  PlayerAction();
  // A new request (a new id) without targets.
  explicit PlayerAction(ActionID selectedActionName);
  PlayerAction(ActionID selectedActionName, PlayerActionParameter parameter, engine::Transform* target);
  PlayerAction(ActionID selectedActionName, engine::Transform* selectedObjectTransform,
               engine::Transform* secondaryObjectTransform, const engine::Vector3& position,
               std::shared_ptr<DialogLine> line, std::string text, float time, std::shared_ptr<actorDialog> dialog,
               OneShotEvent audioEvent, PlayerActionAnims actionAnim, PlayerActionParameter parameter);

  // False for the kinds that are never put back when interrupted.
  static bool StoreIfInterrupted(ActionID kind);
  static bool DoesNotRequireGoTo(ActionID kind);
  bool StoreIfInterrupted() const { return StoreIfInterrupted(actionName); }

  // Back to an empty request (doesntRequireGoTo stays).
  void Clear();
  // Every field of source but isActive (false) and doesntRequireGoTo; the
  // same id; the parent record is shared.
  void Clone(const PlayerAction& source);
  // As Clone, with a new id from the counter.
  void CloneAndResetActiveProperties(const PlayerAction& source);
  // The same request: kind, parameter, targets, position (approximately),
  // line and dialogue (same records), text, time, sound and animation.
  bool IsActionEqual(const PlayerAction& other) const;

 private:
  void InternalPlayerAction(ActionID selectedActionName);
};
