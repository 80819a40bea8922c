/*
 * Builds rotations from angles, axes and directions, turns them back into angles, and blends
 * between them. A quaternion and its negation are the same rotation, so the blends, Angle and
 * ToAngleAxis settle the sign first and take the shorter way. Zero axes and directions lead to
 * identity instead of a division by zero. Blend results pass through Normalize, and RotateTowards
 * relies on Angle and SlerpUnclamped measuring the same arc.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Keeps an angle in [0, 360), also when rounding to float lands on 360.
float WrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  // fmod keeps the sign of its input, so -90 arrives here as -90 and becomes 270.
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative angle such as -1e-9 becomes just under 360 in double, which float rounds up to
  // 360.
  if (f >= 360.0f) f = 0.0f;
  return f;
}

// Rotation matrix (rows r0..r2, orthonormal) to quaternion.
Quaternion FromMatrix(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                      double m21, double m22) {
  // Each branch takes the root for a component that is large enough to divide by, then gets the
  // other three from sums or differences of mirrored elements. s is four times that component.
  // Half a turn about y has diagonal (-1, 1, -1): the trace is -1, the m11 branch gives s = 4 and
  // qy = 1.
  double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  if (trace > 0.0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  return Quaternion::Normalize(
      {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  double hx = static_cast<double>(xDeg) * 0.5 * (3.14159265358979323846 / 180.0);
  double hy = static_cast<double>(yDeg) * 0.5 * (3.14159265358979323846 / 180.0);
  double hz = static_cast<double>(zDeg) * 0.5 * (3.14159265358979323846 / 180.0);
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz, expanded.
  double qw = cy * cx * cz + sy * sx * sz;
  double qx = cy * sx * cz + sy * cx * sz;
  double qy = sy * cx * cz - cy * sx * sz;
  double qz = cy * cx * sz - sy * sx * cz;
  return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  // The matrix formulas below hold only for unit length, so scale is removed first.
  double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (n < 1e-12) return Vector3::zero;
  qx /= n;
  qy /= n;
  qz /= n;
  qw /= n;
  // Matrix of y * x * z: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m20 = 2.0 * (qx * qz - qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
  // The root is never negative, so x is limited to -90..90 before wrapping and y and z absorb the
  // rest. Euler(100, 0, 0) reads back as about (80, 180, 180), the same rotation.
  double cosX = std::sqrt(m10 * m10 + m11 * m11);
  double ex = std::atan2(-m12, cosX);
  double ey, ez;
  // Near cosX = 0 the four elements used here all vanish and their atan2 would be noise. With z
  // taken as 0 the first column is (cos y, 0, -sin y), which still gives y.
  if (cosX > 1e-6) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: y and z turn about the same axis.
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(up, f);
  // up is not normalised, so a zero or very short up also takes this fallback, as does one
  // parallel to forward.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r = r.normalized();
  // f and r are already unit and at right angles, so u needs no normalising.
  Vector3 u = Vector3::Cross(f, r);
  // Columns are the rotated axes: right, up, forward.
  return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
  Vector3 a = axis.normalized();
  if (a.sqrMagnitude() == 0.0f) return identity;
  double half = static_cast<double>(angleDeg) * 0.5 * (3.14159265358979323846 / 180.0);
  float s = static_cast<float>(std::sin(half));
  return {a.x * s, a.y * s, a.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Making w non-negative limits the angle to 180: 270 degrees about y is reported as 90 about -y.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
  angleDeg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  // s is the sine of the half angle. Near zero there is no meaningful axis to recover, so a fixed
  // unit one is given.
  if (s < 1e-6f) {
    axis = Vector3::right;
  } else {
    axis = Vector3(q.x, q.y, q.z) / s;
  }
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity;
  // Here both the cross product and 1 + d approach zero, so the general formula below would have
  // nothing to normalise.
  if (d <= -1.0f + 1e-6f) {
    // Opposite: half a turn about any axis at right angles to from.
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    // right is itself nearly parallel to a, so up supplies the axis instead.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle); their ratio is the tangent of
  // the half angle. From right to up this is (0, 0, 1, 1), normalised to a quarter turn about z.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  double cosom = Dot(a, b);
  // A negative dot means the long way round; negating b keeps its rotation and shortens the arc.
  if (cosom < 0.0) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  double k0, k1;
  // Almost equal inputs make sinom vanish, and rounding can push cosom above 1, where acos fails.
  // Linear weights avoid both.
  if (cosom > 0.9999) {
    k0 = 1.0 - t;
    k1 = t;
  } else {
    double omega = std::acos(cosom);
    double sinom = std::sin(omega);
    // For rotations 90 degrees apart omega is 45 degrees, so t = 0.5 gives both weights 0.3827 /
    // 0.7071 = 0.541.
    k0 = std::sin((1.0 - t) * omega) / sinom;
    k1 = std::sin(t * omega) / sinom;
  }
  Quaternion r{static_cast<float>(k0 * a.x + k1 * b.x), static_cast<float>(k0 * a.y + k1 * b.y),
               static_cast<float>(k0 * a.z + k1 * b.z), static_cast<float>(k0 * a.w + k1 * b.w)};
  return Normalize(r);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  Quaternion r{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
               a.w + (s * b.w - a.w) * t};
  return Normalize(r);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative limit turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  // Uses the same threshold as operator==, so rotations that compare equal measure exactly 0 and
  // RotateTowards returns its target.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n == 0.0f) return identity;
  // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0, 2)
  // gives w = 0.5.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return identity;
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace engine
