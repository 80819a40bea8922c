#pragma once
// The scene's ceiling: hands its meshes to the hub, whose camera control hides
// them from the view above.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;

class Ceiling_Manager : public engine::Component {
 public:
  engine::Ref<Manager> manager;

  // The hub's ceilingMeshList becomes every mesh renderer under this object.
  void Awake() override;
};
