#pragma once
// The screen the game draws to: size in pixels, density, screen mode and the
// resolutions on offer. Set by the window or the device layer; headless runs
// keep the defaults unless they set one. Changing the size does not move the
// cameras' viewports: the letterbox keeper (Letterbox.h) does that on request.
#include <vector>

namespace engine {

// The engine's screen modes, with their stored numbers.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // hertz; 0 leaves it to the system
};
bool operator==(const Resolution& a, const Resolution& b);

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  // Keeps the screen mode.
  static void SetResolution(int width, int height);
  static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
  static void SetResolution(int width, int height, bool fullscreen) {
    SetResolution(width, height, fullscreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
  }
  static void SetDpi(float dpi) { dpi_ = dpi; }

  static FullScreenMode fullScreenMode() { return mode_; }
  static void SetFullScreenMode(FullScreenMode mode) { mode_ = mode; }
  static bool fullScreen() { return mode_ != FullScreenMode::Windowed; }
  static void SetFullScreen(bool on) {
    mode_ = on ? (mode_ == FullScreenMode::Windowed ? FullScreenMode::FullScreenWindow : mode_) : FullScreenMode::Windowed;
  }

  // The size and refresh rate in force.
  static Resolution currentResolution() { return {width_, height_, refreshRate_}; }
  // The resolutions on offer, smallest first. Without a display it is the
  // current one alone, unless the window layer or a test set a list.
  static std::vector<Resolution> resolutions();
  static void SetSupportedResolutions(std::vector<Resolution> list) { supported_ = std::move(list); }

  // Back to 1920 x 1080 at 96 dpi, full-screen window, no list of
  // resolutions. The runtime calls this when it ends; it also resets the
  // rest of the display state (quality levels, render settings, letterbox,
  // render textures, debug lines), which would otherwise leak between runs.
  static void Reset();

  // How long the screen may stay idle before it sleeps: never, or as the
  // system has it. A window follows it with its screen saver.
  static constexpr int SleepTimeoutNeverSleep = -1;
  static constexpr int SleepTimeoutSystemSetting = -2;
  static int sleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

 private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
  static inline int refreshRate_ = 60;
  static inline float dpi_ = 96.0f;
  static inline FullScreenMode mode_ = FullScreenMode::FullScreenWindow;
  static inline std::vector<Resolution> supported_;
  static inline int sleepTimeout_ = SleepTimeoutSystemSetting;
};

}  // namespace engine
