#include "story/Story_Player.h"

#include "core/Manager.h"

void Story_Player::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) manager = Manager::FindHub();
  lastInitialization_ = loadType;
  initialized_ = true;
}
