#pragma once
// Marks a slot reserved for one kind of object; the slot search offers it
// to that kind first.
#include "engine/objects/Component.h"
#include "world/ObjectID.h"

class Slot_Custom : public engine::Component {
 public:
  ObjectID objectIDReference = ObjectID::None;

  void OnEnable() override;

 private:
  bool checked_ = false;
};
