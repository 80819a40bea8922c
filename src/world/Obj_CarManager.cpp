#include "world/Obj_CarManager.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void Obj_CarManager::Awake() {
  ResetCarTravel();
  currentCarState = isFirstCar ? CarState::Driving : CarState::InQueue;
}

void Obj_CarManager::ResetCarTravel() {
  if (startPos) transform().SetPositionAndRotation(startPos->position(), startPos->rotation());
  acceleration = 10.0f;
  if (lightsParent) lightsParent->SetActive(false);
}
