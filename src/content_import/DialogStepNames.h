#pragma once
// The enumeration names a dialogue flowchart may write into a step: an
// animation, an object, a phone sound track, a one-shot sound. The folders
// that own those enumerations install their lookups here; the defaults ask the
// animation, object and one-shot tables.
#include <functional>
#include <optional>
#include <string_view>

#include "world/ObjectID.h"

enum class PlayerActionAnims;

namespace DialogStepNames {

// Exact, case-sensitive member names; nothing for a name that is no member.
extern std::function<std::optional<PlayerActionAnims>(std::string_view)> playerActionAnimFromName;
extern std::function<std::optional<ObjectID>(std::string_view)> objectIdFromName;
extern std::function<bool(std::string_view)> isTrackIdName;
// Looks a one-shot sound up ignoring case and reports a name it does not know.
extern std::function<void(std::string_view)> checkOneShotEventName;

// The lookups known without the owners' tables.
void InstallDefaults();

}  // namespace DialogStepNames
