/*
 * Stores one sting tracker as a JSON object and reads it back, checking both event numbers against
 * the known members.
 */
#include "core/save/MusicSting.h"

#include <optional>

void WriteStoredRecord(SaveJsonWriter& w, const MusicSting& s) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "stingEventSet", s.stingEventSet);
  Write(w, "activeStingEvent", s.activeStingEvent);
  Write(w, "total", s.total);
  Write(w, "reachedLastEvent", s.reachedLastEvent);
  w.EndObject();
}

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, MusicSting& s) {
  using SaveJson::Read;
  // Held back because its key may come before that of the set, whose name the warning uses.
  std::optional<std::int64_t> active;
  const bool read = SaveJson::ReadObject(r, place, [&](std::string_view key) {
    const SaveJsonPlace at{"MusicSting", key};
    std::int64_t value = 0;
    if (key == "stingEventSet") SaveJson::ReadEnum(r, at, "", MusicStingEvents::IsMember, s.stingEventSet);
    else if (key == "activeStingEvent" && Read(r, at, value)) active = value;
    else if (key == "total") Read(r, at, s.total);
    else if (key == "reachedLastEvent") Read(r, at, s.reachedLastEvent);
  });
  // Checked once the set is known, to name it.
  if (active) {
    // On an unknown number activeStingEvent keeps its former value and the function's result is
    // unaffected. That the set is a "_Set" member is not tested here.
    if (MusicStingEvents::IsMember(*active)) s.activeStingEvent = static_cast<MusicStingEvent>(*active);
    else SaveJson::WarnUnknown({"MusicSting", "activeStingEvent"}, MusicStingEvents::Name(s.stingEventSet), *active);
  }
  return read;
}
