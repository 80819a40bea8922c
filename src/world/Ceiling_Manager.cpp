#include "world/Ceiling_Manager.h"

#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Renderer.h"

void Ceiling_Manager::Awake() {
  manager = Manager::FindHub();
  if (!manager) return;
  // In place of the last level's, which went with its scene.
  manager->ceilingMeshList.clear();
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true))
    manager->ceilingMeshList.push_back(renderer);
}
