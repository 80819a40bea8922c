#pragma once
// Analytic solves on bone positions, free of transforms so they can be tested
// and reused: the two-bone limb (upper, middle, end) and the look-at turn.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct TwoBoneSolution {
  Vector3 mid;             // new middle joint position
  Vector3 end;             // new end position
  Quaternion upperDelta;   // world rotation to pre-multiply onto the upper bone
  Quaternion midDelta;     // then onto the middle bone (after the upper one turned)
  bool reached = false;    // the goal lay within the limb's reach
};

// Moves the end of the chain a-b-c towards `goal` (already weighted by the
// caller). The limb bends in the plane holding `bendDirection` (a direction
// from the upper joint, e.g. towards a knee or elbow pole); a zero bend
// direction keeps the current bend. A goal beyond reach leaves the limb
// straight, pointing at it.
TwoBoneSolution SolveTwoBone(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& goal,
                             const Vector3& bendDirection = Vector3::zero);

// The rotation that turns `forward` towards `toTarget` by `weight` (0..1).
// clampWeight (0..1) cuts the turn down as the target moves behind: with 1 a
// target straight behind gives no turn at all.
Quaternion LookAtDelta(const Vector3& forward, const Vector3& toTarget, float weight, float clampWeight);

}  // namespace engine
