#include "animation/Animation_Manager.h"

#include "core/Utilities.h"

void Animation_Manager::InitializeAnimationManager() {
  if (idleStates.empty() || talkToIdleStates.empty() || waitStates.empty())
    Utilities::LogError("InitializeAnimationManager() ERROR: Some lists have not been generated and are empty!");
}
