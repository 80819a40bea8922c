// The bolt lock fitted to a door, and which key model a key shows.
#include <string>

#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CollisionPointer.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Lock = Obj_Properties_Class::boltLockPropertiesClass;
using DoorState = Obj_Properties_Class::DoorState;
using Mode = Obj_Properties_Class::ObjectTriggerMode;
using Anim = Obj_Properties_Class::ContainerAnimation;

}  // namespace

// Checks the lock's parts, then ties it to its door and puts it in its unbroken state. It returns
// false before changing the door or the meshes if a required part is missing.
bool Lock::InitializeBoltLock(Obj_Properties_Class* lockObject, Manager* hub) {
  const std::string name = lockObject ? lockObject->gameObject().name() : std::string("BoltLock");
  if (lockObject) audioObjectEventPath = ToolsAudio::GetObjectEventPath(*lockObject);
  // A missing animator or door is only logged here; the return comes further down, so that mesh
  // faults are reported in the same run.
  if (!objAnimator) engine::Debug::LogError("ERROR: DoorLock " + name + " is missing the objAnimator!");
  if (!parentDoorProperties) engine::Debug::LogError("Bolt Lock " + name + " is missing parentDoorProperties!");
  if (!normalLockMesh || !brokenLockMesh || !boltLockMesh) {
    engine::Debug::LogError("Bolt Lock " + name + " is missing meshes!");
    return false;
  }
  engine::GameObject& bolt = *boltLockMesh;
  if (!bolt.GetComponent<engine::Rigidbody>() || !bolt.GetComponent<engine::BoxCollider>() ||
      !bolt.GetComponent<Obj_CollisionPointer>() ||
      (objAnimator && !objAnimator->gameObject().GetComponent<Obj_Anim_Interactions>())) {
    engine::Debug::LogError("Bolt Lock boltLockMesh [" + name +
                            "] is missing: rigidBody / boxCollider / objCollisionsPointer / objAnimatorInteractions!");
    return false;
  }
  if (!objAnimator || !parentDoorProperties) return false;
  // Loads the controller by name only when none is assigned, leaving an existing one alone.
  if (!objAnimator->runtimeAnimatorController() && !objAnimator->controllerName.empty())
    objAnimator->SetRuntimeAnimatorController(objAnimator->controllerName);
  if (hub) hub->onAwakeAnimatedObjectList.push_back(&objAnimator->gameObject());
  // Gives the door its link back to this lock object, completing the two-way reference.
  parentDoorProperties->doorProperties.doorLockObject = lockObject;
  objAnimator->SetInteger("LockType", parentDoorProperties->doorProperties.usesKey ? 1 : 0);
  normalLockMesh->SetActive(true);
  brokenLockMesh->SetActive(false);
  engine::Rigidbody* body = bolt.GetComponent<engine::Rigidbody>();
  // Kinematic keeps physics from moving the bolt while it is fitted; mass and collision mode
  // matter once BreakBoltLock releases it.
  body->SetIsKinematic(true);
  body->SetMass(0.3f);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  // Remembered because BreakBoltLock detaches the bolt and Reset needs the place to put it back.
  boltLockMeshParent = bolt.transform().parent();
  return true;
}

// Default mode plays the sound and the normal animation; any other mode is silent and uses the
// fast one. The state changes at once in both cases, without waiting for the animation.
void Lock::SetBoltLock(bool open, ObjectTriggerMode mode, SFX_Interactions* sfx) {
  Anim animation;
  if (mode == Mode::Default) {
    engine::GameObject* door = parentDoorProperties ? &parentDoorProperties->gameObject() : nullptr;
    // A sound player passed in wins over the hub's; with neither, the lock still moves, just
    // without sound.
    if (SFX_Interactions* sound = sfx ? sfx : SFX_Interactions::FromHub())
      audioInstance =
          sound->PlayObjectWorldEventInstance(audioObjectEventPath, open ? TrackID::DoorOpen : TrackID::DoorClose, door);
    animation = open ? Anim::Open : Anim::Close;
  } else {
    animation = open ? Anim::OpenFast : Anim::CloseFast;
  }
  if (objAnimator) {
    // The integer is set before the trigger so that the animator already knows which animation to
    // choose when the trigger fires.
    objAnimator->SetInteger("ContainerAnimation", static_cast<int>(animation));
    objAnimator->SetTrigger("DoAction");
  }
  isOpen = open;
  // The door's flag is the inverse of the lock's: an open bolt means an unlocked door.
  if (parentDoorProperties) parentDoorProperties->doorProperties.isLocked = !open;
}

// Tells whether a close or open action makes sense now. With the door closed and the bolt open,
// Close is valid and Open is not; other parameters are refused, as is a lock without a door.
bool Lock::LockStateIsValid(PlayerActionParameter parameter) const {
  const Obj_Properties_Class* door = parentDoorProperties.get();
  if (!door) return false;
  const DoorState state = door->doorProperties.doorState;
  // The bolt may be worked only while the door is closed or on its way there.
  if (state != DoorState::Closing && state != DoorState::Closed) return false;
  if (parameter == PlayerActionParameter::Close) return isOpen;
  if (parameter == PlayerActionParameter::Open) return !isOpen;
  return false;
}

// Breaks the door too, swaps the meshes and lets the bolt fly off as a physics body. The flags are
// set before the bolt is touched, so a missing bolt mesh still leaves the lock open and broken.
void Lock::BreakBoltLock() {
  if (parentDoorProperties) parentDoorProperties->doorProperties.BreakDoor();
  if (normalLockMesh) normalLockMesh->SetActive(false);
  if (brokenLockMesh) brokenLockMesh->SetActive(true);
  isOpen = true;
  isBroken = true;
  if (!boltLockMesh) return;
  engine::Transform& bolt = boltLockMesh->transform();
  // Detached first, so the loose bolt no longer follows the door.
  bolt.SetParent(nullptr, true);
  if (engine::Rigidbody* body = boltLockMesh->GetComponent<engine::Rigidbody>()) {
    // Must precede the force, since a kinematic body does not react to forces.
    body->SetIsKinematic(false);
    body->AddForceAtPosition(bolt.up() * 100.0f, bolt.position());
  }
}

void Lock::Reset() {
  // An unbroken lock is left exactly as it is, including whether it is open.
  if (!isBroken) return;
  if (parentDoorProperties) parentDoorProperties->doorProperties.isBroken = false;
  if (normalLockMesh) normalLockMesh->SetActive(true);
  if (brokenLockMesh) brokenLockMesh->SetActive(false);
  isBroken = false;
  if (!boltLockMesh) return;
  // Physics control ends before the bolt is moved back, so that no leftover motion carries it away
  // from its parent.
  if (engine::Rigidbody* body = boltLockMesh->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  engine::Transform& bolt = boltLockMesh->transform();
  if (engine::Transform* parent = boltLockMeshParent.get()) {
    bolt.SetParent(parent, false);
    // Places the bolt exactly on its parent's position and rotation; if the parent is gone, the
    // bolt stays where it fell.
    bolt.SetPositionAndRotation(parent->position(), parent->rotation());
  }
}

// ---- keys

void Obj_Properties_Class::keyClass::ResetAllKeyModels() {
  // Missing models are skipped, so a key need not have all four.
  for (const auto* model : {&keySetSparePlain, &keySetSpareEmbossed, &keySetSpareEmbossedFirstPerson, &keySetWife})
    if (*model) (*model)->SetActive(false);
}

void Obj_Properties_Class::keyClass::SetKeyModel(keySetType type) {
  // Hiding everything first guarantees that at most one model shows. SpareEmbossed brings up its
  // ordinary model; the first-person one appears only through SetKeyModelFirstPersonScale.
  ResetAllKeyModels();
  engine::GameObject* shown = nullptr;
  switch (type) {
    case keySetType::SparePlain: shown = keySetSparePlain.get(); break;
    case keySetType::SpareEmbossed: shown = keySetSpareEmbossed.get(); break;
    case keySetType::Wife: shown = keySetWife.get(); break;
  }
  if (shown) shown->SetActive(true);
}

void Obj_Properties_Class::keyClass::SetKeyModelFirstPersonScale(bool firstPerson) {
  // Only the embossed spare has a separate first-person model, so other key types ignore the
  // switch. The two models get opposite states, which keeps them from showing together.
  if (keyType != keySetType::SpareEmbossed) return;
  if (keySetSpareEmbossed) keySetSpareEmbossed->SetActive(!firstPerson);
  if (keySetSpareEmbossedFirstPerson) keySetSpareEmbossedFirstPerson->SetActive(firstPerson);
}
