#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Triangle mesh collider. Rays hit only the front faces (a triangle's front is
// the side from which its vertices run clockwise). A convex mesh collider uses
// the hull of its vertices and may move with a rigid body.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) { mesh_ = std::move(mesh); MarkShapeChanged(); }
    bool convex() const { return convex_; }
    void SetConvex(bool c) { convex_ = c; MarkShapeChanged(); }

    ColliderShape shape() const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
