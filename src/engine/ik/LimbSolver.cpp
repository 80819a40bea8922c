/*
 * Turns the position results of SolveTwoBone and LookAtDelta into rotations on live bones. Both
 * functions pre-multiply world-space deltas, working from the parent bones outwards, and read each
 * bone's rotation again just before they change it. They keep no state, so a weight blends from
 * whatever pose the bones hold on entry.
 */
#include "engine/ik/LimbSolver.h"

#include <algorithm>

#include "engine/ik/TwoBoneIK.h"
#include "engine/objects/Transform.h"

namespace engine {

void SolveLimb(Transform& upper, Transform& middle, Transform& end, const LimbGoal& goal) {
  const float pw = std::clamp(goal.positionWeight, 0.f, 1.f);
  const float rw = std::clamp(goal.rotationWeight, 0.f, 1.f);
  if (pw > 0.f) {
    const Vector3 a = upper.position(), b = middle.position(), c = end.position();
    const Vector3 target = Vector3::Lerp(c, goal.position, pw);
    Vector3 bend = Vector3::zero;
    if (goal.bendGoal && goal.bendGoalWeight > 0.f) {
      const Vector3 current = Vector3::ProjectOnPlane(b - a, target - a).normalized();
      const Vector3 wanted = Vector3::ProjectOnPlane(*goal.bendGoal - a, target - a).normalized();
      bend = Vector3::Lerp(current, wanted, std::clamp(goal.bendGoalWeight, 0.f, 1.f));
    }
    const TwoBoneSolution s = SolveTwoBone(a, b, c, target, bend);
    // Taken before the parents turn, because turning them carries the end bone along.
    const Quaternion endRotation = end.rotation();
    upper.SetRotation(s.upperDelta * upper.rotation());
    // This read already includes upperDelta, which midDelta was computed to follow, so the upper
    // bone has to be written first.
    middle.SetRotation(s.midDelta * middle.rotation());
    end.SetRotation(endRotation);  // the hand or foot keeps its world rotation
  }
  if (rw > 0.f) end.SetRotation(Quaternion::Slerp(end.rotation(), goal.rotation, rw));
}

void SolveLookAt(const std::vector<Transform*>& spine, Transform& head, const Vector3& headForwardLocal,
                 const Vector3& target, float weight, float bodyWeight, float headWeight, float clampWeight) {
  weight = std::clamp(weight, 0.f, 1.f);
  if (weight <= 0.f) return;
  const float body = std::clamp(bodyWeight, 0.f, 1.f);
  if (!spine.empty() && body > 0.f) {
    // Null entries still count towards the size, so their share goes unused. With bodyWeight 0.6
    // and three bones, each bone takes 0.2 of the angle left at its turn.
    const float share = body / static_cast<float>(spine.size());
    for (Transform* bone : spine) {
      if (!bone) continue;
      // Measured again for each bone, since the previous turn has moved the head.
      const Vector3 forward = head.rotation() * headForwardLocal;
      const Quaternion d = LookAtDelta(forward, target - head.position(), weight * share, clampWeight);
      bone->SetRotation(d * bone->rotation());
    }
  }
  const Vector3 forward = head.rotation() * headForwardLocal;
  const Quaternion d = LookAtDelta(forward, target - head.position(), weight * std::clamp(headWeight, 0.f, 1.f), clampWeight);
  head.SetRotation(d * head.rotation());
}

}  // namespace engine
