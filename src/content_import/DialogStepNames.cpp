#include "content_import/DialogStepNames.h"

#include "actions/PlayerActionAnims.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"

namespace DialogStepNames {
namespace {

std::optional<PlayerActionAnims> AnimDefault(std::string_view name) { return PlayerActionAnimsFromString(name); }

std::optional<ObjectID> ObjectDefault(std::string_view name) { return ParseObjectID(name); }

bool TrackDefault(std::string_view name) { return ParseTrackID(name).has_value(); }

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
