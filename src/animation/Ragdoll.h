#pragma once
// An actor's body falling as physics: the bones' rigid bodies take over from
// the animator, the actor's ground pivot follows the body once it lies down,
// and the body freezes after a while so nothing drifts. Worn handcuffs fall
// with the hands.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Player_Properties;

class Ragdoll : public engine::Component {
 public:
  static constexpr float pelvisRestHeight = 0.3f;
  static constexpr float pivotMoveTime = 3.0f;
  static constexpr float freezeTime = 30.0f;

  engine::Ref<Player_Properties> playerProperties;
  bool isActive = false;
  // Seconds of world time since the fall began.
  float ragdollTimer = 0.0f;
  bool pivotMoved = false;
  bool isFrozen = false;

  // The agent, the IK and the animator let go; every bone becomes physical and solid.
  void TriggerRagdollAction();
  // Back to an animated body, bones kinematic again.
  void CancelRagdoll();
  void Update() override;

 private:
  void SetBonesPhysical(bool physical);
  void JoinHandcuffsToHands(Player_Properties& body);
  void MovePivotToBody();
};
