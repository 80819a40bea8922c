#pragma once
// The tracks of an object's sound event, numbered from 0 within each family
// (doors, pick-ups, ...): a number means something only for the events of its
// family. None plays no track.
#include <optional>
#include <string_view>

#define TRACK_IDS(X) \
  X(None, 999999999) \
  X(DoorOpen, 0)     \
  X(DoorClose, 1)    \
  X(Drop, 0)         \
  X(PickUp, 1)       \
  X(OpenPresent, 2)

enum class TrackID {
#define TRACK_ID_MEMBER(name, value) name = value,
  TRACK_IDS(TRACK_ID_MEMBER)
#undef TRACK_ID_MEMBER
};

// The member of exactly that name; nothing for another text.
std::optional<TrackID> ParseTrackID(std::string_view name);
