#include "story/Story_World.h"

#include "core/Manager.h"
#include "core/ToolsScenes.h"

float Story_World::worldTime = 0.0f;

void Story_World::InitializeScript() {
  manager = Manager::FindHub();
  initialized_ = true;
}

void Story_World::SetInitialWorldTime() {
  // The shorter office intro after a lived flashback needs the player's knowledge.
  worldTime = ToolsScenes::activeSceneType == SceneType::Office ? -120.0f - 33.0f : 0.0f;
}
