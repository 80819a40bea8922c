/*
 * Defines the name function for animation identities and the lookup from a name back to its
 * identity.
 */
#include "actions/PlayerActionAnims.h"

#include <string>
#include <unordered_map>

#include "core/EnumName.h"

DEFINE_ENUM_NAME(PlayerActionAnimsName, PlayerActionAnims, PLAYER_ACTION_ANIMS)

std::optional<PlayerActionAnims> PlayerActionAnimsFromString(std::string_view name) {
  // Built at the first call; the keys view string literals, so they stay valid.
  static const std::unordered_map<std::string_view, PlayerActionAnims> byName = {
#define PLAYER_ACTION_ANIM_ENTRY(name, value) {#name, PlayerActionAnims::name},
      PLAYER_ACTION_ANIMS(PLAYER_ACTION_ANIM_ENTRY) PLAYER_ACTION_ANIM_SECOND_NAMES(PLAYER_ACTION_ANIM_ENTRY)
#undef PLAYER_ACTION_ANIM_ENTRY
  };
  const auto found = byName.find(name);
  // An unknown name gives nullopt, which differs from finding None.
  if (found == byName.end()) return std::nullopt;
  return found->second;
}
