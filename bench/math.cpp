/*
 * Times common 3D maths over 10,000 generated poses: taking a point to world space by quaternion
 * and by matrix, composing rotations and reading their angles, and turning towards a direction.
 * Each benchmark builds its input before the timed loop, then folds the results into a sum handed
 * to DoNotOptimize, so that the work is not dropped. Items are counted as iterations times poses,
 * which makes the rates comparable per pose.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Math.h"

using namespace engine;

namespace {

struct Poses {
  std::vector<Vector3> positions;
  std::vector<Quaternion> rotations;
  std::vector<Vector3> points;
};

// Poses follow from the index alone, so each benchmark and run gets the same input. Pose 10 has
// position (1, 1, -2), angles (30, 70, 10) and point (1, 0.1, 2).
Poses MakePoses(int n) {
  Poses p;
  for (int i = 0; i < n; ++i) {
    float f = static_cast<float>(i);
    p.positions.emplace_back(f * 0.1f, 1.0f, -f * 0.2f);
    p.rotations.push_back(Quaternion::Euler(f * 3.0f, f * 7.0f, f * 1.0f));
    p.points.emplace_back(1.0f, f * 0.01f, 2.0f);
  }
  return p;
}

constexpr int kCount = 10000;

}  // namespace

// Local to world of a point, as a transform does it: position + rotation * (scale * p).
static void BM_TransformPointQuaternion(benchmark::State& state) {
  Poses p = MakePoses(kCount);
  // The matrix version uses the same scale, so both compute the same points: pose 0 gives (0, 1,
  // 0) + (1, 0, 2) = (1, 1, 2).
  const Vector3 scale{1.0f, 2.0f, 1.0f};
  for (auto _ : state) {
    Vector3 sum;
    for (int i = 0; i < kCount; ++i) {
      sum += p.positions[static_cast<std::size_t>(i)] +
             p.rotations[static_cast<std::size_t>(i)] * Vector3::Scale(scale, p.points[static_cast<std::size_t>(i)]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TransformPointQuaternion);

// The same through a TRS matrix, built once per pose.
static void BM_TransformPointMatrix(benchmark::State& state) {
  Poses p = MakePoses(kCount);
  std::vector<Matrix4x4> matrices;
  for (int i = 0; i < kCount; ++i) {
    // Built outside the timed loop, so the figure covers applying a matrix and not making it.
    matrices.push_back(Matrix4x4::TRS(p.positions[static_cast<std::size_t>(i)],
                                      p.rotations[static_cast<std::size_t>(i)], {1.0f, 2.0f, 1.0f}));
  }
  for (auto _ : state) {
    Vector3 sum;
    for (int i = 0; i < kCount; ++i) {
      sum += matrices[static_cast<std::size_t>(i)].MultiplyPoint3x4(p.points[static_cast<std::size_t>(i)]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TransformPointMatrix);

// Composing a parent and a local rotation, then reading Euler angles back.
static void BM_QuaternionComposeAndEuler(benchmark::State& state) {
  Poses p = MakePoses(kCount);
  const Quaternion parent = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  for (auto _ : state) {
    Vector3 sum;
    // The parent stands on the left, so the local rotation applies first and the parent's after
    // it.
    for (int i = 0; i < kCount; ++i) sum += (parent * p.rotations[static_cast<std::size_t>(i)]).eulerAngles();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_QuaternionComposeAndEuler);

// Turning towards a target each frame: LookRotation then RotateTowards.
static void BM_LookAndRotateTowards(benchmark::State& state) {
  Poses p = MakePoses(kCount);
  for (auto _ : state) {
    float sum = 0.0f;
    for (int i = 0; i < kCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // The direction is never zero: x agrees only at pose 10, where y is 0.1 against 1.
      Quaternion look = Quaternion::LookRotation(p.points[k] - p.positions[k]);
      sum += Quaternion::RotateTowards(p.rotations[k], look, 5.0f).w;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_LookAndRotateTowards);

BENCHMARK_MAIN();
