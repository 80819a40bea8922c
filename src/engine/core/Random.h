#pragma once
// The engine's random numbers: our own xorshift128 generator, so that one seed
// gives the same sequence on every machine and standard library.
// engine::Random is the global generator (seeded once from --seed);
// RandomGenerator is the same generator as a value, for code that needs its
// own stream.
#include <cstdint>

namespace engine {

class RandomGenerator {
 public:
  struct State {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const State&) const = default;
  };

  explicit RandomGenerator(std::uint32_t seed = 0) { InitState(seed); }

  void InitState(std::uint32_t seed);
  std::uint32_t NextUInt();
  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform in [min, max], both ends included; order of the bounds does not matter.
  float Range(float min, float max);
  // Uniform in [min, max): max excluded. min == max gives min; with max < min
  // the result lies in (max, min].
  int Range(int min, int max);

  State state() const { return state_; }
  void SetState(const State& s) { state_ = s; }

 private:
  State state_;
};

class Random {
 public:
  static void InitState(std::uint32_t seed) { global().InitState(seed); }
  static float value() { return global().value(); }
  static float Range(float min, float max) { return global().Range(min, max); }
  static int Range(int min, int max) { return global().Range(min, max); }
  static RandomGenerator::State state() { return global().state(); }
  static void SetState(const RandomGenerator::State& s) { global().SetState(s); }

  // Seeded with 0 until InitState is called.
  static RandomGenerator& global();
};

}  // namespace engine
