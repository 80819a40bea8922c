/*
 * Turns a track's name, spelled exactly as in the list, into its id by linear search; unknown
 * names give nullopt.
 */
#include "audio/TrackID.h"

#include <utility>

namespace {

#define TRACK_ID_ENTRY(name, value) {#name, TrackID::name},
constexpr std::pair<std::string_view, TrackID> kTrackIDs[] = {TRACK_IDS(TRACK_ID_ENTRY)};
#undef TRACK_ID_ENTRY

}  // namespace

std::optional<TrackID> ParseTrackID(std::string_view name) {
  for (const auto& [member, id] : kTrackIDs)
    if (member == name) return id;
  return std::nullopt;
}
