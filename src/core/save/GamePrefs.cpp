#include "core/save/GamePrefs.h"

#include <string_view>

void to_json(engine::Json::Value& j, const GamePrefs& p) {
  using engine::Json::WriteField;
  engine::Json::MakeObject(j);
  WriteField(j, "firstPersonCamera", p.firstPersonCamera);
  WriteField(j, "qualityLevel", p.qualityLevel);
  WriteField(j, "fullscreenMode", p.fullscreenMode);
  WriteField(j, "musicEnabled", p.musicEnabled);
  WriteField(j, "enableVoiceActing", p.enableVoiceActing);
  WriteField(j, "enableSubtitles", p.enableSubtitles);
  WriteField(j, "enableBlood", p.enableBlood);
  engine::Json::Value& resolution = engine::Json::SetMember(j, "screenResolution");
  if (p.screenResolution) engine::Json::Write(resolution, *p.screenResolution);
  WriteField(j, "selectedLanguage", p.selectedLanguage);
  WriteField(j, "highDef", p.highDef);
  WriteField(j, "cursorSensitivity", p.cursorSensitivity);
  WriteField(j, "vibration", p.vibration);
  WriteField(j, "volume", p.volume);
  WriteField(j, "brightness", p.brightness);
  WriteField(j, "antiAliasing", p.antiAliasing);
  WriteField(j, "hasShownLowFpsPopup", p.hasShownLowFpsPopup);
}

void from_json(const engine::Json::Value& j, GamePrefs& p) {
  using engine::Json::ReadField;
  constexpr std::string_view record = "GamePrefs";
  ReadField(j, record, "firstPersonCamera", p.firstPersonCamera);
  ReadField(j, record, "qualityLevel", p.qualityLevel);
  ReadField(j, record, "fullscreenMode", p.fullscreenMode);
  ReadField(j, record, "musicEnabled", p.musicEnabled);
  ReadField(j, record, "enableVoiceActing", p.enableVoiceActing);
  ReadField(j, record, "enableSubtitles", p.enableSubtitles);
  ReadField(j, record, "enableBlood", p.enableBlood);
  if (const engine::Json::Value* resolution = engine::Json::FindMember(j, "screenResolution")) {
    if (engine::Json::IsNull(*resolution)) {
      p.screenResolution.reset();
    } else {
      ScreenResolution read = p.screenResolution.value_or(ScreenResolution());
      ReadField(j, record, "screenResolution", read);
      if (engine::Json::IsObject(*resolution)) p.screenResolution = read;
    }
  }
  ReadField(j, record, "selectedLanguage", p.selectedLanguage);
  ReadField(j, record, "highDef", p.highDef);
  ReadField(j, record, "cursorSensitivity", p.cursorSensitivity);
  ReadField(j, record, "vibration", p.vibration);
  ReadField(j, record, "volume", p.volume);
  ReadField(j, record, "brightness", p.brightness);
  ReadField(j, record, "antiAliasing", p.antiAliasing);
  ReadField(j, record, "hasShownLowFpsPopup", p.hasShownLowFpsPopup);
}
