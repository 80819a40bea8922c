#pragma once
// A timeline asset: a duration and named tracks bound to objects by name;
// signal tracks carry markers that raise a named signal at a time.
// The JSON format is described in content/Animators/README.md.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TimelineMarker {
  float time = 0.f;  // seconds from the timeline's start
  std::string signal;
};

struct TimelineTrack {
  std::string name;
  std::string type;     // "Signal", or any other authored kind (kept as a binding only)
  std::string binding;  // name of the object the track drives, empty for none
  std::vector<TimelineMarker> markers;  // sorted by time
};

struct TimelineAsset {
  std::string name;
  float duration = 0.f;
  std::vector<TimelineTrack> tracks;

  const TimelineTrack* FindTrack(std::string_view name) const;
  // Problems are logged with `source`; null when the text is not a timeline.
  static std::shared_ptr<const TimelineAsset> FromJson(std::string_view text, std::string_view source);
  static std::shared_ptr<const TimelineAsset> LoadFromFile(const std::string& path);
};

}  // namespace engine
