/*
 * Logs once, on the first enable, when the slot has no object kind set; checked_ keeps later
 * enables from repeating the check.
 */
#include "world/Slot_Custom.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void Slot_Custom::OnEnable() {
  if (checked_) return;
  checked_ = true;
  if (objectIDReference != ObjectID::None) return;
  const engine::Transform* parent = transform().parent();
  engine::Debug::Log((parent ? parent->gameObject().name() : gameObject().name()) +
                     " : MISSING Slot_Custom ObjectReference");
}
