#pragma once
// Facts about the walk, stop and turn clips baked beforehand: when each foot
// stands still, how far it is from where it ends, and how the turn progresses.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Json.h"

// Seconds in the clip.
struct StationaryTimeRange {
  float StartTime = 0.f;
  float EndTime = 0.f;
  float Duration() const { return EndTime - StartTime; }
};
ENGINE_JSON_RECORD(StationaryTimeRange, StartTime, EndTime)

struct ExtractedAnimationClipData {
  std::string clip;  // the clip's name in the actor controller
  std::vector<StationaryTimeRange> leftFootStationaryTimes;
  std::vector<StationaryTimeRange> rightFootStationaryTimes;
  engine::AnimationCurve normalizedRotationCurve;  // clip time -> part of the whole turn
  engine::AnimationCurve leftOffsetFromEndX;
  engine::AnimationCurve leftOffsetFromEndZ;
  engine::AnimationCurve rightOffsetFromEndX;
  engine::AnimationCurve rightOffsetFromEndZ;
};
ENGINE_JSON_RECORD(ExtractedAnimationClipData, clip, leftFootStationaryTimes, rightFootStationaryTimes,
                   normalizedRotationCurve, leftOffsetFromEndX, leftOffsetFromEndZ, rightOffsetFromEndX,
                   rightOffsetFromEndZ)

struct ExtractedAnimationData {
  std::vector<ExtractedAnimationClipData> data;
};
ENGINE_JSON_RECORD(ExtractedAnimationData, data)
