#pragma once
// A reflection probe of the level. Registers itself with the hub when created.
#include "engine/objects/Component.h"

class RefProbe_Manager : public engine::Component {
 public:
  enum class ProbeType { None = 0, Room = 10, Door = 20, Static = 40, Container = 50 };

  ProbeType currentProbeType = ProbeType::None;

  void Awake() override;
  void Update() override;
  // Queues one refresh unless one is already queued.
  void RenderStaticReflectionProbe();
  bool isRefreshQueued() const { return refreshQueued_; }

 private:
  bool refreshQueued_ = false;
};
