#include "world/Obj_Properties_Class.h"

#include "core/Manager.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "world/Clock_Manager.h"

void Obj_Properties_Class::Awake() {
  startLocalPosition_ = transform().localPosition();
  startLocalRotation_ = transform().localRotation();
  startParent_ = transform().parent();
  startActive_ = gameObject().activeSelf();
  doorProperties.doorTransform = &transform();
  startDoorState_ = doorProperties.doorState;
  if (Manager* hub = Manager::FindHub()) hub->onAwakeAllObjectsList.push_back(this);
}

void Obj_Properties_Class::ResetObject() {
  if (transform().parent() != startParent_) transform().SetParent(startParent_, false);
  transform().SetLocalPosition(startLocalPosition_);
  transform().SetLocalRotation(startLocalRotation_);
  gameObject().SetActive(startActive_);
  doorProperties.doorState = startDoorState_;
  basicProperties.isActive = startActive_;
}

void Obj_Properties_Class::RemoveObjectFromWorld() {
  if (transform().parent() != startParent_) transform().SetParent(startParent_, false);
  basicProperties.isActive = false;
  gameObject().SetActive(false);
}

void Obj_Properties_Class::clockVariablesClass::InitializeClockVariables(engine::Camera* camera,
                                                                         Story_Player* storyPlayer) {
  (void)storyPlayer;  // the rings follow the player's knowledge once it exists
  isWorldObject = true;
  Clock_Manager* manager = clockManager.get();
  if (manager && manager->isWorldObjectStatic) return;
  clockCamera = camera;
  isFadingToOfficeFlashback = false;
  startedApartmentFadeToOfficeFlashback = false;
  fadeToOfficeFlashbackEndTime = 120.0f;
  if (manager) manager->InitializeClockManager(false);
}

void Obj_Properties_Class::doorPropertiesClass::SetDoorState(PlayerActionParameter state, bool sfx) {
  SetDoorState(state, DoorAnimation::None, sfx);
}

void Obj_Properties_Class::doorPropertiesClass::SetDoorState(PlayerActionParameter state, DoorAnimation animation,
                                                              bool /*sfx*/) {
  // Doors move without an animator of their own yet: the move ends at once.
  if (state == PlayerActionParameter::Open) doorState = DoorState::Open;
  else if (state == PlayerActionParameter::Close) doorState = DoorState::Closed;
  else return;
  lastDoorAnimation = animation;
}

bool Obj_Properties_Class::doorPropertiesClass::IsActorInsideDoorMoveArea(const engine::Transform* actor) const {
  if (!actor || !doorTransform) return false;
  if (isSlidingDoor && doorState == DoorState::Open) return false;
  engine::Vector3 offset = actor->position() - doorTransform->position();
  offset.y = 0.0f;
  return offset.magnitude() <= moveAreaRadius;
}
