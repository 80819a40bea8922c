#include "content_import/DialogStepNames.h"

#include "actions/PlayerActionAnims.h"
#include "audio/ToolsAudio.h"

namespace DialogStepNames {
namespace {

std::optional<PlayerActionAnims> AnimDefault(std::string_view name) { return PlayerActionAnimsFromString(name); }

std::optional<ObjectID> ObjectDefault(std::string_view name) {
  if (name == "None") return ObjectID::None;
  if (name == "Phone") return ObjectID::Phone;
  if (name == "Window") return ObjectID::Window;
  return std::nullopt;
}

bool TrackDefault(std::string_view) { return false; }

void OneShotDefault(std::string_view name) { ToolsAudio::GetOneShotEventFromString(name); }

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
