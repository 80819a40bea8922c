#include "animation/IKController.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"

void IKController::ForceFootIKToIdlePos() {
  rightFootPlanted = true;
  leftFootPlanted = true;
  engine::Debug::Log("ForceFootIKToIdlePos(" + gameObject().name() + ")");
}
