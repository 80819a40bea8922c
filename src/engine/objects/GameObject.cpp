/*
 * Builds game objects, attaches components to them and searches the current world for them by
 * name, path or tag. An object owns its components through components_, while the ObjectWorld is
 * told of each change in activity or attachment. Searches walk the world's object list in order
 * and consider only objects active in the hierarchy.
 */
#include "engine/objects/GameObject.h"

#include "engine/core/Log.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Transform.h"

namespace engine {

// The Transform is wired up by hand instead of through Attach, so every object has one from the
// start, as its first component. components_ owns it; transform_ is only a shortcut.
GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  transform_ = new Transform();
  transform_->gameObject_ = this;
  components_.emplace_back(transform_);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  auto* world = ObjectWorld::Current();
  if (!world) {
    Debug::LogError("GameObject.Create (" + name + ") ERROR: no runtime is running");
    return nullptr;
  }
  return world->CreateObject(std::move(name), world->activeScene());
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  if (auto* world = ObjectWorld::Current()) world->RefreshHierarchy(this);
}

// Children follow recursively, so a whole subtree shares one scene.
void GameObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (Transform* child : transform_->children_) child->gameObject().SetScene(scene);
}

// Takes ownership in either case: on failure the component is destroyed and null is returned.
Component* GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phaseMask) {
  auto* world = ObjectWorld::Current();
  if (destroying_ || !world) {
    Debug::LogError("AddComponent (" + name_ + ") ERROR: the object is being destroyed");
    return nullptr;
  }
  Component* c = component.get();
  c->gameObject_ = this;
  c->phaseMask_ = phaseMask;
  components_.push_back(std::move(component));
  found_.clear();
  // The owner, phase mask and list entry must be in place before the world sees the component.
  world->Refresh(c);
  return c;
}

GameObject* GameObject::parentObject() const {
  Transform* p = transform_->parent();
  return p ? &p->gameObject() : nullptr;
}
std::size_t GameObject::childObjectCount() const { return transform_->children_.size(); }
GameObject* GameObject::childObject(std::size_t i) const { return &transform_->children_[i]->gameObject(); }

namespace {
// Objects marked by Destroy stay findable until the end of the frame.
bool Findable(const GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
  auto* world = ObjectWorld::Current();
  if (!world) return nullptr;
  const auto slash = name.find('/');
  if (slash == std::string::npos) {
    for (GameObject* o : world->objectsRaw())
      if (Findable(o) && o->name_ == name) return o;
    return nullptr;
  }
  // A path: the first part names a root, the rest walks its children.
  std::string path = name;
  // The name contains a slash here, so it is not empty and front() is valid.
  const bool fromRoot = path.front() == '/';
  if (fromRoot) path.erase(0, 1);
  const auto cut = path.find('/');
  const std::string first = path.substr(0, cut);
  const std::string rest = cut == std::string::npos ? std::string() : path.substr(cut + 1);
  for (GameObject* o : world->objectsRaw()) {
    if (!Findable(o) || o->name_ != first) continue;
    // Only a leading slash demands a parentless object: "/Level/Door" needs Level at the top,
    // while "Level/Door" also matches a Level deeper down.
    if (fromRoot && o->transform_->parent()) continue;
    if (rest.empty()) return o;
    // If this candidate lacks the rest of the path, the search goes on to the next object of the
    // same name.
    if (Transform* t = o->transform_->Find(rest); t && Findable(&t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  auto* world = ObjectWorld::Current();
  if (!world) return nullptr;
  for (GameObject* o : world->objectsRaw())
    if (Findable(o) && o->tag_ == tag) return o;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  auto* world = ObjectWorld::Current();
  if (!world) return out;
  for (GameObject* o : world->objectsRaw())
    if (Findable(o) && o->tag_ == tag) out.push_back(o);
  return out;
}

namespace detail {
const std::vector<GameObject*>& AllObjectsForFind() {
  // Static, so the returned reference stays valid when there is no world.
  static const std::vector<GameObject*> none;
  auto* world = ObjectWorld::Current();
  return world ? world->objectsRaw() : none;
}
}  // namespace detail

}  // namespace engine
