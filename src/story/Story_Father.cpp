#include "story/Story_Father.h"

#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "story/StoryScriptFrame.h"
#include "world/Inventory_Manager.h"
#include "engine/rendering/Camera.h"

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
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_FATHER", playerInteractions, playerProperties);
    StoryScriptFrame::PlaceInElevator(playerProperties.get());
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  ResetCustomScriptVariables();
  tomasHasControl = false;
  triggeredStartToRealitySequence = false;
}

void Story_Father::Update() {
  tomasHasControl = false;
  if (!StoryScriptFrame::ActorRuns(playerProperties.get())) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->timelineManager && hub->timelineManager->inCutscene) return;
  if (Inventory_Manager::currentCanvasType == PointerEventsController::CanvasType::Inventory) return;
  const std::shared_ptr<Story>& story = playerProperties->currentActorContent->currentStory;
  tomasHasControl = story && (story == WaitForTomasReplyStory || story == ShortWaitForTomasReplyStory ||
                              story == WaitForBookQuoteReplyStory);
}

void Story_Father::OfficeClockCamToggle() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  engine::Camera* menuCam = hub && hub->timelineManager ? hub->timelineManager->mainMenuCam.get() : nullptr;
  if (!cams || !cams->mainCam || !menuCam || !cams->currentActiveCam) return;
  if (cams->currentActiveCam.get() == menuCam) cams->EnableSelectedCam(cams->mainCam.get());
  else if (cams->currentActiveCam == cams->mainCam) cams->EnableSelectedCam(menuCam);
}
