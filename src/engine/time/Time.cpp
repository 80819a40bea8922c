/*
 * Holds one clock state for the whole process and derives scaled, unscaled and fixed time from it.
 * The expected order in a frame is BeginFrame, which adds the frame's scaled time to the
 * accumulator, then NextFixedStep until it returns false, with EndFixedSteps to leave fixed mode.
 * While that mode is on, deltaTime and the scaled time readers return the fixed step's values.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct TimeState {
  double unscaledDelta = 0.0;
  double delta = 0.0;
  double fixedDelta = static_cast<double>(0.02f);  // as SetFixedDeltaTime(0.02f) would
  double maximumDelta = 1.0 / 3.0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtime = 0.0;
  // Scaled time not yet covered by fixed steps; a remainder shorter than a step carries over to
  // the next frame.
  double accumulator = 0.0;
  // Time that fixed steps may still cover in this frame, refilled by BeginFrame.
  double fixedBudget = 0.0;
  float scale = 1.0f;
  std::int64_t frames = 0;
  bool inFixedStep = false;
};

TimeState g_time;
// Frame and fixed steps come in as floats: sums of them land a hair off
// round multiples.
constexpr double kSlack = 1e-7;

}  // namespace

float Time::deltaTime() {
  return static_cast<float>(g_time.inFixedStep ? g_time.fixedDelta : g_time.delta);
}
float Time::unscaledDeltaTime() { return static_cast<float>(g_time.unscaledDelta); }
float Time::fixedDeltaTime() { return static_cast<float>(g_time.fixedDelta); }

void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(seconds > 0.0f)) {
    Debug::LogError("Time.SetFixedDeltaTime (" + std::to_string(seconds) + ") ERROR: the step must be positive");
    return;
  }
  g_time.fixedDelta = seconds;
}

float Time::fixedTime() { return static_cast<float>(g_time.fixedTime); }
float Time::timeScale() { return g_time.scale; }

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.0f && scale <= 100.0f)) {
    Debug::LogError("Time.SetTimeScale (" + std::to_string(scale) + ") ERROR: needs to be between 0 and 100");
    return;
  }
  g_time.scale = scale;
}

float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(g_time.realtime); }
std::int64_t Time::frameCount() { return g_time.frames; }
float Time::maximumDeltaTime() { return static_cast<float>(g_time.maximumDelta); }

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Debug::LogError("Time.SetMaximumDeltaTime (" + std::to_string(seconds) + ") ERROR: must be positive");
    return;
  }
  g_time.maximumDelta = seconds;
}

bool Time::inFixedTimeStep() { return g_time.inFixedStep; }
double Time::timeAsDouble() { return g_time.inFixedStep ? g_time.fixedTime : g_time.time; }
double Time::unscaledTimeAsDouble() { return g_time.unscaledTime; }
double Time::realtimeSinceStartupAsDouble() { return g_time.realtime; }

namespace detail::frameclock {

// Also puts the time scale, fixed step and maximum delta back to their defaults.
void Reset() { g_time = TimeState{}; }

void BeginFrame(double unscaledDelta, double realNow, bool worldFrozen) {
  auto& t = g_time;
  ++t.frames;
  t.inFixedStep = false;
  t.unscaledDelta = std::max(0.0, unscaledDelta);
  t.realtime = realNow;
  t.unscaledTime += t.unscaledDelta;
  const double scale = worldFrozen ? 0.0 : static_cast<double>(t.scale);
  // The limit applies before scaling: a 0.5 second frame at scale 2 with a limit of 1/3 advances
  // time by about 0.667, while unscaledTime gains the full 0.5.
  t.delta = std::min(t.unscaledDelta, t.maximumDelta) * scale;
  t.time += t.delta;
  // Fixed steps cover the scaled time of the frame, capped per frame; time
  // beyond the cap is dropped rather than owed to later frames.
  t.accumulator += t.delta;
  // Slow motion does not shrink the budget. At scale 0.01 it would otherwise be about 0.0033, less
  // than a 0.02 step, and no fixed step could run however much time had accumulated.
  t.fixedBudget = t.maximumDelta * std::max(scale, 1.0);
  // The extra step leaves room for the remainder carried over from the previous frame.
  const double cap = t.fixedBudget + t.fixedDelta;
  if (t.accumulator > cap) t.accumulator = cap;
}

// With 0.05 accumulated and a step of 0.02, two calls return true and the third returns false,
// leaving 0.01 for the next frame.
bool NextFixedStep() {
  auto& t = g_time;
  // A hair of slack so that sums of float steps meet round targets.
  if (t.accumulator + kSlack < t.fixedDelta || t.fixedBudget + kSlack < t.fixedDelta) {
    t.inFixedStep = false;
    return false;
  }
  t.accumulator -= t.fixedDelta;
  t.fixedBudget -= t.fixedDelta;
  t.fixedTime += t.fixedDelta;
  t.inFixedStep = true;
  return true;
}

void EndFixedSteps() { g_time.inFixedStep = false; }

}  // namespace detail::frameclock

}  // namespace engine
