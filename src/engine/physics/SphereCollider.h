/*
 * Changing centre or radius through the setters also calls MarkShapeChanged; assigning the public
 * fields directly relies on ColliderField alone for any notice.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    ColliderField<Vector3> center;
    ColliderField<float> radius = 0.5f;

    void SetCenter(const Vector3& c) { center = c; MarkShapeChanged(); }
    void SetRadius(float r) { radius = r; MarkShapeChanged(); }

    ColliderShape shape() const override;
    bool HasShape(const ColliderShape& s) const override;
};

}  // namespace engine
