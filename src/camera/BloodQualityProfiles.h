#pragma once
// The blood quality profiles: the settings of the quality level in force.
#include <memory>

struct BloodQualitySettings {
  // Frames between checks whether an emitter's blood has come to rest.
  int sleepCheckInterval = 1;
};

struct BloodQualityProfiles {
  std::shared_ptr<BloodQualitySettings> CurrentSettings;
};
