#include "world/ToolsObject.h"

#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace ToolsObject {

void MoveToPersistentDataScene(engine::GameObject* object) {
  if (!object) return;
  engine::Scene* persistent = engine::SceneManager::GetSceneByName("PersistentData");
  if (!persistent || !persistent->isLoaded()) {
    Utilities::LogError("MakeObjectPersistent(" + object->name() + ")ERROR: You haven't loaded the PersistentData SCENE!");
    return;
  }
  engine::SceneManager::MoveGameObjectToScene(object, persistent);
}

}  // namespace ToolsObject
