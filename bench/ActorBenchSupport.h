#pragma once
// The hub and the content manager's state catalogue that actor benchmarks stand on.
#include "animation/Animation_Manager.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"

namespace benchsupport {

// Call inside a quiet log: the hub misses the managers a benchmark does without.
inline Manager* MakeHubWithCatalogue() {
  engine::GameObject* contentObject = engine::GameObject::Create("ContentManager");
  contentObject->SetTag("ContentManager");
  Animation_Manager* catalogue = nullptr;
  {
    engine::ObjectBatch batch;  // the catalogue's name is in place before it wakes
    catalogue = contentObject->AddComponent<Animation_Manager>();
    catalogue->catalogue = "Actor";
  }
  engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
  hubObject->SetTag("PlayerInputReader");
  Manager* hub = hubObject->AddComponent<Manager>();
  hub->animationManager = catalogue;
  return hub;
}

}  // namespace benchsupport
