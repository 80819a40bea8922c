/*
 * Turns collider fields into shapes, answers bounds, closest-point and containment questions from
 * them, and tells the physics world when colliders come, go or change. For boxes, spheres and
 * capsules, shape() gives the object-space data, Resolve applies the scale, and the transform's
 * rotation and position place the result; meshes work from their transformed vertices.
 * ContainsPoint builds on ClosestPoint and bounds. The lifecycle methods tick the shared change
 * counter, and the HasShape overrides let a stored shape be checked against the fields without
 * building a new one.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The shape in its own frame (centre at the origin, scale applied).
struct LocalShape {
    ColliderShape::Kind kind;
    Vector3 half;        // box
    float radius = 0;    // sphere, capsule
    float halfSegment = 0;  // capsule: half the distance between the end centres
    int axis = 1;
};

// Sizes come out in world units and never negative, so a mirrored scale or a negative size gives
// the same shape. A capsule along y with radius 0.5 and height 2, scaled by (2, 3, 1), gets radius
// 0.5 * 2 = 1 and half segment 2 * 3 * 0.5 - 1 = 2: 6 units end to end.
LocalShape Resolve(const ColliderShape& s, const Vector3& scale) {
    const Vector3 k = Abs(scale);
    LocalShape l{s.kind, {}, 0, 0, 1};
    switch (s.kind) {
        case ColliderShape::Kind::Box: l.half = Vector3::Scale(Abs(s.size), k) * 0.5f; break;
        // A sphere stays a sphere under uneven scale: the largest factor sets its radius.
        case ColliderShape::Kind::Sphere: l.radius = std::fabs(s.radius) * std::max({k.x, k.y, k.z}); break;
        case ColliderShape::Kind::Capsule: {
            l.axis = std::clamp(s.direction, 0, 2);
            const float along = l.axis == 0 ? k.x : (l.axis == 1 ? k.y : k.z);
            const float across =
                l.axis == 0 ? std::max(k.y, k.z) : (l.axis == 1 ? std::max(k.x, k.z) : std::max(k.x, k.y));
            l.radius = std::fabs(s.radius) * across;
            // When the height is less than the diameter the segment is held at zero, and the
            // capsule becomes a sphere.
            l.halfSegment = std::max(std::fabs(s.height) * along * 0.5f - l.radius, 0.0f);
            break;
        }
        case ColliderShape::Kind::Mesh: break;
    }
    return l;
}

Vector3 Component3(int axis, float v) {
    return axis == 0 ? Vector3(v, 0, 0) : (axis == 1 ? Vector3(0, v, 0) : Vector3(0, 0, v));
}

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

// Covers a collider that still holds its proxy when it is deleted; the world may no longer exist
// by then.
Collider::~Collider() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

void Collider::Awake() {
    ++detail::colliderChanges;
    PhysicsWorld::Get().Register(this);
}
// Awake registers too, so Register has to accept a collider it already knows.
void Collider::OnEnable() {
    ++detail::colliderChanges;
    PhysicsWorld::Get().Register(this);
}
void Collider::OnDestroy() {
    ++detail::colliderChanges;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

// A disabled collider is not unregistered, only marked for the next sync; OnDestroy is what takes
// it out.
void Collider::OnDisable() {
    ++detail::colliderChanges;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->MarkStale();
}

// Writing the counted field already ticks the change counter, so only the world is left to tell.
void Collider::SetIsTrigger(bool trigger) {
    isTrigger = trigger;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->MarkStale();
}

void Collider::MarkShapeChanged() {
    ++detail::colliderChanges;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->MarkStale();
}

// The default is made on first use. If a material was set, that very object is returned, so edits
// reach every collider sharing it.
PhysicMaterial& Collider::material() {
    if (!material_) material_ = std::make_shared<PhysicMaterial>();
    return *material_;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    const Transform& t = transform();
    if (!isActiveAndEnabled()) return Bounds(t.position(), Vector3::zero);
    const ColliderShape s = shape();
    const Quaternion r = t.rotation();
    const Vector3 centre = t.TransformPoint(s.center);
    if (s.kind == ColliderShape::Kind::Mesh) {
        if (!s.mesh || s.mesh->vertices.empty()) return Bounds(t.position(), Vector3::zero);
        // Starts from a real vertex; starting from zero would stretch the box to the world origin.
        Vector3 mn = t.TransformPoint(s.mesh->vertices.front()), mx = mn;
        for (const Vector3& v : s.mesh->vertices) {
            const Vector3 w = t.TransformPoint(v);
            mn = Vector3::Min(mn, w);
            mx = Vector3::Max(mx, w);
        }
        return Bounds((mn + mx) * 0.5f, mx - mn);
    }
    const LocalShape l = Resolve(s, t.lossyScale());
    Vector3 ext;
    switch (l.kind) {
        case ColliderShape::Kind::Box:
            // Each half axis is rotated and its absolute reach summed. Half sizes (1, 1, 1) turned
            // 45 degrees about z give extents of about (1.41, 1.41, 1).
            for (int i = 0; i < 3; ++i) ext = ext + Abs(r * Component3(i, Axis(l.half, i)));
            break;
        case ColliderShape::Kind::Sphere: ext = Vector3(l.radius, l.radius, l.radius); break;
        case ColliderShape::Kind::Capsule:
            // The end spheres reach one radius in every direction, so only the segment needs
            // rotating.
            ext = Abs(r * Component3(l.axis, l.halfSegment)) + Vector3(l.radius, l.radius, l.radius);
            break;
        case ColliderShape::Kind::Mesh: break;
    }
    return Bounds(centre, ext * 2.0f);
}

bool Collider::ContainsPoint(const Vector3& position) const {
    const ColliderShape s = shape();
    if (s.kind == ColliderShape::Kind::Mesh) {
        // A non-convex mesh never contains a point; a convex one answers by its world box, so a
        // point outside the hull but within the box counts as inside.
        if (!s.convex) return false;
        return bounds().Contains(position);
    }
    const Vector3 c = ClosestPoint(position);
    // An inside point goes through the inverse rotation and back and may return slightly off, so
    // an exact comparison would fail. The limit is squared: 1e-10 allows a distance of 1e-5.
    return (c - position).sqrMagnitude() < 1e-10f;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const ColliderShape s = shape();
    const Transform& t = transform();
    if (s.kind == ColliderShape::Kind::Mesh) {
        const Bounds b = bounds();
        return Vector3::Min(Vector3::Max(position, b.min()), b.max());
    }
    const LocalShape l = Resolve(s, t.lossyScale());
    const Vector3 centre = t.TransformPoint(s.center);
    const Quaternion rot = t.rotation();
    // Undoes rotation and position but not scale, which Resolve has already put into the sizes;
    // distances here remain world units.
    const Vector3 local = Quaternion::Inverse(rot) * (position - centre);
    // A point inside the shape keeps this value and comes back as itself.
    Vector3 out = local;
    switch (l.kind) {
        case ColliderShape::Kind::Box:
            out = Vector3(std::clamp(local.x, -l.half.x, l.half.x), std::clamp(local.y, -l.half.y, l.half.y),
                          std::clamp(local.z, -l.half.z, l.half.z));
            break;
        case ColliderShape::Kind::Sphere:
            // Only a point beyond the radius is normalized, so the zero vector at the centre never
            // is.
            if (local.magnitude() > l.radius) out = local.normalized() * l.radius;
            break;
        case ColliderShape::Kind::Capsule: {
            // Finds the nearest point on the segment, then treats it as a sphere's centre. With
            // axis y, half segment 2 and radius 1, local (3, 5, 0) gives onSeg (0, 2, 0), d (3, 3,
            // 0) and a result near (0.71, 2.71, 0).
            const float along = std::clamp(Axis(local, l.axis), -l.halfSegment, l.halfSegment);
            const Vector3 onSeg = Component3(l.axis, along);
            const Vector3 d = local - onSeg;
            if (d.magnitude() > l.radius) out = onSeg + d.normalized() * l.radius;
            break;
        }
        case ColliderShape::Kind::Mesh: break;
    }
    return centre + rot * out;
}

// Meshes compare by pointer, so vertices edited in place do not make two shapes differ.
bool operator==(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.mesh == b.mesh && a.convex == b.convex;
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = sharedMesh;
    s.convex = convex;
    return s;
}

bool Collider::HasShape(const ColliderShape& s) const { return shape() == s; }

namespace {
const ColliderShape kDefaultShape;  // what each kind's shape() leaves as it is
}  // namespace

// Must agree with shape() == s: fields that shape() fills are compared with the collider's own,
// the rest with the defaults. A new ColliderShape field therefore belongs in operator== and in
// each of these overrides.
bool BoxCollider::HasShape(const ColliderShape& s) const {
    const ColliderShape& d = kDefaultShape;
    return s.kind == ColliderShape::Kind::Box && s.center == center && s.size == size && s.radius == d.radius &&
           s.height == d.height && s.direction == d.direction && s.mesh == nullptr && s.convex == d.convex;
}

bool SphereCollider::HasShape(const ColliderShape& s) const {
    const ColliderShape& d = kDefaultShape;
    return s.kind == ColliderShape::Kind::Sphere && s.center == center && s.radius == radius && s.size == d.size &&
           s.height == d.height && s.direction == d.direction && s.mesh == nullptr && s.convex == d.convex;
}

bool CapsuleCollider::HasShape(const ColliderShape& s) const {
    const ColliderShape& d = kDefaultShape;
    return s.kind == ColliderShape::Kind::Capsule && s.center == center && s.radius == radius && s.height == height &&
           s.direction == direction && s.size == d.size && s.mesh == nullptr && s.convex == d.convex;
}

bool MeshCollider::HasShape(const ColliderShape& s) const {
    const ColliderShape& d = kDefaultShape;
    return s.kind == ColliderShape::Kind::Mesh && s.mesh == sharedMesh && s.convex == convex && s.center == d.center &&
           s.size == d.size && s.radius == d.radius && s.height == d.height && s.direction == d.direction;
}

}  // namespace engine
