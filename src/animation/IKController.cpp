/*
 * Binds an actor's model to its inverse kinematics once, then drives it frame by frame. Set-up
 * finds the actor's components, cuts the target transforms loose, configures the full-body solver
 * and fills a record for each foot, ending with both feet forced to idle and the enable flags
 * raised. From then on the fixed step turns foot curves into planting requests and chooses a head
 * target, the animator's IK pass places the hands, and the late step moves the feet and hands the
 * chosen target to the head tracking. The foot records and headLookTarget carry the results from
 * fixed to late step.
 */
#include "animation/IKController.h"

#include <string>

#include "actions/Player_Interactions.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "narrative/NarrativeNames.h"

engine::Quaternion IKController::LocalHeadFixup() {
  static const engine::Quaternion fixup = engine::Quaternion::Euler(-90.f, -180.f, -90.f);
  return fixup;
}

void IKController::InitializeIKController() {
  if (engine::GameObject* hub = engine::GameObject::FindWithTag("PlayerInputReader"))
    manager = hub->GetComponent<Manager>();
  anim = GetComponent<engine::Animator>();
  // A model without a parent stands for its own actor, so actorParent is set either way and the
  // component lookups below have an object to ask.
  actorParent = transform().parent() ? transform().parent() : &transform();
  playerProperties = actorParent->GetComponent<Player_Properties>();
  playerInteractions = actorParent->GetComponent<Player_Interactions>();
  offsetPosition = {-0.08f, 0.06f, 0.05f};
  offsetRotation = {133.f, -19.f, -123.f};
  const Manager::Actors actor = playerProperties ? playerProperties->actor : Manager::Actors::None;

  // The four targets live on their own in the actor's scene; the template's instance goes.
  const std::string prefab = manager ? manager->finalIKTargetsPrefab : std::string();
  engine::GameObject* instance = nullptr;
  if (!prefab.empty())
    if (auto original = engine::Resources::Load(prefab)) instance = engine::Instantiate(original);
  if (instance) {
    // The pose is set while the targets are still children, so it carries them along to the model.
    instance->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    const std::pair<const char*, engine::Ref<engine::Transform>*> targets[] = {
        {"IK_RightFoot", &actorIKTargets.rightFoot},
        {"IK_LeftFoot", &actorIKTargets.leftFoot},
        {"IK_Head", &actorIKTargets.head},
        {"IK_RightHand", &actorIKTargets.rightHand}};
    for (const auto& [name, field] : targets) {
      engine::Transform* found = Utilities::FindInChildren(instance->transform(), name);
      if (!found) continue;
      // Cut loose before the instance is destroyed below, so the target outlives its template. A
      // name that is not found leaves its reference unset.
      found->SetParent(nullptr);
      found->gameObject().SetName(std::string(ActorsName(actor)) + "_" + name);
      if (gameObject().scene()) engine::SceneManager::MoveGameObjectToScene(&found->gameObject(), gameObject().scene());
      *field = found;
    }
    engine::Destroy(instance);
  } else {
    Utilities::LogError(actorParent->gameObject().name() + ": the template " + prefab + " was not found!");
  }

  // The head starts looking where it is animated to.
  htForward = prevForward = actorParent->forward();

  engine::BipedReferences references;
  // When detection fails, fullBodyIK is not set here. With no solver the foot records get a null
  // effector, and DoUpdateNewFootIK then returns early.
  if (!engine::BipedReferences::AutoDetectReferences(transform(), references) || !references.isFilled()) {
    Utilities::LogError("InitializeIKController(" + actorParent->gameObject().name() +
                        ") ERROR: the model has no biped bones!");
  } else {
    fullBodyIK = GetComponent<engine::FullBodyIKSolver>();
    if (!fullBodyIK) fullBodyIK = gameObject().AddComponent<engine::FullBodyIKSolver>();
    references.root = &transform();
    fullBodyIK->SetReferences(references);
    engine::IKSolverFullBodyBiped& solver = fullBodyIK->solver;
    solver.fixTransforms = false;
    solver.leftLegChain.pull = 0.f;
    solver.rightLegChain.pull = 0.f;
    solver.iterations = 2;
    // The planting machine owns the foot effectors: no target transforms.
    solver.leftFootEffector.target = useNewFootIK ? nullptr : actorIKTargets.leftFoot;
    solver.rightFootEffector.target = useNewFootIK ? nullptr : actorIKTargets.rightFoot;
  }

  Player_Interactions* interactions = playerInteractions.get();
  GoToProperties* marker = interactions ? interactions->goToMarker.get() : nullptr;
  // The record is reset first, so a repeated set-up keeps no status or plant from before. One flag
  // picks effector, bone, references and curve name together, which keeps the sides from being
  // crossed.
  auto build = [&](FootIKProperties& foot, bool left) {
    foot = FootIKProperties{};
    foot.parentActor = actor;
    foot.selectedEffector =
        fullBodyIK ? (left ? &fullBodyIK->solver.leftFootEffector : &fullBodyIK->solver.rightFootEffector) : nullptr;
    foot.footIKTarget = left ? actorIKTargets.leftFoot : actorIKTargets.rightFoot;
    if (playerProperties) {
      foot.footBoneRef = left ? playerProperties->boneLeftFoot : playerProperties->boneRightFoot;
      foot.actorFootIdleRef = left ? playerProperties->finalIKLeftFootIdleRef : playerProperties->finalIKRightFootIdleRef;
      foot.audioInstance = playerProperties->instancePlayerFootsteps;
    }
    if (!foot.footBoneRef) foot.footBoneRef = left ? references.leftFoot : references.rightFoot;
    if (marker) foot.goToMarkerFootIdleRef = left ? marker->leftFootIdleRef : marker->rightFootIdleRef;
    foot.footWeightParameter = left ? "leftFootWeight" : "rightFootWeight";
    foot.avatarIKGoal = left ? engine::AvatarIKGoal::LeftFoot : engine::AvatarIKGoal::RightFoot;
    foot.isBarefoot = false;
    foot.maskFootsteps = manager ? manager->maskFootsteps : 0;
  };
  build(leftFootIK, true);
  build(rightFootIK, false);

  // Must follow the two builds, whose reset would wipe the idle state.
  ForceFootIKToIdlePos();
  enableHeadIK = enableHandIK = enableFootIK = true;
}

void IKController::ForceToIdle(FootIKProperties& foot) {
  // The change time is zero and the offset cleared, so no fade is left to run. The zero weight
  // also lies below kMachineMinWeight: unless the actor walks, the next late update disables the
  // foot and lets it follow its idle reference.
  foot.status = FootIKProperties::Status::Free;
  foot.lastStatusChangeTime = 0.f;
  foot.blendOffset = engine::Vector3::zero;
  if (engine::IKEffector* e = foot.selectedEffector) {
    if (const engine::Transform* idle = foot.actorFootIdleRef.get()) e->position = idle->position();
    e->positionWeight = 0.f;
  }
}

void IKController::ForceFootIKToIdlePos() {
  ForceToIdle(leftFootIK);
  ForceToIdle(rightFootIK);
  SetFootIKValues(leftFootIK, FootIKProperties::TargetFootRef::Idle, 1.f);
  SetFootIKValues(rightFootIK, FootIKProperties::TargetFootRef::Idle, 1.f);
  leftFootIK.footIsPlanted = true;
  rightFootIK.footIsPlanted = true;
  const engine::Transform* root = actorParent ? actorParent.get() : transform().parent();
  engine::Debug::Log("ForceFootIKToIdlePos(" + (root ? root->gameObject().name() : gameObject().name()) + ")");
}

void IKController::FixedUpdate() {
  FootIKTracking_FixedUpdate();
  // Chosen once per fixed step and kept, so late updates between two fixed steps work from the
  // same target.
  headLookTarget = CalcHeadLookTarget();
}

void IKController::LateUpdate() {
  FootIKTracking_LateUpdate();
  UpdateNewHeadTracking(headLookTarget);
}

void IKController::OnAnimatorIK(int layerIndex) {
  // The hands are placed in the base layer's pass alone; other layers would repeat the same work.
  if (layerIndex == 0) HandIKUpdate();
}

bool IKController::IsMirroredState(int32_t hash) const {
  // A state in the catalogue's list is mirrored whatever the parameter says. For other states the
  // animator's live Mirror flag decides, and it does not depend on the hash passed in.
  const Animation_Manager* catalogue = manager ? manager->animationManager.get() : nullptr;
  if (catalogue && catalogue->allMirroredStates.Contains(hash)) return true;
  return anim && anim->GetBool("Mirror");
}
