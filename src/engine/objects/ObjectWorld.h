#pragma once
// Every live game object, and the life-cycle machinery: Awake / OnEnable as
// objects come to life, the Start queue, per-phase lists of the components
// that override FixedUpdate / Update / LateUpdate, deferred destruction.
// Owned by the runtime; the scene manager uses the scene hooks below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

class ObjectWorld {
 public:
  ObjectWorld();
  ~ObjectWorld();
  ObjectWorld(const ObjectWorld&) = delete;
  ObjectWorld& operator=(const ObjectWorld&) = delete;

  static ObjectWorld* Current();

  // New objects go into this scene (null: the default scene).
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  GameObject* CreateObject(std::string name, Scene* scene);

  // A batch: while one is open, components that come to life (added, or
  // their object activated) wait; EndBatch then runs Awake and OnEnable for
  // all of them in the order they came. Scene loads and template instances
  // open one so that every Awake sees the whole batch built, and raise their
  // loaded event after EndBatch, before the batch's Start (next frame).
  void BeginBatch();
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  // Live objects in creation order (may hold nulls for freed slots: skip them).
  const std::vector<GameObject*>& objectsRaw() const { return objects_; }
  std::vector<GameObject*> Objects() const;
  std::vector<GameObject*> ObjectsInScene(const Scene* scene) const;
  std::vector<GameObject*> RootObjectsInScene(const Scene* scene) const;
  std::size_t objectCount() const { return liveCount_; }

  // Frame steps.
  void RunStart();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Frees what Destroy marked during the frame.
  void FlushDestroyed();
  void DestroyAll();

  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);

  // Internal: life-cycle changes from GameObject / Component.
  void Refresh(Component* c);
  void RefreshHierarchy(GameObject* object);
  void Register(GameObject* object);

 private:
  void Apply(Component* c);
  void QueueStart(Component* c);
  void AddToPhases(Component* c);
  void RemoveFromPhases(Component* c);
  void RunPhase(int phase);
  void CompactPhase(int phase);
  void Unlist(Component* c);
  void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
  void FreeDead();

  std::vector<GameObject*> objects_;
  std::size_t liveCount_ = 0;
  std::size_t holes_ = 0;
  std::vector<Component*> phases_[3];
  bool phaseDirty_[3] = {false, false, false};
  int runningPhase_ = -1;
  std::vector<Component*> startQueue_;
  std::vector<Component*> batch_;
  int batchDepth_ = 0;
  struct Pending {
    GameObject* object = nullptr;
    Component* component = nullptr;
  };
  void ForgetPending(const void* target);
  std::vector<Pending> destroyQueue_;
  std::vector<Pending> destroyWork_;
  // What DestroyImmediate took stays allocated (dead, unreachable) until the
  // end of the frame, so that callers up the stack never touch freed memory.
  std::vector<GameObject*> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  Scene* activeScene_ = nullptr;
};

// Opens a batch on the current world for its scope.
class ObjectBatch {
 public:
  ObjectBatch() : world_(ObjectWorld::Current()) {
    if (world_) world_->BeginBatch();
  }
  ~ObjectBatch() {
    if (world_) world_->EndBatch();
  }
  ObjectBatch(const ObjectBatch&) = delete;
  ObjectBatch& operator=(const ObjectBatch&) = delete;

 private:
  ObjectWorld* world_;
};

}  // namespace engine
