#pragma once
// One actor's story content and run-time story state. The task engine keeps
// everything it knows about an actor here.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/save/ActorKnowledge.h"
#include "engine/objects/Ref.h"
#include "narrative/ActorProperty.h"
#include "narrative/ActorTask.h"
#include "narrative/Story.h"
#include "narrative/StoryStep.h"
#include "narrative/StoryTrigger.h"

namespace engine {
class Transform;
}
class AnimController;
class Player_Interactions;
class Player_Properties;

using ActorKnowledgeList = std::vector<std::shared_ptr<ActorKnowledge>>;

struct ActorContent;
using ActorContentList = std::vector<std::shared_ptr<ActorContent>>;

struct ActorContent {
  // The member name of actor ("Player", "Wife", "Cop", "Father", "World").
  std::string name;
  Manager::Actors actor = Manager::Actors::None;
  // The per-frame story pass runs only while set.
  bool isActive = false;
  // The actor's story graph file ("Story_Player.graphml").
  std::string filename;
  engine::Ref<engine::Transform> actorTransform;
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<AnimController> animController;

  ActorKnowledgeList actorKnowledgeList;
  // Filled for the player only.
  ActorKnowledgeList actorTrophyList;
  // Sorted by title.
  StoryList storyList;
  // Sorted by content name.
  StoryStepList storyStepList;
  // Sorted by task name.
  ActorTaskList taskList;
  // Sorted by name.
  ActorPropertyList storyActorPropertyList;
  // Triggers whose entry is a state, tested in every story; sorted by name.
  StoryTriggerList globalTriggerList;

  std::shared_ptr<Story> currentStory;
  // The step that called a referenced story and continues when it exits;
  // invalidNodeId when none.
  int storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
  std::shared_ptr<ActorTask> currentTask;
  // A stack: last in, first out.
  ActorTaskList interruptedTasksList;
  // A story to start when the current conversation ends; none when empty.
  std::shared_ptr<Story> dialogAssignedStory;
  std::shared_ptr<ActorTask> dialogAssignedTask;
  TaskType dialogAssignedTaskType = TaskType::None;
  std::shared_ptr<ActorTask> IdleTask;

  // How deeply the task engine's calls for this actor nest right now; a
  // cycle in the content is cut at a limit instead of recursing forever.
  int taskEngineNesting = 0;

  ActorContent(Manager::Actors selectedActor, std::string selectedFilename);

  // A new record, appended to parentList.
  static std::shared_ptr<ActorContent> Create(Manager::Actors selectedActor, std::string selectedFilename,
                                              ActorContentList& parentList);

  // Back to the idle story with every counter cleared, at every level start.
  // Trophies are not touched.
  void ResetContent();
};
