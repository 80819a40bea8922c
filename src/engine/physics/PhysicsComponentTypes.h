#pragma once
// Registers the collider, body and joint components with the component
// registry so that scene and template files can list them:
//   {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [1, 1, 1], "isTrigger": false}}
//   {"type": "CapsuleCollider", "fields": {"radius": 0.1, "height": 0.5, "direction": 1}}
//   {"type": "Rigidbody", "fields": {"mass": 2, "isKinematic": true}}
//   {"type": "CharacterJoint", "fields": {"connectedBody": "Hips", "anchor": [0, 0.25, 0]}}
// Call once at start-up, before the first scene loads.
namespace engine {

void RegisterPhysicsComponentTypes();

}  // namespace engine
