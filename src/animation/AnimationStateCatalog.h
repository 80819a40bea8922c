#pragma once
// One state of the actors' animator as the animation catalogue keeps it: its
// full path, the path's hash, and when its action leaves for the next state.
#include <cstdint>
#include <string>

#include "engine/core/Json.h"

struct AnimationStateCatalog {
  std::string name;  // full state path
  int32_t hash = 0;
  float transitionExitTime = 0.f;
  bool hasFixedDuration = true;
};
ENGINE_JSON_RECORD(AnimationStateCatalog, name, hash, transitionExitTime, hasFixedDuration)
