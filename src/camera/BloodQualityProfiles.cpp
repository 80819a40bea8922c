/*
 * Reads and writes blood quality profiles as JSON and keeps the settings in force, which
 * AdjustQuality replaces as a whole.
 */
#include "camera/BloodQualityProfiles.h"

#include <algorithm>

bool JsonRead(const engine::Json::Value& j, BloodQualityProfile& out) {
  if (!engine::Json::IsObject(j)) return false;
  // Only a value that is not an object makes this return false.
  engine::Json::ReadField(j, "BloodQualityProfile", "default", out._default);
  engine::Json::ReadField(j, "BloodQualityProfile", "settings", out._settings);
  return true;
}

void JsonWrite(engine::Json::Value& j, const BloodQualityProfile& value) {
  engine::Json::MakeObject(j);
  engine::Json::WriteField(j, "default", value._default);
  engine::Json::WriteField(j, "settings", value._settings);
}

void BloodQualityProfiles::Awake() {
  SceneStateQualityAdjusterBase::Awake();
  UpdateQuality(Location::None);
}

void BloodQualityProfiles::AdjustQuality(const BloodQualitySettings& settings) {
  // A new copy each time, so whoever holds the previous pointer keeps unchanged values.
  CurrentSettings = std::make_shared<const BloodQualitySettings>(settings);
}

int BloodQualityProfiles::SleepCheckInterval(const BloodQualityProfiles* profiles) {
  if (!profiles || !profiles->CurrentSettings) return 1;
  // An authored 0 or -5 becomes 1.
  return std::max(1, profiles->CurrentSettings->sleepCheckInterval);
}
