#pragma once
// Bullet-side state of the physics world. Included only by physics sources.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Joint;
class Transform;
struct RigidbodyProxy;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose& o) const {
        return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
               rotation.w == o.rotation.w;
    }
};

struct ColliderProxy {
    // What every step reads of every collider comes first, in a few cache
    // lines; the Bullet objects, touched only on change, come last.
    Collider* collider = nullptr;
    // Its object and transform, read every step without going through the collider.
    const GameObject* object = nullptr;
    const Transform* transform = nullptr;
    std::uint64_t id = 0;
    bool active = false;
    bool trigger = false;
    bool hasPose = false;
    bool inQuery = false;
    bool inDynamicsStatic = false;
    // A build was made of builtShape at builtScale (its shape may be null: a
    // mesh collider without a mesh is not built again until either changes).
    bool built = false;
    bool changedForTriggers = false;  // listed in PhysicsWorldImpl::changedForTriggers
    int layer = 0;
    int staticLayer = -1;  // the layer the static copy was last given (its user index)
    // The transform change count when the pose was read, with the scale and
    // root read then: they hold while the transform and its parents stand.
    std::uint64_t poseAt = 0;
    Vector3 readScale;
    const void* readRoot = nullptr;
    RigidbodyProxy* body = nullptr;  // attached body (same object or a parent)
    const void* searchedParent = nullptr;  // hierarchy when the body was looked up
    const void* searchedRoot = nullptr;
    std::uint64_t searchedBodies = 0;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape builtShape;
    Vector3 builtScale;

    std::unique_ptr<btTriangleMesh> triangles;  // storage of a concave mesh shape
    std::uint32_t builtVersion = 0;  // counts rebuilds
    bool convex = true;  // false for triangle meshes
    // The built shape in its own frame, for inside tests.
    int kind = 0;  // ColliderShape::Kind
    Vector3 half;
    float radius = 0.0f;
    float halfSegment = 0.0f;
    int axis = 1;
    Pose pose;  // collider frame: object pose with the centre offset applied
    Quaternion inverseRotation;

    btCollisionObject queryObject;
    btCollisionObject staticObject;  // solid collider without a body, in the dynamics world
};

// True when `point` lies inside the collider's convex shape (convex meshes: never).
bool ProxyContains(const ColliderProxy& p, const Vector3& point);

struct RigidbodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> colliders;
    std::vector<std::pair<ColliderProxy*, std::uint32_t>> builtFrom;  // membership the compound was made from
    bool inWorld = false;
    bool active = false;
    bool kinematic = false;
    // Settings as last applied.
    struct Settings {
        float mass = -1, drag = -1, angularDrag = -1;
        bool kinematic = false, gravity = false;
        std::uint32_t constraints = 0;
        int mode = -1;
        Vector3 g;
        bool operator==(const Settings&) const = default;
    } applied;
    // Forces and velocities given before the body is in the world.
    std::vector<std::function<void(btRigidBody&)>> pending;
    Pose written;  // pose last written to the transform by the step
    bool hasWritten = false;
    int depth = 0;
};

struct JointProxy {
    Joint* joint = nullptr;
    std::vector<float> built;  // settings the constraint was made from
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
};

// Layers each collide with a mask of layers.
struct LayerMatrix {
    std::array<std::uint32_t, 32> masks;
    LayerMatrix() { masks.fill(0xffffffffu); }
    bool Collide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (masks[static_cast<std::size_t>(a)] >> b) & 1u;
    }
};

struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    // Query world: one object per active collider.
    btDefaultCollisionConfiguration queryConfig;
    btCollisionDispatcher queryDispatcher{&queryConfig};
    btDbvtBroadphase queryBroadphase;
    std::unique_ptr<btCollisionWorld> queryWorld;

    // Dynamics world.
    btDefaultCollisionConfiguration dynConfig;
    btCollisionDispatcher dynDispatcher{&dynConfig};
    btDbvtBroadphase dynBroadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynWorld;
    std::unique_ptr<btOverlapFilterCallback> layerFilter;

    std::unordered_map<Collider*, std::unique_ptr<ColliderProxy>> colliders;
    // The same proxies in registration order: the sync walks them every
    // step, straight through memory rather than through the map's buckets.
    std::vector<ColliderProxy*> colliderList;
    std::unordered_map<Rigidbody*, std::unique_ptr<RigidbodyProxy>> bodies;
    std::unordered_map<Joint*, std::unique_ptr<JointProxy>> joints;
    std::unordered_map<std::uint64_t, ColliderProxy*> byId;
    std::uint64_t nextId = 1;
    std::uint64_t bodiesVersion = 1;  // counts body registrations

    // Colliders came or went since the query tree was last rebalanced.
    bool queryTreeChanged = false;
    // Counts the changes that may change a query's answer: a collider come or
    // gone, switched on or off, relayered, made a trigger or not, reshaped,
    // put on another body, or its transform or a parent's touched.
    std::uint64_t queryVersion = 1;

    LayerMatrix layers;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

    // Trigger pairs (trigger id, other id) overlapping after the last step.
    std::set<std::pair<std::uint64_t, std::uint64_t>> triggerPairs;
    // Colliders whose overlaps may differ from the last trigger pass: moved,
    // reshaped, switched on or off, relayered, made a trigger or not, put on
    // another body. Pairs of two colliders that did none of it stand as they
    // were, so colliders that nothing moves near cost no test.
    std::vector<std::uint64_t> changedForTriggers;
    bool allChangedForTriggers = true;  // the layer matrix changed
    void ChangedForTriggers(ColliderProxy& p) {
        if (p.changedForTriggers || allChangedForTriggers) return;
        p.changedForTriggers = true;
        changedForTriggers.push_back(p.id);
        // Colliders made and destroyed between passes: all is tested again.
        if (changedForTriggers.size() > 2 * byId.size() + 64) {
            allChangedForTriggers = true;
            changedForTriggers.clear();
        }
    }

    // What a sync found standing: while the transforms, the colliders' fields
    // and states, the layers and the set of bodies keep these counts, a sync
    // would find every collider as the last one left it. A sync that does not
    // look up bodies leaves the full stamp as it was.
    struct SyncStamp {
        std::uint64_t transforms = 0, colliders = 0, layers = 0, bodies = 0;
        bool valid = false;
        bool operator==(const SyncStamp&) const = default;
    };
    SyncStamp syncedAt, fullSyncedAt;
    // A sync that looks up no bodies met a collider whose body may have changed.
    bool bodyLookupPending = false;
    SyncStamp CurrentStamp() const;

    // full: also looks up attached bodies; movedBodiesOnly: after the step.
    void SyncColliders(bool full, bool movedBodiesOnly);
    void SyncBodies();
    void SyncJoints();
    void WriteBackBodies();
    void DetectTriggers();

    void RemoveCollider(ColliderProxy& p);
    void RemoveBody(RigidbodyProxy& p);
    void RemoveJoint(JointProxy& p);
    void DetachFromBody(ColliderProxy& p);
    void ReleaseBodiesUsing(ColliderProxy& c);

    ColliderProxy* FindCollider(std::uint64_t id);
    bool QueryAccepts(const ColliderProxy& p, int layerMask, bool hitTriggers) const;
    bool HitTriggers(int triggerInteraction) const;
};

}  // namespace engine
