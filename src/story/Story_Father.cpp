#include "story/Story_Father.h"

#include "core/Manager.h"

StoryScriptRegistry& Story_Father::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Father");
  auto& r = *registry_;
#define STORY_FATHER_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_FATHER_FACTS(STORY_FATHER_REGISTER_FACT)
#undef STORY_FATHER_REGISTER_FACT
#define STORY_FATHER_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_FATHER_PROPERTIES(STORY_FATHER_REGISTER_PROPERTY)
#undef STORY_FATHER_REGISTER_PROPERTY
#define STORY_FATHER_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_FATHER_STORIES(STORY_FATHER_REGISTER_STORY)
#undef STORY_FATHER_REGISTER_STORY
  r.AddTask("DoIdleTask", [this] { DoIdleTask(); });
  return r;
}

void Story_Father::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) manager = Manager::FindHub();
  lastInitialization_ = loadType;
  initialized_ = true;
}
