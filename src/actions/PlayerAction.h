#pragma once
// One queued action of an actor. For now the fields the conversations read.
#include <memory>

#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
struct actorDialog;

class PlayerAction {
 public:
  // The dialogue of a talk action, and of a running conversation.
  std::shared_ptr<actorDialog> selectedDialog;
  // The second object of the action (a held object to give, a target).
  engine::Ref<engine::Transform> secondaryObject;
};
