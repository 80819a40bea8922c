#pragma once
// Object and placement queries.
namespace engine {
class GameObject;
}

namespace ToolsObject {
// Into "PersistentData"; when that scene is not loaded, logs and leaves it.
void MoveToPersistentDataScene(engine::GameObject* object);
}  // namespace ToolsObject
