/*
 * Answers timing questions about baked clips: whether a foot stands, how far its last step has
 * gone, its offset from the end, and how much of the turn is done. Callers choose a clip with
 * PickClip, and GetDataFor finds its record by name through an index built on first use. Foot
 * queries then run on that record, while the rotation queries look it up themselves and fall back
 * to plain progress without a curve.
 */
#include "animation/ExtractedAnimationData.h"

#include "core/Utilities.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"

namespace {

const std::vector<StationaryTimeRange>& RangesOf(const ExtractedAnimationClipData& record, bool leftFoot) {
  return leftFoot ? record.leftFootStationaryTimes : record.rightFootStationaryTimes;
}

}  // namespace

bool StationaryTimeRange::Contains(float time) const {
  if (time > EndTime) return false;
  // A range from 1.0 to 1.5 holds 1.1 but not 1.05; one starting at 0 holds its very first moment.
  return StartTime <= engine::Mathf::Epsilon || time > StartTime + 0.065f;
}

bool ExtractedAnimationClipData::IsStationaryAt(bool leftFoot, float time) const {
  for (const StationaryTimeRange& range : RangesOf(*this, leftFoot))
    if (range.Contains(time)) return true;
  return false;
}

float ExtractedAnimationClipData::CalcLastStepBlendAmount(bool leftFoot, float time) const {
  const std::vector<StationaryTimeRange>& ranges = RangesOf(*this, leftFoot);
  // A foot that never stands is stepping for the whole clip, so progress is simply the elapsed
  // share.
  if (ranges.empty()) return length > 0.f ? time / length : 0.f;
  // Relies on the ranges being in time order. If the last stand ends at 1.2 in a 2.0 s clip, time
  // 1.6 gives 0.5.
  const StationaryTimeRange& last = ranges.back();
  // The foot moves again after its last stand: the step is the clip's tail.
  if (!engine::Mathf::Approximately(last.EndTime, length))
    return engine::Mathf::Clamp01((time - last.EndTime) / (length - last.EndTime));
  // With a single stand that lasts to the clip's end, the step runs from the clip's start to the
  // landing; a stand from 0 means no step at all.
  if (ranges.size() == 1) {
    if (last.StartTime == 0.f) return 0.f;
    return time < last.StartTime ? time / last.StartTime : 1.f;
  }
  // A lift too close to the landing still gives a step of 0.2 s.
  float lift = ranges[ranges.size() - 2].EndTime;
  // Landing at 1.0 after a lift at 0.9 moves the lift to 0.8, so time 0.9 gives 0.5. The floor of
  // 0 keeps the lift inside the clip.
  if (last.StartTime - lift < 0.2f) lift = engine::Mathf::Max(0.f, last.StartTime - 0.2f);
  if (time <= lift) return 0.f;
  if (time >= last.StartTime) return 1.f;
  // The two returns above leave only times strictly between lift and landing, so the divisor is
  // positive.
  return (time - lift) / (last.StartTime - lift);
}

engine::Vector3 ExtractedAnimationClipData::GetOffsetFromEndAt(bool leftFoot, bool mirrored, float time) const {
  const engine::AnimationCurve& x = leftFoot ? leftOffsetFromEndX : rightOffsetFromEndX;
  const engine::AnimationCurve& z = leftFoot ? leftOffsetFromEndZ : rightOffsetFromEndZ;
  if (x.empty() || z.empty()) return engine::Vector3::zero;
  const float sideways = x.Evaluate(time);
  return {mirrored ? -sideways : sideways, 0.f, z.Evaluate(time)};
}

const ExtractedAnimationClipData* ExtractedAnimationData::GetDataFor(const engine::AnimationClip* clip) {
  // Returning before the flag is set lets records that arrive later still be indexed.
  if (!clip || data.empty()) return nullptr;
  if (!clipToDataBuilt) {
    clipToDataBuilt = true;
    clipToData.clear();
    for (size_t i = 0; i < data.size(); ++i) {
      if (data[i].clip.empty()) {
        Utilities::LogError("[ExtractedAnimationData] Missing clip at Index: " + std::to_string(i));
        continue;
      }
      // Two records with the same clip name leave the later one in the index.
      clipToData[data[i].clip] = i;
    }
  }
  const auto found = clipToData.find(clip->name);
  // The index is not rebuilt when data changes in place, so the bounds test covers a list that has
  // shrunk since.
  return found == clipToData.end() || found->second >= data.size() ? nullptr : &data[found->second];
}

const engine::AnimationClip* ExtractedAnimationData::PickClip(const engine::Animator& animator) {
  clipInfos.clear();
  // During a transition the incoming clip takes precedence; of several blended clips only the
  // first listed is used.
  clipInfos = animator.GetNextAnimatorClipInfo(0);
  if (clipInfos.empty()) clipInfos = animator.GetCurrentAnimatorClipInfo(0);
  return clipInfos.empty() ? nullptr : clipInfos.front().clip;
}

float ExtractedAnimationData::GetNormalizedRotationAtTime(const engine::AnimationClip* clip, float time) {
  if (!clip || time > clip->length) return 1.f;
  const ExtractedAnimationClipData* record = GetDataFor(clip);
  if (record && !record->normalizedRotationCurve.empty()) return record->normalizedRotationCurve.Evaluate(time);
  // A clip without length has nothing left to turn (and no 0 / 0 for the actor's rotation).
  return clip->length > 0.f ? time / clip->length : 1.f;
}

float ExtractedAnimationData::GetNormalizedRotation(const engine::AnimationClip* clip, float amount) {
  // Without a clip the turn eases in and out: 0.25 gives about 0.156, and 0.5 gives 0.5.
  if (!clip) return 3.f * amount * amount - 2.f * amount * amount * amount;
  // The share becomes seconds first: 0.5 of a 2 s clip samples the curve at 1 s.
  const float rotation = GetNormalizedRotationAtTime(clip, clip->length * amount);
  // A curve that never gets going still ends the turn.
  return rotation < 0.05f && amount > 0.95f ? 1.f : rotation;
}
