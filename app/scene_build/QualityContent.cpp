// The graphics-quality assets the levels and the hub name: the room lights'
// settings and profiles (the camera's room and the door fader of the
// bathroom), the main camera's volumetric lighting and the blood.
#include "QualityContent.h"

namespace SceneBuild {

namespace {

// Rooms and room classes as the quality conditions count them.
namespace RoomClass {
inline constexpr int Bathroom = 1, Outside = 5;
}

Json Light(bool shadows, double range, bool fader) {
  return Json{{"Enabled", true},
              {"ShadowMode", shadows ? 2 : 0},
              {"RangeMultiplier", range},
              {"SpotAngleMultiplier", 1.0},
              {"LightIntensityMultiplier", 1.0},
              {"IndirectIntensityMultiplier", 1.0},
              {"LightCookie", ""},
              {"SkipCookieInSecondary", false},
              {"EnableDoorFader", fader},
              {"ShadowStrength", shadows ? 0.8 : 1.0}};
}

// Seen from outside the apartment a room's light casts no shadow and reaches
// a little less far; in the apartment it shadows softly.
Json Profile(const std::string& inside, const std::string& outside) {
  return Json{{"default", inside},
              {"settings",
               {{{"setting", outside},
                 {"criteria", {{"considerCurrentCameraPosition", true}, {"cameraPositionFilter", RoomClass::Outside}}}}}}};
}

Json Volumetrics(bool on) {
  return Json{{"Enabled", on}, {"Resolution", 1}, {"sampleCount", 16}, {"directionalSampleCount", 32}};
}

Json Blood(double maxSimulate, int sleepCheck, double pool) {
  return Json{{"obiBloodEmitterPrefab", "Prefabs/Blood/Blood_Default"},
              {"obiBloodPoolEmitterPrefab", "Prefabs/Blood/Blood_Pool"},
              {"obiBloodSpurtEmitterPrefab", "Prefabs/Blood/Blood_Spurt"},
              {"obiBloodPunchEmitterPrefab", "Prefabs/Blood/Blood_Punch"},
              {"maxSimulateTime", maxSimulate},
              {"sleepCheckInterval", sleepCheck},
              {"bloodSimulateOverride", -1.0},
              {"bloodPoolSimulateOverride", pool},
              {"bloodSpurtSimulateOverride", 6.0},
              {"bloodPunchSimulateOverride", 3.0}};
}

}  // namespace

Json QualityFields(const std::string& profile, const std::vector<std::pair<std::string, std::string>>& others) {
  Json f{{"defaultSetting", profile}};
  for (const auto& [field, path] : others) f[field] = path;
  return f;
}

std::vector<GeneratedFile> QualityFiles() {
  std::vector<GeneratedFile> files;
  auto add = [&files](const std::string& path, const Json& value) {
    files.push_back({path + ".json", JsonText(value)});
  };
  add(kRoomLightProfile, Profile("Quality/Lights/Room_Inside", "Quality/Lights/Room_FromOutside"));
  add(kBathroomLightProfile, Profile("Quality/Lights/Bathroom_Inside", "Quality/Lights/Bathroom_FromOutside"));
  add("Quality/Lights/Room_Inside", Light(true, 1.0, false));
  add("Quality/Lights/Room_FromOutside", Light(false, 0.8, false));
  // The bathroom's light dims behind its closed door.
  add("Quality/Lights/Bathroom_Inside", Light(true, 1.0, true));
  add("Quality/Lights/Bathroom_FromOutside", Light(false, 0.8, true));

  // Volumetric lighting only where the device is up to it.
  add(kVolumetricsProfile, Json{{"default", "Quality/Volumetrics/On"}, {"settings", Json::array()}});
  add(kVolumetricsProfileOff, Json{{"default", "Quality/Volumetrics/Off"}, {"settings", Json::array()}});
  add("Quality/Volumetrics/On", Volumetrics(true));
  add("Quality/Volumetrics/Off", Volumetrics(false));

  add(kBloodProfile, Json{{"default", "Quality/Blood/Blood_Full"}, {"settings", Json::array()}});
  add(kBloodProfileLow, Json{{"default", "Quality/Blood/Blood_Low"}, {"settings", Json::array()}});
  add("Quality/Blood/Blood_Full", Blood(60.0, 1, 0.0));
  add("Quality/Blood/Blood_Low", Blood(20.0, 4, 12.0));
  return files;
}

}  // namespace SceneBuild
