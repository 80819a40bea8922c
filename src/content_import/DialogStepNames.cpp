#include "content_import/DialogStepNames.h"

#include <string>
#include <unordered_map>

#include "actions/PlayerActionAnims.h"

#include "core/Utilities.h"
#include "engine/data/Culture.h"

namespace DialogStepNames {
namespace {

// The animation identities span 0 to a few thousand; those with a name
// here are found by it.
constexpr int kHighestAnimationIdentity = 9999;

std::optional<PlayerActionAnims> AnimDefault(std::string_view name) {
  static const std::unordered_map<std::string, PlayerActionAnims> byName = [] {
    std::unordered_map<std::string, PlayerActionAnims> names;
    for (int i = 0; i <= kHighestAnimationIdentity; ++i) {
      const auto anim = static_cast<PlayerActionAnims>(i);
      const std::string text = PlayerActionAnimsName(anim);
      if (text != std::to_string(i)) names.emplace(text, anim);
    }
    return names;
  }();
  const auto found = byName.find(std::string(name));
  if (found == byName.end()) return std::nullopt;
  return found->second;
}

std::optional<ObjectID> ObjectDefault(std::string_view name) {
  if (name == "None") return ObjectID::None;
  if (name == "Phone") return ObjectID::Phone;
  if (name == "Window") return ObjectID::Window;
  return std::nullopt;
}

bool TrackDefault(std::string_view) { return false; }

void OneShotDefault(std::string_view name) {
  if (engine::Culture::EqualsIgnoreCase(name, "None")) return;
  Utilities::LogError("PlaySfx(" + std::string(name) +
                      ") Clip name does NOT exist in the OneShotEvent Enum list! ERROR:");
}

}  // namespace

std::function<std::optional<PlayerActionAnims>(std::string_view)> playerActionAnimFromName = AnimDefault;
std::function<std::optional<ObjectID>(std::string_view)> objectIdFromName = ObjectDefault;
std::function<bool(std::string_view)> isTrackIdName = TrackDefault;
std::function<void(std::string_view)> checkOneShotEventName = OneShotDefault;

void InstallDefaults() {
  playerActionAnimFromName = AnimDefault;
  objectIdFromName = ObjectDefault;
  isTrackIdName = TrackDefault;
  checkOneShotEventName = OneShotDefault;
}

}  // namespace DialogStepNames
