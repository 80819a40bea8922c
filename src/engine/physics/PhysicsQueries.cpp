/*
 * Answers ray, swept sphere and overlap queries against the colliders of the query world, and sets
 * the few world settings kept beside them. A query gets the world through a helper that first
 * syncs it if stale, gathers candidates from Bullet's broadphase and then tests each one by its
 * shape. Bullet hands back its own collision objects, whose user pointers lead to the collider
 * proxies. Distances in ray and sweep hits are world lengths, because directions are normalized
 * before casting. The setters reach the world without that sync and instead flag what their change
 * affects.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCasts.h"

namespace engine {

// A hit without a collider, as after a miss, gives null here and in rigidbody().
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

bool ProxyContains(const ColliderProxy& p, const Vector3& point) {
    // Without a pose there is no frame to test in, and triangle meshes have no inside.
    if (!p.convex || !p.hasPose) return false;
    // Moving the point into the collider's own frame lets the box, sphere and capsule be tested as
    // centred and unrotated. The comparisons below are strict, so a point exactly on the surface
    // is outside.
    const Vector3 l = p.inverseRotation * (point - p.pose.position);
    switch (static_cast<ColliderShape::Kind>(p.kind)) {
        case ColliderShape::Kind::Box:
            return std::fabs(l.x) < p.half.x && std::fabs(l.y) < p.half.y && std::fabs(l.z) < p.half.z;
        case ColliderShape::Kind::Sphere: return l.sqrMagnitude() < p.radius * p.radius;
        case ColliderShape::Kind::Capsule: {
            const float along = p.axis == 0 ? l.x : (p.axis == 1 ? l.y : l.z);
            // Finds the nearest point on the capsule's core segment; the point is inside if it
            // lies within the radius of it. With axis 1, halfSegment 0.5 and radius 0.25, the
            // local point (0.1, 0.7, 0) clamps to 0.5 along y, leaving (0.1, 0.2, 0): 0.05 is
            // below 0.0625, so it is inside.
            const float c = std::clamp(along, -p.halfSegment, p.halfSegment);
            const Vector3 seg = p.axis == 0 ? Vector3(c, 0, 0) : (p.axis == 1 ? Vector3(0, c, 0) : Vector3(0, 0, c));
            return (l - seg).sqrMagnitude() < p.radius * p.radius;
        }
        // Convex meshes get past the check at the top and are refused here.
        case ColliderShape::Kind::Mesh: return false;
    }
    return false;
}

namespace {

// Brings the query world up to date before a query looks at it, so transforms moved since the last
// sync are seen. A query that went straight to impl() could answer from old poses.
PhysicsWorldImpl& World() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncIfStale();
    return w.impl();
}

// Null for an object that carries no proxy, such as the temporary probe in Overlap.
ColliderProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
}

// Compares the squared length, so directions of about 1e-6 or shorter are refused before anything
// normalizes them. A NaN component fails the comparison too.
bool ValidDirection(const Vector3& d) { return d.sqrMagnitude() > 1e-12f; }

float ClampDistance(float d) {
    // Written as a negated test so that NaN also becomes 0, which callers treat as nothing to
    // cast. Infinity comes down to the maximum below.
    if (!(d > 0.0f)) return 0.0f;
    return std::min(d, Physics::kMaxQueryDistance);
}

// Nearest hit per collider along a ray, over the broadphase. Boxes, spheres
// and capsules are tested exactly here; meshes go to Bullet's ray test, front
// faces only. Rays starting inside a convex collider skip it.
struct RayCollector : btBroadphaseRayCallback {
    const PhysicsWorldImpl& world;
    int mask;
    bool hitTriggers;
    bool all;
    Vector3 origin;
    Vector3 dir;
    float length;
    std::vector<RaycastHit> hits;  // all mode: one per collider
    // Colliders on this transform or below it are passed over.
    const Transform* ignored = nullptr;
    // Holds a hit only in closest mode and only once `any` is set; in all mode it stays at its
    // default.
    RaycastHit best;
    bool any = false;

    RayCollector(const PhysicsWorldImpl& w, int m, bool t, bool a, const Vector3& o, const Vector3& d, float len)
        : world(w), mask(m), hitTriggers(t), all(a), origin(o), dir(d), length(len) {
        for (int i = 0; i < 3; ++i) {
            const float di = i == 0 ? d.x : (i == 1 ? d.y : d.z);
            // A zero component gets BT_LARGE_FLOAT as a marker, which TraverseRay compares for
            // exactly, so the two must agree. Direction (0, 0.6, -0.8) gives inverses (large,
            // 1.667, -1.25) and signs (0, 0, 1).
            m_rayDirectionInverse[i] = di == 0.0f ? BT_LARGE_FLOAT : 1.0f / di;
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // Bullet's own ray walk takes its length limit from here; TraverseRay works from `length`
        // and `best` instead.
        m_lambda_max = len;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        ColliderProxy* p = ProxyOf(obj);
        // The shape may be null, as for a mesh collider that has no mesh.
        if (!p || !p->shape || !world.QueryAccepts(*p, mask, hitTriggers)) return true;
        // In closest mode, once something is hit, the shape tests need not look past it. All mode
        // keeps the full length for each collider.
        const float maxT = all || !any ? length : best.distance;
        float t = 0.0f;
        Vector3 n;
        bool hit = false;
        const auto kind = static_cast<ColliderShape::Kind>(p->kind);
        if (kind == ColliderShape::Kind::Mesh) {
            // The mesh test runs over the full ray, so its fraction is of `length`: 0.25 on a ray
            // of 20 is a distance of 5. The limit is applied afterwards by comparing with maxT.
            btCollisionWorld::ClosestRayResultCallback cb(ToBt(origin), ToBt(origin + dir * length));
            cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
            btTransform from(btQuaternion::getIdentity(), ToBt(origin));
            btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
            btCollisionWorld::rayTestSingle(from, to, obj, p->shape.get(), obj->getWorldTransform(), cb);
            if (cb.hasHit()) {
                t = cb.m_closestHitFraction * length;
                // A zero normal is passed on as it is, since normalizing it would divide by zero.
                n = FromBt(cb.m_hitNormalWorld.length2() > 0 ? cb.m_hitNormalWorld.normalized() : cb.m_hitNormalWorld);
                hit = t <= maxT;
            }
        } else {
            // Rotation and translation keep lengths, so the distance found in the collider's frame
            // holds in the world unchanged. Only the normal has to be turned back.
            const Quaternion& inv = p->inverseRotation;
            const Vector3 o = inv * (origin - p->pose.position);
            const Vector3 d = inv * dir;
            if (kind == ColliderShape::Kind::Box) hit = RayBox(o, d, p->half, maxT, t, n);
            else if (kind == ColliderShape::Kind::Sphere) hit = RaySphere(o, d, Vector3::zero, p->radius, maxT, t, n);
            else hit = RayCapsule(o, d, p->axis, p->halfSegment, p->radius, maxT, t, n);
            if (hit) n = p->pose.rotation * n;
        }
        if (!hit) return true;
        // This has to come before `best` is written: an ignored collider must neither be reported
        // nor shorten the ray for those behind it. Testing it after the shape means the hierarchy
        // is consulted only for real hits.
        if (ignored && p->transform->IsChildOf(*ignored)) return true;
        RaycastHit h;
        h.distance = t;
        h.point = origin + dir * t;
        h.normal = n;
        h.collider = p->collider;
        if (all) hits.push_back(h);
        else if (!any || t < best.distance) best = h;
        any = true;
        return true;
    }
};

// Walks the broadphase trees along the ray, nearer child first; in closest
// mode the ray shortens with each hit, so far subtrees are never opened.
void TraverseRay(btDbvtBroadphase& bp, RayCollector& cb) {
    const float o[3] = {cb.origin.x, cb.origin.y, cb.origin.z};
    const float* inv = &cb.m_rayDirectionInverse[0];
    // Children are opened in the order the ray meets them along its main axis.
    const float ad[3] = {std::fabs(cb.dir.x), std::fabs(cb.dir.y), std::fabs(cb.dir.z)};
    // Takes the axis with the largest direction component, the lower axis winning a tie. Direction
    // (0.6, 0, -0.8) gives axis 2, walked backwards.
    const int axis = ad[0] >= ad[1] && ad[0] >= ad[2] ? 0 : (ad[1] >= ad[2] ? 1 : 2);
    const bool backwards = cb.m_signs[axis] != 0;
    btDbvtNode* stack[256];
    // Bullet's broadphase keeps its proxies in two trees, and both must be searched. A hit in the
    // first already limits the walk through the second.
    for (btDbvt& set : bp.m_sets) {
        if (!set.m_root) continue;
        int top = 0;
        stack[top++] = set.m_root;
        while (top > 0) {
            btDbvtNode* node = stack[--top];
            // Read again for each node taken off the stack, because a hit found since the node was
            // pushed may now lie in front of it.
            const float limit = cb.all || !cb.any ? cb.length : cb.best.distance;
            const btScalar* mn = node->volume.Mins().m_floats;
            const btScalar* mx = node->volume.Maxs().m_floats;
            // Slab test: [t0, t1] is the stretch of the ray inside the node's box, narrowed axis
            // by axis. Starting at 0 drops boxes behind the origin and keeps boxes that contain
            // it.
            float t0 = 0.0f, t1 = limit;
            bool miss = false;
            for (int i = 0; i < 3; ++i) {
                // The ray runs parallel to these two faces, so no distance along it can be worked
                // out. It is either between them for its whole length or misses the box.
                if (inv[i] == BT_LARGE_FLOAT) {
                    if (o[i] < mn[i] || o[i] > mx[i]) {
                        miss = true;
                        break;
                    }
                    continue;
                }
                // Distances to the two faces. From o = 10 with inverse -1.25, a box from 2 to 4
                // gives 10 and 7.5; the swap puts the entry, 7.5, first.
                float a = (mn[i] - o[i]) * inv[i], b = (mx[i] - o[i]) * inv[i];
                if (a > b) std::swap(a, b);
                t0 = a > t0 ? a : t0;
                t1 = b < t1 ? b : t1;
                if (t0 > t1) {
                    miss = true;
                    break;
                }
            }
            if (miss) continue;
            if (node->isleaf()) {
                cb.process(static_cast<btBroadphaseProxy*>(node->data));
                continue;
            }
            if (top + 2 > 256) {
                // Too deep for the fixed stack: fall back to Bullet's walk.
                bp.rayTest(ToBt(cb.origin), ToBt(cb.origin + cb.dir * cb.length), cb);
                return;
            }
            btDbvtNode* near = node->childs[0];
            btDbvtNode* far = node->childs[1];
            // Going forwards, the child with the smaller minimum is met first; going backwards,
            // the one with the larger maximum. Forwards with minimums 5 and 1, the children are
            // swapped.
            const bool swap = backwards ? near->volume.Maxs()[axis] < far->volume.Maxs()[axis]
                                        : near->volume.Mins()[axis] > far->volume.Mins()[axis];
            if (swap) std::swap(near, far);
            // The stack is last in, first out, so the far child goes in first and the near one is
            // opened next.
            stack[top++] = far;
            stack[top++] = near;
        }
    }
}

void SortByDistance(std::vector<RaycastHit>& v) {
    std::sort(v.begin(), v.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Casts a ray over the query world (every hit, or the nearest one past the
// colliders under `ignored`) into `cb`; `cb` stays empty, nothing cast, for a
// ray of no direction or no length.
void CastRay(std::optional<RayCollector>& cb, const Vector3& origin, const Vector3& direction, float maxDistance,
             int mask, QueryTriggerInteraction q, bool all, const Transform* ignored) {
    // Checked before World(), so a ray without a direction does not cause a sync.
    if (!ValidDirection(direction)) return;
    PhysicsWorldImpl& w = World();
    const float len = ClampDistance(maxDistance);
    if (len <= 0.0f) return;
    // Normalizing the direction here is what makes each t a distance. The trigger setting is
    // resolved once for the whole cast.
    cb.emplace(w, mask, w.HitTriggers(static_cast<int>(q)), all, origin, direction.normalized(), len);
    cb->ignored = ignored;
    TraverseRay(w.queryBroadphase, *cb);
}

std::vector<RaycastHit> RayAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                               QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    std::optional<RayCollector> cb;
    CastRay(cb, origin, direction, maxDistance, mask, q, true, nullptr);
    // No collector means that nothing was cast, and the list is then empty.
    if (!cb) return out;
    out = std::move(cb->hits);
    SortByDistance(out);
    return out;
}

// Exact overlaps of a temporary shape with the world's colliders.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorldImpl& world;
    int mask;
    bool hitTriggers;
    std::vector<ColliderProxy*> found;

    OverlapCollector(const PhysicsWorldImpl& w, int m, bool t) : world(w), mask(m), hitTriggers(t) {}

    // Filters by layer and trigger setting before Bullet works out any contacts for the pair.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ColliderProxy* p = ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return p && world.QueryAccepts(*p, mask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may report points that are still apart; only negative distances, real
        // penetration, count. Surfaces that just touch do not overlap.
        if (cp.getDistance() >= 0.0f) return 0;
        ColliderProxy* pa = ProxyOf(a->getCollisionObject());
        ColliderProxy* pb = ProxyOf(b->getCollisionObject());
        // Either side may be the probe, which has no user pointer, so the side with a proxy is the
        // collider found. A pair can report several points, hence the duplicate check that
        // follows.
        ColliderProxy* p = pa ? pa : pb;
        if (p && std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
        return 0;
    }
};

std::vector<ColliderProxy*> Overlap(PhysicsWorldImpl& w, btCollisionShape& shape, const btTransform& t, int mask,
                                    bool hitTriggers) {
    // The probe is never added to the world and only borrows the shape, which must last until the
    // contact test returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(t);
    OverlapCollector cb(w, mask, hitTriggers);
    w.queryWorld->contactTest(&probe, cb);
    // Deterministic order: by registration.
    std::sort(cb.found.begin(), cb.found.end(), [](const ColliderProxy* a, const ColliderProxy* b) { return a->id < b->id; });
    return cb.found;
}

// Bullet's convex cast of the sphere against one mesh collider: its nearest
// hit over the mesh's triangles.
struct MeshSweepResult : btCollisionWorld::ConvexResultCallback {
    bool any = false;
    float fraction = 0.0f;
    btVector3 point;
    btVector3 normal;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // m_closestHitFraction is left as it started, so Bullet may still report triangles farther
        // away than one already seen. This check keeps the nearest, and the first of equals.
        if (any && r.m_hitFraction >= fraction) return m_closestHitFraction;
        btVector3 n = r.m_hitNormalLocal;
        // A normal is a direction, so only the object's rotation applies to it, not its position.
        if (!normalInWorldSpace) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
        if (n.length2() > 0) n.normalize();
        any = true;
        fraction = r.m_hitFraction;
        point = r.m_hitPointLocal;
        normal = n;
        return m_closestHitFraction;
    }
};

// A sphere swept over the broadphase, one hit per collider. Boxes, spheres
// and capsules are met in closed form; meshes go to Bullet's convex cast.
struct SweepCollector : btBroadphaseRayCallback {
    const PhysicsWorldImpl& world;
    int mask;
    bool hitTriggers;
    // Held by reference: the caller's list must outlive the collector.
    const std::vector<ColliderProxy*>& skip;
    Vector3 origin;
    Vector3 dir;
    float length;
    float radius;
    // The sphere is used for mesh casts only, while from and to also give the ends of the
    // broadphase walk in Sweep.
    btSphereShape sphere;
    btTransform from;
    btTransform to;
    std::vector<std::pair<const ColliderProxy*, RaycastHit>> hits;

    SweepCollector(const PhysicsWorldImpl& w, int m, bool t, const std::vector<ColliderProxy*>& s, const Vector3& o,
                   const Vector3& d, float len, float r)
        : world(w), mask(m), hitTriggers(t), skip(s), origin(o), dir(d), length(len), radius(r), sphere(r),
          from(btQuaternion::getIdentity(), ToBt(o)), to(btQuaternion::getIdentity(), ToBt(o + d * len)) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = len;
        hits.reserve(32);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        ColliderProxy* p = ProxyOf(obj);
        if (!p || !p->shape || !world.QueryAccepts(*p, mask, hitTriggers)) return true;
        // Colliders overlapping the sphere at its start were dealt with by Sweep; testing them
        // here could list them twice.
        if (std::find(skip.begin(), skip.end(), p) != skip.end()) return true;
        RaycastHit h;
        RoundedCore core;
        // Shapes that can be described as a rounded core are solved directly; the rest go through
        // Bullet.
        if (RoundedCoreOf(*p->shape, core)) {
            SweepContact c;
            if (!SweepSphere(core, p->pose.position, p->pose.rotation, p->inverseRotation, origin, dir, length, radius,
                             c))
                return true;
            h.distance = c.distance;
            h.point = c.point;
            h.normal = c.normal;
        } else {
            MeshSweepResult r;
            btCollisionWorld::objectQuerySingle(&sphere, from, to, obj, p->shape.get(), obj->getWorldTransform(), r,
                                                0.0f);
            if (!r.any) return true;
            h.distance = r.fraction * length;
            h.point = FromBt(r.point);
            h.normal = FromBt(r.normal);
        }
        h.collider = p->collider;
        hits.emplace_back(p, h);
        return true;
    }
};

std::vector<RaycastHit> Sweep(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int mask, QueryTriggerInteraction q, bool includeStartOverlaps) {
    std::vector<RaycastHit> out;
    // The negated test refuses a NaN radius as well as zero and negative ones.
    if (!ValidDirection(direction) || !(radius > 0.0f)) return out;
    PhysicsWorldImpl& w = World();
    const bool triggers = w.HitTriggers(static_cast<int>(q));
    const Vector3 dir = direction.normalized();
    const float len = ClampDistance(maxDistance);
    btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), ToBt(origin));
    // Needed even when start overlaps are not reported, because the collector uses the list to
    // pass over those colliders.
    const std::vector<ColliderProxy*> initial = Overlap(w, sphere, start, mask, triggers);
    if (includeStartOverlaps)
        for (ColliderProxy* p : initial) {
            RaycastHit h;
            // The sphere has not moved yet, so there is no surface contact to describe. The normal
            // simply faces back along the sweep: direction (0, 0, 1) gives (0, 0, -1). Distance
            // and point keep their defaults.
            h.normal = dir * -1.0f;
            h.collider = p->collider;
            out.push_back(h);
        }
    // Comes after the overlaps are added, so a sweep of no length still reports what the sphere
    // starts in.
    if (len <= 0.0f) return out;
    SweepCollector cb(w, mask, triggers, initial, origin, dir, len, radius);
    // The broadphase walk follows only the sphere's centre. Growing the node boxes by the radius
    // on all sides keeps colliders that the centre line misses but the sphere reaches.
    const btVector3 reach(radius, radius, radius);
    w.queryBroadphase.rayTest(cb.from.getOrigin(), cb.to.getOrigin(), cb, -reach, reach);
    // Nearest first; colliders met at the same distance in the order they came.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const auto& a, const auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return a.first->id < b.first->id;
    });
    // Appended behind the start overlaps, which therefore stay at the front of the list.
    for (const auto& [p, h] : cb.hits) out.push_back(h);
    return out;
}

// The nearest hit: the ray shortens with each hit, so far subtrees are never opened.
bool ClosestRay(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers, const Transform* ignored) {
    std::optional<RayCollector> cb;
    CastRay(cb, origin, direction, maxDistance, layerMask, triggers, false, ignored);
    // On a miss `hit` is left as the caller had it.
    if (!cb || !cb->any) return false;
    hit = cb->best;
    return true;
}

int CopyInto(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    // A short span cuts the list at its end: five hits into three slots keeps the first three and
    // returns 3. Slots past the returned count are not written.
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace

namespace Physics {

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    return ClosestRay(origin, direction, hit, maxDistance, layerMask, triggers, nullptr);
}

bool RaycastIgnoring(const Transform& ignored, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                     float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return ClosestRay(origin, direction, hit, maxDistance, layerMask, triggers, &ignored);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    RaycastHit h;
    return Raycast(origin, direction, h, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

int RaycastFan(const Vector3& origin, std::span<const Vector3> directions, std::span<RaycastHit> results,
               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Slot i answers direction i, and the shorter span sets the number of rays: eight directions
    // with five slots cast five.
    const std::size_t n = std::min(directions.size(), results.size());
    int hits = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Cleared first because a miss writes nothing, so an old hit would otherwise remain in the
        // slot.
        results[i] = RaycastHit{};
        if (ClosestRay(origin, directions[i], results[i], maxDistance, layerMask, triggers, nullptr)) ++hits;
    }
    return hits;
}

std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return RayAll(origin, direction, maxDistance, layerMask, triggers);
}

int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers) {
    // The whole list is gathered and sorted before copying, so a short span receives the nearest
    // hits.
    return CopyInto(RayAll(origin, direction, maxDistance, layerMask, triggers), results);
}

bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
              QueryTriggerInteraction triggers) {
    const Vector3 d = end - start;
    // The difference serves as direction and as range: from (0, 0, 0) to (0, 3, 4) the ray is 5
    // long. Two equal points have no direction and report no hit.
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

bool Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit h;
    return Linecast(start, end, h, layerMask, triggers);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                int layerMask, QueryTriggerInteraction triggers) {
    // Colliders the sphere starts in are left out, so the front of the sorted list is the nearest
    // one met on the way.
    const auto hits = Sweep(origin, radius, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                      int layerMask, QueryTriggerInteraction triggers) {
    // Unlike SphereCast, this also returns the colliders the sphere starts in, ahead of the
    // others.
    return Sweep(origin, radius, direction, maxDistance, layerMask, triggers, true);
}

int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> results,
                       float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return CopyInto(Sweep(origin, radius, direction, maxDistance, layerMask, triggers, true), results);
}

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                     QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius > 0.0f)) return out;
    PhysicsWorldImpl& w = World();
    btSphereShape sphere(radius);
    for (ColliderProxy* p : Overlap(w, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask,
                                    w.HitTriggers(static_cast<int>(triggers))))
        out.push_back(p->collider);
    return out;
}

int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                          QueryTriggerInteraction triggers) {
    const auto found = OverlapSphere(center, radius, layerMask, triggers);
    const std::size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                  int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsWorldImpl& w = World();
    // Signs are dropped and each half extent is at least 1e-4, so a flat box still has some
    // thickness: (2, 0, -1) becomes (2, 0.0001, 1).
    btBoxShape box(btVector3(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                             std::max(std::fabs(halfExtents.z), 1e-4f)));
    for (ColliderProxy* p : Overlap(w, box, btTransform(ToBt(orientation), ToBt(center)), layerMask,
                                    w.HitTriggers(static_cast<int>(triggers))))
        out.push_back(p->collider);
    return out;
}

bool CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

Vector3 gravity() { return PhysicsWorld::Get().impl().gravity; }

void SetGravity(const Vector3& g) {
    PhysicsWorldImpl& w = PhysicsWorld::Get().impl();
    w.gravity = g;
    w.dynWorld->setGravity(ToBt(g));
    // Gravity is among the settings remembered as applied to each body, so every body is flagged
    // to have its settings looked at again.
    for (auto& [rb, p] : w.bodies) rb->settingsChanged_ = true;
}

bool queriesHitTriggers() { return PhysicsWorld::Get().impl().queriesHitTriggers; }
void SetQueriesHitTriggers(bool hit) {
    PhysicsWorldImpl& w = PhysicsWorld::Get().impl();
    // Only a real change raises the count, so setting the same value again does not make earlier
    // query answers look outdated.
    if (w.queriesHitTriggers != hit) ++w.queryVersion;
    w.queriesHitTriggers = hit;
}

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The masks cover layers 0 to 31, and shifting by a number outside that range would be
    // undefined.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    PhysicsWorldImpl& w = PhysicsWorld::Get().impl();
    // Collide reads only one layer's mask, so the bit is set from both sides. For layers 3 and 8
    // that is bit 8 of mask 3 and bit 3 of mask 8.
    auto set = [&](int a, int b) {
        auto& m = w.layers.masks[static_cast<std::size_t>(a)];
        if (ignore) m &= ~(1u << b);
        else m |= (1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // A changed matrix can start or end any trigger pair, even between colliders that stand still.
    w.allChangedForTriggers = true;
    // Existing broadphase pairs were admitted under the old matrix.
    for (auto& [rb, p] : w.bodies) rb->settingsChanged_ = true;
    for (auto& [c, p] : w.colliders)
        if (p->inDynamicsStatic) {
            // Removing the object also drops its broadphase pairs. The flag is cleared with it so
            // that it matches the object's absence from the dynamics world.
            w.dynWorld->removeCollisionObject(&p->staticObject);
            p->inDynamicsStatic = false;
        }
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer outside 0 to 31 counts as colliding, so the answer for it is false.
    return !PhysicsWorld::Get().impl().layers.Collide(layer1, layer2);
}

void SyncTransforms() { PhysicsWorld::Get().Sync(); }

// Goes through World() so that changes still waiting for a sync are counted before the number is
// read.
std::uint64_t QueryVersion() { return World().queryVersion; }

}  // namespace Physics
}  // namespace engine
