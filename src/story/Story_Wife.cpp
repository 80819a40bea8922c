#include "story/Story_Wife.h"

#include "world/Obj_Properties_Class.h"

#include "core/Manager.h"

StoryScriptRegistry& Story_Wife::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Wife");
  auto& r = *registry_;
#define STORY_WIFE_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_WIFE_FACTS(STORY_WIFE_REGISTER_FACT)
#undef STORY_WIFE_REGISTER_FACT
#define STORY_WIFE_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_WIFE_PROPERTIES(STORY_WIFE_REGISTER_PROPERTY)
#undef STORY_WIFE_REGISTER_PROPERTY
#define STORY_WIFE_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_WIFE_STORIES(STORY_WIFE_REGISTER_STORY)
#undef STORY_WIFE_REGISTER_STORY
  r.AddTask("DoIdleTask", [this] { DoIdleTask(); });
  return r;
}

void Story_Wife::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) manager = Manager::FindHub();
  lastInitialization_ = loadType;
  initialized_ = true;
}

void Story_Wife::ResetSelectedGlassWater() { selectedGlassWaterObj = nullptr; }
