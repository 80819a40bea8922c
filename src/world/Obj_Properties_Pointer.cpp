/*
 * On waking, looks up the owning object and, if that object is a container, hands it this child's
 * transform so it can set up its triggers.
 */
#include "world/Obj_Properties_Pointer.h"

#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Obj_Properties_Class.h"

void Obj_Properties_Pointer::Awake() {
  Obj_Properties_Class* object = parentObjectProperties.get();
  if (!object) {
    Utilities::LogError("ERROR: " + gameObject().name() + " child of " + transform().root().gameObject().name() +
                        " is missing the parentObjectProperties pointer!");
    // Without an owner there is no class to test.
    return;
  }
  if (object->objectClass == Obj_Properties_Class::objectClassList::Container)
    object->SetupContainerTriggers(&transform());
}
