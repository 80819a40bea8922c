#pragma once
// Scalar helpers with the usual engine semantics: angles in degrees, clamped
// Lerp, Round half to even, Sign(0) == 1.
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, as the usual engine defines it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float v) { return std::fabs(v); }
inline int Abs(int v) { return v < 0 ? -v : v; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }

inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
// Halves go to the nearest even integer: Round(2.5) == 2, Round(3.5) == 4.
float Round(float f);
int RoundToInt(float f);

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to [0,1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Lerp along the shortest way round the circle.
float LerpAngle(float a, float b, float t);

// Relative tolerance comparison for floats.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// t wrapped into [0, length); negative t wraps from the top.
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);

// Critically damped spring towards target. velocity is carried between calls;
// the result never passes the target. A non-positive deltaTime leaves both as
// they are.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);
// The same steps over this frame's Time::deltaTime, with no speed limit unless given.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed = Infinity);

// Deterministic 2D gradient noise in [0,1].
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
