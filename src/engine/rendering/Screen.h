#pragma once
// The screen the game draws to: size in pixels and density. Set by the window
// or the device layer; headless runs keep the defaults unless they set one.
namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi) { dpi_ = dpi; }
  // Back to 1920 x 1080 at 96 dpi.
  static void Reset();

 private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
  static inline float dpi_ = 96.0f;
};

}  // namespace engine
