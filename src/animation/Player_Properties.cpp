#include "animation/Player_Properties.h"

Manager::Actors Player_Properties::ActorFromObjectName(const std::string& objectName) {
  if (objectName == "ACTOR_PLAYER") return Manager::Actors::Player;
  if (objectName == "ACTOR_WIFE") return Manager::Actors::Wife;
  if (objectName == "ACTOR_COP") return Manager::Actors::Cop;
  if (objectName == "ACTOR_FATHER") return Manager::Actors::Father;
  return Manager::Actors::None;
}

void Player_Properties::InitializePlayerProperties(SceneLoadType loadType) {
  StopActorEmotionLine();
  if (loadType != SceneLoadType::SceneLoaded) return;
  manager = Manager::FindHub();
  actor = ActorFromObjectName(gameObject().name());
}
