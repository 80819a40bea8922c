/*
 * Mirrors the engine's colliders, rigid bodies and joints into two Bullet worlds: a query world
 * holding a copy of each active collider, triggers included, and a dynamics world holding the
 * simulated bodies, their constraints and static copies of solid colliders that have no body. A
 * step syncs colliders, then bodies, then joints, because each stage uses what the one before it
 * built; it then simulates, writes the poses back to the transforms, syncs the moved colliders and
 * looks for trigger pairs. Queries need just the lighter collider sync. Change counts and
 * per-proxy stamps let a sync pass over whatever stood still. The Bullet worlds hold raw pointers
 * to shapes and bodies owned by the proxies, so an object leaves its world before its memory is
 * freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Set by the constructor and cleared by the destructor, so Existing() can return null where no
// world has been made.
PhysicsWorld* g_world = nullptr;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Layer collision matrix for the dynamics world: bodies keep their layer in
// the collision object's user index.
struct LayerFilter : btOverlapFilterCallback {
    // Read without a null check, so it has to be set before the filter is given to the pair cache.
    // It points at the world's own matrix, so later edits of the matrix take effect without
    // touching the filter.
    const LayerMatrix* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree. Static copies leave the static group out of their mask, so
        // two of them are rejected here before the layers are looked at.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        return matrix->Collide(a->getUserIndex(), b->getUserIndex());
    }
};

// Fills the proxy's own description of the shape (half, radius, halfSegment, axis) next to the
// Bullet shape. The scale is baked into both, so a change of scale needs a new shape. Returns null
// for a mesh that yields nothing to collide with.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, const Vector3& scale, ColliderProxy& p) {
    const Vector3 k = Abs(scale);
    p.triangles.reset();
    p.convex = true;
    p.kind = static_cast<int>(s.kind);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // The proxy keeps the exact half size while Bullet gets at least 1e-4 per axis. A size
            // of (2, 1, 0) at scale 1 stores (1, 0.5, 0) but builds (1, 0.5, 0.0001).
            const Vector3 half = Vector3::Scale(Abs(s.size), k) * 0.5f;
            p.half = half;
            return std::make_unique<btBoxShape>(ToBt(Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f))));
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale
            // (1, -3, 2) gives 1.5.
            const float r = std::fabs(s.radius) * std::max({k.x, k.y, k.z});
            p.radius = r;
            return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(s.direction, 0, 2);
            const float along = axis == 0 ? k.x : (axis == 1 ? k.y : k.z);
            const float across = axis == 0 ? std::max(k.y, k.z) : (axis == 1 ? std::max(k.x, k.z) : std::max(k.x, k.y));
            const float r = std::max(std::fabs(s.radius) * across, 1e-4f);
            // Bullet wants the length of the cylinder without its caps. Height 2 and radius 0.5
            // along Y under scale (1, 2, 1) give r = 0.5 and cyl = 4 - 1 = 3. A height shorter
            // than both caps gives 0, which leaves a sphere.
            const float cyl = std::max(std::fabs(s.height) * along - 2.0f * r, 0.0f);
            p.radius = r;
            p.halfSegment = cyl * 0.5f;
            p.axis = axis;
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
            return std::make_unique<btCapsuleShape>(r, cyl);
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh || s.mesh->triangles.size() < 3 || s.mesh->vertices.empty()) return nullptr;
            const auto& verts = s.mesh->vertices;
            if (s.convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Vertices take the signed scale, not its absolute value, so a mirrored object
                // gets a mirrored mesh. Passing false puts off the bounds update, which is then
                // done once after the last point.
                for (const Vector3& v : verts) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.0f);
                return hull;
            }
            auto tm = std::make_unique<btTriangleMesh>();
            const auto& tris = s.mesh->triangles;
            const int nv = static_cast<int>(verts.size());
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
                // A triangle with an index outside the vertex array is dropped and the others are
                // kept; if none remain, the result is null.
                if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
                tm->addTriangle(ToBt(Vector3::Scale(verts[static_cast<std::size_t>(a)], scale)),
                                ToBt(Vector3::Scale(verts[static_cast<std::size_t>(b)], scale)),
                                ToBt(Vector3::Scale(verts[static_cast<std::size_t>(c)], scale)));
            }
            if (tm->getNumTriangles() == 0) return nullptr;
            auto shape = std::make_unique<btBvhTriangleMeshShape>(tm.get(), true);
            // The Bullet shape refers to the triangle data without owning it, so the proxy keeps
            // the data alive for as long as the shape.
            p.triangles = std::move(tm);
            p.convex = false;
            return shape;
        }
    }
    return nullptr;
}

// A world pose of position and rotation alone: the shape's centre taken through the transform,
// with the transform's rotation. Scale has no place in it because BuildShape has already applied
// it.
Pose ColliderPose(const Collider& c, const ColliderShape& s) {
    const Transform& t = c.transform();
    return {t.TransformPoint(s.center), t.rotation()};
}

btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }

Pose ObjectPose(const Transform& t) { return {t.position(), t.rotation()}; }

// Number of ancestors: 0 for a root, 2 for a grandchild. WriteBackBodies sorts by it.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

// ---------------------------------------------------------------- impl

PhysicsWorldImpl::PhysicsWorldImpl() {
    // The worlds receive addresses of the dispatchers, broadphases, solver and configurations,
    // which are members of this object and must outlive them.
    queryWorld = std::make_unique<btCollisionWorld>(&queryDispatcher, &queryBroadphase, &queryConfig);
    dynWorld = std::make_unique<btDiscreteDynamicsWorld>(&dynDispatcher, &dynBroadphase, &solver, &dynConfig);
    auto filter = std::make_unique<LayerFilter>();
    filter->matrix = &layers;
    layerFilter = std::move(filter);
    // The pair cache stores a bare pointer, so layerFilter owns the filter for the life of the
    // world.
    dynWorld->getPairCache()->setOverlapFilterCallback(layerFilter.get());
    dynWorld->setGravity(ToBt(gravity));
    // Static copies are moved by hand (updateSingleAabb) when their transform moves.
    dynWorld->setForceUpdateAllAabbs(false);
}

// Joints go first because their constraints refer to bodies, and bodies go before the colliders
// whose shapes they use. The components may outlive this world, so their proxy_ pointers are
// cleared.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& [j, p] : joints) {
        RemoveJoint(*p);
        j->proxy_ = nullptr;
    }
    for (auto& [rb, p] : bodies) {
        RemoveBody(*p);
        rb->proxy_ = nullptr;
    }
    for (auto& [c, p] : colliders) {
        RemoveCollider(*p);
        c->proxy_ = nullptr;
    }
}

// Ids come from a counter that just goes up, so the id of a collider that has since been removed
// gives null here and cannot match a newer one. This is why trigger pairs and pending events are
// kept as ids.
ColliderProxy* PhysicsWorldImpl::FindCollider(std::uint64_t id) {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

bool PhysicsWorldImpl::HitTriggers(int triggerInteraction) const {
    if (triggerInteraction == static_cast<int>(QueryTriggerInteraction::Ignore)) return false;
    if (triggerInteraction == static_cast<int>(QueryTriggerInteraction::Collide)) return true;
    // Any value other than Ignore or Collide falls back to the world's own setting.
    return queriesHitTriggers;
}

bool PhysicsWorldImpl::QueryAccepts(const ColliderProxy& p, int layerMask, bool hitTriggers) const {
    if (!p.active) return false;
    if (p.trigger && !hitTriggers) return false;
    // Checked before the shift below, which is undefined for a negative count or one of 32 and up.
    // Layer 5 with mask 32 passes, since 32 >> 5 is 1; mask -1 lets all 32 layers through.
    if (p.layer < 0 || p.layer > 31) return false;
    return (static_cast<std::uint32_t>(layerMask) >> p.layer) & 1u;
}

// The proxy stays registered. With its constraint gone, SyncJoints builds a new one as soon as the
// joint is usable again.
void PhysicsWorldImpl::RemoveJoint(JointProxy& p) {
    if (p.constraint) dynWorld->removeConstraint(p.constraint.get());
    p.constraint.reset();
    p.a = p.b = nullptr;
}

void PhysicsWorldImpl::RemoveBody(RigidbodyProxy& p) {
    if (p.body) {
        // Constraints hold references to the body, so they leave before it does. The btRigidBody
        // itself is kept, and SyncBodies can put it back into the world later.
        for (auto& [j, jp] : joints)
            if (jp->a == p.body.get() || jp->b == p.body.get()) RemoveJoint(*jp);
    }
    if (p.inWorld) dynWorld->removeRigidBody(p.body.get());
    p.inWorld = false;
}

// Unlinks the collider from its body's list without touching the compound. SyncBodies notices the
// shorter list, because it no longer equals builtFrom, and rebuilds.
void PhysicsWorldImpl::DetachFromBody(ColliderProxy& p) {
    if (p.body) {
        auto& list = p.body->colliders;
        list.erase(std::remove(list.begin(), list.end(), &p), list.end());
    }
    p.body = nullptr;
}

// The two flags make a second call harmless. The shape stays, so a collider that is switched on
// again can reuse it, while active = false makes the next sync look up its body afresh.
void PhysicsWorldImpl::RemoveCollider(ColliderProxy& p) {
    if (p.inQuery) queryWorld->removeCollisionObject(&p.queryObject);
    if (p.inDynamicsStatic) dynWorld->removeCollisionObject(&p.staticObject);
    p.inQuery = p.inDynamicsStatic = false;
    DetachFromBody(p);
    p.active = false;
}

// A compound holds bare pointers to its child shapes, so each body built with this collider must
// give up its compound before the shape is replaced or freed. Clearing builtFrom makes SyncBodies
// build a new one.
void PhysicsWorldImpl::ReleaseBodiesUsing(ColliderProxy& c) {
    for (auto& [rb, bp] : bodies)
        for (auto& m : bp->builtFrom)
            if (m.first == &c) {
                RemoveBody(*bp);
                bp->builtFrom.clear();
                if (bp->body) bp->body->setCollisionShape(nullptr);
                bp->compound.reset();
                // The list being walked has just been cleared, so the inner loop must not go on.
                break;
            }
}

// The last field marks the stamp as filled in, which SyncColliders tests through syncedAt.valid.
PhysicsWorldImpl::SyncStamp PhysicsWorldImpl::CurrentStamp() const {
    return {Transform::changeCount(), Collider::changeCount(), GameObject::layerChangeCount(), bodiesVersion, true};
}

// Runs in three ways. With (false, false) it prepares for queries; with (true, false) it opens a
// step and also renews the links from colliders to bodies; with (false, true) it follows the
// simulation and visits just the colliders of simulated bodies. For each collider it settles the
// active state, flags, body, shape and pose in that order, then its place in both worlds.
void PhysicsWorldImpl::SyncColliders(bool full, bool movedBodiesOnly) {
    if (movedBodiesOnly) {
        // No simulated body: no collider moved, and the colliders are not visited.
        bool simulated = false;
        for (const auto& [rb, bp] : bodies)
            if (bp->inWorld && !bp->kinematic) simulated = true;
        if (!simulated) return;
    }
    const SyncStamp stamp = CurrentStamp();
    // Nothing changed since the last sync of this kind: every collider stands.
    if (!movedBodiesOnly && stamp == (full ? fullSyncedAt : syncedAt)) return;
    // Only transforms changed: a collider whose transform stands is as it was.
    // (A full sync also needs no body lookup left over from a lighter one.)
    const bool onlyMoves = !movedBodiesOnly && syncedAt.valid && (!full || !bodyLookupPending) &&
                           stamp.colliders == syncedAt.colliders && stamp.layers == syncedAt.layers &&
                           stamp.bodies == syncedAt.bodies;
    const std::uint64_t now = stamp.transforms;
    // With nothing changed the walk waits on memory, not on work: the
    // proxies a few ahead, then their collider, object and transform, are
    // fetched while this one is read.
    constexpr std::size_t kAhead = 4;
    const std::size_t count = colliderList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Two distances are used because the nearer prefetch reads fields of the proxy itself: the
        // proxy asked for at i = 0 is number 8, and at i = 4 it is the one whose pointers are
        // read.
        if (i + 2 * kAhead < count) __builtin_prefetch(colliderList[i + 2 * kAhead]);
        if (onlyMoves) {
            // Most stand: only the proxy and its transform are read of them.
            if (i + kAhead < count) __builtin_prefetch(colliderList[i + kAhead]->transform);
            const ColliderProxy& p = *colliderList[i];
            if (!p.active) continue;
            // With now = 45 and poseAt = 40, a transform last changed at 38 still stands and
            // poseAt rises to 45, while one changed at 42 falls through to the full update below.
            if (p.hasPose && (p.poseAt == now || p.transform->WorldChangedAt() <= p.poseAt)) {
                colliderList[i]->poseAt = now;
                continue;
            }
        } else if (i + kAhead < count) {
            const ColliderProxy* next = colliderList[i + kAhead];
            __builtin_prefetch(next->collider);
            __builtin_prefetch(reinterpret_cast<const char*>(next->collider) + 64);
            __builtin_prefetch(next->object);
            __builtin_prefetch(next->transform);
        }
        ColliderProxy& p = *colliderList[i];
        Collider* c = p.collider;
        // After the step only colliders of simulated bodies have moved.
        if (movedBodiesOnly && (!p.active || !p.body || p.body->kinematic || !p.body->inWorld)) continue;
        const bool active = c->isActiveAndEnabled();
        if (!active) {
            if (p.active) {
                // RemoveCollider clears active, so this branch runs once per switching off and
                // later syncs pass straight on.
                RemoveCollider(p);
                ChangedForTriggers(p);
                ++queryVersion;
            }
            continue;
        }
        const bool wasActive = p.active;
        p.active = true;
        const int layer = p.object->layer();
        // Compared before the new values are stored below. A collider that has just become active
        // is marked even if its flags are the same as before.
        if (!wasActive || p.trigger != c->isTrigger || p.layer != layer) {
            ChangedForTriggers(p);
            ++queryVersion;
        }
        p.trigger = c->isTrigger;
        p.layer = layer;

        // Nothing up the transform's chain moved since the pose was read: the
        // pose, scale and root read then still hold.
        // A pose found standing holds up to now, so a sync with no transform
        // changed since does not walk the chain again.
        const Transform& tr = *p.transform;
        const bool standing = p.hasPose && (p.poseAt == now || tr.WorldChangedAt() <= p.poseAt);
        if (standing) p.poseAt = now;
        // The body is looked up again when the hierarchy or the set of bodies changed.
        const Transform* parent = tr.parent();
        // A standing transform has the root it had when last read, which saves the walk up the
        // hierarchy.
        const void* root = standing ? p.readRoot : &const_cast<Transform&>(tr).root();
        const bool lookupDue =
            !wasActive || parent != p.searchedParent || root != p.searchedRoot || p.searchedBodies != bodiesVersion;
        // A lighter sync leaves the link to the body alone and records that a lookup is owed.
        // Without this note the next full sync could take the moves-only path and skip this
        // collider. A collider that has just become active is looked up at once in either kind.
        if (lookupDue && !full && wasActive) bodyLookupPending = true;
        if ((full || !wasActive) && lookupDue) {
            p.searchedParent = parent;
            p.searchedRoot = root;
            p.searchedBodies = bodiesVersion;
            Rigidbody* rb = c->GetComponentInParent<Rigidbody>();
            RigidbodyProxy* bp = nullptr;
            if (rb) {
                // A Rigidbody that is not registered here counts as no body, so the collider is
                // treated as a static one.
                auto it = bodies.find(rb);
                if (it != bodies.end()) bp = it->second.get();
            }
            if (bp != p.body) {
                // Must come before the assignment, since it uses p.body to find the old body's
                // list.
                DetachFromBody(p);
                p.body = bp;
                if (bp) bp->colliders.push_back(&p);
                ChangedForTriggers(p);
                ++queryVersion;
            }
        }

        const Vector3 scale = standing ? p.readScale : tr.lossyScale();
        bool rebuilt = false;
        if (!p.built || !c->HasShape(p.builtShape) || !(p.builtScale == scale)) {
            const ColliderShape s = c->shape();
            // Everything that points at the old shape lets go of it before the assignment to
            // p.shape frees it: first the compounds, then both worlds.
            ReleaseBodiesUsing(p);
            if (p.inQuery) queryWorld->removeCollisionObject(&p.queryObject);
            if (p.inDynamicsStatic) dynWorld->removeCollisionObject(&p.staticObject);
            p.inQuery = p.inDynamicsStatic = false;
            p.shape = BuildShape(s, scale, p);
            p.built = true;
            // The proxy's address does not change with its shape, so this number is what tells
            // SyncBodies that the member differs.
            ++p.builtVersion;
            p.builtShape = s;
            p.builtScale = scale;
            rebuilt = true;
            ChangedForTriggers(p);
            ++queryVersion;
            // With no usable shape the collider stays out of both worlds. As built is set, the
            // build is not tried again until the shape or the scale changes.
            if (!p.shape) continue;
            p.shape->setUserPointer(&p);
            p.queryObject.setCollisionShape(p.shape.get());
            p.staticObject.setCollisionShape(p.shape.get());
            p.queryObject.setUserPointer(&p);
            p.staticObject.setUserPointer(&p);
        }
        if (!p.shape) continue;

        // A rebuilt shape may have a new centre.
        bool moved = false;
        if (!standing || rebuilt) {
            // Touched, if not moved: its place in the hierarchy may differ.
            ++queryVersion;
            const Pose pose = ColliderPose(*c, rebuilt ? p.builtShape : c->shape());
            // Tested against the old pose before it is overwritten. A transform that was touched
            // but ended where it was gives false here and causes no bounds update.
            moved = !p.hasPose || !(pose == p.pose);
            p.pose = pose;
            if (moved) {
                p.inverseRotation = Quaternion::Inverse(pose.rotation);
                ChangedForTriggers(p);
            }
            p.hasPose = true;
            p.poseAt = Transform::changeCount();
            p.readScale = scale;
            p.readRoot = root;
        }
        if (moved || rebuilt) {
            const btTransform t = ToBt(p.pose);
            // Set before the object is added below, because Bullet computes its bounding box from
            // this transform on adding.
            p.queryObject.setWorldTransform(t);
            p.staticObject.setWorldTransform(t);
        }
        if (!p.inQuery) {
            queryWorld->addCollisionObject(&p.queryObject, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            p.inQuery = true;
            queryTreeChanged = true;
        } else if (moved) {
            // The query world is never stepped, so nothing else would move this box in its tree.
            queryWorld->updateSingleAabb(&p.queryObject);
        }

        // Triggers take no part in the simulation, and a collider with a body is simulated as a
        // child of that body's compound. What remains gets a static copy.
        const bool wantStatic = !p.trigger && p.body == nullptr;
        if (p.staticLayer != p.layer) {
            // LayerFilter reads the layer from the user index.
            p.staticObject.setUserIndex(p.layer);
            p.staticLayer = p.layer;
        }
        if (wantStatic && !p.inDynamicsStatic) {
            p.staticObject.setCollisionFlags(p.staticObject.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            // Bullet refreshes the boxes of active objects only in this setup, so a sleeping copy
            // costs nothing per step but needs the updateSingleAabb call below when it moves.
            p.staticObject.setActivationState(ISLAND_SLEEPING);
            dynWorld->addCollisionObject(&p.staticObject, btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            p.inDynamicsStatic = true;
        } else if (!wantStatic && p.inDynamicsStatic) {
            dynWorld->removeCollisionObject(&p.staticObject);
            p.inDynamicsStatic = false;
        } else if (wantStatic && moved) {
            dynWorld->updateSingleAabb(&p.staticObject);
        }
    }
    // This pass saw just some of the colliders, so it must not claim the stamp; the next complete
    // sync still has to look at what the step moved.
    if (movedBodiesOnly) return;
    // The walk ticks none of the counts: they stand as read before it.
    syncedAt = stamp;
    if (full) {
        fullSyncedAt = stamp;
        bodyLookupPending = false;
    }
}

// Expects a full SyncColliders just before it, as it reads the colliders' body links, poses and
// shapes. For each body it gathers the members, rebuilds the compound if they changed, applies
// settings, places the body, adds it to the world and runs the queued commands.
void PhysicsWorldImpl::SyncBodies() {
    for (auto& [rb, pp] : bodies) {
        RigidbodyProxy& p = *pp;
        const bool active = rb->isActiveAndEnabled();
        // Solid colliders that move with this body, in a stable order.
        std::vector<std::pair<ColliderProxy*, std::uint32_t>> members;
        if (active)
            for (ColliderProxy* c : p.colliders)
                if (c->active && !c->trigger && c->shape) members.emplace_back(c, c->builtVersion);
        // The same members in another list order must compare equal to builtFrom; otherwise a mere
        // reordering would rebuild the body.
        std::sort(members.begin(), members.end());
        // A body without a solid collider is not simulated. Its queued commands are left in place,
        // because the loop moves on before they are cleared.
        if (!active || members.empty()) {
            RemoveBody(p);
            p.active = false;
            continue;
        }
        p.active = true;
        const Transform& t = rb->transform();
        const Pose now = ObjectPose(t);
        const btTransform bodyWorld = ToBt(now);

        if (members != p.builtFrom || !p.body) {
            // Takes the body and its constraints out of the world before the old compound is freed
            // by the next assignment.
            RemoveBody(p);
            p.compound = std::make_unique<btCompoundShape>();
            const btTransform inv = bodyWorld.inverse();
            // Children are placed relative to the object's own transform, so the body's origin,
            // which Bullet takes as the centre of mass, is the object's position. For an unrotated
            // body at (5, 0, 0), a collider at (5, 1, 0) sits at (0, 1, 0).
            for (auto& [c, v] : members) p.compound->addChildShape(inv * ToBt(c->pose), c->shape.get());
            p.builtFrom = members;
            if (!p.body) {
                // The mass of 1 is a placeholder that the settings block below replaces. There is
                // no motion state: poses are set on the body and read from it directly.
                btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, p.compound.get());
                p.body = std::make_unique<btRigidBody>(info);
                p.body->setUserPointer(&p);
                p.body->setWorldTransform(bodyWorld);
                p.body->setInterpolationWorldTransform(bodyWorld);
            } else {
                p.body->setCollisionShape(p.compound.get());
            }
            // Inertia and sweep radius depend on the compound, so a new compound forces the
            // settings to be applied again even if none changed.
            rb->settingsChanged_ = true;
            p.depth = Depth(t);
        }
        btRigidBody& body = *p.body;
        body.setUserIndex(rb->gameObject().layer());

        // Comparing a snapshot catches fields that were changed without raising settingsChanged_.
        // World gravity is part of it, so changing gravity reaches each body at the next step.
        const RigidbodyProxy::Settings want{rb->mass,
                                            rb->drag,
                                            rb->angularDrag,
                                            rb->isKinematic,
                                            rb->useGravity,
                                            static_cast<std::uint32_t>(rb->constraints),
                                            static_cast<int>(rb->collisionDetectionMode),
                                            gravity};
        if (rb->settingsChanged_ || !(want == p.applied)) {
            rb->settingsChanged_ = false;
            // Turned dynamic: start from where the animation left the transform.
            if (p.applied.kinematic && !rb->isKinematic) p.hasWritten = false;
            p.applied = want;
            p.kinematic = rb->isKinematic;
            // Otherwise addRigidBody would overwrite the gravity chosen below with the world's,
            // and useGravity = false would have no effect.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            if (p.kinematic) {
                body.setMassProps(0.0f, btVector3(0, 0, 0));
                body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                // Keeps a kinematic body from being put to sleep.
                body.setActivationState(DISABLE_DEACTIVATION);
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
            } else {
                const float mass = std::max(rb->mass, 1e-4f);
                btVector3 inertia(0, 0, 0);
                p.compound->calculateLocalInertia(mass, inertia);
                body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
                body.setMassProps(mass, inertia);
                // Bullet's plain setActivationState does not leave DISABLE_DEACTIVATION, so a body
                // that was kinematic needs the forced form.
                body.forceActivationState(ACTIVE_TAG);
                body.activate(true);
            }
            body.updateInertiaTensor();
            body.setGravity(rb->useGravity && !p.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
            // Bullet's damping runs from 0 to 1, so a drag of 2.5 acts as 1.
            body.setDamping(std::clamp(rb->drag, 0.0f, 1.0f), std::clamp(rb->angularDrag, 0.0f, 1.0f));
            const auto c = rb->constraints;
            body.setLinearFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                           HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                           HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
            body.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                            HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                            HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
            if (rb->collisionDetectionMode != CollisionDetectionMode::Discrete) {
                btVector3 mn, mx;
                p.compound->getAabb(btTransform::getIdentity(), mn, mx);
                const btVector3 ext = (mx - mn) * 0.5f;
                // The thinnest half extent decides. A 2 x 1 x 0.4 box gives r = 0.2, so sweeping
                // starts at 0.1 of movement per step with a sphere of radius 0.16. The floor of
                // 0.01 keeps the threshold above zero, which would switch sweeping off.
                const float r = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
                body.setCcdMotionThreshold(r * 0.5f);
                body.setCcdSweptSphereRadius(r * 0.8f);
            } else {
                body.setCcdMotionThreshold(0.0f);
            }
            if (p.inWorld) {
                // Re-adding refreshes the broadphase group (static vs dynamic).
                dynWorld->removeRigidBody(&body);
                p.inWorld = false;
            }
        }

        if (p.kinematic) {
            // Bullet derives a kinematic body's velocity from the gap between its interpolation
            // transform and this one. The two are made equal just on entry, so a new body starts
            // without a false jump in speed.
            body.setWorldTransform(bodyWorld);
            if (body.getMotionState() == nullptr && !p.inWorld) body.setInterpolationWorldTransform(bodyWorld);
        } else if (!p.hasWritten || !(now == p.written)) {
            // Moved by the game since the last step: teleport.
            body.setWorldTransform(bodyWorld);
            body.setInterpolationWorldTransform(bodyWorld);
            body.activate(true);
            p.written = now;
            p.hasWritten = true;
        }
        if (!p.inWorld) {
            dynWorld->addRigidBody(&body);
            p.inWorld = true;
        }
        if (!p.kinematic && !p.pending.empty()) {
            for (auto& apply : p.pending) apply(body);
            body.activate(true);
        }
        // Commands queued for a kinematic body are dropped here without being applied.
        p.pending.clear();
    }
}

// Runs after SyncBodies because a joint can exist only between bodies already in the world. It
// visits each joint on each step and keeps a constraint whose settings and two bodies are
// unchanged.
void PhysicsWorldImpl::SyncJoints() {
    for (auto& [j, pp] : joints) {
        JointProxy& p = *pp;
        btRigidBody* a = nullptr;
        btRigidBody* b = nullptr;
        bool ok = j->isActiveAndEnabled();
        if (ok) {
            Rigidbody* own = j->GetComponent<Rigidbody>();
            auto it = own ? bodies.find(own) : bodies.end();
            if (it != bodies.end() && it->second->inWorld) a = it->second->body.get();
            if (Rigidbody* other = j->connectedBody.get()) {
                auto ot = bodies.find(other);
                if (ot != bodies.end() && ot->second->inWorld) b = ot->second->body.get();
                else ok = false;
            }
            ok = ok && a != nullptr && a != b;
        }
        if (!ok) {
            RemoveJoint(p);
            continue;
        }
        // A flat list makes the comparison with the last build simple: 3 numbers for a plain
        // joint, 13 for a CharacterJoint.
        std::vector<float> settings{j->anchor.x, j->anchor.y, j->anchor.z};
        if (auto* cj = dynamic_cast<CharacterJoint*>(j))
            settings.insert(settings.end(), {cj->axis.x, cj->axis.y, cj->axis.z, cj->swingAxis.x, cj->swingAxis.y,
                                             cj->swingAxis.z, cj->lowTwistLimit, cj->highTwistLimit, cj->swing1Limit,
                                             cj->swing2Limit});
        if (p.constraint && settings == p.built && p.a == a && p.b == b) continue;
        RemoveJoint(p);
        p.built = settings;

        // Joint frame in A: at the anchor, twist along `axis`, swing along `swingAxis`.
        const Transform& t = j->transform();
        Vector3 axis{1, 0, 0}, swing{0, 1, 0};
        if (auto* cj = dynamic_cast<CharacterJoint*>(j)) {
            axis = cj->axis.sqrMagnitude() > 1e-8f ? cj->axis.normalized() : Vector3(1, 0, 0);
            // The swing axis has to be perpendicular to the twist axis. With axis (0, 1, 0) and
            // swingAxis (0, 3, 0) the projection vanishes, the Y fallback vanishes too, and Z
            // gives (0, 0, 1).
            swing = Vector3::ProjectOnPlane(cj->swingAxis, axis);
            if (swing.sqrMagnitude() < 1e-8f) swing = Vector3::ProjectOnPlane(Vector3(0, 1, 0), axis);
            if (swing.sqrMagnitude() < 1e-8f) swing = Vector3::ProjectOnPlane(Vector3(0, 0, 1), axis);
            swing = swing.normalized();
        }
        const Vector3 third = Vector3::Cross(axis, swing);
        // Bullet takes the numbers row by row, so the three axes become the columns.
        btMatrix3x3 basis(axis.x, swing.x, third.x, axis.y, swing.y, third.y, axis.z, swing.z, third.z);
        const btTransform aWorld = a->getWorldTransform();
        const btVector3 anchorWorld = ToBt(t.TransformPoint(j->anchor));
        btTransform frameA(basis, aWorld.inverse() * anchorWorld);
        btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
        const btTransform bWorld = b ? b->getWorldTransform() : btTransform::getIdentity();
        // Chosen so that both frames coincide in the world right now. The pose the bodies have
        // when the constraint is built thus becomes its rest pose, and rebuilding the joint takes
        // a new one.
        const btTransform frameB = bWorld.inverse() * aWorld * frameA;

        if (auto* cj = dynamic_cast<CharacterJoint*>(j)) {
            auto cone = std::make_unique<btConeTwistConstraint>(*a, other, frameA, frameB);
            const float deg = SIMD_PI / 180.0f;
            // The cone constraint has a single symmetric twist span, so the wider limit serves
            // both ways: -20 and 70 give 70 degrees either side.
            const float twist = std::max(std::fabs(cj->lowTwistLimit), std::fabs(cj->highTwistLimit));
            cone->setLimit(std::fabs(cj->swing2Limit) * deg, std::fabs(cj->swing1Limit) * deg, twist * deg);
            p.constraint = std::move(cone);
        } else {
            p.constraint = std::make_unique<btFixedConstraint>(*a, other, frameA, frameB);
        }
        // The true stops the two linked bodies from colliding with each other.
        dynWorld->addConstraint(p.constraint.get(), true);
        p.a = a;
        p.b = b;
        a->activate(true);
        if (b) b->activate(true);
    }
}

void PhysicsWorldImpl::WriteBackBodies() {
    std::vector<RigidbodyProxy*> moving;
    for (auto& [rb, p] : bodies)
        if (p->inWorld && !p->kinematic) moving.push_back(p.get());
    // Parents first, so that writing a parent does not undo a child.
    std::sort(moving.begin(), moving.end(), [](const RigidbodyProxy* x, const RigidbodyProxy* y) {
        // The id settles ties, so the order does not depend on where the proxies lie in memory.
        return x->depth != y->depth ? x->depth < y->depth : x->id < y->id;
    });
    for (RigidbodyProxy* p : moving) {
        Transform& t = p->rigidbody->transform();
        const btTransform& w = p->body->getWorldTransform();
        t.SetPosition(FromBt(w.getOrigin()));
        t.SetRotation(FromBt(w.getRotation()));
        // Read back from the transform rather than copied from Bullet, because rounding on the way
        // through could make the two differ, and SyncBodies would then take that for a move by the
        // game and teleport the body.
        p->written = ObjectPose(t);
        p->hasWritten = true;
    }
}

// ---------------------------------------------------------------- service

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) { g_world = this; }

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    // Another world may have been constructed since and put itself here; it is left in place.
    if (g_world == this) g_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Current().GetService<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

void PhysicsWorld::OnAfterFixedUpdate() { Step(Time::fixedDeltaTime()); }

// Brings the query world up to date without renewing body links, which wait for the next step.
void PhysicsWorld::Sync() {
    impl_->SyncColliders(false, false);
    stale_ = false;
    // Bullet only rebalances its tree while finding pairs, which the query
    // world never does; an unbalanced tree makes every ray slow.
    if (impl_->queryTreeChanged) {
        impl_->queryBroadphase.optimize();
        impl_->queryTreeChanged = false;
    }
}

// The order is fixed: bodies need synced colliders, joints need bodies in the world, and trigger
// detection needs the poses that the simulation produced. A dt of zero or less skips just the
// simulation.
void PhysicsWorld::Step(float dt) {
    PhysicsWorldImpl& w = *impl_;
    w.SyncColliders(true, false);
    w.SyncBodies();
    w.SyncJoints();
    // With nothing but static copies in it, a step moves nothing and finds no
    // contact (static pairs are filtered out): it is left out.
    const bool nothingMoves = w.dynWorld->getNonStaticRigidBodies().size() == 0 && w.dynWorld->getNumConstraints() == 0;
    // With 0 as the maximum of substeps, Bullet advances once by exactly dt instead of cutting it
    // into fixed slices and interpolating.
    if (dt > 0.0f && !nothingMoves) w.dynWorld->stepSimulation(dt, 0);
    w.WriteBackBodies();
    // Carries the poses just written back into the query world, so triggers are tested at the new
    // positions.
    w.SyncColliders(false, true);
    stale_ = false;
    if (w.queryTreeChanged) {
        w.queryBroadphase.optimize();
        w.queryTreeChanged = false;
    }
    w.DetectTriggers();
    // Trigger callbacks may have moved things.
    stale_ = true;
}

// Creates the bookkeeping alone; the collider enters the Bullet worlds at the next sync.
// Registering twice keeps the first proxy. Proxies live on the heap, so the raw pointers in byId,
// colliderList and proxy_ hold while the map grows.
void PhysicsWorld::Register(Collider* c) {
    stale_ = true;
    ++detail::colliderChanges;
    auto& slot = impl_->colliders[c];
    if (slot) return;
    slot = std::make_unique<ColliderProxy>();
    slot->collider = c;
    slot->object = &c->gameObject();
    slot->transform = &c->transform();
    slot->id = impl_->nextId++;
    impl_->byId[slot->id] = slot.get();
    c->proxy_ = slot.get();
    impl_->colliderList.push_back(slot.get());
}

void PhysicsWorld::Unregister(Collider* c) {
    stale_ = true;
    ++detail::colliderChanges;
    auto it = impl_->colliders.find(c);
    if (it == impl_->colliders.end()) return;
    ++impl_->queryVersion;
    // Bodies rebuild their shape without it at the next step.
    impl_->ReleaseBodiesUsing(*it->second);
    impl_->RemoveCollider(*it->second);
    impl_->byId.erase(it->second->id);
    c->proxy_ = nullptr;
    auto& list = impl_->colliderList;
    list.erase(std::find(list.begin(), list.end(), it->second.get()));
    // Frees the proxy and its shape, so it comes last, after the worlds, compounds and lookup
    // lists have dropped their pointers.
    impl_->colliders.erase(it);
}

void PhysicsWorld::Register(Rigidbody* rb) {
    // Makes the body lookup due for each collider at the next full sync, so colliders already
    // under this body find it although no transform changed.
    ++impl_->bodiesVersion;
    auto& slot = impl_->bodies[rb];
    if (slot) return;
    slot = std::make_unique<RigidbodyProxy>();
    slot->rigidbody = rb;
    slot->id = impl_->nextId++;
    rb->proxy_ = slot.get();
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    ++impl_->bodiesVersion;
    auto it = impl_->bodies.find(rb);
    if (it == impl_->bodies.end()) return;
    impl_->RemoveBody(*it->second);
    // The links are cleared by hand because the body's own list dies with its proxy. The raised
    // bodiesVersion then makes the next full sync search for another body further up, or turn the
    // collider static.
    for (auto& [c, cp] : impl_->colliders)
        if (cp->body == it->second.get()) {
            cp->body = nullptr;
            impl_->ChangedForTriggers(*cp);
            ++impl_->queryVersion;
        }
    rb->proxy_ = nullptr;
    impl_->bodies.erase(it);
}

// The constraint is built by SyncJoints, which goes through all registered joints, so no change
// count is needed here.
void PhysicsWorld::Register(Joint* j) {
    auto& slot = impl_->joints[j];
    if (slot) return;
    slot = std::make_unique<JointProxy>();
    slot->joint = j;
    j->proxy_ = slot.get();
}

void PhysicsWorld::Unregister(Joint* j) {
    auto it = impl_->joints.find(j);
    if (it == impl_->joints.end()) return;
    // The dynamics world holds a bare pointer to the constraint, so it is taken out before the
    // proxy that owns it is erased.
    impl_->RemoveJoint(*it->second);
    j->proxy_ = nullptr;
    impl_->joints.erase(it);
}

}  // namespace engine
