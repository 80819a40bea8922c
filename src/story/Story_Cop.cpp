#include "story/Story_Cop.h"

#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "story/StoryScriptFrame.h"

StoryScriptRegistry& Story_Cop::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Cop");
  auto& r = *registry_;
#define STORY_COP_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_COP_FACTS(STORY_COP_REGISTER_FACT)
#undef STORY_COP_REGISTER_FACT
#define STORY_COP_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_COP_PROPERTIES(STORY_COP_REGISTER_PROPERTY)
#undef STORY_COP_REGISTER_PROPERTY
#define STORY_COP_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_COP_STORIES(STORY_COP_REGISTER_STORY)
#undef STORY_COP_REGISTER_STORY
  r.AddTask("DoIdleTask", [this] { DoIdleTask(); });
  return r;
}

void Story_Cop::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_COP", playerInteractions, playerProperties);
    StoryScriptFrame::PlaceInElevator(playerProperties.get());
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  GenerateCustomProperties();
  ResetCustomScriptVariables();
}

bool Story_Cop::RulesRunThisFrame() const { return StoryScriptFrame::ActorRunsUnpaused(playerProperties.get()); }

void Story_Cop::Update() {
  if (!RulesRunThisFrame()) return;
  ActorPropertyManager();
  ActorKnowledgeManager();
  ManageBusyState();
}

// The officer's own properties come with his rules; his list starts empty each level.
void Story_Cop::GenerateCustomProperties() {
  if (playerProperties) playerProperties->customProperties.clear();
}

void Story_Cop::ResetCustomScriptVariables() {}
