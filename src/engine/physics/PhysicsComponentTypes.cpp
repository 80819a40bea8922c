/*
 * Describes the physics components to the component registry, tying each field name used in scene
 * data to a member or to a pair of read and write functions. A single function makes all the
 * registrations, one chained statement per type. The four collider types first pass through a
 * helper that adds their material field and hands the builder back, so the remaining fields follow
 * in the same chain. Materials and meshes are stored as asset paths and are read and written
 * through PhysicsAssets.
 */
#include "engine/physics/PhysicsComponentTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsAssets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

// Every collider names its material by asset path; colliders naming the same one share it.
template <class C> ComponentTypeBuilder<C>& WithMaterial(ComponentTypeBuilder<C>&& builder) {
  // The result refers to the builder passed in as an rvalue, so the chain has to be finished
  // within the statement that made that builder.
  return builder.CustomField(
      "sharedMaterial", "a path",
      [](C& c, const Json::Value& j) {
        // Reading works on a local copy of the pointer. The collider is touched only after the
        // read succeeds, through its setter, so a bad path leaves the old material in place. A
        // null value is a successful read and clears the material.
        std::shared_ptr<PhysicMaterial> material = c.sharedMaterial();
        if (!PhysicsAssets::ReadMaterial(j, material)) return false;
        c.SetSharedMaterial(std::move(material));
        return true;
      },
      [](const C& c, Json::Value& j) { PhysicsAssets::WriteMaterial(j, c.sharedMaterial()); });
}

}  // namespace

void RegisterPhysicsComponentTypes() {
    auto& registry = ComponentRegistry::Instance();
    WithMaterial(registry.Register<BoxCollider>("BoxCollider"))
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field<ColliderField<bool>>("isTrigger", &BoxCollider::isTrigger);
    WithMaterial(registry.Register<SphereCollider>("SphereCollider"))
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius)
        .Field<ColliderField<bool>>("isTrigger", &SphereCollider::isTrigger);
    WithMaterial(registry.Register<CapsuleCollider>("CapsuleCollider"))
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction)
        .Field<ColliderField<bool>>("isTrigger", &CapsuleCollider::isTrigger);
    WithMaterial(registry.Register<MeshCollider>("MeshCollider"))
        .CustomField(
            "sharedMesh", "a path",
            [](MeshCollider& c, const Json::Value& j) {
              // Follows the same pattern as the material: a copy is read into, and SetSharedMesh
              // runs only on success. The member is public to read, but this code changes it only
              // through the setter.
              std::shared_ptr<const CollisionMesh> mesh = c.sharedMesh;
              if (!PhysicsAssets::ReadMesh(j, mesh)) return false;
              c.SetSharedMesh(std::move(mesh));
              return true;
            },
            [](const MeshCollider& c, Json::Value& j) { PhysicsAssets::WriteMesh(j, c.sharedMesh); })
        .Field("convex", &MeshCollider::convex)
        .Field<ColliderField<bool>>("isTrigger", &MeshCollider::isTrigger);
    // Besides its fields, a body offers WakeUp and Sleep as operations, which are registered as
    // member functions and hold no value to store.
    registry.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("constraints", &Rigidbody::constraints)
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode)
        .Operation("WakeUp", &Rigidbody::WakeUp)
        .Operation("Sleep", &Rigidbody::Sleep);
    // The value type is spelled out for connectedBody and anchor in both joints, and left to
    // deduction for the character joint's other fields.
    registry.Register<FixedJoint>("FixedJoint")
        .Field<Ref<Rigidbody>>("connectedBody", &FixedJoint::connectedBody)
        .Field<Vector3>("anchor", &FixedJoint::anchor);
    registry.Register<CharacterJoint>("CharacterJoint")
        .Field<Ref<Rigidbody>>("connectedBody", &CharacterJoint::connectedBody)
        .Field<Vector3>("anchor", &CharacterJoint::anchor)
        .Field("axis", &CharacterJoint::axis)
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);
    registry.Register<Cloth>("Cloth")
        .Field("damping", &Cloth::damping)
        .Operation("ClearTransformMotion", &Cloth::ClearTransformMotion);
}

}  // namespace engine
