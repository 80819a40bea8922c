#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Rigidbody;
struct JointProxy;

// A joint between the body on its object and `connectedBody` (the world when
// none). Its frames are taken from the two bodies' poses when the joint is
// first made in the world, so author the pose before enabling dynamics.
class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // Anchor in this object's local space.
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& a);

    void OnEnable() override;
    void OnDestroy() override;

    JointProxy* proxy_ = nullptr;  // owned by the physics world
    bool changed_ = true;

protected:
    void MarkChanged() { changed_ = true; }

private:
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
};

// Holds the two bodies rigidly together (a hand to a lower arm).
class FixedJoint : public Joint {};

// A ragdoll joint: twist about `axis`, swing about `swingAxis` and the third
// axis, limits in degrees.
class CharacterJoint : public Joint {
public:
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& a) { axis_ = a; MarkChanged(); }
    Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& a) { swingAxis_ = a; MarkChanged(); }
    float lowTwistLimit() const { return lowTwist_; }
    void SetLowTwistLimit(float deg) { lowTwist_ = deg; MarkChanged(); }
    float highTwistLimit() const { return highTwist_; }
    void SetHighTwistLimit(float deg) { highTwist_ = deg; MarkChanged(); }
    float swing1Limit() const { return swing1_; }
    void SetSwing1Limit(float deg) { swing1_ = deg; MarkChanged(); }
    float swing2Limit() const { return swing2_; }
    void SetSwing2Limit(float deg) { swing2_ = deg; MarkChanged(); }

private:
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    float lowTwist_ = -20.0f;
    float highTwist_ = 70.0f;
    float swing1_ = 40.0f;
    float swing2_ = 40.0f;
};

}  // namespace engine
