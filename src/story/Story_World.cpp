#include "story/Story_World.h"

#include "core/Manager.h"
#include "core/ToolsScenes.h"

float Story_World::worldTime = 0.0f;

void Story_World::InitializeScript() {
  manager = Manager::FindHub();
  initialized_ = true;
}

void Story_World::SetInitialWorldTime() {
  if (ToolsScenes::activeSceneType == SceneType::Office)
    worldTime = livedOfficeFlashback ? -120.0f - 15.0f : -120.0f - 33.0f;
  else
    worldTime = 0.0f;
}
