#pragma once
// The frame clock as the game reads it. Values change once per frame (and per
// fixed step) as the runtime's frame driver steps; inside FixedUpdate,
// deltaTime and time read the fixed step's values.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  // Rejects (with an error) steps that are not positive.
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  // Between 0 and 100; other values are rejected with an error.
  static void SetTimeScale(float scale);
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  // Frames begun so far; 0 before the first frame.
  static std::int64_t frameCount();
  // The most scaled time one frame may advance (and fixed steps may cover).
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static bool inFixedTimeStep();

  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static double realtimeSinceStartupAsDouble();
};

namespace detail::frameclock {
// Driven by the runtime's frame driver.
void Reset();
// Starts a frame that took `unscaledDelta` seconds; `realNow` is the clock's
// reading. With worldFrozen (quit-blocking work), world time stands still.
void BeginFrame(double unscaledDelta, double realNow, bool worldFrozen);
// True while another fixed step is due this frame; enters it.
bool NextFixedStep();
void EndFixedSteps();
}  // namespace detail::frameclock

}  // namespace engine
