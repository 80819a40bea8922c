#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CountedField.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

// Triangle soup for mesh colliders and for the navigation bake, in the
// object's local space. Triangles are index triples into `vertices`.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// What the physics world builds a shape from; local to the object.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // sphere, capsule
    float height = 2.0f;             // capsule, end to end
    int direction = 1;               // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;
    bool convex = false;
};

namespace detail {
// Ticks at every write to a collider field the physics world reads, and when a
// collider comes, goes, or is switched on or off.
inline std::uint64_t colliderChanges = 0;
}  // namespace detail

// A collider's public field: a plain value whose writes the physics world sees
// at its next sync, without reading every field of every collider each step.
template <class T>
using ColliderField = CountedField<T, detail::colliderChanges>;

// Base of every collider. A collider takes its layer from its object and
// follows its object's transform; it is in the world while it is enabled and
// its object is active.
class Collider : public Component {
public:
    ~Collider() override;

    // Hit by queries (per their trigger policy) and reports overlaps through
    // the trigger callbacks; never pushes bodies.
    ColliderField<bool> isTrigger = false;
    void SetIsTrigger(bool trigger);

    // The material is shared between colliders, as authored.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }
    // Never null: a collider without an authored material gets its own default one.
    PhysicMaterial& material();

    // World-space axis-aligned bounds of the shape (empty at the object's
    // position while the collider is disabled).
    Bounds bounds() const;
    // The point of the collider nearest to `position` (the position itself
    // when it is inside). Mesh colliders answer for their bounds.
    Vector3 ClosestPoint(const Vector3& position) const;
    // True while `position` lies inside the shape (mesh colliders: bounds).
    bool ContainsPoint(const Vector3& position) const;

    // The rigid body that moves this collider: on its object or a parent.
    Rigidbody* attachedRigidbody() const;

    // Counts the changes of every collider's fields and of their being in the
    // world: while it and the transforms stand, so do the colliders.
    static std::uint64_t changeCount() { return detail::colliderChanges; }

    // The shape in object space; the world rebuilds when it changes.
    virtual ColliderShape shape() const = 0;
    // shape() == s, read in place: the world asks it of every collider every step.
    virtual bool HasShape(const ColliderShape& s) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ColliderProxy* proxy_ = nullptr;  // owned by the physics world

protected:
    // Setters call this so that queries in the same phase see the change.
    void MarkShapeChanged();

private:
    std::shared_ptr<PhysicMaterial> material_;
};

bool operator==(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine
