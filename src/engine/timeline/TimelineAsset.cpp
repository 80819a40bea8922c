/*
 * Turns JSON text into a timeline asset and finds tracks in it by name. Content that cannot be
 * parsed or has wrongly typed values gives null, while smaller problems are logged and repaired:
 * an incomplete marker is dropped and a short duration is extended.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// The first track wins when names repeat. The pointer leads into the asset and is valid only as
// long as the asset lives.
const TimelineTrack* TimelineAsset::FindTrack(std::string_view n) const {
  for (const auto& t : tracks)
    if (t.name == n) return &t;
  return nullptr;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::FromJson(std::string_view text, std::string_view source) {
  using nlohmann::json;
  auto error = [&](const std::string& what) {
    Debug::LogError("TimelineAsset(" + std::string(source) + ") ERROR: " + what);
  };
  // With exceptions turned off here, a syntax error yields a discarded value, tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error("the file is not a JSON object");
    return nullptr;
  }
  auto asset = std::make_shared<TimelineAsset>();
  // Reading a key whose value has the wrong type throws, for example a time given as text; the
  // whole asset is then given up, not just that marker.
  try {
    asset->name = root.value("name", std::string(source));
    float latest = 0.f;
    if (auto ts = root.find("tracks"); ts != root.end() && ts->is_array()) {
      for (const auto& tj : *ts) {
        TimelineTrack track;
        track.name = tj.value("name", std::string());
        track.type = tj.value("type", std::string("Signal"));
        track.binding = tj.value("binding", std::string());
        if (auto ms = tj.find("markers"); ms != tj.end() && ms->is_array()) {
          for (const auto& mj : *ms) {
            TimelineMarker m;
            // A missing time becomes -1 and fails the check below, while 0 is a valid time.
            m.time = mj.value("time", -1.f);
            m.signal = mj.value("signal", std::string());
            if (m.time < 0.f || m.signal.empty()) {
              error("a marker of track \"" + track.name + "\" has no time or signal; skipped");
              continue;
            }
            latest = std::max(latest, m.time);
            track.markers.push_back(std::move(m));
          }
        }
        // A stable sort keeps markers with equal times in file order, which is also the order in
        // which their signals are raised.
        std::stable_sort(track.markers.begin(), track.markers.end(),
                         [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
        asset->tracks.push_back(std::move(track));
      }
    }
    // Without a stated duration the last marker decides: markers at 1 and 2.5 give 2.5.
    asset->duration = root.value("duration", latest);
    if (asset->duration < latest) {
      error("a marker lies past the duration; the duration is extended to " + std::to_string(latest));
      asset->duration = latest;
    }
  } catch (const json::exception& e) {
    error(std::string("unreadable content: ") + e.what());
    return nullptr;
  }
  return asset;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("TimelineAsset(" + path + ") ERROR: file not found");
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return FromJson(ss.str(), path);
}

}  // namespace engine
