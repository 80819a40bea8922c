/*
 * Sets up a conversation between two actors, either as a talk or as a paired animation. Both
 * constructors give the conversation an action object of its own.
 */
#include "narrative/ActorConversation.h"

#include <utility>

#include "actions/PlayerAction.h"
#include "narrative/Dialog_Interactions.h"

ActorConversation::ActorConversation(engine::Transform* dialogOwner, engine::Transform* dialogJoiner,
                                     std::shared_ptr<actorDialog> dialog,
                                     Dialog_Interactions* selectedDialogInteractions)
    : dialogActors{engine::Ref<engine::Transform>(dialogOwner), engine::Ref<engine::Transform>(dialogJoiner)},
      selectedDialog(std::move(dialog)),
      activeConversationAction(std::make_shared<PlayerAction>()),
      currentDialogInteractions(selectedDialogInteractions) {}

// Delegates first, so activeConversationAction already points at a new PlayerAction when the body
// clones into it. Changes made to the conversation's action later therefore replace nothing in the
// pointer held by whoever passed openingAction.
ActorConversation::ActorConversation(engine::Transform* dialogOwner, engine::Transform* dialogJoiner,
                                     std::shared_ptr<actorDialog> dialog,
                                     Dialog_Interactions* selectedDialogInteractions, const PlayerAction& openingAction)
    : ActorConversation(dialogOwner, dialogJoiner, std::move(dialog), selectedDialogInteractions) {
  isAnimationConversation = true;
  activeConversationAction->Clone(openingAction);
}
