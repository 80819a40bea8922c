#pragma once
// The preference half of ToolsSaveGame: the defaults of the player's
// settings, their check when read back, and how each setting reaches the
// engine, the audio, the input and the platform.
#include <functional>
#include <memory>

#include "core/SettingsType.h"
#include "core/save/GamePrefs.h"
#include "engine/time/Routine.h"

namespace ToolsSaveGame {

// The master bus the volume setting drives (at twice the stored volume).
inline constexpr const char* masterBusPath = "bus:/";

// The record's defaults, in this order. The device's quality level is
// profiled into the current preferences (Manager::currentGamePrefs), so a
// fresh record keeps -1 until its quality is applied.
void SetDefault(GamePrefs& prefs);
// A new record with its defaults.
std::shared_ptr<GamePrefs> NewDefaultGamePrefs();
// Lets the platform make default preferences when nothing usable is stored.
void InstallDefaultGamePrefs();

// Puts every out-of-range value of a stored record back to its default, with
// a warning naming it: language, screen mode, resolution, cursor speed and
// brightness take their defaults, the volume is clamped into 0..1, and a
// quality level other than -1..3 becomes -1 (chosen again at the next apply).
// True when anything changed.
bool ValidateGamePrefs(GamePrefs& prefs);

// Step routine (run it on the boot object): loads the stored record through
// the platform, checks it, makes it current, applies it, then calls onLoaded.
engine::Routine LoadAndSetGamePrefs(std::function<void()> onLoaded);

// Volume, brightness, vibration, cursor speed; on the desktop also the
// resolution, quality, screen mode, anti-aliasing and the low-frame-rate
// flag; then the quality. The language is not part of it.
void UpdateAllGamePrefs(GamePrefs& prefs);
void ApplySelectedGamePreference(SettingsType type, GamePrefs& prefs);
// Defaults on the current record, applied, the language too; the menu's two
// settings pages re-read. Storing them is the caller's.
void RestoreGamePrefsToDefault();

// The screen at the resolution in the record's screen mode (the refresh rate
// only for exclusive full screen); then the letterbox refits. A resolution
// without a size is refused with a warning.
void SetScreenResolution(const ScreenResolution& resolution, const GamePrefs& prefs);
// The screen at the record's resolution, screen mode and refresh rate.
void SetFullScreenMode(const GamePrefs& prefs);
// Switches the engine's quality level, the graphics tier with it; nothing
// when the level is already in force.
void ChangeQualitySettings(int level);

// The engine form of a stored resolution: all zero for none.
ScreenResolution ConvertToEngineResolution(const std::optional<ScreenResolution>& resolution);

}  // namespace ToolsSaveGame
