#include "story/Story_Wife.h"

#include "core/Manager.h"

void Story_Wife::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) manager = Manager::FindHub();
  lastInitialization_ = loadType;
  initialized_ = true;
}
