#pragma once
// A running conversation, held by the owner's action executor.
#include <memory>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class Dialog_Interactions;
class PlayerAction;
struct actorDialog;

struct ActorConversation {
  // The owner first, the joiner second.
  std::vector<engine::Ref<engine::Transform>> dialogActors;
  std::shared_ptr<actorDialog> selectedDialog;
  // Played as a paired animation.
  bool isAnimationConversation = false;
  std::shared_ptr<PlayerAction> activeConversationAction;
  engine::Ref<Dialog_Interactions> currentDialogInteractions;

  ActorConversation() = default;
  // A talk: a fresh empty action runs it.
  ActorConversation(engine::Transform* dialogOwner, engine::Transform* dialogJoiner,
                    std::shared_ptr<actorDialog> selectedDialog, Dialog_Interactions* selectedDialogInteractions);
  // A paired animation: a fresh copy of the action that opened it.
  ActorConversation(engine::Transform* dialogOwner, engine::Transform* dialogJoiner,
                    std::shared_ptr<actorDialog> selectedDialog, Dialog_Interactions* selectedDialogInteractions,
                    const PlayerAction& activeConversationAction);
};
