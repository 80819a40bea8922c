#pragma once
// The player's settings record, as stored. The values here are the empty
// record's (what a record holds before it is read or set to its defaults);
// the field names are the keys of the stored record, in this order.
#include <optional>

#include "core/save/SaveJson.h"

// The game's 18 languages; defined with the platform's language code table.
enum class AvailableLanguages : int;

// The screen modes a desktop window can take.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct ScreenResolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;

  ScreenResolution() = default;
  ScreenResolution(int selectedWidth, int selectedHeight, int selectedRefreshRate)
      : width(selectedWidth), height(selectedHeight), refreshRate(selectedRefreshRate) {}
  bool operator==(const ScreenResolution&) const = default;
};

void WriteStoredRecord(SaveJsonWriter& w, const ScreenResolution& resolution);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, ScreenResolution& resolution);

struct GamePrefs {
  bool firstPersonCamera = false;
  // 0 High, 1 Mid, 2 Low, 3 Very low; -1: not chosen yet.
  int qualityLevel = -1;
  FullScreenMode fullscreenMode = FullScreenMode::ExclusiveFullScreen;
  bool musicEnabled = false;
  bool enableVoiceActing = false;
  bool enableSubtitles = false;
  bool enableBlood = false;
  // None until the defaults pick one (the desktop's resolution); stored as null.
  std::optional<ScreenResolution> screenResolution;
  AvailableLanguages selectedLanguage = AvailableLanguages{0};
  bool highDef = false;
  float cursorSensitivity = 0;
  bool vibration = false;
  float volume = 0;
  float brightness = 0;
  bool antiAliasing = false;
  bool hasShownLowFpsPopup = false;
};

// Values are read as stored; their ranges are checked where the preferences
// are loaded and applied.
void WriteStoredRecord(SaveJsonWriter& w, const GamePrefs& prefs);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, GamePrefs& prefs);
