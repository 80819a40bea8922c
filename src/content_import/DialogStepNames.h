#pragma once
// The enumeration names a dialogue flowchart may write into a step: an
// animation, an object. The folders that own those enumerations install their
// lookups here; the defaults ask the animation and object tables.
#include <functional>
#include <optional>
#include <string_view>

#include "world/ObjectID.h"

enum class PlayerActionAnims;

namespace DialogStepNames {

// Exact, case-sensitive member names; nothing for a name that is no member.
extern std::function<std::optional<PlayerActionAnims>(std::string_view)> playerActionAnimFromName;
extern std::function<std::optional<ObjectID>(std::string_view)> objectIdFromName;

// The lookups known without the owners' tables.
void InstallDefaults();

}  // namespace DialogStepNames
