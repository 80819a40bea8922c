#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

struct RigidbodyProxy;

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Bit flags, combinable with `|`.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// A body moved by the physics step. It collides with the colliders of its own
// object and of descendants that have no body of their own. A kinematic body
// follows its transform and pushes dynamic ones; a dynamic body writes its pose
// back to the transform after each step, and a transform moved by the game
// teleports it.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Settings; the world applies changes at the next step.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Follows its transform and pushes dynamic bodies; turned off, the body
    // starts from the transform's pose.
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // Stored for drawing; the headless step has nothing to interpolate.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    void SetMass(float m) { mass = m; }
    void SetDrag(float d) { drag = d; }
    void SetAngularDrag(float d) { angularDrag = d; }
    void SetIsKinematic(bool k) { isKinematic = k; }
    void SetUseGravity(bool g) { useGravity = g; }
    void SetConstraints(RigidbodyConstraints c) { constraints = c; }
    void SetInterpolation(RigidbodyInterpolation i) { interpolation = i; }
    void SetCollisionDetectionMode(CollisionDetectionMode m) { collisionDetectionMode = m; }

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& v);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Kinematic moves: the body arrives at the pose at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    RigidbodyProxy* proxy_ = nullptr;  // owned by the physics world
    // Forces a re-apply of the settings at the next sync.
    bool settingsChanged_ = true;
};

}  // namespace engine
