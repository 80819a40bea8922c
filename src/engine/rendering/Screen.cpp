/*
 * Changes the static screen state declared in Screen.h, holding sizes to at least one pixel, and
 * puts it and the related display state back to their defaults between runs.
 */
#include "engine/rendering/Screen.h"

#include "engine/rendering/DebugLines.h"
#include "engine/rendering/Letterbox.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {

bool operator==(const Resolution& a, const Resolution& b) {
  return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate;
}

void Screen::SetResolution(int width, int height) {
  // A zero size would divide by zero in every aspect ratio.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  SetResolution(width, height);
  mode_ = mode;
  // Zero or less keeps the rate already in force.
  if (refreshRate > 0) refreshRate_ = refreshRate;
}

std::vector<Resolution> Screen::resolutions() {
  if (!supported_.empty()) return supported_;
  // The list is therefore never empty, and callers may take its first or last entry.
  return {currentResolution()};
}

void Screen::Reset() {
  // These values repeat the initialisers in Screen.h and must change together with them.
  width_ = 1920;
  height_ = 1080;
  refreshRate_ = 60;
  dpi_ = 96.0f;
  mode_ = FullScreenMode::FullScreenWindow;
  supported_.clear();
  sleepTimeout_ = SleepTimeoutSystemSetting;
  QualitySettings::Reset();
  RenderSettings::Reset();
  Letterbox::Reset();
  RenderTexture::ReleaseAll();
  Debug::ClearLines();
}

}  // namespace engine
