#pragma once
// A place actors stand at, with the room it belongs to. Registers itself with
// the hub when created.
#include "core/Manager.h"
#include "engine/objects/Component.h"

class Hotspot_Properties : public engine::Component {
 public:
  Manager::currentLocation location = Manager::currentLocation::None;

  void Awake() override;
};
