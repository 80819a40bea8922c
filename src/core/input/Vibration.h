#pragma once
// Vibration assets: per event type, how hard and how long a gamepad's motors
// run. One set per controller family, authored under Settings/Vibration/.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Kestrune::Vibration {

enum class VibrationEventType {
  Default = 0,
  Item_Hover = 1,
  DraggedItemSnaps = 2,
  Thunder_Far = 3,
  Thunder_Close = 4,
  ThunderStorm_Start = 5,
  Door_Bang = 6,
  Door_Break = 7,
  LightSwitch_Toggle = 8,
  Gun_Fire = 9,
  Vibration_On = 10
};

struct VibrationSettings {
  Kestrune::Vibration::VibrationEventType VibrationEventType = Kestrune::Vibration::VibrationEventType::Default;
  float lowAmplitude = 0.0f;
  float lowFrequency = 0.0f;
  float highAmplitude = 0.0f;
  float highFrequency = 0.0f;
  float duration = 0.0f;  // seconds
};

struct VibrationTypeSet {
  VibrationSettings Default;
  std::vector<VibrationSettings> VibrationSet;

  // The settings of the event type; the set's Default when it has none.
  const VibrationSettings& GetSettings(Vibration::VibrationEventType type) const;
};

// A set from a content asset by resource path ("Settings/Vibration/Xbox");
// null, with the error logged, when the asset is missing or unreadable.
std::shared_ptr<const VibrationTypeSet> LoadVibrationTypeSet(std::string_view path);

ENGINE_JSON_RECORD(VibrationSettings, VibrationEventType, lowAmplitude, lowFrequency, highAmplitude, highFrequency,
                   duration)
ENGINE_JSON_RECORD(VibrationTypeSet, Default, VibrationSet)

}  // namespace Kestrune::Vibration

