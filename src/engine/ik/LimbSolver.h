#pragma once
// Two-bone and look-at solves applied to bone transforms.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

struct LimbGoal {
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  float positionWeight = 0.f;
  float rotationWeight = 0.f;
  // A point the middle joint bends towards (knee or elbow pole), by weight.
  const Vector3* bendGoal = nullptr;
  float bendGoalWeight = 0.f;
};

// Turns upper and middle so that the end lands on the goal blended from the
// animated end position by positionWeight, then blends the end's rotation
// towards the goal rotation. Weights of 0 leave the bones untouched.
void SolveLimb(Transform& upper, Transform& middle, Transform& end, const LimbGoal& goal);

// Turns the spine bones (sharing bodyWeight) and then the head so that the
// head's forward (headForwardLocal, in the head's frame) points at target.
void SolveLookAt(const std::vector<Transform*>& spine, Transform& head, const Vector3& headForwardLocal,
                 const Vector3& target, float weight, float bodyWeight, float headWeight, float clampWeight);

}  // namespace engine
