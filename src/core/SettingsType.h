#pragma once
// The keys of the preferences' apply table and of the main menu's settings controls.
enum class SettingsType {
  None = 0,
  Brightness = 1,
  Language = 2,
  Subtitles = 3,
  Controls = 4,
  Advanced = 5,
  Volume = 6,
  Back = 7,
  DeleteSavegame = 8,
  ResetSettings = 9,
  Blood = 10,
  Resolution = 11,
  Quality = 12,
  FullScreen = 13,
  AntiAliasing = 14,
  HighDef = 15,
  CursorSensitivity = 16,
  Vibration = 17,
  HasShownLowFrameRatePopUp = 18,
};
