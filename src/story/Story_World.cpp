#include "story/Story_World.h"

#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "story/Story_Player.h"

float Story_World::worldTime = 0.0f;
float Story_World::scaledWorldTime = 0.0f;

StoryScriptRegistry& Story_World::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_World");
  auto& r = *registry_;
#define STORY_WORLD_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_WORLD_FACTS(STORY_WORLD_REGISTER_FACT)
#undef STORY_WORLD_REGISTER_FACT
#define STORY_WORLD_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_WORLD_PROPERTIES(STORY_WORLD_REGISTER_PROPERTY)
#undef STORY_WORLD_REGISTER_PROPERTY
#define STORY_WORLD_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_WORLD_STORIES(STORY_WORLD_REGISTER_STORY)
#undef STORY_WORLD_REGISTER_STORY
  r.AddTask("DoIdleTask", [this] { DoIdleTask(); });
  return r;
}

void Story_World::InitializeScript() {
  manager = Manager::FindHub();
  initialized_ = true;
}

void Story_World::SetInitialWorldTime() {
  if (ToolsScenes::activeSceneType != SceneType::Office) {
    worldTime = scaledWorldTime = 0.0f;
    return;
  }
  // A player who has lived the flashback gets the shorter office intro.
  const Story_Player* player = manager ? manager->storyPlayer.get() : nullptr;
  const bool lived = player && player->livedOfficeFlashback && player->livedOfficeFlashback->state;
  worldTime = lived ? -120.0f - 15.0f : -120.0f - 33.0f;
  scaledWorldTime = worldTime;
}
