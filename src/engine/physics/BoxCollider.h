#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkShapeChanged(); }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; MarkShapeChanged(); }

    ColliderShape shape() const override;

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
