#pragma once
// The scene component of one room area: carries the room and settles its
// adjacency. Registers itself with the hub when created.
#include <memory>

#include "core/Manager.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "world/Hotspot.h"

class Hotspot_Properties : public engine::Component {
 public:
  std::shared_ptr<Hotspot> hotspot = std::make_shared<Hotspot>();
  engine::Ref<Manager> manager;

  void Awake() override;
  // Appends the fixed adjacency of the room to the authored one.
  void DefineHotspotConnections(Manager::currentLocation currentLocation);
};
