#pragma once
// Facts about the walk, stop and turn clips baked beforehand: when each foot
// stands still, how far it is from where it ends, and how the turn progresses.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Json.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
struct AnimationClip;
}  // namespace engine

// Seconds in the clip.
struct StationaryTimeRange {
  float StartTime = 0.f;
  float EndTime = 0.f;
  float Duration() const { return EndTime - StartTime; }
  // A foot counts as planted 0.065 s after its range starts, except in a
  // range that starts with the clip.
  bool Contains(float time) const;
};
ENGINE_JSON_RECORD(StationaryTimeRange, StartTime, EndTime)

struct ExtractedAnimationClipData {
  std::string clip;    // the clip's name in the actor controller
  float length = 0.f;  // the clip's length in seconds
  std::vector<StationaryTimeRange> leftFootStationaryTimes;
  std::vector<StationaryTimeRange> rightFootStationaryTimes;
  engine::AnimationCurve normalizedRotationCurve;  // clip time -> part of the whole turn
  engine::AnimationCurve leftOffsetFromEndX;
  engine::AnimationCurve leftOffsetFromEndZ;
  engine::AnimationCurve rightOffsetFromEndX;
  engine::AnimationCurve rightOffsetFromEndZ;

  bool IsStationaryAt(bool leftFoot, float time) const;
  // How far the foot's final step has gone, 0 to 1.
  float CalcLastStepBlendAmount(bool leftFoot, float time) const;
  // The foot's offset from where it ends (sideways, 0, forward); mirrored
  // clips swap the side.
  engine::Vector3 GetOffsetFromEndAt(bool leftFoot, bool mirrored, float time) const;
};
ENGINE_JSON_RECORD(ExtractedAnimationClipData, clip, length, leftFootStationaryTimes, rightFootStationaryTimes,
                   normalizedRotationCurve, leftOffsetFromEndX, leftOffsetFromEndZ, rightOffsetFromEndX,
                   rightOffsetFromEndZ)

struct ExtractedAnimationData {
  std::vector<ExtractedAnimationClipData> data;

  // The clip's record; none for no clip or no record.
  const ExtractedAnimationClipData* GetDataFor(const engine::AnimationClip* clip);
  // The base layer's next clip, else its current one.
  const engine::AnimationClip* PickClip(const engine::Animator& animator);
  // Part of the clip's whole turn done at that part of the clip.
  float GetNormalizedRotation(const engine::AnimationClip* clip, float amount);
  float GetNormalizedRotationAtTime(const engine::AnimationClip* clip, float time);

 private:
  // By clip name, built on first use.
  std::unordered_map<std::string, size_t> clipToData;  // record index
  bool clipToDataBuilt = false;
  std::vector<engine::AnimatorClipInfo> clipInfos;
};
ENGINE_JSON_RECORD(ExtractedAnimationData, data)
