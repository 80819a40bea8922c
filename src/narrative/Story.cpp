/*
 * Copies one story record's fields into another and returns a story to its unstarted state,
 * zeroing the firing counts of triggers that clones share.
 */
#include "narrative/Story.h"

void Story::Clone(const Story& referenceStory) {
  title = referenceStory.title;
  parentState = referenceStory.parentState;
  storeAndUpdate = referenceStory.storeAndUpdate;
  isStarted = referenceStory.isStarted;
  masterStoryStep = referenceStory.masterStoryStep;
  monitorTriggerList = referenceStory.monitorTriggerList;
}

void Story::ResetValues() {
  isStarted = false;
  for (auto& trigger : monitorTriggerList)
    if (trigger) trigger->ResetValues();
}
