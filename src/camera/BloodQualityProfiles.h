#pragma once
// The blood's quality: the settings in force for the blood emitters, chosen
// by platform graphics setting (and, where the scene tells it, camera room and
// switches). It sits on the hub's object, which the hub refers to; it chooses
// once at creation and again at every event, and emitters already pouring
// keep the time they were given.
#include <memory>
#include <string>
#include <vector>

#include "camera/quality/QualityAsset.h"
#include "camera/quality/SceneStateQualityLevelAdjuster.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "engine/core/Json.h"

struct BloodQualitySettings {
  // The emitter templates (resource paths) of the kinds Default, Pool, Spurt and Punch.
  std::string obiBloodEmitterPrefab;
  std::string obiBloodPoolEmitterPrefab;
  std::string obiBloodSpurtEmitterPrefab;
  std::string obiBloodPunchEmitterPrefab;
  // Seconds an emitter pours unless its kind's override (above 0) replaces it.
  float maxSimulateTime = 60.0f;
  // Frames between checks whether an emitter's blood has come to rest.
  int sleepCheckInterval = 1;
  float bloodSimulateOverride = -1.0f;
  float bloodPoolSimulateOverride = -1.0f;
  float bloodSpurtSimulateOverride = -1.0f;
  float bloodPunchSimulateOverride = -1.0f;
};
ENGINE_JSON_RECORD(BloodQualitySettings, obiBloodEmitterPrefab, obiBloodPoolEmitterPrefab, obiBloodSpurtEmitterPrefab,
                   obiBloodPunchEmitterPrefab, maxSimulateTime, sleepCheckInterval, bloodSimulateOverride,
                   bloodPoolSimulateOverride, bloodSpurtSimulateOverride, bloodPunchSimulateOverride)

struct BloodQualityConditionsPair : Kestrune::QualityProfileConditionsPair<BloodQualitySettings> {};

// Authored as every profile is: {"default": …, "settings": [ … ]}.
class BloodQualityProfile : public Kestrune::ISceneStateQualityProfile<BloodQualitySettings, BloodQualityConditionsPair> {
 public:
  Kestrune::QualityAsset<BloodQualitySettings> _default;
  std::vector<BloodQualityConditionsPair> _settings;

  const BloodQualitySettings* Default() const override { return _default.get(); }
  const std::vector<BloodQualityConditionsPair>& Settings() const override { return _settings; }
};
bool JsonRead(const engine::Json::Value& j, BloodQualityProfile& out);
void JsonWrite(engine::Json::Value& j, const BloodQualityProfile& value);

class BloodQualityProfiles
    : public Kestrune::SceneStateQualityLevelAdjuster<BloodQualityProfile, BloodQualitySettings, BloodQualityConditionsPair> {
 public:
  // The settings in force; none until the creation step has run.
  std::shared_ptr<const BloodQualitySettings> CurrentSettings;

  // Chooses at once, for no room in particular.
  void Awake() override;
  void AdjustQuality(const BloodQualitySettings& settings) override;

  // The sleep-check interval the emitters get: the current settings', never
  // below 1 (the check runs every that many steps), 1 without settings.
  static int SleepCheckInterval(const BloodQualityProfiles* profiles);
};
