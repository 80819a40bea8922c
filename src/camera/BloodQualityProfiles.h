#pragma once
// The blood quality profiles: the settings of the quality level in force.
#include <memory>

struct BloodQualitySettings {
  // Seconds between checks whether an emitter's blood has come to rest.
  float sleepCheckInterval = 1.0f;
};

struct BloodQualityProfiles {
  std::shared_ptr<BloodQualitySettings> CurrentSettings;
};
