#pragma once
// The interpreter of the actors' story graphs, on the content-manager object.
// Once per frame and actor it fires at most one valid trigger: into a story
// (whose master task starts) or into a story step. Task bodies are methods of
// the story scripts; a method may end its task (TaskComplete) before the
// start that invoked it returns, so every operation tolerates being
// re-entered for the same actor. All the state lives in ActorContent.
#include <memory>
#include <string_view>

#include "debug/GUI_Debug.h"
#include "engine/objects/Component.h"
#include "narrative/ActorContent.h"
#include "narrative/TaskEngineServices.h"

class Knowledge_Manager;
class Manager;

class Task_Manager : public engine::Component {
 public:
  // Nested engine calls for one actor beyond this are a cycle in the content.
  static constexpr int maxNesting = 100;

  // The executors and scripts the engine calls; null: the neutral answers.
  TaskEngineServices* services = nullptr;

  // The per-frame pass for one actor.
  void ManageActorTriggerList(ActorContent& actorContent, Manager* manager);
  // The valid triggers of one list, in list order.
  StoryTriggerList GetValidStoryTrigger(ActorContent& actorContent, const StoryTriggerList& triggerList);
  void UseStoryTrigger(const std::shared_ptr<StoryTrigger>& storyTrigger, ActorContent& actorContent,
                       Manager* manager);
  void UpdateStory(ActorContent& actorContent, std::string_view newStoryName, UpdateStoryType updateStoryType);
  void ExecuteStoryStep(const std::shared_ptr<StoryStep>& storyStep, ActorContent& actorContent);
  // Called by a task method when its task's work is done.
  void TaskComplete(ActorContent& actorContent);

  void StoreCurrentTask(ActorContent& actorContent);
  void UpdateInterruptedTask(ActorContent& actorContent, const std::shared_ptr<ActorTask>& interruptedTask);
  void ResumeStoredTask(ActorContent& actorContent);
  void DeleteInterruptedTaskList(ActorContent& actorContent);
  void UpdateTask(ActorContent& actorContent, const std::shared_ptr<ActorTask>& selectedTask);

  // The per-frame countdown of expiring properties, by world time.
  void ManageExpireActorPropertyList(ActorPropertyList& expireActorPropertyList);
  // A trace hook; records nothing.
  void TaskManagerWriteLogHeading(ActorContent& actorContent, LogLineType logLineType, std::string_view logLine);

 private:
  TaskEngineServices& Services() const;
  Knowledge_Manager* Knowledge() const;
  bool IsValidStoryTrigger(const ActorContent& actorContent, const StoryTrigger& trigger) const;
  bool IsWifeHeldByDialog(const ActorContent& actorContent) const;
};
