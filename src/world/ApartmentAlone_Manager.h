#pragma once
// The apartment-alone level's own set-up, on its "AssetManager" object.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Obj_Properties_Class;

class ApartmentAlone_Manager : public engine::Component {
 public:
  // The doors between the rooms, and the front door to the corridor.
  engine::Ref<Obj_Properties_Class> doorFront;
  engine::Ref<Obj_Properties_Class> doorBathroom;
  engine::Ref<Obj_Properties_Class> doorBedroom;
  engine::Ref<Obj_Properties_Class> doorCloset;

  void SetApartmentAloneInitialState() {}
};
