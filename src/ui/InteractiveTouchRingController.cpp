/*
 * Keeps at most one active ring per id and recycles rings through a pool. AddRing takes a ring,
 * subscribes to its end event and starts its fade; when the ring reports its end, TurnOffRing
 * gives it back and drops its entries. activeRingsDictionary and offTokens_ share their keys and
 * must be changed together.
 */
#include "ui/InteractiveTouchRingController.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"

void InteractiveTouchRingController::Awake() {
  if (!ringPool)
    ringPool = std::make_unique<Vantrel::Pooling::Pool<InteractiveRing>>([this] { return MakeRing(); },
                                                                        initialCapacity);
}

InteractiveRing* InteractiveTouchRingController::MakeRing() {
  const auto original = engine::Resources::Load(RingPrefab);
  engine::GameObject* object = original ? engine::Instantiate(original) : nullptr;
  InteractiveRing* ring = object ? object->GetComponent<InteractiveRing>() : nullptr;
  // A template without the component yields null, and the useless instance is destroyed rather
  // than left in the scene.
  if (object && !ring) {
    engine::Debug::LogError("InteractiveTouchRingController.AddRing(" + RingPrefab + ") ERROR: the template has no InteractiveRing!");
    engine::Destroy(object);
  }
  return ring;
}

void InteractiveTouchRingController::AddRing(engine::Vector2 pos, int ID) {
  // A repeated id only resets the running ring's time. An entry whose ring is gone falls through
  // and is overwritten with a new one.
  if (auto found = activeRingsDictionary.find(ID); found != activeRingsDictionary.end() && found->second) {
    found->second->elapsedTime = 0.0f;
    return;
  }
  InteractiveRing* ring = ringPool ? ringPool->Get() : nullptr;
  if (!ring) return;
  ring->transform().SetParent(RingParent.get(), true);
  activeRingsDictionary[ID] = ring;
  ring->transform().SetPosition({pos.x, pos.y, 0.0f});
  ring->transform().SetLocalScale(objectRingSize);
  // Nothing runs on a controller that is gone.
  const engine::Ref<InteractiveTouchRingController> self(this);
  // The token is kept because rings are reused: without unsubscribing, each use would add another
  // handler.
  offTokens_[ID] = ring->InteractiveRingOff.Subscribe([self](int id) {
    if (self) self->TurnOffRing(id);
  });
  ring->StartFadeOut(ID);
}

// Leaves both map entries to the caller, which lets TurnOffAllRings call this while it iterates
// over the dictionary.
void InteractiveTouchRingController::Release(int id, InteractiveRing& ring) {
  ringPool->Return(&ring);
  ring.TurnOff();
  if (const auto token = offTokens_.find(id); token != offTokens_.end())
    ring.InteractiveRingOff.Unsubscribe(token->second);
}

void InteractiveTouchRingController::TurnOffRing(int id) {
  const auto found = activeRingsDictionary.find(id);
  if (found == activeRingsDictionary.end()) return;
  // For a ring already destroyed only the entries are left to remove.
  if (InteractiveRing* ring = found->second.get()) Release(id, *ring);
  activeRingsDictionary.erase(found);
  offTokens_.erase(id);
}

void InteractiveTouchRingController::TurnOffAllRings() {
  for (auto& [id, ring] : activeRingsDictionary)
    if (ring) Release(id, *ring);
  activeRingsDictionary.clear();
  offTokens_.clear();
}
