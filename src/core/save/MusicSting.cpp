#include "core/save/MusicSting.h"

#include "core/save/SaveFieldChecks.h"

void to_json(engine::Json::Value& j, const MusicSting& s) {
  using engine::Json::WriteField;
  engine::Json::MakeObject(j);
  WriteField(j, "stingEventSet", s.stingEventSet);
  WriteField(j, "activeStingEvent", s.activeStingEvent);
  WriteField(j, "total", s.total);
  WriteField(j, "reachedLastEvent", s.reachedLastEvent);
}

void from_json(const engine::Json::Value& j, MusicSting& s) {
  constexpr std::string_view record = "MusicSting";
  SaveFieldChecks::ReadMember(j, record, "stingEventSet", "", MusicStingEvents::IsMember, s.stingEventSet);
  SaveFieldChecks::ReadMember(j, record, "activeStingEvent", MusicStingEvents::Name(s.stingEventSet),
                              MusicStingEvents::IsMember, s.activeStingEvent);
  engine::Json::ReadField(j, record, "total", s.total);
  engine::Json::ReadField(j, record, "reachedLastEvent", s.reachedLastEvent);
}
