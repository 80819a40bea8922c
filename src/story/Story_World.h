#pragma once
// The world's script and clock, on the content-manager object. It owns the
// world actor's facts and story records, holds the graph's property records
// once bound, and offers them to the binding by name.
#include <memory>

#include "core/save/ActorKnowledge.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/ActorProperty.h"
#include "narrative/Story.h"
#include "narrative/StoryScriptRegistry.h"
#include "story/Story_WorldRecords.h"

struct ActorContent;
class Manager;

class Story_World : public engine::Component {
 public:
  // The world clock in seconds.
  static float worldTime;
  // Always equal to worldTime after each change; the clocks read it.
  static float scaledWorldTime;

  engine::Ref<Manager> manager;
  // The world actor's content, bound by the hub.
  ActorContent* currentActorContent = nullptr;

#define STORY_WORLD_FACT_FIELD(name) std::shared_ptr<ActorKnowledge> name = std::make_shared<ActorKnowledge>();
  STORY_WORLD_FACTS(STORY_WORLD_FACT_FIELD)
#undef STORY_WORLD_FACT_FIELD
#define STORY_WORLD_PROPERTY_FIELD(name) std::shared_ptr<ActorProperty> name;
  // The content's records once bound; none until then. Setting a start
  // property makes the task engine start its story.
  STORY_WORLD_PROPERTIES(STORY_WORLD_PROPERTY_FIELD)
#undef STORY_WORLD_PROPERTY_FIELD
#define STORY_WORLD_STORY_FIELD(name) std::shared_ptr<Story> name = std::make_shared<Story>();
  STORY_WORLD_STORIES(STORY_WORLD_STORY_FIELD)
#undef STORY_WORLD_STORY_FIELD

  // Made by the script at every level start, in no list: the clock runs
  // while worldTimeStarted is set; waitingAction is the world's wait (state:
  // waiting, total: seconds left).
  std::shared_ptr<ActorProperty> worldTimeStarted;
  std::shared_ptr<ActorProperty> enableFlickerLights;
  std::shared_ptr<ActorProperty> waitingAction;

  // The members the world's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();

  // Task bodies, one step per call.
  void DoIdleTask() {}
  void DoFirstDayIntro();
  void DoFirstDayIntroAlone();
  void DoRestartDayNew();
  void DoRestartDayOngoing();
  void DoStormFar();
  void DoStormStart();
  void DoBigThunder();
  void DoDramaticThunder() { DoBigThunder(); }
  void DoPoliceArrival();
  void DoPoliceDeparture();
  void DoFlashBack_Start();
  void DoFlashBack_DebugTask();
  void DoDebugTask();
  void DoDebugAloneTask();

  void InitializeScript();
  bool isInitialized() const { return initialized_; }
  // 0 in the apartment levels (thunder lighting off), -120 - 33 in the office
  // (-120 - 15 once the player knows he has lived the office flashback).
  void SetInitialWorldTime();
  // The apartment's thunder lights on or off.
  void SetThunderLightingState(bool state);
  // The world's wait: the current task's body runs again once the seconds of
  // world time have passed.
  void WaitAction(float seconds);
  void WaitUpdate();
  // The clock's step; held at 0 in the office while back to reality is armed,
  // back to 0 past 60 in the alone apartment.
  void WorldTimeUpdate();
  // The task engine's pass, the wait, the clock and the day's thresholds.
  void Update() override;
  bool RulesRunThisFrame() const;

 private:
  Manager* Hub() const;
  int CurrentStep() const;
  void NextStep();
  // Both restart days end alike: the player's ongoing-day set-up, then done.
  void FinishRestartDay(Manager* hub);
  void RunCurrentTask();
  void Complete();
  bool initialized_ = false;
  std::unique_ptr<StoryScriptRegistry> registry_;
};
