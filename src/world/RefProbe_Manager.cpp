#include "world/RefProbe_Manager.h"

#include "core/Manager.h"

void RefProbe_Manager::Awake() {
  if (Manager* hub = Manager::FindHub()) hub->onAwakeReflectionProbes.push_back(this);
}

// The renderer takes the queued refresh in the next frame.
void RefProbe_Manager::Update() { refreshQueued_ = false; }

void RefProbe_Manager::RenderStaticReflectionProbe() {
  if (refreshQueued_) return;
  refreshQueued_ = true;
}
