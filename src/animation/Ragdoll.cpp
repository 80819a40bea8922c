/*
 * Switches a character between animated and physical and runs the fall over time.
 * TriggerRagdollAction turns off the agent, solver and animator, frees the bones and restarts the
 * timer. Update then counts world time, moves the pivot and finally freezes the bodies, while
 * CancelRagdoll hands the bones back to the animator. The flags isActive, isFrozen and pivotMoved
 * carry the stage between these calls, and isActive stays true while the body is frozen.
 */
#include "animation/Ragdoll.h"

#include <vector>

#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "world/Obj_Properties_Class.h"

// Every rigid body found below the object changes, but of the colliders just those tagged Bone, so
// other triggers on the character keep their setting.
void Ragdoll::SetBonesPhysical(bool physical) {
  for (auto* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) body->SetIsKinematic(!physical);
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true))
    if (collider->gameObject().CompareTag("Bone")) collider->SetIsTrigger(!physical);
}

void Ragdoll::TriggerRagdollAction() {
  Player_Properties* body = playerProperties.get();
  if (body) {
    body->SetNavMeshAgentState(Player_Properties::AgentState::Disabled);
    body->isRagdoll = true;
  }
  if (auto* solver = gameObject().GetComponent<engine::FullBodyIKSolver>()) solver->SetEnabled(false);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
  // The animator and the solver are off by now; left running, they would pose the same bones that
  // physics moves.
  SetBonesPhysical(true);
  if (body) JoinHandcuffsToHands(*body);
  isActive = true;
  isFrozen = false;
  pivotMoved = false;
  ragdollTimer = 0.0f;
}

// Worn handcuffs fall with the hands they hold together: a body of their own,
// fixed to each hand.
void Ragdoll::JoinHandcuffsToHands(Player_Properties& body) {
  Obj_Properties_Class* cuffs = body.currentHandcuffs.get();
  auto* cuffsBody = cuffs ? cuffs->GetComponent<engine::Rigidbody>() : nullptr;
  if (!cuffsBody) return;
  cuffsBody->SetMass(2.0f);
  cuffsBody->SetConstraints(engine::RigidbodyConstraints::None);
  cuffsBody->SetIsKinematic(false);
  std::vector<engine::FixedJoint*> joints = cuffs->gameObject().GetComponents<engine::FixedJoint>();
  std::size_t used = 0;
  for (const auto& hand : {body.boneLeftHand, body.boneRightHand}) {
    auto* handBody = hand ? hand->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (!handBody) continue;
    // The joints of an earlier fall are taken again, now for these hands.
    engine::FixedJoint* joint =
        used < joints.size() ? joints[used] : cuffs->gameObject().AddComponent<engine::FixedJoint>();
    // Counted after the skip above, so a hand without a rigid body uses up no joint and the next
    // hand takes the first one.
    ++used;
    joint->SetConnectedBody(handBody);
  }
}

void Ragdoll::CancelRagdoll() {
  // Without a fall to end, the rigid bodies and colliders stay as they are; the animator and the
  // flags below are reset either way.
  if (isActive || isFrozen) {
    SetBonesPhysical(false);
    // Worn handcuffs are held still on the body again.
    const Player_Properties* body = playerProperties.get();
    if (auto* cuffsBody = body && body->currentHandcuffs ? body->currentHandcuffs->GetComponent<engine::Rigidbody>()
                                                         : nullptr) {
      cuffsBody->SetIsKinematic(true);
      cuffsBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
  }
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(true);
  if (Player_Properties* body = playerProperties.get()) body->isRagdoll = false;
  isActive = false;
  isFrozen = false;
  pivotMoved = false;
  ragdollTimer = 0.0f;
}

void Ragdoll::MovePivotToBody() {
  Player_Properties* body = playerProperties.get();
  // pivotMoved stays false on this return, so Update tries again on its next frame while the fall
  // runs.
  if (!body || !body->triggerRagdoll) return;
  const engine::Vector3 pelvis = body->bonePelvis ? body->bonePelvis->position() : transform().position();
  engine::NavMeshHit hit;
  // With no nav mesh within 2 units of the pelvis, the pivot goes to the pelvis position itself.
  const engine::Vector3 spot =
      engine::NavMesh::SamplePosition(pelvis, hit, 2.0f, engine::NavMeshAreas::AllAreas) ? hit.position : pelvis;
  body->triggerRagdoll->SetPosition(spot);
  body->actorNavMeshPivotPosRef = body->triggerRagdoll;
  pivotMoved = true;
}

void Ragdoll::Update() {
  // World time: a paused world holds the fall where it is.
  if (!isActive || isFrozen) return;
  ragdollTimer += World_Interactions::worldDeltaTime;
  const Player_Properties* body = playerProperties.get();
  const float pelvisHeight = body && body->bonePelvis ? body->bonePelvis->position().y : transform().position().y;
  // Low pelvis or elapsed time, whichever comes first: at height 0.25 the pivot moves at once, at
  // 0.8 it waits until 3 seconds have passed.
  if (!pivotMoved && (pelvisHeight <= pelvisRestHeight || ragdollTimer >= pivotMoveTime)) MovePivotToBody();
  if (ragdollTimer >= freezeTime) {
    // SetBonesPhysical(false) would also turn the bone colliders into triggers; setting just the
    // bodies kinematic keeps the frozen body solid.
    for (auto* rigid : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) rigid->SetIsKinematic(true);
    isFrozen = true;
  }
}
