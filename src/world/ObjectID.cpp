/*
 * Builds the name tables behind the object enumerations and searches them in both directions,
 * matching text exactly.
 */
#include "world/ObjectID.h"

#include <array>
#include <utility>

namespace {

// Turns Knife into {"Knife", ObjectID::Knife}; the number is not needed here, since the enum
// member carries it.
#define OBJECT_ID_ENTRY(name, value) {#name, ObjectID::name},
constexpr std::pair<std::string_view, ObjectID> kObjectIDs[] = {OBJECT_IDS(OBJECT_ID_ENTRY)};
#undef OBJECT_ID_ENTRY

// The position is the enum value, so "Full" at index 2 is ObjectStates::Full; the order must
// follow the enum.
constexpr std::array<std::string_view, 5> kObjectStates = {"None", "Empty", "Full", "ActorBody", "Locked"};

void SetFailure(std::string* failure, std::string_view text, std::string_view type) {
  if (failure) *failure = "Requested value '" + std::string(text) + "' was not found in " + std::string(type);
}

}  // namespace

std::optional<ObjectID> ParseObjectID(std::string_view text, std::string* failure) {
  for (const auto& [name, id] : kObjectIDs)
    if (name == text) return id;
  SetFailure(failure, text, "ObjectID");
  return std::nullopt;
}

std::string_view ObjectIDName(ObjectID id) {
  for (const auto& [name, member] : kObjectIDs)
    if (member == id) return name;
  return {};
}

std::optional<ObjectStates> ParseObjectStates(std::string_view text, std::string* failure) {
  for (std::size_t i = 0; i < kObjectStates.size(); ++i)
    if (kObjectStates[i] == text) return static_cast<ObjectStates>(i);
  SetFailure(failure, text, "ObjectStates");
  return std::nullopt;
}

std::string_view ObjectStatesName(ObjectStates state) {
  // A negative value becomes a huge index here, so the single upper bound rejects it too.
  const auto i = static_cast<std::size_t>(state);
  return i < kObjectStates.size() ? kObjectStates[i] : std::string_view();
}
