#pragma once
// One node inside a story: run a task, branch on a property or fact, call
// another story, or return from a called one. Steps chain through their single
// successor.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "narrative/StoryTypes.h"

struct StoryStep {
  // The task's name, the called story's title, the tested name or the node text.
  std::string contentName;
  StoryStepContent content = StoryStepContent::None;
  int nextStoryStepId = 0;
  // None when the step has no successor.
  StoryStepContent nextStoryStepContent = StoryStepContent::None;
  std::string nextStoryStepName;
  std::string parentStoryName;
  // The graph node's number, unique within the actor's graph.
  int id = 0;

  // Splits only.
  std::string actorPropertyName;
  Manager::Actors actorKnowledgeActor = Manager::Actors::None;
  bool isActorKnowledge = false;
  StoryStepContent trueType = StoryStepContent::None;
  std::string trueName;
  int trueNameId = 0;
  StoryStepContent falseType = StoryStepContent::None;
  std::string falseName;
  int falseNameId = 0;
};

using StoryStepList = std::vector<std::shared_ptr<StoryStep>>;
