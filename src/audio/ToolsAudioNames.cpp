// Sound names to event paths and back.
#include <optional>
#include <string>
#include <unordered_map>

#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "core/save/MusicStingEvent.h"
#include "engine/core/Log.h"
#include "engine/data/Culture.h"
#include "world/Obj_Properties_Class.h"

namespace ToolsAudio {

namespace {

// Table keys and looked-up names both pass through here; folding only one side would make
// mixed-case names miss.
std::string Lower(std::string_view text) { return engine::Culture::ToLowerInvariant(text); }

// "PlaySfx(name) Clip name does NOT exist in the <list> Enum list! ERROR:" and
// the parse failure's text when there is one.
void LogUnknownName(std::string_view name, std::string_view list, bool withParseFailure) {
  std::string message =
      "PlaySfx(" + std::string(name) + ") Clip name does NOT exist in the " + std::string(list) + " Enum list! ERROR:";
  if (withParseFailure) message += " no member named " + std::string(name);
  engine::Debug::LogError(message);
}

std::optional<TrackID> ParseTrackIDIgnoringCase(std::string_view name) {
  // Built once, on the first call, and only read afterwards. emplace keeps the first entry, so if
  // two member names differed only in case the earlier one would win.
  static const std::unordered_map<std::string, TrackID> byLowerName = [] {
    std::unordered_map<std::string, TrackID> names;
    for (const auto& member : TrackIDs::kMembers) names.emplace(Lower(member.name), member.id);
    return names;
  }();
  const auto found = byLowerName.find(Lower(name));
  if (found == byLowerName.end()) return std::nullopt;
  return found->second;
}

std::optional<MusicStingEvent> ParseMusicStingIgnoringCase(std::string_view name) {
  static const std::unordered_map<std::string, MusicStingEvent> byLowerName = [] {
    std::unordered_map<std::string, MusicStingEvent> names;
    // Walks the values 0 to count - 1, so it relies on the stings being numbered without gaps from
    // 0.
    for (int value = 0; value < MusicStingEvents::count; ++value) {
      const auto sting = static_cast<MusicStingEvent>(value);
      names.emplace(Lower(MusicStingEvents::Name(sting)), sting);
    }
    return names;
  }();
  const auto found = byLowerName.find(Lower(name));
  if (found == byLowerName.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::string GetPathFromOneShotEvent(OneShotEvent oneShotEvent) {
  // Goes through the name overload so that the reactions exception is decided in one place.
  return GetPathFromOneShotEvent(OneShotEventName(oneShotEvent));
}

std::string GetPathFromOneShotEvent(std::string_view oneShotEventAsString) {
  // This comparison is case-sensitive, unlike the parsers below: "ActorReaction" would get the
  // ordinary one-shot prefix.
  if (oneShotEventAsString == "actorReaction") return eventActorReactionsPath;
  return oneShotEventPath + std::string(oneShotEventAsString);
}

std::string GetPathFromMenuOneShotEvent(OneShotEvent oneShotEvent) {
  return eventMenuSoundsPath + OneShotEventName(oneShotEvent);
}

std::string GetPathFromMusicSting(MusicStingEvent musicStingEvent) {
  return musicStingsEventPath + std::string(MusicStingEvents::Name(musicStingEvent));
}

MusicStingEvent GetMusicStingFromPath(std::string_view eventPath) {
  std::string_view remainder = eventPath;
  const std::string_view prefix = musicStingsEventPath;
  // substr clamps to the text's length, so a path shorter than the prefix is compared without
  // error. Text that lacks the prefix stays whole, which lets a bare sting name be looked up too.
  // The prefix itself must match in exact case.
  if (remainder.substr(0, prefix.size()) == prefix) remainder.remove_prefix(prefix.size());
  if (const auto sting = ParseMusicStingIgnoringCase(remainder)) return *sting;
  LogUnknownName(remainder, "MusicStingEvent", true);
  return MusicStingEvent::None;
}

std::string GetObjectEventPath(const Obj_Properties_Class& objProperties) {
  using C = Obj_Properties_Class::objectClassList;
  std::string path = std::string(objectsEventPath) +
                     std::string(Obj_Properties_Class::ObjectClassName(objProperties.objectClass)) + "/" +
                     std::string(ObjectIDName(objProperties.baseDescription.objectID));
  if (objProperties.objectClass == C::Door) {
    // The elevator test comes first, so a sliding door located in the elevator gets "Elevator" and
    // not "Sliding". Other doors and other kinds of object keep the plain path.
    if (objProperties.doorProperties.location == Manager::currentLocation::Elevator) path += "Elevator";
    else if (objProperties.doorProperties.isSlidingDoor) path += "Sliding";
  }
  return path;
}

OneShotEvent GetOneShotEventFromString(std::string_view oneShotEventAsString) {
  // The member list macro expands to one emplace per event, taking the text and the value from the
  // same token, so a newly listed event can be parsed without touching this function.
  static const std::unordered_map<std::string, OneShotEvent> byLowerName = [] {
    std::unordered_map<std::string, OneShotEvent> names;
#define ONE_SHOT_EVENT_ENTRY(name) names.emplace(Lower(#name), OneShotEvent::name);
    ONE_SHOT_EVENTS(ONE_SHOT_EVENT_ENTRY)
#undef ONE_SHOT_EVENT_ENTRY
    return names;
  }();
  const auto found = byLowerName.find(Lower(oneShotEventAsString));
  if (found != byLowerName.end()) return found->second;
  LogUnknownName(oneShotEventAsString, "OneShotEvent", false);
  return OneShotEvent::None;
}

TrackID GetTrackIDFromString(std::string_view trackIDAsString) {
  const std::optional<TrackID> parsed = ParseTrackIDIgnoringCase(trackIDAsString);
  // A failed parse is logged here and then falls back to None, which triggers the second message
  // below. An unknown name therefore leaves two log entries, while a member that parses to None
  // leaves one.
  if (!parsed) LogUnknownName(trackIDAsString, "TrackID", true);
  const TrackID track = parsed.value_or(TrackID::None);
  if (track == TrackID::None) LogUnknownName(trackIDAsString, "TrackID", false);
  return track;
}

}  // namespace ToolsAudio
