#pragma once
// What the preferences set on the display: the engine's quality level and
// graphics tier, the screen's resolution, mode and refresh rate, the list of
// supported resolutions, and the refit of the letterboxed camera viewports.
// Kept here until the engine's rendering layer offers these; the values are
// held so that the renderer (and tests) can read what was asked for.
#include <vector>

#include "core/save/GamePrefs.h"

namespace DisplaySettings {

inline constexpr int kQualityLevelCount = 4;  // High, Mid, Low, Very low
inline constexpr int kLowestGraphicsTier = 1;
inline constexpr int kHighestGraphicsTier = 3;

int GetQualityLevel();
// applyExpensiveChanges: anti-aliasing and the like change too.
void SetQualityLevel(int level, bool applyExpensiveChanges);
int GetGraphicsTier();
void SetGraphicsTier(int tier);

struct ScreenState {
  int width = 0;
  int height = 0;
  FullScreenMode mode = FullScreenMode::FullScreenWindow;
  int refreshRate = 0;  // 0: left to the system
};
const ScreenState& GetScreen();
// The screen size changes with it; a refresh rate of 0 leaves it to the system.
void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);

// Ascending; the last entry is the largest. Empty on a device that lists none.
const std::vector<ScreenResolution>& SupportedResolutions();
void SetSupportedResolutions(std::vector<ScreenResolution> resolutions);

// Recomputes the cameras' letterboxed viewports after a resolution or mode change.
void RefitLetterbox();
int LetterboxRefitCount();

// Back to the start-up state (for a new run and for tests).
void Reset();

}  // namespace DisplaySettings
