/*
 * Stores four floats as a plain value, with component-wise operators, a four-way dot product and
 * named constants. No homogeneous divide takes place: w counts in length, dot product and equality
 * just as x, y and z do. A Vector3 converts to this type implicitly, while the way back must be
 * written out because it loses w. Normalize() overwrites the object with the result of
 * normalized(), so both share one rule for short vectors.
 */
#pragma once
// 4D vector. == is approximate (squared distance below 1e-10).
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Leaves w at 0, the same result as widening a Vector3.
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
  // A Vector3 widens with w = 0.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}

  static const Vector4 zero;
  static const Vector4 one;
  static const Vector4 positiveInfinity;
  static const Vector4 negativeInfinity;

  // Unchecked: every index other than 0, 1 and 2 refers to w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }
  // Compares bit-for-value without tolerance, so it tells apart vectors that == accepts as the
  // same.
  bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
  explicit operator Vector3() const { return {x, y, z}; }

  static float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
  static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  static Vector4 Project(const Vector4& a, const Vector4& b);
  static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static Vector4 Min(const Vector4& a, const Vector4& b);
  static Vector4 Max(const Vector4& a, const Vector4& b);
};

// Defined outside the struct, where the type is complete; inline allows the header in many source
// files.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
inline Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
// A zero s is not caught and produces infinities or NaN.
inline Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Differences in all four components add up before the test, so two vectors that differ just in w,
// say by 0.001, are unequal. NaN anywhere makes this false and != true.
inline bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
