/*
 * Writes the preferences and their nested screen resolution as JSON objects and reads them back
 * key by key. Reading fills the record it is given, so values set beforehand survive wherever a
 * key is absent. The two enum settings travel as plain numbers, and the resolution is the one
 * value that may be null. Each key string appears once in a writer and once in a reader, and the
 * two must match.
 */
#include "core/save/GamePrefs.h"

#include <string_view>

void WriteStoredRecord(SaveJsonWriter& w, const ScreenResolution& s) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "width", s.width);
  Write(w, "height", s.height);
  Write(w, "refreshRate", s.refreshRate);
  w.EndObject();
}

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, ScreenResolution& s) {
  using SaveJson::Read;
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    const SaveJsonPlace at{"ScreenResolution", key};
    if (key == "width") Read(r, at, s.width);
    else if (key == "height") Read(r, at, s.height);
    else if (key == "refreshRate") Read(r, at, s.refreshRate);
  });
}

void WriteStoredRecord(SaveJsonWriter& w, const GamePrefs& p) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "firstPersonCamera", p.firstPersonCamera);
  Write(w, "qualityLevel", p.qualityLevel);
  Write(w, "fullscreenMode", p.fullscreenMode);
  Write(w, "musicEnabled", p.musicEnabled);
  Write(w, "enableVoiceActing", p.enableVoiceActing);
  Write(w, "enableSubtitles", p.enableSubtitles);
  Write(w, "enableBlood", p.enableBlood);
  w.Key("screenResolution");
  // The key is already out, so a value has to follow in either case; null stands for no resolution
  // chosen.
  if (p.screenResolution) {
    WriteStoredRecord(w, *p.screenResolution);
  } else {
    w.Null();
  }
  Write(w, "selectedLanguage", p.selectedLanguage);
  Write(w, "highDef", p.highDef);
  Write(w, "cursorSensitivity", p.cursorSensitivity);
  Write(w, "vibration", p.vibration);
  Write(w, "volume", p.volume);
  Write(w, "brightness", p.brightness);
  Write(w, "antiAliasing", p.antiAliasing);
  Write(w, "hasShownLowFpsPopup", p.hasShownLowFpsPopup);
  w.EndObject();
}

namespace {

// Leaves out alone when no integer could be read. A number without a named member is kept: a
// stored 7 for fullscreenMode becomes FullScreenMode 7, though the names end at 3.
template <class E>
void ReadNumberAsEnum(SaveJsonReader& r, const SaveJsonPlace& place, E& out) {
  int value = 0;
  if (SaveJson::Read(r, place, value)) out = static_cast<E>(value);
}

}  // namespace

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, GamePrefs& p) {
  using SaveJson::Read;
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    const SaveJsonPlace at{"GamePrefs", key};
    if (key == "firstPersonCamera") {
      Read(r, at, p.firstPersonCamera);
    } else if (key == "qualityLevel") {
      Read(r, at, p.qualityLevel);
    } else if (key == "fullscreenMode") {
      ReadNumberAsEnum(r, at, p.fullscreenMode);
    } else if (key == "musicEnabled") {
      Read(r, at, p.musicEnabled);
    } else if (key == "enableVoiceActing") {
      Read(r, at, p.enableVoiceActing);
    } else if (key == "enableSubtitles") {
      Read(r, at, p.enableSubtitles);
    } else if (key == "enableBlood") {
      Read(r, at, p.enableBlood);
    } else if (key == "screenResolution") {
      // The null has to be consumed by hand, since neither nested reader is called for it. It also
      // clears a resolution that p held before.
      if (r.Next() == SaveJsonReader::Kind::Null) {
        r.Skip();
        p.screenResolution.reset();
      } else {
        // Starts from the present resolution so that a partial object changes only what it names:
        // width 1920 read over 1280 x 720 at 60 gives 1920 x 720 at 60. With none present, the
        // other fields are 0.
        ScreenResolution resolution = p.screenResolution.value_or(ScreenResolution());
        // The work is done on a copy, so a failed read leaves the former resolution whole.
        if (ReadStoredRecord(r, at, resolution)) p.screenResolution = resolution;
      }
    } else if (key == "selectedLanguage") {
      ReadNumberAsEnum(r, at, p.selectedLanguage);
    } else if (key == "highDef") {
      Read(r, at, p.highDef);
    } else if (key == "cursorSensitivity") {
      Read(r, at, p.cursorSensitivity);
    } else if (key == "vibration") {
      Read(r, at, p.vibration);
    } else if (key == "volume") {
      Read(r, at, p.volume);
    } else if (key == "brightness") {
      Read(r, at, p.brightness);
    } else if (key == "antiAliasing") {
      Read(r, at, p.antiAliasing);
    } else if (key == "hasShownLowFpsPopup") {
      Read(r, at, p.hasShownLowFpsPopup);
    }
  });
}
