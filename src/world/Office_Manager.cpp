#include "world/Office_Manager.h"

#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void Office_Manager::Awake() {
  const auto hand = [](const char* path) -> engine::Transform* {
    engine::GameObject* found = engine::GameObject::Find(path);
    return found ? &found->transform() : nullptr;
  };
  officeClockMinutesHand = hand("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Minutes");
  officeClockSecondsHand = hand("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Seconds");
}

void Office_Manager::SetOfficeInitialState() {
  if (!bookPhysicsRigidBody || genericBooks.empty()) Utilities::LogError("OFFICE doesn't have any physics books setup!");
}
