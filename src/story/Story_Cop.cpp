#include "story/Story_Cop.h"

#include "core/Manager.h"

void Story_Cop::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) manager = Manager::FindHub();
  lastInitialization_ = loadType;
  initialized_ = true;
}
