#pragma once
// The apartment-alone level's own set-up, on its "AssetManager" object.
#include "engine/objects/Component.h"

class ApartmentAlone_Manager : public engine::Component {
 public:
  void SetApartmentAloneInitialState() {}
};
