#pragma once
// An actor's inverse-kinematics control, enabled and disabled by the hub.
#include <cstdint>
#include <memory>

#include "core/Manager.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AudioObject;

class IKController : public engine::Component {
 public:
  // Base-layer stopping states entered and not yet left, and the last one's
  // full-path hash (kept by the stopping state behaviour).
  int stopCount = 0;
  int32_t stopHash = 0;
  bool IsStopping() const { return stopCount > 0; }
  // Both feet stand planted on their idle references.
  bool rightFootPlanted = false;
  bool leftFootPlanted = false;

  // A snapped actor's feet go straight to their idle pose instead of sliding there.
  void ForceFootIKToIdlePos();

  // One foot: its bone and the actor's footsteps sound it plays.
  struct FootIKProperties {
    engine::Ref<engine::Transform> footBone;
    std::shared_ptr<AudioObject> audioInstance;
    Manager::Actors actor = Manager::Actors::None;
    // 0 a walking step, 1 a slide, any other value neither; played at the foot.
    void PlayFootStepAudio(int footstepType);
  };
  FootIKProperties leftFootIK;
  FootIKProperties rightFootIK;
};
