// An actor's objects and body: triggers, markers, model, bones and the
// targets that hands, IK and blood aim at.
#include <functional>

#include "actions/GoToProperties.h"
#include "actions/Player_Interactions.h"
#include "animation/Anim_Interactions.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

using Utilities::FindInChildren;

// Depth first, the root itself included and parents before their children. The visitor must not
// add or remove children, since the walk indexes them live.
void ForEachTransform(engine::Transform& root, const std::function<void(engine::Transform&)>& visit) {
  visit(root);
  for (std::size_t i = 0; i < root.childCount(); ++i) ForEachTransform(*root.GetChild(i), visit);
}

// A copy of the hub's template named as asked, or a bare object where the
// hub has none; it lives in the actor's scene, where the actor stands.
engine::GameObject* MakeActorObject(engine::GameObject& actor, const std::string& templatePath, const std::string& name,
                                    engine::Transform* parent) {
  // Three outcomes: a path that loads gives a copy of the template; a path that does not load logs
  // an error and falls through to a bare object; an empty path gives the bare object without a
  // log. The caller therefore gets an object in each case, and can dereference the result
  // unchecked.
  engine::GameObject* object = nullptr;
  if (!templatePath.empty()) {
    if (auto original = engine::Resources::Load(templatePath)) object = engine::Instantiate(original, parent);
    if (!object) Utilities::LogError(actor.name() + ": the template " + templatePath + " was not found!");
  }
  if (!object) {
    object = engine::GameObject::Create(name);
    if (parent) object->transform().SetParent(parent, false);
  }
  // Done for copies and bare objects alike, so later lookups by name do not depend on what the
  // template was called.
  object->SetName(name);
  // Only an object without a parent is moved and placed: a parented one already belongs to its
  // parent's scene and is positioned relative to it.
  if (!parent && actor.scene()) engine::SceneManager::MoveGameObjectToScene(object, actor.scene());
  if (!parent) object->transform().SetPositionAndRotation(actor.transform().position(), actor.transform().rotation());
  return object;
}

}  // namespace

// Needs actor and manager set beforehand, because FindModelMeshes picks meshes by identity and the
// templates come from the hub. The markers, guide and model are made only when their field is
// still empty. The model comes last, as the mesh and bone set-up work on it.
void Player_Properties::SetupActorObjects() {
  engine::GameObject& self = gameObject();
  Manager* hub = manager.get();
  const std::string none;

  if (hub && !hub->playerTriggersPrefab.empty()) {
    engine::Transform& triggers =
        MakeActorObject(self, hub->playerTriggersPrefab, "TRIGGERS", &transform())->transform();
    // Each lookup writes its field only when the child exists, so a template lacking one of them
    // leaves the earlier reference in place.
    if (auto* found = FindInChildren(triggers, "Trigger_Standing")) triggerStanding = found;
    if (auto* found = FindInChildren(triggers, "Trigger_Ragdoll")) triggerRagdoll = found;
    if (auto* found = FindInChildren(triggers, "Ref_IK_Idle_RightFoot")) finalIKRightFootIdleRef = found;
    if (auto* found = FindInChildren(triggers, "Ref_IK_Idle_LeftFoot")) finalIKLeftFootIdleRef = found;
  }

  // An actor without Player_Interactions gets no go-to marker. An existing GoToProperties is kept
  // and only its missing transform is filled in.
  if (auto* interactions = GetComponent<Player_Interactions>()) {
    if (!interactions->goToMarker) interactions->goToMarker = std::make_shared<GoToProperties>();
    GoToProperties& marker = *interactions->goToMarker;
    if (!marker.goToTransform) {
      // No parent is passed: the marker has to stay where it is put in the world and not travel
      // with the actor. The actor's name in the marker's name keeps the markers of several actors
      // apart.
      engine::Transform& goTo =
          MakeActorObject(self, hub ? hub->goToMarkerPrefab : none, "GoToMarker_" + self.name(), nullptr)->transform();
      marker.goToTransform = &goTo;
      // Both foot references stay null when the marker is a bare object, as it has no children to
      // find.
      marker.rightFootIdleRef = FindInChildren(goTo, "Ref_IK_Idle_RightFoot");
      marker.leftFootIdleRef = FindInChildren(goTo, "Ref_IK_Idle_LeftFoot");
    }
  }
  if (!actorFloorWaypoint)
    actorFloorWaypoint =
        &MakeActorObject(self, hub ? hub->waypointFloorPrefab : none, "WaypointFloor_" + self.name(), nullptr)
             ->transform();
  if (!radiusGuide && hub && !hub->radiusGuidePrefab.empty())
    radiusGuide = &MakeActorObject(self, hub->radiusGuidePrefab, "Radius_Guide", &transform())->transform();

  // The model: the actor's template under the root, else the one the scene put there.
  if (!actorModel && !actorModelPrefab.empty()) {
    // A template that fails to load is not reported here. The search below may still find a model
    // in the scene, and only when that fails too is the error logged.
    if (auto original = engine::Resources::Load(actorModelPrefab))
      actorModel = engine::Instantiate(original, &transform());
  }
  // The search can return an animator on the actor's own object. That one is refused, because the
  // model must be a child that can be tagged, searched and given components apart from the root.
  if (!actorModel)
    if (auto* animator = GetComponentInChildren<engine::Animator>(); animator && &animator->gameObject() != &self)
      actorModel = &animator->gameObject();
  if (!actorModel) {
    Utilities::LogError(self.name() + " is missing actorModel!");
    // FindModelMeshes dereferences actorModel unchecked, so the set-up must stop here. Triggers
    // and markers made above remain; bones, IK and ragdoll are not set up.
    return;
  }
  // The hub's controller is only a default: a model that brings its own controller keeps it.
  if (auto* animator = actorModel->GetComponent<engine::Animator>();
      animator && hub && !hub->actorAnimatorController.empty() && !animator->runtimeAnimatorController())
    animator->SetRuntimeAnimatorController(hub->actorAnimatorController);
  if (auto* gun = FindInChildren(actorModel->transform(), "GunBone")) boneGunHolster = gun;
  FindModelMeshes();
  SetupAvatarBones();
}

// Requires a non-null actorModel. What is searched for depends on actor, so an identity of None
// finds neither overlays nor cloth, only the head mesh.
void Player_Properties::FindModelMeshes() {
  engine::Transform& model = actorModel->transform();
  // A name the model lacks leaves its field untouched and logs nothing, so an overlay reference
  // may be null.
  auto find = [&model](engine::Ref<engine::GameObject>& field, const char* name) {
    if (engine::Transform* found = FindInChildren(model, name)) field = &found->gameObject();
  };
  switch (actor) {
    case Manager::Actors::Wife:
      find(wifeShotInHead, "wifeShotInHead");
      find(wifeStabbedChest, "wifeStabbedChest");
      find(wifeSlicedNeck, "wifeSlicedNeck");
      break;
    case Manager::Actors::Player:
      // The office's player wears no wounds; his arms show in the close-ups off screen too.
      if (ToolsScenes::activeSceneType == SceneType::Office) {
        if (engine::Transform* arms = FindInChildren(model, "Arms"))
          if (auto* mesh = arms->gameObject().GetComponent<engine::SkinnedMeshRenderer>())
            mesh->updateWhenOffscreen = true;
        // Leaves the switch, not the method: the tie and the head mesh below are still looked up
        // for the office's player.
        break;
      }
      find(playerSuicideFail, "playerSuicideFail");
      find(playerSuicideHead, "playerSuicideHead");
      find(playerStabTorso, "playerStabTorso");
      find(playerSliceNeck, "playerSliceNeck");
      find(playerWifeBloodStains, "playerWifeBloodStains");
      break;
    case Manager::Actors::Cop:
      find(copShotHead, "copShotHead");
      find(copShotLeg_Left, "copShotLeg_Left");
      find(copShotLeg_Right, "copShotLeg_Right");
      find(copShotArm_Left, "copShotArm_Left");
      find(copShotArm_Right, "copShotArm_Right");
      find(copShotTorso, "copShotTorso");
      break;
    case Manager::Actors::Father: find(fatherShotTorso, "fatherShotTorso"); break;
    default: break;
  }
  // The cloth the actor's model wears, when it has one.
  const char* clothName = actor == Manager::Actors::Player ? "Tie_Cloth"
                          : actor == Manager::Actors::Cop  ? "Cop_Final_Cloth"
                          : actor == Manager::Actors::Wife ? "Wife_Hair_Cloth_Bottom"
                                                           : nullptr;
  engine::Transform* clothMesh = clothName ? FindInChildren(model, clothName) : nullptr;
  // Assigned even when nothing is found, so that usesCloth and the component always come from the
  // same search and an earlier model's cloth is not kept.
  actorClothComponent = clothMesh ? clothMesh->gameObject().GetComponent<engine::Cloth>() : nullptr;
  usesCloth = actorClothComponent != nullptr;
  // This is the value SetActorClothPausedState restores, so it has to be read while the cloth is
  // not paused. Read during a pause, it would be 1 and resuming would change nothing.
  if (usesCloth) actorClothInitialDamping = actorClothComponent->damping;
  // The head mesh, not the head bone of the same name.
  for (auto* mesh : actorModel->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    if (mesh->gameObject().name() == "Head") {
      headSkinnedMeshRenderer = mesh;
      break;
    }
}

// The order matters: bones are resolved first, then the sight and collider lists, the hand joints,
// the components and finally the targets that hang on those bones. Without a model it returns and
// leaves the fields as they were.
void Player_Properties::SetupAvatarBones() {
  engine::GameObject* model = actorModel.get();
  if (!model) return;
  const int layer = gameObject().layer();
  // Covers the model root and everything below it at this moment. The targets created at the end
  // of this method come later and are not tagged or given the layer here.
  ForEachTransform(model->transform(), [layer](engine::Transform& t) {
    t.gameObject().SetTag("Bone");
    t.gameObject().SetLayer(layer);
  });
  auto* animator = model->GetComponent<engine::Animator>();
  // Without an animator each role gives null. The chain then holds: the sight list stays empty,
  // the missing bones are logged, the hands are skipped and the targets come back null.
  auto bone = [animator](engine::HumanBodyBones role) -> engine::Transform* {
    return animator ? animator->GetBoneTransform(role) : nullptr;
  };
  using B = engine::HumanBodyBones;
  boneHead = bone(B::Head);
  boneNeck = bone(B::Neck);
  boneSpine = bone(B::Spine);
  bonePelvis = bone(B::Hips);
  boneRightIndexProximal = bone(B::RightIndexProximal);
  boneRightHand = bone(B::RightHand);
  boneLeftHand = bone(B::LeftHand);
  // Mind the names: the two Arm fields hold the lower arms, while boneLeftShoulder holds the left
  // upper arm, the counterpart of boneRightUpperArm.
  boneRightArm = bone(B::RightLowerArm);
  boneLeftArm = bone(B::LeftLowerArm);
  boneRightUpperArm = bone(B::RightUpperArm);
  boneLeftShoulder = bone(B::LeftUpperArm);
  boneLeftFoot = bone(B::LeftFoot);
  boneRightFoot = bone(B::RightFoot);

  raycastBoneList.clear();
  bool missing = false;
  // A missing bone is left out, not stored as null, so the list may hold fewer than six entries.
  // With one foot unmapped it has five, and the error is logged once however many are absent.
  for (const auto& b : {boneHead, bonePelvis, boneRightHand, boneLeftHand, boneRightFoot, boneLeftFoot}) {
    if (b)
      raycastBoneList.push_back(b);
    else
      missing = true;
  }
  if (missing) Utilities::LogError(gameObject().name() + " has missing bones!");

  actorBonesList.clear();
  // Capsules on inactive objects count too. The list follows the colliders and not the humanoid
  // roles, so a bone without a capsule is absent even if it has a field above.
  for (auto* capsule : model->GetComponentsInChildren<engine::CapsuleCollider>(true)) {
    actorBonesList.push_back(&capsule->transform());
    if (actorPhysicMaterial) capsule->SetSharedMaterial(actorPhysicMaterial);
  }
  // Only bones that can collide need the body's surface.
  if (!actorPhysicMaterial && !actorBonesList.empty())
    Utilities::LogError(gameObject().name() + " is missing actorPhysicMaterial!");

  // The hands hang on the lower arms when the body falls.
  auto fixHand = [](engine::Transform* hand, engine::Transform* lowerArm) {
    if (!hand || !lowerArm) return;
    auto* handBody = hand->gameObject().GetComponent<engine::Rigidbody>();
    auto* armBody = lowerArm->gameObject().GetComponent<engine::Rigidbody>();
    // Both ends need a rigidbody, since the joint ties one body to the other. A model without them
    // keeps its hands as they are.
    if (!handBody || !armBody) return;
    handBody->SetMass(2.0f);
    // The check keeps a repeated set-up from stacking a second joint on the same hand.
    if (!hand->gameObject().GetComponent<engine::FixedJoint>())
      hand->gameObject().AddComponent<engine::FixedJoint>()->SetConnectedBody(armBody);
  };
  fixHand(boneRightHand.get(), boneRightArm.get());
  fixHand(boneLeftHand.get(), boneLeftArm.get());

  ikController = model->GetComponent<IKController>();
  if (!ikController) ikController = model->AddComponent<IKController>();
  // Runs after the bone fields are filled but before the IK targets below are made, so on a first
  // set-up it cannot count on those targets.
  ikController->InitializeIKController();
  if (!model->GetComponent<Anim_Interactions>()) model->AddComponent<Anim_Interactions>();
  ragdoll = model->GetComponent<Ragdoll>();
  if (!ragdoll) ragdoll = model->AddComponent<Ragdoll>();
  // The ragdoll gets a link back to this actor, set whether the component was found on the model
  // or just added.
  ragdoll->playerProperties = this;

  const bool player = actor == Manager::Actors::Player;
  boneIKTargetRightHandLocked = CreateBodyTransformTarget("IKTarget_Locked_RightHand", boneRightUpperArm.get(),
                                                          {-0.0773f, 0.0903f, -0.0371f}, {7.234f, 115.307f, 112.922f});
  // Both locked targets follow the right arm: the right hand's hangs on the upper arm, the left
  // hand's on the lower arm. Moving the right arm therefore carries both.
  boneIKTargetLeftHandLocked =
      CreateBodyTransformTarget("IKTarget_Locked_LeftHand", boneRightArm.get(), {-0.2206804f, 0.06300056f, 0.00109756f},
                                {2.68f, -76.665f, 107.814f});
  boneIKTargetRightHandForcedBackOnFloor = CreateBodyTransformTarget(
      "IKTarget_BackOnFloor_RightHand", boneSpine.get(), {-0.508f, -0.057f, -0.018f}, {-42.866f, -76.01801f, 90.34f});
  // Name and bone are the same for everyone, but the player has his own offset and rotation. Along
  // x he uses -0.4326 and the others -0.4097, about 0.023 apart.
  boneIKTargetTopLeftShoulder_TalkGrab =
      player ? CreateBodyTransformTarget("IKTarget_TopLeftShoulder_TalkGrab", boneSpine.get(),
                                         {-0.4326f, 0.0928f, 0.2045f}, {-26.84f, -131.463f, 105.947f})
             : CreateBodyTransformTarget("IKTarget_TopLeftShoulder_TalkGrab", boneSpine.get(),
                                         {-0.4097f, 0.0805f, 0.1914f}, {-153.16f, 48.53699f, -74.05298f});
  bloodTarget_Torso = CreateBodyTransformTarget("BloodTarget_Torso", boneSpine.get(), {-0.184f, 0.087f, 0.012f},
                                                {-132.739f, 212.732f, -121.453f});
  bloodTarget_Back = CreateBodyTransformTarget("BloodTarget_Back", boneSpine.get(), {-0.374f, -0.055f, -0.004f},
                                               {72.22601f, 256.265f, 342.099f});
  bloodTarget_Head = CreateBodyTransformTarget("BloodTarget_Head", boneHead.get(), {-0.1354f, 0.0567f, 0.0f},
                                               {-170.932f, 0.0f, -264.286f});
  bloodTarget_Neck = CreateBodyTransformTarget("BloodTarget_Neck", boneNeck.get(), {-0.041f, 0.0f, 0.0f},
                                               {-111.783f, 268.461f, -180.0f});
  bloodTarget_Arm = CreateBodyTransformTarget("BloodTarget_Arm", boneRightUpperArm.get(), {-0.176f, 0.0f, 0.0f},
                                              {-83.535f, 0.0f, -90.0f});
  // The right thigh is asked for directly because no field keeps it. The leg and arm blood targets
  // exist on the right side only.
  bloodTarget_Leg = CreateBodyTransformTarget("BloodTarget_Leg", bone(B::RightUpperLeg), {-0.13f, 0.0f, 0.0f},
                                              {-90.0f, 0.0f, -90.0f});
}

engine::Transform* Player_Properties::CreateBodyTransformTarget(const std::string& name, engine::Transform* parentBone,
                                                                const engine::Vector3& localPosition,
                                                                const engine::Vector3& localEulerAngles) {
  // Lets callers pass a bone unchecked: a missing one yields a null target and no stray object in
  // the scene.
  if (!parentBone) return nullptr;
  engine::GameObject* target = engine::GameObject::Create(name);
  target->transform().SetParent(parentBone, false);
  // Position and angles are in the bone's own space, so the target moves and turns with the bone
  // as the body is animated or falls.
  target->transform().SetLocalPosition(localPosition);
  target->transform().SetLocalEulerAngles(localEulerAngles);
  return &target->transform();
}

// Touches only what was put in instantiatedObjectsList. SetupActorObjects adds nothing to it, so
// its triggers, markers and model are not destroyed on that account.
void Player_Properties::DestroyInstantiatedObjects() {
  Manager* hub = manager.get();
  for (auto& object : instantiatedObjectsList) {
    if (!object) continue;
    // The hub's list must be purged before the object is destroyed, while the parent links can
    // still be followed. If a copy and its animated child are both listed, both entries go.
    // Entries already dead are dropped as well, and testing for them first protects the
    // dereferences after it.
    if (hub)
      std::erase_if(hub->animatedObjectList, [&](const engine::Ref<engine::GameObject>& animated) {
        return !animated || animated.get() == object.get() || animated->transform().IsChildOf(object->transform());
      });
    engine::Destroy(object.get());
  }
  instantiatedObjectsList.clear();
}

void Player_Properties::ResetActorCloth() {
  // Without this the cloth would take the jump as real movement and be flung about.
  if (usesCloth && actorClothComponent) actorClothComponent->ClearTransformMotion();
}

void Player_Properties::SetActorClothPausedState(bool paused) {
  if (!usesCloth || !actorClothComponent) return;
  // The component stays enabled and only its damping changes. With an initial damping of 0.2,
  // pausing sets 1 and resuming sets 0.2 again; repeated calls with the same argument do no harm.
  actorClothComponent->damping = paused ? 1.0f : actorClothInitialDamping;
}
