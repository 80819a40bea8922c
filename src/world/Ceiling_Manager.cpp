#include "world/Ceiling_Manager.h"

#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Renderer.h"

void Ceiling_Manager::Awake() {
  manager = Manager::FindHub();
  if (!manager) return;
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true))
    manager->ceilingMeshList.push_back(renderer);
}
