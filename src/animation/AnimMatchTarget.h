#pragma once
// Moves an actor onto an exact pose by the end of an animation state. For now
// the request record the animation control writes into as base-layer states
// are entered, and the set-up that binds it to the actor.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AnimController;
class Manager;
class Player_Interactions;
class Player_Properties;

class AnimMatchTarget : public engine::Component {
 public:
  enum class EaseType { None = 0, Linear = 1, EaseIn = 2, EaseOut = 3 };

  struct MatchTargetRequest {
    // A request is pending or running; the movement has started; the base
    // layer was cross-fading when it was made.
    bool activeMatchTargetRequest = false;
    bool activeMatchingTarget = false;
    bool requestDuringTransition = false;
    // The entry count and the base-layer state at the request.
    int requestMatchTargetStateId = 0;
    int32_t requestMatchTargetAnimStateHash = 0;
    // The base-layer state entered after the request.
    int targetStateUniqueID = 0;
    int32_t targetAnimStateHash = 0;
    float currentLerpTime = 0.0f;
    float interpolationDuration = 1.0f;
    EaseType targetEaseType = EaseType::None;
    float deltaDegrees = 0.0f;
    engine::Vector3 startPos;
    engine::Quaternion startRotation = engine::Quaternion::identity;
    engine::Vector3 endPos;
    engine::Quaternion endRotation = engine::Quaternion::identity;
    float defaultNormalizedExitTime = 0.7f;
    bool getLatestActorPosition = false;
  };

  MatchTargetRequest matchTargetRequest;
  engine::Ref<Manager> manager;
  engine::Ref<AnimController> animController;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;

  // Finds the hub and the sibling components.
  void InitializeAnimMatchTarget();
};
