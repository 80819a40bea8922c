/*
 * Holds the two replaceable lookups that turn step names into animations and objects, both
 * starting out on the default tables.
 */
#include "content_import/DialogStepNames.h"

#include "actions/PlayerActionAnims.h"

namespace DialogStepNames {
namespace {

std::optional<PlayerActionAnims> AnimDefault(std::string_view name) { return PlayerActionAnimsFromString(name); }

std::optional<ObjectID> ObjectDefault(std::string_view name) { return ParseObjectID(name); }

}  // namespace

std::function<std::optional<PlayerActionAnims>(std::string_view)> playerActionAnimFromName = AnimDefault;
std::function<std::optional<ObjectID>(std::string_view)> objectIdFromName = ObjectDefault;

// Drops any lookup installed since start-up and returns to the defaults.
void InstallDefaults() {
  playerActionAnimFromName = AnimDefault;
  objectIdFromName = ObjectDefault;
}

}  // namespace DialogStepNames
