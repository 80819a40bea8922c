/*
 * Tracks whether an object is alive, in the object itself and in a token shared with its Refs, and
 * forwards the free destroy functions to the current ObjectWorld. Without a world those calls do
 * nothing.
 */
#include "engine/objects/Object.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"

namespace engine {

Object::~Object() { MarkDead(); }

const std::shared_ptr<detail::LifeToken>& Object::lifeToken() const {
  if (!token_) {
    token_ = std::make_shared<detail::LifeToken>();
    // A token first asked for after death starts out dead, so whoever takes it late still sees the
    // object as gone.
    token_->alive = !dead_;
  }
  return token_;
}

void Object::MarkDead() {
  dead_ = true;
  if (token_) token_->alive = false;
}

void Destroy(GameObject* object) {
  if (auto* world = ObjectWorld::Current()) world->Destroy(object);
}
void Destroy(Component* component) {
  if (auto* world = ObjectWorld::Current()) world->Destroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (auto* world = ObjectWorld::Current()) world->DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
  if (auto* world = ObjectWorld::Current()) world->DestroyImmediate(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  // Only a root can carry the mark; a child is left unmarked even if its root is marked.
  if (object->transform().parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  object->dontDestroyOnLoad_ = true;
}
void DontDestroyOnLoad(Component* component) {
  if (component && component->alive()) DontDestroyOnLoad(&component->gameObject());
}

}  // namespace engine
