#pragma once
// An animator controller asset: parameters, layers of states with clips and
// transitions. Immutable once built; shared by every animator that uses it.
// The JSON format is described in content/Animators/README.md.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int32_t nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = -1;  // index into the controller's parameters
  float threshold = 0.f;
};

enum class TransitionInterruptionSource { None, Source, Destination, SourceThenDestination, DestinationThenSource };

struct AnimatorStateTransition {
  int destination = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.75f;  // normalized time of the source
  // The exit time is crossed while the source plays backwards (time falling
  // through it), never forwards: a one-shot state played back to its start
  // leaves at exit time 0.
  bool exitTimeReversed = false;
  float duration = 0.25f;
  bool hasFixedDuration = true;  // duration in seconds, else normalized of the source
  float offset = 0.f;            // normalized start time of the destination
  TransitionInterruptionSource interruptionSource = TransitionInterruptionSource::None;
  bool canTransitionToSelf = true;  // any-state transitions only
  std::string name;
  int32_t nameHash = 0;
};

struct AnimatorState {
  std::string name;      // short name: "WalkRun"
  std::string path;      // within the layer: "Locomotion.Walk.WalkRun"
  std::string fullPath;  // "Base Layer.Locomotion.Walk.WalkRun"
  int32_t nameHash = 0;  // of the short name
  int32_t fullPathHash = 0;
  std::string tag;
  int32_t tagHash = 0;
  int clip = -1;  // index into the controller's clips, -1: empty state
  float speed = 1.f;
  int speedParameter = -1;  // float multiplier
  bool mirror = false;
  int mirrorParameter = -1;  // bool
  std::vector<std::string> behaviours;
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.f;
  bool ikPass = false;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  // -1 when absent. Matches the full-path hash or the short-name hash.
  int FindState(int32_t hash) const;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorControllerLayer> layers;

  int FindParameter(std::string_view name) const;
  int FindParameter(int32_t hash) const;
  int FindClip(std::string_view name) const;
  int FindLayer(std::string_view name) const;

  // Reads a controller from JSON text. Problems with single items are logged
  // (prefixed with `source`) and the item is skipped; unreadable text or a
  // controller without a usable layer gives null.
  static std::shared_ptr<const AnimatorController> FromJson(std::string_view text, std::string_view source);
  // content/Animators/<name>.json under the given content folder; null (logged) when missing or bad.
  static std::shared_ptr<const AnimatorController> LoadFromFile(const std::string& path);
};

}  // namespace engine
