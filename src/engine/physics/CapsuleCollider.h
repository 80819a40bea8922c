#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z); `height` is
// measured end to end and is never less than the diameter.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; MarkShapeChanged(); }
    int direction() const { return direction_; }
    void SetDirection(int d) { direction_ = d; MarkShapeChanged(); }

    ColliderShape shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
