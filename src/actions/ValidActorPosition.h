#pragma once
// One sampled standing spot around a point, as the free-spot search judged it.
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

struct ValidActorPosition {
  // Always flat: height 0.
  engine::Vector3 selectedPosition;
  bool isValid = false;
  bool hasAnotherActorInPosition = false;
  // The standing actor found on the spot.
  engine::Ref<engine::Transform> actorOccupyingPosition;

  ValidActorPosition() = default;
  explicit ValidActorPosition(const engine::Vector3& position) : selectedPosition(position.x, 0.0f, position.z) {}
};
