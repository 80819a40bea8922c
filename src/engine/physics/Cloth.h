#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

// A cloth on a skinned mesh (a tie, a coat's tail, hair): it trails its
// object's movement and swings back, keeping (1 - damping) of its sway at
// each step after animation. A teleported object drags a long sway behind it
// unless the motion is cleared.
class Cloth : public Component {
public:
    // 0 swings on, 1 holds the cloth still.
    float damping = 0.0f;

    // How far the cloth trails behind its object, in world units.
    const Vector3& motion() const { return motion_; }
    // Forgets the movement so far: no sway, and the object's current place is
    // where the next step measures from.
    void ClearTransformMotion();

    void OnEnable() override;
    void LateUpdate() override;

private:
    Vector3 motion_;
    Vector3 lastPosition_;
};

}  // namespace engine
