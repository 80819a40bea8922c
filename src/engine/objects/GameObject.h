#pragma once
// A scene object: name, tag, layer, active flag, a Transform and components.
// Created with GameObject::Create (active, in the active scene); owned by the
// object world and freed by Destroy / DestroyImmediate or with the runtime.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
enum Phase : std::uint8_t { kPhaseUpdate = 0, kPhaseFixedUpdate = 1, kPhaseLateUpdate = 2 };

// Which per-frame callbacks T overrides, so that components that don't get no
// per-frame call. A callback we cannot inspect (say, a private override) counts
// as overridden.
template <class T>
constexpr std::uint8_t PhaseMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    mask |= 1u << kPhaseUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    mask |= 1u << kPhaseFixedUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
    mask |= 1u << kPhaseLateUpdate;
  return mask;
}

// One address per component type: the key of GameObject's lookups.
template <class T>
inline constexpr char kComponentTypeKey = 0;
}  // namespace detail

class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new active object with a Transform, at the root of the active scene.
  // Null (with an error logged) when no runtime is running.
  static GameObject* Create(std::string name = "GameObject");

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++layerChanges_;
  }
  // Every change of any object's layer takes the next tick of this count.
  static std::uint64_t layerChangeCount() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }

  // The scene this object belongs to (null: the runtime's default scene).
  Scene* scene() const { return scene_; }
  // For the scene manager: moves this object and its children to a scene.
  void SetScene(Scene* scene);
  // The keep-alive mark (see DontDestroyOnLoad).
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }
  // True between Destroy and the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Every component in order, the Transform first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // First active object with this name; "a/b/c" walks the hierarchy from a
  // root named "a" (a leading "/" is allowed).
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class ObjectWorld;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject*);

  GameObject(std::string name, Scene* scene);
  Component* Attach(std::unique_ptr<Component> component, std::uint8_t phaseMask);
  template <class T>
  static void CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out);
  template <class T>
  static T* FirstInChildren(const GameObject& object, bool includeInactive);
  GameObject* parentObject() const;
  std::size_t childObjectCount() const;
  GameObject* childObject(std::size_t i) const;

  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  // What GetComponent found for each type asked (null included), until the
  // list of components changes: scripts ask for the same few every frame.
  mutable std::vector<std::pair<const void*, const void*>> found_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::int32_t index_ = -1;
  int layer_ = 0;
  static inline std::uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
};

// First component of type T on an active object (any object with
// includeInactive), in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
const std::vector<GameObject*>& AllObjectsForFind();
}

// ---- templates ----

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = component.get();
  if (!Attach(std::move(component), detail::PhaseMaskOf<T>())) return nullptr;
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  const void* key = &detail::kComponentTypeKey<T>;
  for (const auto& [type, component] : found_)
    if (type == key) return static_cast<T*>(const_cast<void*>(component));
  T* found = nullptr;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) {
      found = t;
      break;
    }
  found_.emplace_back(key, found);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::FirstInChildren(const GameObject& object, bool includeInactive) {
  if (!includeInactive && !object.activeInHierarchy_) return nullptr;
  if (T* t = object.GetComponent<T>()) return t;
  for (std::size_t i = 0; i < object.childObjectCount(); ++i)
    if (T* t = FirstInChildren<T>(*object.childObject(i), includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && !object.activeInHierarchy_) return;
  for (const auto& c : object.components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (std::size_t i = 0; i < object.childObjectCount(); ++i)
    CollectInChildren<T>(*object.childObject(i), includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FirstInChildren<T>(*this, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(*this, includeInactive, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parentObject()) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* o : detail::AllObjectsForFind()) {
    if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* o : detail::AllObjectsForFind()) {
    if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

// Component's forwarding templates need GameObject complete.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/objects/Transform.h"
