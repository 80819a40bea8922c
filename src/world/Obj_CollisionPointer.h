#pragma once
// On a child collider of an object: its contacts belong to that object (no
// contact changes anything yet).
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;
class Obj_Properties_Class;

class Obj_CollisionPointer : public engine::Component {
 public:
  engine::Ref<Obj_Properties_Class> parentObjProperties;
  engine::Ref<Manager> manager;

  void Awake() override;
};
