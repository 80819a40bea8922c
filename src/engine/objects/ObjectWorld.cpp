/*
 * Drives game objects and components from registration to freeing. State changes pass through
 * Refresh into Apply, which calls Awake, OnEnable and OnDisable at once or when a batch ends;
 * Start is queued for RunStart, after which the component enters its phase lists. The lists hold
 * raw pointers and each component stores its index in them, so removal just nulls a slot and the
 * loops skip nulls. Destruction runs callbacks and unlists first; FreeDead releases the memory
 * later.
 */
#include "engine/objects/ObjectWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {
ObjectWorld* g_world = nullptr;
}

ObjectWorld::ObjectWorld() {
  g_world = this;
  for (auto& list : phases_) list.reserve(1024);
  startQueue_.reserve(256);
}

ObjectWorld::~ObjectWorld() {
  DestroyAll();
  // Another world may have become current since, and its pointer must stay.
  if (g_world == this) g_world = nullptr;
}

ObjectWorld* ObjectWorld::Current() { return g_world; }

GameObject* ObjectWorld::CreateObject(std::string name, Scene* scene) {
  auto* object = new GameObject(std::move(name), scene);
  Register(object);
  return object;
}

void ObjectWorld::Register(GameObject* object) {
  // The index is the object's slot in objects_: DestroyImmediate nulls that slot through it, and
  // compaction in FlushDestroyed must rewrite it.
  object->index_ = static_cast<std::int32_t>(objects_.size());
  objects_.push_back(object);
  ++liveCount_;
}

std::vector<GameObject*> ObjectWorld::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(liveCount_);
  for (GameObject* o : objects_)
    if (o) out.push_back(o);
  return out;
}

std::vector<GameObject*> ObjectWorld::ObjectsInScene(const Scene* scene) const {
  std::vector<GameObject*> out;
  for (GameObject* o : objects_)
    if (o && o->scene() == scene) out.push_back(o);
  return out;
}

std::vector<GameObject*> ObjectWorld::RootObjectsInScene(const Scene* scene) const {
  std::vector<GameObject*> out;
  for (GameObject* o : objects_)
    if (o && o->scene() == scene && !o->transform().parent()) out.push_back(o);
  return out;
}

// ---- life cycle ----

void ObjectWorld::BeginBatch() { ++batchDepth_; }

void ObjectWorld::EndBatch() {
  if (batchDepth_ == 0) return;
  // Only the outermost call applies the batch: at depth 2 the first EndBatch leaves 1 and returns,
  // the second reaches 0 and goes on.
  if (--batchDepth_ > 0) return;
  // Components may come to life while the batch runs; they join its end.
  for (std::size_t i = 0; i < batch_.size(); ++i) {
    Component* c = batch_[i];
    if (!c) continue;
    // Index and slot are given up before Apply, so a callback that destroys c finds no batch entry
    // to clear, and one that opens a new batch can list c again.
    c->batchIndex_ = -1;
    batch_[i] = nullptr;
    Apply(c);
  }
  batch_.clear();
}

void ObjectWorld::Refresh(Component* c) {
  if (batchDepth_ > 0) {
    // Listed once however often it is refreshed. Apply looks only at the state when the batch
    // ends, so a new component enabled and then disabled inside a batch gets no OnEnable.
    if (c->batchIndex_ < 0) {
      c->batchIndex_ = static_cast<std::int32_t>(batch_.size());
      batch_.push_back(c);
    }
    return;
  }
  Apply(c);
}

void ObjectWorld::Apply(Component* c) {
  if (c->destroying_) return;
  GameObject& object = *c->gameObject_;
  // Awake needs an active object but not an enabled component. The flag is set before the call, so
  // a refresh from inside Awake cannot run it twice.
  if (object.activeInHierarchy_ && !c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    if (c->destroying_) return;
  }
  // Computed after Awake, which may have changed either flag.
  const bool want = object.activeInHierarchy_ && c->enabled_ && c->awoken_;
  if (want && !c->live_) {
    // live_ is set and the component listed before OnEnable, so a nested Apply from the callback
    // sees a settled state. A component that has already started skips the queue and returns
    // straight to its phases.
    c->live_ = true;
    if (c->started_)
      AddToPhases(c);
    else
      QueueStart(c);
    c->OnEnable();
  } else if (!want && c->live_) {
    c->live_ = false;
    RemoveFromPhases(c);
    c->OnDisable();
  }
}

void ObjectWorld::RefreshHierarchy(GameObject* object) {
  if (object->destroying_) return;
  Transform* parent = object->transform_->parent();
  // The parent's flag already sums up everything above it, so parents must be updated before their
  // children.
  const bool active = object->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // With no change here nothing below can change through this object, so the walk stops.
  if (active == object->activeInHierarchy_) return;
  object->activeInHierarchy_ = active;
  // Routines stop with their object's deactivation.
  if (!active)
    if (auto* scheduler = RoutineScheduler::Current())
      for (const auto& c : object->components_)
        if (c->routineCount_ > 0) scheduler->StopAll(c.get());
  // Callbacks may add components or children: index loops, sizes re-read.
  for (std::size_t i = 0; i < object->components_.size(); ++i) Refresh(object->components_[i].get());
  auto& children = object->transform_->children_;
  for (std::size_t i = 0; i < children.size(); ++i) RefreshHierarchy(&children[i]->gameObject());
}

void ObjectWorld::QueueStart(Component* c) {
  // A component disabled and enabled again before RunStart keeps its one entry and its place in
  // the queue.
  if (c->startIndex_ >= 0) return;
  c->startIndex_ = static_cast<std::int32_t>(startQueue_.size());
  startQueue_.push_back(c);
}

void ObjectWorld::AddToPhases(Component* c) {
  for (int p = 0; p < 3; ++p) {
    // One mask bit per phase: a mask of 5 has bits 0 and 2, so the component joins Update and
    // LateUpdate only. The index check prevents a second entry.
    if (!(c->phaseMask_ & (1u << p)) || c->phaseIndex_[p] >= 0) continue;
    c->phaseIndex_[p] = static_cast<std::int32_t>(phases_[p].size());
    phases_[p].push_back(c);
  }
}

void ObjectWorld::RemoveFromPhases(Component* c) {
  for (int p = 0; p < 3; ++p) {
    if (c->phaseIndex_[p] < 0) continue;
    // Nulling instead of erasing keeps the other components' indices valid and lets a running
    // RunPhase loop continue.
    phases_[p][static_cast<std::size_t>(c->phaseIndex_[p])] = nullptr;
    c->phaseIndex_[p] = -1;
    phaseDirty_[p] = true;
  }
}

void ObjectWorld::CompactPhase(int phase) {
  auto& list = phases_[phase];
  std::size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    // Entries slide down in order and their indices follow: [A, null, B] becomes [A, B], and B's
    // index goes from 2 to 1.
    c->phaseIndex_[phase] = static_cast<std::int32_t>(out);
    list[out++] = c;
  }
  list.resize(out);
  phaseDirty_[phase] = false;
}

void ObjectWorld::RunStart() {
  // The size is re-read, so a component queued by another's Start is started in this same call.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    startQueue_[i] = nullptr;
    c->startIndex_ = -1;
    // A component that is no longer live loses its entry without starting; Apply queues it again
    // when it next goes live.
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    c->Start();
    // Start may have disabled or destroyed its own component.
    if (c->live_) AddToPhases(c);
  }
  startQueue_.clear();
}

void ObjectWorld::RunPhase(int phase) {
  auto& list = phases_[phase];
  runningPhase_ = phase;
  // Components that join during the phase wait for the next one.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Read by index each time: callbacks may null later slots, and a joining component may
    // reallocate the list.
    Component* c = list[i];
    if (!c) continue;
    switch (phase) {
      case detail::kPhaseUpdate: c->Update(); break;
      case detail::kPhaseFixedUpdate: c->FixedUpdate(); break;
      default: c->LateUpdate(); break;
    }
  }
  runningPhase_ = -1;
  // Compaction waits for the loop to finish, since it moves entries to other indices.
  if (phaseDirty_[phase]) CompactPhase(phase);
}

void ObjectWorld::RunFixedUpdate() { RunPhase(detail::kPhaseFixedUpdate); }
void ObjectWorld::RunUpdate() { RunPhase(detail::kPhaseUpdate); }
void ObjectWorld::RunLateUpdate() { RunPhase(detail::kPhaseLateUpdate); }

// ---- destruction ----

void ObjectWorld::Destroy(GameObject* object) {
  if (!object || !object->alive() || object->destroyPending_ || object->destroying_) return;
  // Besides reporting the state, the mark keeps the object from being queued twice; its callbacks
  // go on until the flush.
  object->destroyPending_ = true;
  destroyQueue_.push_back({object, nullptr});
}

void ObjectWorld::Destroy(Component* component) {
  if (!component || !component->alive() || component->destroyPending_ || component->destroying_) return;
  if (static_cast<Component*>(component->gameObject_->transform_) == component) {
    Debug::LogError("Destroy (" + component->name() +
                    ") ERROR: a Transform cannot be destroyed; destroy its game object instead");
    return;
  }
  component->destroyPending_ = true;
  destroyQueue_.push_back({nullptr, component});
}

void ObjectWorld::ForgetPending(const void* target) {
  // Both lists are searched, because FlushDestroyed may be partway through destroyWork_ when a
  // target is destroyed by another route.
  for (Pending& p : destroyQueue_)
    if (p.object == target || p.component == target) p = {};
  for (Pending& p : destroyWork_)
    if (p.object == target || p.component == target) p = {};
}

void ObjectWorld::FlushDestroyed() {
  // Destroying may destroy more (OnDestroy of one frees another): go round
  // until nothing is left, with a bound against a cycle that never settles.
  for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
    // The swap leaves an empty queue for callbacks to add to, and the next round takes what they
    // added.
    destroyWork_.swap(destroyQueue_);
    for (std::size_t i = 0; i < destroyWork_.size(); ++i) {
      const Pending p = destroyWork_[i];
      destroyWork_[i] = {};
      if (p.object)
        DestroyImmediate(p.object);
      else if (p.component)
        DestroyImmediate(p.component);
    }
    destroyWork_.clear();
  }
  FreeDead();
  // Compacts once a quarter of the slots are holes: 25 of 100 is enough, 24 is not. Creation order
  // is kept.
  if (holes_ > 0 && holes_ * 4 >= objects_.size()) {
    std::size_t out = 0;
    for (GameObject* o : objects_) {
      if (!o) continue;
      o->index_ = static_cast<std::int32_t>(out);
      objects_[out++] = o;
    }
    objects_.resize(out);
    holes_ = 0;
  }
}

void ObjectWorld::Unlist(Component* c) {
  RemoveFromPhases(c);
  if (c->startIndex_ >= 0) {
    startQueue_[static_cast<std::size_t>(c->startIndex_)] = nullptr;
    c->startIndex_ = -1;
  }
  if (c->batchIndex_ >= 0) {
    batch_[static_cast<std::size_t>(c->batchIndex_)] = nullptr;
    c->batchIndex_ = -1;
  }
  if (c->destroyPending_) ForgetPending(c);
}

void ObjectWorld::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  // Parents come before their children; DestroyImmediate relies on this order.
  out.push_back(object);
  for (Transform* child : object->transform_->children_) CollectSubtree(&child->gameObject(), out);
}

void ObjectWorld::DestroyImmediate(GameObject* object) {
  if (!object || !object->alive() || object->destroying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // Marks the whole subtree before any callback runs, so SetParent refuses to move objects into or
  // out of it and RefreshHierarchy leaves it alone.
  for (GameObject* o : subtree) o->destroying_ = true;
  auto* scheduler = RoutineScheduler::Current();

  // OnDisable of everything live, then OnDestroy of everything awoken.
  for (GameObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (scheduler && c->routineCount_ > 0) scheduler->StopAll(c);
      if (c->live_) {
        c->live_ = false;
        RemoveFromPhases(c);
        c->OnDisable();
      }
    }
  // Walks the list backwards, so children get OnDestroy before their parents: for R with child C,
  // C goes first.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
    for (std::size_t i = 0; i < (*it)->components_.size(); ++i) {
      Component* c = (*it)->components_[i].get();
      c->destroying_ = true;
      // Stops routines again, as an OnDisable or OnDestroy may have started some since the first
      // pass.
      if (scheduler && c->routineCount_ > 0) scheduler->StopAll(c);
      if (c->awoken_) c->OnDestroy();
    }

  // Only the top object leaves its parent, and only after the callbacks, which thus still see the
  // hierarchy. Links inside the subtree stay.
  object->transform_->Detach();
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      Unlist(c.get());
      c->MarkDead();
    }
    o->MarkDead();
    if (o->destroyPending_) ForgetPending(o);
    if (o->index_ >= 0) {
      // The slot is nulled, not erased, so loops over objects_ further up the stack keep their
      // place.
      objects_[static_cast<std::size_t>(o->index_)] = nullptr;
      o->index_ = -1;
      --liveCount_;
      ++holes_;
    }
  }
  deadObjects_.insert(deadObjects_.end(), subtree.begin(), subtree.end());
}

void ObjectWorld::FreeDead() {
  // Freeing runs component destructors, which may destroy more: go round.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    // Both lists are moved to locals, because destructors may add to the members meanwhile.
    auto objects = std::move(deadObjects_);
    deadObjects_.clear();
    auto components = std::move(deadComponents_);
    deadComponents_.clear();
    // Components removed singly still point to their game object, so they are freed before the
    // objects, which may include their owner.
    components.clear();
    for (GameObject* o : objects) delete o;
  }
}

void ObjectWorld::DestroyImmediate(Component* component) {
  if (!component || !component->alive() || component->destroying_) return;
  GameObject* object = component->gameObject_;
  if (static_cast<Component*>(object->transform_) == component) {
    Debug::LogError("DestroyImmediate (" + object->name() +
                    ") ERROR: a Transform cannot be destroyed; destroy its game object instead");
    return;
  }
  component->destroying_ = true;
  if (auto* scheduler = RoutineScheduler::Current(); scheduler && component->routineCount_ > 0)
    scheduler->StopAll(component);
  if (component->live_) {
    component->live_ = false;
    RemoveFromPhases(component);
    component->OnDisable();
  }
  if (component->awoken_) component->OnDestroy();
  Unlist(component);
  component->MarkDead();
  auto& list = object->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it != list.end()) {
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
    // A cached GetComponent result may be this component.
    object->found_.clear();
  }
}

void ObjectWorld::DestroyAll() {
  // Roots first; each takes its children.
  for (int round = 0; round < 64 && liveCount_ > 0; ++round) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i];
      // Children lose their slots along with their root. Objects created by callbacks land at the
      // end, where this loop or a later round meets them.
      if (o && !o->transform_->parent()) DestroyImmediate(o);
    }
  }
  FreeDead();
  objects_.clear();
  holes_ = 0;
  destroyQueue_.clear();
  startQueue_.clear();
  batch_.clear();
  batchDepth_ = 0;
  for (auto& list : phases_) list.clear();
}

}  // namespace engine
