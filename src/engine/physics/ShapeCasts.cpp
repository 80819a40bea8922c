/*
 * Finds where a ray first meets a box, sphere or capsule, and sweeps a sphere against Bullet
 * shapes by reducing the sweep to such a ray. RoundedCoreOf describes a shape as a box core plus a
 * rounding radius; SweepSphere then moves the ray into the shape's frame, grows the core by both
 * radii and picks the ray test by how many core sizes are zero. Contact point and normal are
 * worked out afterwards from the nearest point of the core.
 */
#include "engine/physics/ShapeCasts.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine {

// Narrows the range of t axis by axis; the ray hits if some range is left inside all three pairs
// of faces. The axis that last raised tmin is the face entered, and its sign gives the normal. A
// start inside the box raises nothing and counts as no hit.
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& h, float maxT, float& t, Vector3& n) {
    float tmin = 0.0f, tmax = maxT;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float oi = i == 0 ? o.x : (i == 1 ? o.y : o.z);
        const float di = i == 0 ? d.x : (i == 1 ? d.y : d.z);
        const float hi = i == 0 ? h.x : (i == 1 ? h.y : h.z);
        // Parallel to these faces: dividing would blow up, and the ray either stays between them
        // for its whole length or misses.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return false;
            continue;
        }
        // With h 1, a ray from -5 along +1 gets 4 and 6 and enters the negative face. From 5 along
        // -1 it gets 6 and 4, so the swap marks the positive face.
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0) return false;  // started inside
    t = tmin;
    n = axis == 0 ? Vector3(sign, 0, 0) : (axis == 1 ? Vector3(0, sign, 0) : Vector3(0, 0, sign));
    return true;
}

// The direction must have unit length, because the quadratic is solved without its leading term.
// From 5 away, aimed at the centre of a radius 1 sphere, b is -5, cc 24 and disc 1, so the hit is
// at 4. A start inside makes the nearer root negative and returns false.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxT, float& t, Vector3& n) {
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, d);
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    const float tt = -b - std::sqrt(disc);
    if (tt < 0.0f || tt > maxT) return false;
    t = tt;
    n = (m + d * tt).normalized();
    return true;
}

bool RayCapsule(const Vector3& o, const Vector3& d, int axis, float half, float r, float maxT, float& t, Vector3& n) {
    const Vector3 ax = axis == 0 ? Vector3(1, 0, 0) : (axis == 1 ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
    bool any = false;
    float best = maxT;
    // Side: the infinite cylinder, kept between the end caps.
    const Vector3 dp = d - ax * Vector3::Dot(d, ax);
    const Vector3 op = o - ax * Vector3::Dot(o, ax);
    const float a = Vector3::Dot(dp, dp);
    // A ray running along the axis cannot enter through the side, so only the caps are tried.
    if (a > 1e-12f) {
        const float b = Vector3::Dot(op, dp);
        const float c = Vector3::Dot(op, op) - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float tt = (-b - std::sqrt(disc)) / a;
            const float along = Vector3::Dot(o + d * tt, ax);
            if (tt >= 0.0f && tt <= best && along >= -half && along <= half) {
                best = tt;
                n = (op + dp * tt).normalized();
                any = true;
            }
        }
    }
    // Whole spheres are tested at both ends, with best as the limit, so a cap replaces the side
    // hit only when it is no farther.
    for (float s : {-half, half}) {
        float tt;
        Vector3 nn;
        if (RaySphere(o, d, ax * s, r, best, tt, nn) && tt <= best) {
            best = tt;
            n = nn;
            any = true;
        }
    }
    if (any) t = best;
    return any;
}

namespace {

Vector3 ClampToCore(const Vector3& p, const Vector3& h) {
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

// Out of the core through its nearest face, for a point inside it.
Vector3 NearestFaceNormal(const Vector3& p, const Vector3& h) {
    // Picks the axis with the least depth: with h (1, 2, 3) and p (0.5, -1.9, 0) the depths are
    // 0.5, 0.1 and 3, giving (0, -1, 0). Ties keep the earlier axis, and a coordinate of zero
    // counts as positive.
    int axis = 0;
    float least = h.x - std::fabs(p.x);
    for (int i = 1; i < 3; ++i)
        if (h[i] - std::fabs(p[i]) < least) {
            least = h[i] - std::fabs(p[i]);
            axis = i;
        }
    Vector3 n;
    n[axis] = p[axis] < 0.0f ? -1.0f : 1.0f;
    return n;
}

// Ray against a box of half size h grown by R, the way of the fat box: where
// the ray enters the box grown square, that point's region says what it
// meets. A face region is the hit; an edge region leaves only that edge's
// capsule, a corner region the three capsules meeting at the corner.
bool RayRoundedBox(const Vector3& o, const Vector3& d, const Vector3& h, float R, float maxT, float& t) {
    float tmin = 0.0f, tmax = maxT;
    for (int i = 0; i < 3; ++i) {
        const float hi = h[i] + R;
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > hi) return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (-hi - o[i]) * inv, t2 = (hi - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    const Vector3 p = o + d * tmin;
    int outside = 0, count = 0;
    Vector3 corner;
    for (int i = 0; i < 3; ++i) {
        corner[i] = p[i] < 0.0f ? -h[i] : h[i];
        if (std::fabs(p[i]) > h[i]) {
            outside |= 1 << i;
            ++count;
        }
    }
    // SweepSphere has already dealt with starts within R of the core, so a point outside the core
    // on at most one axis was reached through a flat face, where the square and rounded boxes
    // agree.
    if (count <= 1) {
        t = tmin;
        return true;
    }
    bool any = false;
    float best = maxT;
    for (int i = 0; i < 3; ++i) {
        // Edges along axes the point is outside of only meet at the corner.
        if (count == 2 && (outside & (1 << i))) continue;
        // The middle of the edge along i. With p outside on x and y, only i = 2 is tried: a
        // capsule along z through that corner's x and y.
        Vector3 centre = corner;
        centre[i] = 0.0f;
        float tt;
        Vector3 n;
        if (RayCapsule(o - centre, d, i, h[i], R, best, tt, n)) {
            best = tt;
            any = true;
        }
    }
    if (any) t = best;
    return any;
}

}  // namespace

bool RoundedCoreOf(const btCollisionShape& shape, RoundedCore& core) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            const btVector3 h = box.getHalfExtentsWithoutMargin();
            // The margin is kept apart as rounding: a box of half size 1 with margin 0.04 becomes
            // a core of 0.96 rounded by 0.04, so its outer faces stay at 1.
            core.half = {h.x(), h.y(), h.z()};
            core.rounding = box.getMargin();
            return true;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            core.half = Vector3::zero;
            core.rounding = static_cast<const btSphereShape&>(shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            core.half = Vector3::zero;
            core.half[capsule.getUpAxis()] = capsule.getHalfHeight();
            core.rounding = capsule.getRadius();
            return true;
        }
        default: return false;
    }
}

// Expects dir to be of unit length and inverse to undo rotation. Rotation keeps lengths, so t
// found in the shape's frame is also the world distance.
bool SweepSphere(const RoundedCore& core, const Vector3& position, const Quaternion& rotation,
                 const Quaternion& inverse, const Vector3& origin, const Vector3& dir, float length, float radius,
                 SweepContact& hit) {
    const Vector3 o = inverse * (origin - position);
    const Vector3 d = inverse * dir;
    const Vector3& h = core.half;
    const float R = radius + core.rounding;
    float t = 0.0f;
    Vector3 fromCore = o - ClampToCore(o, h);
    if (fromCore.sqrMagnitude() <= R * R) {
        // Touching or inside at the start.
        if (fromCore.sqrMagnitude() == 0.0f) fromCore = NearestFaceNormal(o, h);
        // An overlapping sphere that moves away or sideways is let go, so it can slide along or
        // leave the surface; one moving deeper is a hit at distance 0.
        if (Vector3::Dot(d, fromCore) >= 0.0f) return false;
    } else {
        Vector3 unused;
        // Three zero sizes leave a point, grown to a sphere; two leave a segment, grown to a
        // capsule; otherwise the rounded box test is used.
        const int flat = (h.x == 0.0f) + (h.y == 0.0f) + (h.z == 0.0f);
        bool met;
        if (flat == 3) met = RaySphere(o, d, Vector3::zero, R, length, t, unused);
        else if (flat == 2) {
            const int axis = h.x != 0.0f ? 0 : (h.y != 0.0f ? 1 : 2);
            met = RayCapsule(o, d, axis, h[axis], R, length, t, unused);
        } else met = RayRoundedBox(o, d, h, R, length, t);
        if (!met) return false;
    }
    // The normal runs from the nearest point of the core to the centre.
    const Vector3 centre = o + d * t;
    const Vector3 onCore = ClampToCore(centre, h);
    Vector3 n = centre - onCore;
    const float gap = n.magnitude();
    // A zero gap means the centre lies within the core, where there is no direction to normalize.
    n = gap > 0.0f ? n / gap : NearestFaceNormal(centre, h);
    hit.distance = t;
    // The point lies on the shape's own surface, hence only core.rounding here and not R.
    hit.point = position + rotation * (onCore + n * core.rounding);
    hit.normal = rotation * n;
    return true;
}

}  // namespace engine
