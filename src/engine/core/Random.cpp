#include "engine/core/Random.h"

namespace engine {

void RandomGenerator::InitState(std::uint32_t seed) {
  // Spread the seed over the state; the +1 keeps the state from being all zero.
  state_.s0 = seed;
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t RandomGenerator::NextUInt() {
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

float RandomGenerator::value() {
  // 24 bits fit a float exactly, so 0 and 1 are both reachable.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
  float t = value();
  float r = min + (max - min) * t;
  // Rounding can step just past a bound.
  float lo = min < max ? min : max;
  float hi = min < max ? max : min;
  if (r < lo) r = lo;
  if (r > hi) r = hi;
  return r;
}

int RandomGenerator::Range(int min, int max) {
  if (min == max) return min;
  bool reversed = max < min;
  std::int64_t lo = reversed ? max : min;
  std::int64_t hi = reversed ? min : max;
  std::uint64_t span = static_cast<std::uint64_t>(hi - lo);
  // Rejection keeps every value equally likely.
  std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  std::int64_t offset = static_cast<std::int64_t>(r % span);
  return static_cast<int>(reversed ? hi - offset : lo + offset);
}

RandomGenerator& Random::global() {
  static RandomGenerator generator(0);
  return generator;
}

}  // namespace engine
