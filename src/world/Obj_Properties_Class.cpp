#include "world/Obj_Properties_Class.h"

#include "core/Manager.h"
#include "engine/rendering/Camera.h"
#include "world/Clock_Manager.h"

void Obj_Properties_Class::Awake() {
  startLocalPosition_ = transform().localPosition();
  startLocalRotation_ = transform().localRotation();
  startParent_ = transform().parent();
  startActive_ = gameObject().activeSelf();
  if (Manager* hub = Manager::FindHub()) hub->onAwakeAllObjectsList.push_back(this);
}

void Obj_Properties_Class::ResetObject() {
  if (transform().parent() != startParent_) transform().SetParent(startParent_, false);
  transform().SetLocalPosition(startLocalPosition_);
  transform().SetLocalRotation(startLocalRotation_);
  gameObject().SetActive(startActive_);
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
