/*
 * Loads, checks and applies the player's preferences. LoadAndSetGamePrefs waits for the stored
 * record, has ValidateGamePrefs repair it, publishes it as Manager::currentGamePrefs and then
 * applies it through UpdateAllGamePrefs. That order matters: the apply functions take the values
 * largely as they are, and the quality step reads the published record. A single setting goes
 * through ApplySelectedGamePreference, which hands it to the screen, audio, platform, input or
 * menu object concerned.
 */
#include "core/ToolsSaveGamePrefs.h"

#include <cmath>
#include <string>

#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "core/platform/AvailableLanguages.h"
#include "core/platform/PlatformInterface.h"
#include "core/platform/PlatformMobile.h"
#include "core/platform/PlatformRecords.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Letterbox.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Screen.h"
#include "ui/GUI_MainMenu.h"

namespace ToolsSaveGame {
namespace {

// Stored languages run from 0 to 17; a language added to the enum needs this raised, or
// ValidateGamePrefs will reject it.
constexpr int kLanguageCount = 18;
// Valid stored levels are 0 to 3, and -1 stands for "not chosen yet".
constexpr int kQualityLevelCount = 4;  // High, Mid, Low, Very low
constexpr float kDefaultCursorSensitivity = 0.5f;
constexpr float kDefaultVolume = 0.5f;
constexpr float kDefaultBrightness = 0.5f;

// The screen's resolutions as stored records, smallest first.
std::vector<ScreenResolution> SupportedResolutions() {
  std::vector<ScreenResolution> list;
  for (const engine::Resolution& r : engine::Screen::resolutions()) list.emplace_back(r.width, r.height, r.refreshRate);
  return list;
}

void SetScreen(int width, int height, FullScreenMode mode, int refreshRate) {
  // The cast carries the number over unchanged, so the game's and the engine's FullScreenMode must
  // keep the same values.
  engine::Screen::SetResolution(width, height, static_cast<engine::FullScreenMode>(mode), refreshRate);
  // Comes after the resolution call because the letterbox is fitted to the screen.
  engine::Letterbox::Refit();
}

// Null on any other platform and when there is no platform instance, so callers have to test the
// result.
PlatformMobile* MobilePlatform() { return dynamic_cast<PlatformMobile*>(PlatformInterface::Instance()); }

// Prefers the hub's own reference and looks for the component only when that is unset. The result
// can still be null.
Input_Manager* HubInputManager(Manager* hub) {
  if (!hub) return nullptr;
  if (hub->inputManager) return hub->inputManager.get();
  return hub->GetComponent<Input_Manager>();
}

// Six decimals come out of to_string and the trailing zeros are cut: 0.5 goes from 0.500000 to
// 0.5. For 100 the cut stops at the point, giving "100." and then 100, so zeros of the whole part
// survive.
std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void Warn(const std::string& text) { Utilities::LogWarning("LoadAndSetGamePrefs() WARNING: " + text); }

// A 0..1 setting: a value outside it (or not a number) takes the default.
bool CheckUnit(float& value, float fallback, const char* name) {
  // The finite test is what names NaN and infinity as bad; both ends, 0 and 1, are accepted.
  if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return false;
  Warn(std::string("the stored ") + name + " " + Number(value) + " is outside 0..1; using " + Number(fallback));
  value = fallback;
  return true;
}

void ApplyVolume(float volume) {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  engine::audio::Bus bus;
  // The master bus can be looked up only once its bank is loaded, so applying the volume before
  // that has no effect beyond the warning.
  if (!audio || audio->GetBus(masterBusPath, &bus) != engine::audio::Result::Ok || !bus.isValid()) {
    Utilities::LogWarning(std::string("ApplySelectedGamePreference(Volume) WARNING: the bus ") + masterBusPath +
                          " is not loaded; the volume is not set");
    return;
  }
  // The stored 0..1 becomes 0..2 on the bus: the default 0.5 gives a factor of 1.0, and a full
  // setting gives 2.0.
  bus.setVolume(volume * 2.0f);
}

void ApplyQuality(GamePrefs& prefs) {
  PlatformMobile* mobile = MobilePlatform();
  using Q = PlatformMobile::DeviceQuality;
  // The override is set on every platform; the device quality only where the platform is the
  // mobile one.
  auto set = [&](PlatformGraphicsSetting setting, Q quality) {
    PlatformInterface::SetQualityOverride(setting);
    if (mobile) mobile->SetNewQualityLevel(quality);
  };
  switch (prefs.qualityLevel) {
    case 0: set(PlatformGraphicsSetting::MobileHigh, Q::High); break;
    case 1: set(PlatformGraphicsSetting::MobileMid, Q::Mid); break;
    case 2: set(PlatformGraphicsSetting::MobileLow, Q::Low); break;
    // Levels 2 and 3 share the MobileLow override, and only the device quality tells them apart.
    case 3: set(PlatformGraphicsSetting::MobileLow, Q::VeryLow); break;
    default:
      // Not chosen yet: the device's own level, stored at once. Only the
      // mobile platform has device levels; elsewhere the level stays unchosen.
      if (mobile) {
        PlatformMobile::SetDefaultQuality();
        // What is saved is the current record, not the prefs argument, and only when both a record
        // and a platform exist.
        if (Manager::currentGamePrefs && PlatformInterface::Instance())
          PlatformInterface::Instance()->SaveGamePrefsToDiskAsync(*Manager::currentGamePrefs);
      }
      break;
  }
  // Runs for the unchosen case too; a level that is still -1 leaves the engine's quality alone.
  ChangeQualitySettings(prefs.qualityLevel);
}

}  // namespace

// Overwrites the record in place and saves nothing.
void SetDefault(GamePrefs& prefs) {
  prefs.firstPersonCamera = false;
  prefs.fullscreenMode = FullScreenMode::FullScreenWindow;
  prefs.musicEnabled = true;
  prefs.enableVoiceActing = true;
  const std::vector<ScreenResolution> resolutions = SupportedResolutions();
  // The list runs from smallest to largest, so back() is the largest. When the screen reports
  // none, the record keeps the resolution it had.
  if (!resolutions.empty()) prefs.screenResolution = resolutions.back();
  prefs.enableSubtitles = true;
  prefs.enableBlood = true;
  if (Manager::activePlatform == Manager::ActivePlatform::Mobile) PlatformMobile::SetDefaultQuality();
  prefs.selectedLanguage = PlatformInterface::GetDefaultLanguage();
  prefs.cursorSensitivity = kDefaultCursorSensitivity;
  prefs.vibration = true;
  prefs.volume = kDefaultVolume;
  prefs.brightness = kDefaultBrightness;
  prefs.antiAliasing = true;
  prefs.hasShownLowFpsPopup = false;
  prefs.highDef = false;
}

std::shared_ptr<GamePrefs> NewDefaultGamePrefs() {
  auto prefs = std::make_shared<GamePrefs>();
  SetDefault(*prefs);
  return prefs;
}

// Gives the platform's record code a factory for default preferences. LoadAndSetGamePrefs calls it
// before the load, so it is in place when the platform reads the disk.
void InstallDefaultGamePrefs() { PlatformRecords::NewDefaultPrefs() = [] { return NewDefaultGamePrefs(); }; }

// Repairs each bad field by itself and leaves the good ones alone. Returns true if anything
// changed; the repair is in memory only, and saving is up to the caller.
bool ValidateGamePrefs(GamePrefs& prefs) {
  bool changed = false;
  // -1 passes, since it is the unchosen level that ApplyQuality handles; -2 or 4 is reset to -1.
  if (prefs.qualityLevel < -1 || prefs.qualityLevel >= kQualityLevelCount) {
    Warn("the stored qualityLevel " + std::to_string(prefs.qualityLevel) +
         " is not a quality level; the device's level will be chosen");
    prefs.qualityLevel = -1;
    changed = true;
  }
  // Compared as a number because a stored file can hold a value that is no member of the enum.
  const int mode = static_cast<int>(prefs.fullscreenMode);
  if (mode < 0 || mode > static_cast<int>(FullScreenMode::Windowed)) {
    Warn("the stored fullscreenMode " + std::to_string(mode) + " is not a screen mode; using the full-screen window");
    prefs.fullscreenMode = FullScreenMode::FullScreenWindow;
    changed = true;
  }
  // A record without a resolution is valid and skipped. A refresh rate of 0 is accepted as well;
  // only a negative one counts as bad.
  if (prefs.screenResolution && (prefs.screenResolution->width <= 0 || prefs.screenResolution->height <= 0 ||
                                 prefs.screenResolution->refreshRate < 0)) {
    // Refers into the record, so the warning has to be built before the resolution is replaced or
    // reset below.
    const ScreenResolution& bad = *prefs.screenResolution;
    const std::vector<ScreenResolution> resolutions = SupportedResolutions();
    Warn("the stored screenResolution " + std::to_string(bad.width) + " x " + std::to_string(bad.height) + " @ " +
         std::to_string(bad.refreshRate) + " is not a resolution; using " +
         (resolutions.empty() ? std::string("none") : "the largest the screen offers"));
    if (resolutions.empty()) prefs.screenResolution.reset();
    else prefs.screenResolution = resolutions.back();
    changed = true;
  }
  const int language = static_cast<int>(prefs.selectedLanguage);
  if (language < 0 || language >= kLanguageCount) {
    const AvailableLanguages fallback = PlatformInterface::GetDefaultLanguage();
    Warn("the stored selectedLanguage " + std::to_string(language) +
         " is not one of the game's languages; using the system's (" +
         std::to_string(static_cast<int>(fallback)) + ")");
    prefs.selectedLanguage = fallback;
    changed = true;
  }
  changed |= CheckUnit(prefs.cursorSensitivity, kDefaultCursorSensitivity, "cursorSensitivity");
  changed |= CheckUnit(prefs.brightness, kDefaultBrightness, "brightness");
  // Volume differs from the other 0..1 settings: a finite value out of range goes to the nearer
  // end instead of the default. 1.3 becomes 1 and -0.2 becomes 0, while NaN takes 0.5.
  if (!std::isfinite(prefs.volume)) {
    Warn("the stored volume is not a number; using " + Number(kDefaultVolume));
    prefs.volume = kDefaultVolume;
    changed = true;
  } else if (prefs.volume < 0.0f || prefs.volume > 1.0f) {
    const float clamped = prefs.volume < 0.0f ? 0.0f : 1.0f;
    Warn("the stored volume " + Number(prefs.volume) + " is outside 0..1; using " + Number(clamped));
    prefs.volume = clamped;
    changed = true;
  }
  return changed;
}

// The callback is held by value, so it survives the frames spent waiting. It runs last, once the
// preferences are published and applied, and also when defaults had to be used.
engine::Routine LoadAndSetGamePrefs(std::function<void()> onLoaded) {
  InstallDefaultGamePrefs();
  std::shared_ptr<GamePrefs> prefs;
  if (PlatformInterface* platform = PlatformInterface::Instance()) {
    // A null operation is tolerated: the wait is skipped and prefs stays empty until the fallback
    // below.
    const auto operation = platform->LoadGamePrefsFromDiskAsync();
    while (operation && !operation->isDone()) co_await engine::WaitForNextFrame{};
    if (operation) prefs = operation->data();
  } else {
    Utilities::LogError("LoadAndSetGamePrefs() ERROR: there is no platform instance; using the default preferences");
  }
  // The platform always answers with a record; one that gave none still leaves the game playable.
  if (!prefs) prefs = NewDefaultGamePrefs();
  ValidateGamePrefs(*prefs);
  // The published pointer and prefs are the same object, so a later change through either is seen
  // by both.
  Manager::currentGamePrefs = prefs;
  UpdateAllGamePrefs(*prefs);
  if (onLoaded) onLoaded();
}

// Language is not part of this pass; RestoreGamePrefsToDefault applies it separately.
void UpdateAllGamePrefs(GamePrefs& prefs) {
  ApplySelectedGamePreference(SettingsType::Volume, prefs);
  ApplySelectedGamePreference(SettingsType::Brightness, prefs);
  ApplySelectedGamePreference(SettingsType::Vibration, prefs);
  ApplySelectedGamePreference(SettingsType::CursorSensitivity, prefs);
  // The resolution and the other display settings in this block are applied on Windows only.
  if (Manager::activePlatform == Manager::ActivePlatform::Windows) {
    ApplySelectedGamePreference(SettingsType::Resolution, prefs);
    ApplySelectedGamePreference(SettingsType::Quality, prefs);
    ApplySelectedGamePreference(SettingsType::FullScreen, prefs);
    ApplySelectedGamePreference(SettingsType::AntiAliasing, prefs);
    ApplySelectedGamePreference(SettingsType::HasShownLowFrameRatePopUp, prefs);
  }
  ApplySelectedGamePreference(SettingsType::Quality, prefs);
}

// Some settings need the hub. Without it, or without the part they address, those cases do nothing
// and nothing is queued, so they must be applied again once the hub exists.
void ApplySelectedGamePreference(SettingsType type, GamePrefs& prefs) {
  Manager* hub = Manager::FindHub();
  switch (type) {
    case SettingsType::Brightness: PlatformInterface::SetBrightnessSetting(prefs.brightness); break;
    case SettingsType::Language:
      if (hub && hub->guiMainMenu) hub->guiMainMenu->UpdateAllActiveGameLanguage();
      break;
    case SettingsType::Volume: ApplyVolume(prefs.volume); break;
    case SettingsType::Resolution: SetScreenResolution(ConvertToEngineResolution(prefs.screenResolution), prefs); break;
    case SettingsType::Quality: ApplyQuality(prefs); break;
    case SettingsType::FullScreen:
      SetFullScreenMode(prefs);
      if (hub && hub->guiMainMenu) hub->guiMainMenu->RunScreenModeSwapCheck();
      break;
    case SettingsType::AntiAliasing: PlatformInterface::SetAntiAliasingSetting(prefs.antiAliasing); break;
    case SettingsType::CursorSensitivity:
      if (Input_Manager* input = HubInputManager(hub)) input->SetCursorSensitivity(prefs.cursorSensitivity);
      break;
    case SettingsType::Vibration:
      if (Input_Manager* input = HubInputManager(hub)) input->gamepadVibration = prefs.vibration;
      break;
    case SettingsType::HasShownLowFrameRatePopUp:
      if (hub) hub->HasShownLowFrameRatePopUp = prefs.hasShownLowFpsPopup;
      break;
    default:
      // Read where they are used.
      break;
  }
}

void RestoreGamePrefsToDefault() {
  // Creates a record when none has been loaded yet. An existing one is changed in place, so its
  // other holders see the defaults too.
  if (!Manager::currentGamePrefs) Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  GamePrefs& prefs = *Manager::currentGamePrefs;
  SetDefault(prefs);
  UpdateAllGamePrefs(prefs);
  ApplySelectedGamePreference(SettingsType::Language, prefs);
  Manager* hub = Manager::FindHub();
  if (hub && hub->guiMainMenu) {
    // The menu controls are refreshed after the values are applied, so they show the restored
    // settings. Both the general and the advanced set are needed.
    hub->guiMainMenu->RefreshUISettings(hub->guiMainMenu->settingsSelectablelDic);
    hub->guiMainMenu->RefreshUISettings(hub->guiMainMenu->advancedSelectablelDic);
  }
}

// An unset resolution turns into a default ScreenResolution; the functions that use the result
// test its width and height before touching the screen.
ScreenResolution ConvertToEngineResolution(const std::optional<ScreenResolution>& resolution) {
  return resolution ? ScreenResolution(resolution->width, resolution->height, resolution->refreshRate)
                    : ScreenResolution();
}

void SetScreenResolution(const ScreenResolution& resolution, const GamePrefs& prefs) {
  if (resolution.width <= 0 || resolution.height <= 0) {
    Utilities::LogWarning("SetScreenResolution() WARNING: no resolution is set; the screen stays as it is");
    return;
  }
  const bool exclusive = prefs.fullscreenMode == FullScreenMode::ExclusiveFullScreen;
  // The stored refresh rate is passed on only in exclusive full screen; in the other modes 0 is
  // passed, so 1920 x 1080 @ 144 in a window asks for rate 0.
  SetScreen(resolution.width, resolution.height, prefs.fullscreenMode, exclusive ? resolution.refreshRate : 0);
}

void SetFullScreenMode(const GamePrefs& prefs) {
  const ScreenResolution resolution = ConvertToEngineResolution(prefs.screenResolution);
  if (resolution.width <= 0 || resolution.height <= 0) {
    Utilities::LogWarning("SetFullScreenMode() WARNING: no resolution is set; the screen stays as it is");
    return;
  }
  SetScreen(resolution.width, resolution.height, prefs.fullscreenMode, resolution.refreshRate);
}

void ChangeQualitySettings(int level) {
  // An unchanged level ends here, which also skips the graphics tier and the camera update.
  if (engine::QualitySettings::GetQualityLevel() == level) return;
  // Unchosen (-1) where the platform has no device levels: the engine keeps its level.
  if (level < 0 || level >= engine::QualitySettings::levelCount()) return;
  engine::QualitySettings::SetQualityLevel(level, true);
  const bool low = Manager::currentGamePrefs && Manager::currentGamePrefs->qualityLevel == 2;
  engine::Graphics::SetActiveTier(low ? engine::GraphicsTier::Tier1 : engine::GraphicsTier::Tier3);
  Manager* hub = Manager::FindHub();
  // The cameras come last, so they are updated with the new level and tier already set.
  if (hub && hub->cameraController) hub->cameraController->SetAllCamerasQualitySettings();
}

}  // namespace ToolsSaveGame
