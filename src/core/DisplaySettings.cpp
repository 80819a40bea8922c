/*
 * Holds the display settings in one process-wide state, which the getters and setters share
 * through Current(). Quality level, graphics tier, mode and refresh rate are only stored, while a
 * positive resolution is also passed on to the engine's screen.
 */
#include "core/DisplaySettings.h"

#include <utility>

#include "core/platform/PlatformMobile.h"
#include "engine/rendering/Screen.h"

namespace DisplaySettings {
namespace {

struct State {
  int qualityLevel = 0;
  int graphicsTier = kHighestGraphicsTier;
  ScreenState screen;
  bool hasSupportedList = false;
  std::vector<ScreenResolution> supported;
  int refits = 0;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

int GetQualityLevel() { return Current().qualityLevel; }
void SetQualityLevel(int level, bool /*applyExpensiveChanges*/) { Current().qualityLevel = level; }
int GetGraphicsTier() { return Current().graphicsTier; }
void SetGraphicsTier(int tier) { Current().graphicsTier = tier; }

const ScreenState& GetScreen() {
  ScreenState& screen = Current().screen;
  // A size that is not positive is replaced by the engine's current one when read and then kept;
  // mode and refresh rate stay as set.
  if (screen.width <= 0 || screen.height <= 0) {
    screen.width = engine::Screen::width();
    screen.height = engine::Screen::height();
  }
  return screen;
}

void SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  Current().screen = ScreenState{width, height, mode, refreshRate};
  if (width > 0 && height > 0) engine::Screen::SetResolution(width, height);
}

const std::vector<ScreenResolution>& SupportedResolutions() {
  State& state = Current();
  // Without a list of its own the display offers the screen it has.
  if (!state.hasSupportedList) {
    // Built once: a later resolution change does not alter this list.
    state.supported = {ScreenResolution(engine::Screen::width(), engine::Screen::height(), 60)};
    state.hasSupportedList = true;
  }
  return state.supported;
}

void SetSupportedResolutions(std::vector<ScreenResolution> resolutions) {
  Current().supported = std::move(resolutions);
  // The flag marks even an empty list as given, so the fallback entry does not replace it.
  Current().hasSupportedList = true;
}

void RefitLetterbox() {
  ++Current().refits;
  if (PlatformMobile::LetterboxChanged()) PlatformMobile::LetterboxChanged()();
}

int LetterboxRefitCount() { return Current().refits; }

// Clears the refit count and the supported list too, but does not resize the engine's screen.
void Reset() { Current() = State(); }

}  // namespace DisplaySettings
