#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Triangle mesh collider. Rays hit only the front faces (a triangle's front is
// the side from which its vertices run clockwise). A convex mesh collider uses
// the hull of its vertices and may move with a rigid body.
class MeshCollider : public Collider {
public:
    ColliderField<std::shared_ptr<const CollisionMesh>> sharedMesh;
    ColliderField<bool> convex = false;

    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) { sharedMesh = std::move(mesh); MarkShapeChanged(); }
    void SetConvex(bool c) { convex = c; MarkShapeChanged(); }

    ColliderShape shape() const override;
    bool HasShape(const ColliderShape& s) const override;
};

}  // namespace engine
