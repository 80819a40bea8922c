#pragma once
// A door with all its parts, built inactive so its fields are set before it
// sets itself up: the door object (yaw as asked) with its collider, the frame
// at the door's origin, the hinge 0.45 along the door's -z with the leaf below
// it (the leaf's collider 0.9 wide, 0.05 thick; its local z angle is the
// opening), the doorway blocker, the two stand points 0.6 in front and behind
// (entry +x, exit -x), the two side-step points and the four handles. The
// hinge's animator runs the game's door controller; an animation-event
// receiver on it points back at the door.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_Properties_Class.h"

namespace doortest {

struct DoorParts {
  Obj_Properties_Class* door = nullptr;
  engine::Transform* hinge = nullptr;
  engine::Transform* leaf = nullptr;
  engine::BoxCollider* baseCollider = nullptr;
  engine::Animator* animator = nullptr;
};

inline engine::Transform* Part(engine::Transform* parent, const std::string& name, const engine::Vector3& local,
                               const std::string& tag = "Untagged") {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetTag(tag);
  object->transform().SetParent(parent, false);
  object->transform().SetLocalPosition(local);
  return &object->transform();
}

struct DoorShape {
  std::string name = "Door_Bedroom";
  engine::Vector3 position;
  float yaw = 0.0f;
  Obj_Properties_Class::DoorState state = Obj_Properties_Class::DoorState::Closed;
  bool sliding = false;
  Manager::currentLocation location = Manager::currentLocation::Bedroom;
};

// The door is left inactive: activate its object to set it up.
inline DoorParts MakeDoor(const DoorShape& shape) {
  DoorParts parts;
  engine::GameObject* object = engine::GameObject::Create(shape.name);
  object->SetTag("Object");
  object->SetActive(false);
  object->transform().SetPosition(shape.position);
  object->transform().SetRotation(engine::Quaternion::Euler(0, shape.yaw, 0));
  object->AddComponent<engine::BoxCollider>();
  auto* door = object->AddComponent<Obj_Properties_Class>();
  door->objectClass = Obj_Properties_Class::objectClassList::Door;
  door->baseDescription.objectID = ObjectID::Door;
  auto& block = door->doorProperties;
  block.location = shape.location;
  block.doorState = shape.state;
  block.isSlidingDoor = shape.sliding;
  engine::Transform* root = &object->transform();
  Part(root, "SnapCenter", {0, 1, 0});
  door->basicProperties.textSnapCenter = Part(root, "TextSnap", {0, 1.5f, 0});
  engine::Transform* frame = Part(root, "Frame", {});
  parts.hinge = Part(frame, "Hinge", {0, 0, -0.45f});
  // The hinge's up axis lies along the door's -z: its negative up runs along the closed leaf.
  parts.hinge->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
  parts.leaf = Part(parts.hinge, "Leaf", {});
  auto* leafCollider = parts.leaf->gameObject().AddComponent<engine::BoxCollider>();
  leafCollider->SetSize({0.9f, 2.0f, 0.05f});
  parts.baseCollider = Part(root, "DoorwayBlocker", {})->gameObject().AddComponent<engine::BoxCollider>();
  parts.animator = parts.hinge->gameObject().AddComponent<engine::Animator>();
  parts.animator->controllerName = "Door";
  parts.hinge->gameObject().AddComponent<Obj_Anim_Interactions>()->parentObjProperties = door;
  block.doorMoveTransform = parts.hinge;
  block.doorCollider = leafCollider;
  block.doorBaseCollider = parts.baseCollider;
  block.triggerEntry = Part(root, "TriggerEntry", {0.6f, 0, 0}, "Trigger");
  block.triggerExit = Part(root, "TriggerExit", {-0.6f, 0, 0}, "Trigger");
  block.triggerSideStepEntry = Part(root, "TriggerSideStepEntry", {0.9f, 0, 0.9f}, "Trigger");
  block.triggerSideStepExit = Part(root, "TriggerSideStepExit", {-0.9f, 0, 0.9f}, "Trigger");
  block.handleEntryIKLeftHand = Part(root, "HandleEntryLeft", {0.05f, 1, 0.3f});
  block.handleEntryIKRightHand = Part(root, "HandleEntryRight", {0.05f, 1, 0.35f});
  block.handleExitIKLeftHand = Part(root, "HandleExitLeft", {-0.05f, 1, 0.3f});
  block.handleExitIKRightHand = Part(root, "HandleExitRight", {-0.05f, 1, 0.35f});
  parts.door = door;
  return parts;
}

}  // namespace doortest
