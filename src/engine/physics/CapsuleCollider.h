#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z); `height` is
// measured end to end and is never less than the diameter.
class CapsuleCollider : public Collider {
public:
    ColliderField<Vector3> center;
    ColliderField<float> radius = 0.5f;
    ColliderField<float> height = 2.0f;
    ColliderField<int> direction = 1;

    void SetCenter(const Vector3& c) { center = c; MarkShapeChanged(); }
    void SetRadius(float r) { radius = r; MarkShapeChanged(); }
    void SetHeight(float h) { height = h; MarkShapeChanged(); }
    void SetDirection(int d) { direction = d; MarkShapeChanged(); }

    ColliderShape shape() const override;
    bool HasShape(const ColliderShape& s) const override;
};

}  // namespace engine
