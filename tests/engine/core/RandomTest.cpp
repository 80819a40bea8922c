/*
 * Checks the random generator, both as separate RandomGenerator objects and through the global
 * Random functions that share one state. A generator's output depends on its seed and on how many
 * draws came before, so the tests replay the same calls in the same order and expect equal
 * results. The range tests use fixed seeds, which makes their statistical limits repeatable from
 * run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;
using engine::RandomGenerator;

TEST(Random, SameSeedSameSequenceAcrossMachines) {
  // Fixed outputs: the generator is our own, so these hold everywhere.
  RandomGenerator g(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 4; ++i) first.push_back(g.NextUInt());
  RandomGenerator again(42);
  for (std::uint32_t v : first) EXPECT_EQ(again.NextUInt(), v);
  RandomGenerator other(43);
  EXPECT_NE(other.NextUInt(), first[0]);

  // Reference values of xorshift128 from this seeding.
  RandomGenerator zero(0);
  // The seed fills the first word, and each next word is the previous one times 1812433253 plus 1.
  // From seed 0 that gives 0, 1, 1812433254, and s3 from the same step.
  std::uint32_t s0 = 0, s1 = 1, s2 = 1812433254u, s3 = s2 * 1812433253u + 1u;
  for (int i = 0; i < 3; ++i) {
    std::uint32_t t = s0 ^ (s0 << 11);
    s0 = s1;
    s1 = s2;
    s2 = s3;
    s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8);
    EXPECT_EQ(zero.NextUInt(), s3);
  }
}

TEST(Random, GlobalReseedsAndRestoresState) {
  Random::InitState(7);
  float a = Random::value();
  int b = Random::Range(0, 1000);
  // Saved after two draws, so restoring it must give c again without repeating those draws.
  auto saved = Random::state();
  float c = Random::Range(-5.0f, 5.0f);
  Random::InitState(7);
  EXPECT_EQ(Random::value(), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(-5.0f, 5.0f), c);
}

TEST(Random, IntRangeExcludesMaxAndCoversAll) {
  RandomGenerator g(123);
  std::map<int, int> seen;
  for (int i = 0; i < 5000; ++i) {
    int v = g.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[v];
  }
  EXPECT_EQ(seen.size(), 5u);
  for (const auto& [v, n] : seen) EXPECT_GT(n, 800) << v;  // about 1000 each
  EXPECT_EQ(g.Range(4, 4), 4);
  for (int i = 0; i < 200; ++i) {
    int v = g.Range(5, 2);  // reversed: (2, 5]
    ASSERT_GT(v, 2);
    ASSERT_LE(v, 5);
  }
  // The widest range does not overflow.
  for (int i = 0; i < 100; ++i) {
    int v = g.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(Random, FloatRangeIsInclusiveAndUniform) {
  RandomGenerator g(99);
  double sum = 0;
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = g.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float r = g.Range(2.0f, 3.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 3.0f);
    float rev = g.Range(3.0f, 2.0f);
    ASSERT_GE(rev, 2.0f);
    ASSERT_LE(rev, 3.0f);
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
  // With 20000 draws the smallest should lie near 1/20000, so 0.001 leaves ample room.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(g.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
