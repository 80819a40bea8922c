#pragma once
// An authored clip. Clips carry no bone tracks: only their length, looping,
// events at clip times, named float curves and the root's motion over one pass.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

// An event authored on a clip: at `time` seconds the animator calls the
// function of that name on the components of its object that handle it.
struct AnimationEventDef {
  float time = 0.f;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.f;
  int intParameter = 0;
  // Name of an object (or resource path) the handler resolves itself.
  std::string objectReferenceParameter;
};

struct AnimationClip {
  std::string name;
  float length = 1.f;  // seconds, > 0
  bool loop = false;
  std::vector<AnimationEventDef> events;  // sorted by time
  // Curves over clip time (seconds), read as float parameters by name.
  std::unordered_map<std::string, AnimationCurve> curves;
  // Root motion over one full pass, in the root's local frame at the pass start:
  // displacement (x, y, z) and turn about the vertical axis in degrees, spread
  // evenly over the clip.
  float displacement[3] = {0.f, 0.f, 0.f};
  float turnDegrees = 0.f;
};

}  // namespace engine
