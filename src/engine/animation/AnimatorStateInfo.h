#pragma once
// What an animator reports about a layer's states, transitions and clips.
#include <cstdint>
#include <string_view>

#include "engine/animation/AnimationHash.h"

namespace engine {

struct AnimationClip;

struct AnimatorStateInfo {
  int32_t fullPathHash = 0;
  int32_t shortNameHash = 0;
  int32_t tagHash = 0;
  // Passes played: the integer part counts completed passes (also past 1 in looping states).
  float normalizedTime = 0.f;
  float length = 0.f;           // seconds of one pass at the state's own speed
  float speed = 1.f;            // the state's authored speed
  float speedMultiplier = 1.f;  // the speed parameter's value, 1 without one
  bool loop = false;
  bool mirror = false;

  int32_t nameHash() const { return fullPathHash; }
  // Full path ("Base Layer.Idle") or short name ("Idle").
  bool IsName(std::string_view name) const {
    const int32_t h = AnimatorHash(name);
    return h == fullPathHash || h == shortNameHash;
  }
  bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
  // Playing backwards (state speed times multiplier below 0).
  bool reversed() const { return speed * speedMultiplier < 0.f; }
};

struct AnimatorTransitionInfo {
  int32_t fullPathHash = 0;  // hash of "<source full path> -> <destination full path>"
  int32_t nameHash = 0;      // hash of the transition's authored name
  float normalizedTime = 0.f;  // progress 0..1
  float duration = 0.f;        // seconds
  bool anyState = false;
};

struct AnimatorClipInfo {
  const AnimationClip* clip = nullptr;
  float weight = 0.f;
};

}  // namespace engine
