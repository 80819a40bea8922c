#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

using namespace engine::audio;

namespace {

// A bank of looping songs with beats and markers, and 3D one-shots.
BankManifest Manifest() {
  BankDefinition bank;
  bank.name = "Master";
  bank.master = true;
  bank.buses = {"bus:/", "bus:/Master", "bus:/Master/WorldSfx", "bus:/Master/WorldMusic"};
  for (int i = 0; i < 20; ++i) {
    EventDefinition song;
    song.path = "event:/Bench/Song" + std::to_string(i);
    song.lengthMs = 180000;
    song.looping = true;
    song.bus = "bus:/Master/WorldMusic";
    song.tempo = {{0, 120.0f, 4, 4}};
    for (int m = 0; m < 50; ++m) song.markers.push_back({"m" + std::to_string(m), m * 3000});
    bank.events.push_back(song);
    EventDefinition shot;
    shot.path = "event:/Bench/Shot" + std::to_string(i);
    shot.lengthMs = 2000;
    shot.is3D = true;
    shot.bus = "bus:/Master/WorldSfx";
    shot.parameters = {{"roomOcclusion", 0.0f, 1.0f, 0.0f}, {"trackID", 0.0f, 999999999.0f, 0.0f}};
    bank.events.push_back(shot);
  }
  BankManifest m;
  m.banks.push_back(bank);
  return m;
}

}  // namespace

// One frame's audio update with many live instances and their callbacks:
// the per-frame cost the game pays after LateUpdate.
static void BM_AudioUpdate(benchmark::State& state) {
  AudioSystem audio({.manifestPath = {}, .initUpdates = 0, .bankLoadUpdates = 1});
  audio.SetManifest(Manifest());
  audio.LoadBank("Master");
  audio.Update(0.0f);
  int fired = 0;
  std::vector<EventInstance> live;
  for (int i = 0; i < state.range(0); ++i) {
    EventInstance inst;
    const std::string path = (i % 2 ? "event:/Bench/Song" : "event:/Bench/Shot") + std::to_string(i % 20);
    audio.CreateInstance(path, &inst);
    inst.setCallback([&fired](CallbackType, EventInstance, void*) {
      ++fired;
      return Result::Ok;
    });
    inst.start();
    live.push_back(inst);
  }
  for (auto _ : state) {
    audio.Update(1.0f / 30.0f);
    // Keep the one-shots going, as the game keeps starting sounds.
    for (auto& inst : live) {
      PlaybackState s;
      inst.getPlaybackState(&s);
      if (s == PlaybackState::Stopped) inst.start();
    }
  }
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioUpdate)->Arg(32)->Arg(256);

BENCHMARK_MAIN();
