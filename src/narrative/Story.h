#pragma once
// A named behaviour of an actor. Entering it starts its master task.
#include <memory>
#include <string>
#include <vector>

#include "narrative/StoryStep.h"
#include "narrative/StoryTrigger.h"
#include "narrative/StoryTypes.h"

struct Story {
  std::string title;
  StoryState parentState = StoryState::Null;
  // Entering this story may interrupt and store the current task.
  bool storeAndUpdate = false;
  // Set by the story scripts only: a task of this story is dropped, not
  // stored, when it is interrupted.
  bool doesNotResumeIfInterrupted = false;
  bool isStarted = false;
  std::shared_ptr<StoryStep> masterStoryStep;
  StoryTriggerList monitorTriggerList;

  // Takes the imported story's fields; the master step and the triggers are
  // shared, not copied. doesNotResumeIfInterrupted stays this record's own.
  void Clone(const Story& referenceStory);
  void ResetValues();
};

using StoryList = std::vector<std::shared_ptr<Story>>;
