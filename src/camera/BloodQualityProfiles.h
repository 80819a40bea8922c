#pragma once
// The blood quality profiles: the settings of the quality level in force.
#include <memory>
#include <string>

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

struct BloodQualityProfiles {
  std::shared_ptr<BloodQualitySettings> CurrentSettings;
};
