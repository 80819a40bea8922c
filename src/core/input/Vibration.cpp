/*
 * Reads a vibration set from a resource path and picks the settings for an event type out of it.
 */
#include "core/input/Vibration.h"

#include "core/Utilities.h"
#include "engine/scene/Resources.h"

namespace Kestrune::Vibration {

const VibrationSettings& VibrationTypeSet::GetSettings(Vibration::VibrationEventType type) const {
  for (const VibrationSettings& settings : VibrationSet)
    if (settings.VibrationEventType == type) return settings;
  // The result refers into this set, so it must not outlive it.
  return Default;
}

std::shared_ptr<const VibrationTypeSet> LoadVibrationTypeSet(std::string_view path) {
  // An empty path gives null without an error in the log, unlike a failed read.
  if (path.empty()) return nullptr;
  auto set = std::make_shared<VibrationTypeSet>();
  if (!engine::Resources::LoadRecord(path, *set)) {
    Utilities::LogError("LoadVibrationTypeSet(" + std::string(path) + ") the vibration set could not be read!");
    return nullptr;
  }
  return set;
}

}  // namespace Kestrune::Vibration
