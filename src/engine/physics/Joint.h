#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Rigidbody;
struct JointProxy;

// A joint between the body on its object and `connectedBody` (the world when
// none). Its frames are taken from the two bodies' poses when the joint is
// made in the world (again whenever a setting changes), so author the pose
// before enabling dynamics.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;  // in this object's local space

    void SetConnectedBody(Rigidbody* body) { connectedBody = body; }
    void SetAnchor(const Vector3& a) { anchor = a; }

    void OnEnable() override;
    void OnDestroy() override;

    JointProxy* proxy_ = nullptr;  // owned by the physics world
};

// Holds the two bodies rigidly together (a hand to a lower arm).
class FixedJoint : public Joint {};

// A ragdoll joint: twist about `axis`, swing about `swingAxis` and the third
// axis, limits in degrees (the twist range is made symmetric).
class CharacterJoint : public Joint {
public:
    Vector3 axis{1.0f, 0.0f, 0.0f};
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
};

}  // namespace engine
