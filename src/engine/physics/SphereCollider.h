#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkShapeChanged(); }

    ColliderShape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
