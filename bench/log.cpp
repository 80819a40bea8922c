#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

// Logging with a capture in place: what a test or a debug view pays per line.
static void BM_LogCaptured(benchmark::State& state) {
  for (auto _ : state) {
    engine::LogCapture capture;
    engine::Debug::LogWarning("Something (subject) ERROR: detail");
    benchmark::DoNotOptimize(capture.Entries().size());
  }
}
BENCHMARK(BM_LogCaptured);

BENCHMARK_MAIN();
