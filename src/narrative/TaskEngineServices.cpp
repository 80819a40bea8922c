#include "narrative/TaskEngineServices.h"

#include "actions/Player_Interactions.h"
#include "narrative/ActorContent.h"

bool TaskEngineServices::IsInDialog(const ActorContent& actorContent) const {
  const Player_Interactions* executor = actorContent.playerInteractions.get();
  return executor && executor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog;
}
