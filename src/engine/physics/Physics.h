#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Scene queries and global settings of the physics world. Queries see the
// colliders where their transforms are now. A ray or sweep that starts inside
// a collider does not hit it; triggers are hit unless the query or the global
// `queriesHitTriggers` says otherwise. Distances are capped at `kMaxQueryDistance`.
namespace Physics {

inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
inline constexpr int AllLayers = ~0;
inline constexpr float kMaxQueryDistance = 10000.0f;

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
             float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kMaxQueryDistance,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxQueryDistance,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The nearest hit of a collider that is not on `ignored` or below it (an
// actor's own body looking out), as if those colliders were not there.
bool RaycastIgnoring(const Transform& ignored, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                     float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Many rays from one origin (a visibility fan): results[i] is what Raycast
// answers for directions[i] with the same distance, mask and trigger rule,
// a miss leaving the entry with no collider. Only as many rays as both spans
// hold are cast; returns how many hit.
int RaycastFan(const Vector3& origin, std::span<const Vector3> directions, std::span<RaycastHit> results,
               float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every collider along the ray, nearest first (one hit per collider).
std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                   float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Fills the caller's buffer with the nearest hits, sorted; returns the count.
int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                    float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Sweeps a sphere. `distance` is how far the centre travelled; `point` is
// the contact on the surface. The single cast skips colliders the sphere
// overlaps at its start; the all and buffer forms report them first, with
// distance 0, point zero and the normal against the direction.
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                      float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> results,
                       float maxDistance = kMaxQueryDistance, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Exact shape overlaps (not bounding boxes).
std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                          int layerMask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                  const Quaternion& orientation = Quaternion::identity, int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(const Vector3& center, float radius, int layerMask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

Vector3 gravity();
void SetGravity(const Vector3& g);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
// Layer collision matrix for bodies and triggers (queries use their masks).
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
// Brings every collider to its transform now (queries do this themselves).
void SyncTransforms();
// A count that stands while every query would answer as before (for the same
// arguments): the colliders are synced first, and it moves on any change to
// a collider, its transform or its parents', or the trigger policy. Lets a
// caller keep what it found while nothing changed.
std::uint64_t QueryVersion();

}  // namespace Physics
}  // namespace engine
