/*
 * Declares a box collider whose setters write a counted field and then mark the world stale, so
 * that queries see the new shape.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ColliderField<Vector3> center;
    ColliderField<Vector3> size = Vector3{1.0f, 1.0f, 1.0f};

    void SetCenter(const Vector3& c) { center = c; MarkShapeChanged(); }
    void SetSize(const Vector3& s) { size = s; MarkShapeChanged(); }

    ColliderShape shape() const override;
    bool HasShape(const ColliderShape& s) const override;
};

}  // namespace engine
