#pragma once
// Moves an actor onto an exact pose by the end of an animation state: the
// request waits for the state its trigger enters, then moves the actor from
// its pose at that moment to the target within the time left until the
// state's exit time, turning along the clip's baked curve, and snaps it there;
// the executor is told when it ends.
#include <cstdint>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
struct AnimationClip;
}  // namespace engine
class AnimController;
class Manager;
class Player_Interactions;
class Player_Properties;
struct PlayerInteraction;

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
    const engine::AnimationClip* clipToReadRotationFrom = nullptr;

    // How the movement would ease: out of a wide turn on the spot or into a
    // stop, in from a turn into a walk, else linear.
    void SetEaseType(const Player_Interactions* interactions);
    // Nothing pending; the poses and the clip stay.
    void Clear();
  };

  MatchTargetRequest matchTargetRequest;
  engine::Ref<Manager> manager;
  engine::Ref<AnimController> animController;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;

  // Finds the hub and the sibling components.
  void InitializeAnimMatchTarget();

  // The next action animation ends on that pose. In fast time the actor is
  // snapped there at once and the match ends complete within the call. A
  // positive delta turns the actor by that many degrees instead of blending
  // towards the rotation.
  void RequestMatchTarget(const PlayerInteraction& activeActionInteraction, const engine::Vector3& selectedPos,
                          const engine::Quaternion& selectedRotation, float deltaDegrees);
  // Complete: snapped onto the target; else the feet go to their idle pose.
  // The request is cleared first, then the executor is told.
  void EndMatchTargetRequest(bool completeMatch);
  // Every frame: starts the movement once the triggered state plays.
  void Update() override;
  void MatchTargetUpdate();
  // The movement, at the motion step while the actor is in target matching.
  void MatchTargetMovementUpdate(engine::Transform& actor);
  // Where the actor would stand that many seconds on, eased by the request's type.
  std::pair<engine::Vector3, engine::Quaternion> PredictTransform(float predictionSeconds);

  static float easeInQuad(float x) { return x * x; }
  static float easeInCubic(float x) { return x * x * x; }
  static float easeOutCubic(float x) { return 1.0f - (1.0f - x) * (1.0f - x) * (1.0f - x); }

 private:
  void SetOfficialMatchTargetValuesAndMakeItActive();
};
