#pragma once
// The office level's own set-up, on its "AssetManager" object.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Office_Manager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> obiCollisionParent;
  std::vector<engine::Ref<engine::GameObject>> physicsBooks;

  // The office's start state; the physics books go back to their shelves.
  void SetOfficeInitialState();
};
