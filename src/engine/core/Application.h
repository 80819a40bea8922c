#pragma once
// Application-wide settings and notifications: frame rate wishes, quit with
// quit-blocking work, about-to-quit and focus-change listeners, the
// development-build flag, the persistent data path. Reset with each runtime.
#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  using ListenerId = int;

  // -1: as fast as possible (the wall-clock driver sleeps to meet it).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // > 0: every frame advances exactly 1 / captureFramerate seconds.
  static int captureFramerate();
  static void SetCaptureFramerate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);

  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool on);
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // Asks the run to end: at the end of this frame the about-to-quit
  // listeners and OnApplicationQuit run; then frames go on without world time
  // while quit-blocking work is pending (up to quitTimeout seconds of real
  // time), then the run ends.
  static void Quit();
  static bool isQuitting();
  // A request from outside the game to end the run (a termination signal, the
  // window closed). The next frame, after input, runs the quit-request handler
  // once: the game's own way out, which ends in Quit(). Without a handler the
  // run quits. A request while one is pending or the run quits changes nothing.
  static void RequestQuit();
  static bool quitRequestPending();
  static void SetQuitRequestHandler(std::function<void()> handler);
  static float quitTimeout();
  static void SetQuitTimeout(float seconds);

  // Work that must finish before the program exits (a save that must land).
  // `done` is polled once per frame once quitting.
  static ListenerId AddQuitBlocker(std::string what, std::function<bool()> done);
  static void RemoveQuitBlocker(ListenerId id);

  static ListenerId AddQuittingListener(std::function<void()> listener);
  static void RemoveQuittingListener(ListenerId id);

  static bool isFocused();
  static ListenerId AddFocusListener(std::function<void(bool)> listener);
  static void RemoveFocusListener(ListenerId id);
  // Called by the platform layer when the window gains or loses focus:
  // listeners, then OnApplicationFocus on every live component.
  static void NotifyFocusChanged(bool focused);
};

namespace detail::application {
// For the runtime's frame driver.
void Reset();
bool quitRequested();
// Runs a pending quit request (the runtime, once per frame after input).
void RunQuitRequest();
// Runs the about-to-quit listeners once. Returns false the first time only.
bool TakeQuitNotification();
// True while some quit blocker is unfinished; logs the ones given up on.
bool QuitBlocked(double realElapsedSinceQuit);
}  // namespace detail::application

}  // namespace engine
