#pragma once
// On a child of an object (a slot, a trigger): names the object it belongs to.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Obj_Properties_Class;

class Obj_Properties_Pointer : public engine::Component {
 public:
  engine::Ref<Obj_Properties_Class> parentObjectProperties;

  void Awake() override;
};
