/*
 * Awake looks up the hub and logs a message naming this object when parentObjProperties is not
 * assigned.
 */
#include "world/Obj_CollisionPointer.h"

#include "core/Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

void Obj_CollisionPointer::Awake() {
  manager = Manager::FindHub();
  if (!parentObjProperties)
    engine::Debug::Log("Obj_CollisionPasser for " + gameObject().name() + " doesn't have a parentObjProperties assigned!");
}
