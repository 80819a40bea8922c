#pragma once
// A behaviour attached to a game object. Derive from it and override the
// callbacks you need; create it only through GameObject::AddComponent.
//
// Order: Awake when the object is (or first becomes) active, OnEnable, Start
// once before the first Update (in the first frame after the component came
// to life, after every Awake/OnEnable of its batch), then FixedUpdate, Update,
// LateUpdate each frame while enabled; OnDisable, OnDestroy at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class Transform;
class ObjectWorld;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int layerIndex) { (void)layerIndex; }
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and past Awake.
  bool isActiveAndEnabled() const { return live_; }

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

  // Runs the routine at once up to its first wait; it then resumes on later
  // frames until it ends, is stopped, or this component's object is
  // deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class ObjectWorld;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  std::int32_t phaseIndex_[3] = {-1, -1, -1};
  std::int32_t startIndex_ = -1;
  std::int32_t batchIndex_ = -1;
  std::int32_t routineCount_ = 0;
  std::uint8_t phaseMask_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
};

}  // namespace engine

#include "engine/objects/GameObject.h"
