/*
 * Implements the scalar helpers that need more than a line: rounding, angle arithmetic, stepping
 * and damping towards a target, and gradient noise. The angle functions rest on Repeat, which
 * brings a difference into one turn before the shorter way round is chosen. The damping overloads
 * without a time step read it from Time and call the full versions.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

#include "engine/time/Time.h"

namespace engine::Mathf {

// Works in double, which holds each float exactly, so the test for a half is exact. For -2.5 the
// floor is -3 and odd, so the result is -2.
float Round(float f) {
  double d = static_cast<double>(f);
  double r = std::floor(d);
  double diff = d - r;
  if (diff > 0.5) return static_cast<float>(r + 1.0);
  if (diff < 0.5) return static_cast<float>(r);
  // Exactly half: pick the even neighbour.
  return static_cast<float>(std::fmod(r, 2.0) == 0.0 ? r : r + 1.0);
}

int RoundToInt(float f) { return static_cast<int>(Round(f)); }

float InverseLerp(float a, float b, float value) {
  // Avoids dividing by zero. A reversed range works: from 10 to 0, the value 2.5 gives 0.75.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// From 350 to 10 the difference wraps to 20, so halfway is 360; the result isn't wrapped back into
// one turn.
float LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000. The tiny second term lets two
  // zeros compare equal despite the strict less-than.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Snaps to the target within one step, so it isn't passed. A negative maxDelta moves away from
  // it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Returns the target as given, not current + delta: from 355 to 10 with a step of 20, the result
  // is 10 and not 370.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Repeat(float t, float length) {
  // Floor rounds towards negative infinity, so -30 with length 360 becomes -30 + 360 = 330. The
  // clamp absorbs rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 2, an input of 3 stays 3 in the doubled range and folds back to 2 - 1 = 1.
  return length - std::fabs(t - length);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  // Written as a negation so that NaN is rejected along with zero and negative steps; deltaTime is
  // a divisor further down.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e to the power -x without calling the library: at x = 1 it gives about 0.3683
  // against 0.3679.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Limiting the distance moves the working target closer, which caps the speed. The real target
  // stays in originalTo for the overshoot test.
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot: stop at the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    // Output equals the target here, so the velocity carried into the next call becomes zero.
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  // Replaces the target with its nearest equivalent angle: from 350, a target of 10 becomes 370,
  // and the damping goes up by 20 instead of down by 340.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
  return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

namespace {

// The reference permutation of improved gradient noise, repeated once.
constexpr std::array<std::uint8_t, 256> kPerm = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,
    103, 30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,
    0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149,
    56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166,
    77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,
    245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187,
    208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
    3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
    207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248,
    152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107,
    49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,
    150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
    215, 61,  156, 180};

// The mask wraps the index, so the hash sums in PerlinNoise can run past 255 without leaving the
// table.
int Perm(int i) { return kPerm[static_cast<std::size_t>(i & 255)]; }

// Rises from 0 to 1 with zero slope at both ends, so neighbouring cells join without a visible
// crease.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Dot product of the offset with one of eight directions chosen by the low three hash bits.
double Grad(int hash, double x, double y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  double fx = std::floor(static_cast<double>(x));
  double fy = std::floor(static_cast<double>(y));
  // Wrap the lattice cell into the table; the period is 256 either way.
  int xi = static_cast<int>(std::fmod(fx, 256.0));
  int yi = static_cast<int>(std::fmod(fy, 256.0));
  // fmod keeps the sign, so cell -1 becomes 255 here. Taking it before the int cast also keeps
  // large coordinates within int range.
  if (xi < 0) xi += 256;
  if (yi < 0) yi += 256;
  double dx = static_cast<double>(x) - fx;
  double dy = static_cast<double>(y) - fy;
  double u = Fade(dx);
  double v = Fade(dy);
  // Hashes the four cell corners. Neighbouring cells get the same hash for a shared corner, which
  // keeps the noise continuous.
  int aa = Perm(Perm(xi) + yi);
  int ab = Perm(Perm(xi) + yi + 1);
  int ba = Perm(Perm(xi + 1) + yi);
  int bb = Perm(Perm(xi + 1) + yi + 1);
  double x1 = Grad(aa, dx, dy) + u * (Grad(ba, dx - 1.0, dy) - Grad(aa, dx, dy));
  double x2 = Grad(ab, dx, dy - 1.0) + u * (Grad(bb, dx - 1.0, dy - 1.0) - Grad(ab, dx, dy - 1.0));
  // At whole-number coordinates both offsets and fades are 0, so n is 0 and the result is 0.5.
  double n = x1 + v * (x2 - x1);
  // n stays within about [-1, 1]; the clamp guards the rare corner.
  return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

}  // namespace engine::Mathf
