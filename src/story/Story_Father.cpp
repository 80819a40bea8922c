#include "story/Story_Father.h"

#include "core/Manager.h"

void Story_Father::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) manager = Manager::FindHub();
  lastInitialization_ = loadType;
  initialized_ = true;
}
