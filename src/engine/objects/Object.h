#pragma once
// Base of everything that lives in the object world (game objects and their
// components): it carries the liveness token that Ref<T> reads.
#include <memory>

namespace engine {

class GameObject;
class Component;

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False once the object was actually destroyed (end of frame or immediate).
  bool alive() const { return !dead_; }

  // Shared with every Ref to this object; created on first use.
  const std::shared_ptr<detail::LifeToken>& lifeToken() const;

 protected:
  void MarkDead();

 private:
  mutable std::shared_ptr<detail::LifeToken> token_;
  bool dead_ = false;
};

// Destroy takes effect at the end of the current frame; DestroyImmediate at
// once. Destroying an object destroys its children and components.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keep-alive mark: the object survives loading a scene alone. Root objects only.
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

}  // namespace engine
