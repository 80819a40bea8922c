#pragma once
// Rotation as a unit quaternion. Left-handed, Y up, degrees. Euler angles
// apply z first, then x, then y (Euler(x,y,z) == y * x * z).
// == is approximate: the rotations are equal when |dot| > 1 - 1e-6.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Each angle in [0, 360). Near x = +-90 (gimbal) z is 0 and y takes the turn.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

  // The rotation whose z axis is forward and whose y axis leans to up.
  // A zero forward gives identity; an up parallel to forward turns from
  // Vector3::forward the shortest way.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
  static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  // t clamped to [0,1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear blend along the shorter arc; t clamped to [0,1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  // Angle in degrees between two rotations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Inverse(const Quaternion& q);
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Normalize(const Quaternion& q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// a * b applies b first, then a.
inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vector3 operator*(const Quaternion& q, const Vector3& v) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

inline bool operator==(const Quaternion& a, const Quaternion& b) {
  float d = Quaternion::Dot(a, b);
  return (d < 0.0f ? -d : d) > 1.0f - 1e-6f;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
