#pragma once
// One actor's go-to record: the marker it walks to and what the walk serves.
#include <memory>

#include "actions/PlayerAction.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

struct GoToProperties {
  bool isInvalid = false;
  bool atDestination = false;
  bool rotationIsValid = false;
  // The marker object "GoToMarker_" + actor name.
  engine::Ref<engine::Transform> goToTransform;
  engine::Ref<engine::Transform> selectedObjectTrigger;
  engine::Ref<engine::Transform> rightFootIdleRef;
  engine::Ref<engine::Transform> leftFootIdleRef;
  std::shared_ptr<PlayerAction> targetAction = std::make_shared<PlayerAction>();

  // A new walk: flags, trigger and target cleared; marker and feet kept.
  void Reset() {
    isInvalid = false;
    atDestination = false;
    rotationIsValid = false;
    selectedObjectTrigger = nullptr;
    targetAction = std::make_shared<PlayerAction>();
  }
};
