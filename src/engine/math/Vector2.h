/*
 * Stores two floats as a plain value and gives them component-wise arithmetic, lengths, dot
 * products and named constants. The operators return new values, while the compound forms change
 * the object and return it for chaining. Squared length is the base of both magnitude() and ==, so
 * a comparison needs no square root. SmoothDamp takes currentVelocity by non-const reference: the
 * caller owns that value and hands the same variable in again on each step.
 */
#pragma once
// 2D vector. == is approximate (squared distance below 1e-10), as the usual
// engine compares; use Equals for an exact compare.
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // There is no range check: 0 gives x and every other index, negative ones included, gives y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  void Set(float nx, float ny) { x = nx; y = ny; }
  // Exact float comparison, so 0 and -0 match and a NaN component makes the result false.
  bool Equals(const Vector2& o) const { return x == o.x && y == o.y; }

  Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Does not test for zero; a zero s gives infinite or NaN components by float rules.
  Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Unsigned angle in degrees, in [0, 180].
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when from turns counter-clockwise to `to` (x right, y up).
  static float SignedAngle(const Vector2& from, const Vector2& to);
  // Quarter turn counter-clockwise with the length kept: right (1, 0) becomes up (0, 1).
  static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(const Vector2& a, const Vector2& b);
  static Vector2 Max(const Vector2& a, const Vector2& b);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
  // Over this frame's Time::deltaTime.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed = Mathf::Infinity);
};

// The constants are defined after the struct because Vector2 is incomplete inside its own body.
// inline lets several source files include this header without duplicate definitions.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
inline Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
inline Vector2 operator*(float s, const Vector2& a) { return {a.x * s, a.y * s}; }
inline Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
inline bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace engine
