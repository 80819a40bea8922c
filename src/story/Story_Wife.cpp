#include "story/Story_Wife.h"

#include "world/Obj_Properties_Class.h"

#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "story/StoryScriptFrame.h"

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
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_WIFE", playerInteractions, playerProperties);
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  GenerateCustomProperties();
  ResetCustomScriptVariables();
}

bool Story_Wife::RulesRunThisFrame() const { return StoryScriptFrame::ActorRunsUnpaused(playerProperties.get()); }

void Story_Wife::Update() {
  if (!RulesRunThisFrame()) return;
  ActorPropertyManager();
  ActorKnowledgeManager();
}

// Her own properties come with her rules; her list starts empty each level.
void Story_Wife::GenerateCustomProperties() {
  if (playerProperties) playerProperties->customProperties.clear();
}

void Story_Wife::ResetCustomScriptVariables() {
  selectedGlassWaterObj = nullptr;
  currrentWaitObject = nullptr;
  currentBusyDoorTrigger = nullptr;
  currentBusyDoorProperties = nullptr;
}

void Story_Wife::ResetSelectedGlassWater() { selectedGlassWaterObj = nullptr; }

namespace {

void Clear(const std::shared_ptr<ActorProperty>& property) {
  if (property) property->state = false;
}

bool Same(const std::shared_ptr<Story>& a, const std::shared_ptr<Story>& b) {
  return a == b || (a && b && !a->title.empty() && a->title == b->title);
}

}  // namespace

void Story_Wife::ResetBusyTasks(const std::shared_ptr<Story>& newAssignedStory) {
  if (!Same(newAssignedStory, ReactToBusyDoorStory)) ResetReactToBusyDoorTask();
  if (!Same(newAssignedStory, WaitForObjectStory)) {
    currrentWaitObject = nullptr;
    Clear(objectIsBusy);
  }
  if (!Same(newAssignedStory, ReactToActorInPathStory)) ResetWaitForActorInPath();
}

void Story_Wife::ResetReactToBusyDoorTask() {
  if (ReactToBusyDoorStory) ReactToBusyDoorStory->isStarted = false;
  Clear(waitingForBusyDoor);
  currentBusyDoorTrigger = nullptr;
  currentBusyDoorProperties = nullptr;
}

void Story_Wife::ResetWaitForActorInPath() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Player_Properties* wife =
      hub && hub->actorWife ? hub->actorWife->gameObject().GetComponent<Player_Properties>() : nullptr;
  if (wife) {
    wife->actorBlockingPath = nullptr;
    wife->actorBlockingPathPosition = engine::Vector3::zero;
  }
  if (ReactToActorInPathStory) ReactToActorInPathStory->isStarted = false;
  Clear(waitingForActorInPath);
}
