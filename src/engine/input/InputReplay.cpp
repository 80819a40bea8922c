/*
 * Reads recorded device events from text and hands them out by frame number. ParseInputRecording
 * accepts a JSON array or one object per line, and passes each object through Add, which logs and
 * drops the ones ReadEvent rejects. The surviving events are sorted by frame, and InputReplayer
 * walks them with a cursor that only moves forward. Frame order is therefore the rule that the
 * replayer depends on.
 */
#include "engine/input/InputReplay.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace engine::input {

using nlohmann::json;

namespace {

// Fills one event from its JSON object; the text of the first problem otherwise.
std::string ReadEvent(const json& j, TimedInputEvent* out) {
  if (!j.is_object()) return "not an object";
  // A frame such as 12.0 is rejected too, because JSON parsing stores it as a float.
  if (!j.contains("frame") || !j["frame"].is_number_integer()) return "needs a whole \"frame\"";
  out->frame = j["frame"].get<std::int64_t>();
  if (out->frame < 0) return "a negative frame";
  if (!j.contains("event") || !j["event"].is_string()) return "needs an \"event\"";
  InputEvent& e = out->event;
  const std::string type = j["event"].get<std::string>();
  if (!InputEventTypeFromName(type, &e.type)) return "unknown event \"" + type + "\"";
  // Read ahead of the switch for every event type, so an "x" that isn't a number throws and
  // rejects even a key event.
  const Vector2 pos(j.value("x", 0.0f), j.value("y", 0.0f));
  switch (e.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const std::string key = j.value("key", std::string());
      e.key = KeyCodeFromName(key);
      if (e.key == KeyCode::None) return "unknown key \"" + key + "\"";
      break;
    }
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
      e.button = j.value("button", 0);
      if (e.button < 0 || e.button >= kMouseButtonCount) return "mouse button out of range";
      e.position = pos;
      break;
    case InputEventType::MouseMove: e.position = pos; break;
    case InputEventType::MouseWheel: e.delta = Vector2(j.value("dx", 0.0f), j.value("dy", 0.0f)); break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel:
      // The typed default makes value() return a 64-bit id, where a plain 0 would narrow it to
      // int.
      e.finger = j.value("finger", std::int64_t{0});
      e.position = pos;
      e.radius = j.value("radius", 0.0f);
      e.radiusVariance = j.value("radiusVariance", 0.0f);
      break;
    case InputEventType::ControllerAdded:
      e.controller = j.value("controller", 0);
      e.name = j.value("name", std::string());
      e.guid = j.value("guid", std::string());
      break;
    case InputEventType::ControllerRemoved: e.controller = j.value("controller", 0); break;
    case InputEventType::ControllerButtonDown:
    case InputEventType::ControllerButtonUp: {
      e.controller = j.value("controller", 0);
      ControllerButton b{};
      const std::string name = j.value("button", std::string());
      if (!ControllerButtonFromName(name, &b)) return "unknown controller button \"" + name + "\"";
      // The button field carries a mouse button or a ControllerButton index depending on the event
      // type, so it must be read together with type.
      e.button = static_cast<int>(b);
      break;
    }
    case InputEventType::ControllerAxisMotion: {
      e.controller = j.value("controller", 0);
      const std::string name = j.value("axis", std::string());
      if (!ControllerAxisFromName(name, &e.axis)) return "unknown controller axis \"" + name + "\"";
      e.value = j.value("value", 0.0f);
      break;
    }
  }
  // An empty text tells Add that the event is complete.
  return {};
}

// The value() calls in ReadEvent throw when a field has the wrong type. Catching that here turns
// it into an ordinary problem text, so the loss is limited to one event.
void Add(const json& j, const std::string& where, std::vector<TimedInputEvent>* out) {
  TimedInputEvent t;
  std::string problem;
  try {
    problem = ReadEvent(j, &t);
  } catch (const json::exception& ex) {
    problem = ex.what();
  }
  if (!problem.empty()) {
    Debug::LogError("InputRecording(" + where + ") " + problem + "; event skipped");
    return;
  }
  out->push_back(std::move(t));
}

}  // namespace

// The first non-blank character selects the format. A syntax error in an array fails the whole
// recording, while in line form it costs just that line. True means the text could be read, not
// that events were found: a blank text gives true and an empty list.
bool ParseInputRecording(std::string_view text, std::string_view sourceName, std::vector<TimedInputEvent>* out) {
  out->clear();
  const std::string source(sourceName);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '[') {
    json all;
    try {
      all = json::parse(text);
    } catch (const json::exception& ex) {
      Debug::LogError("InputRecording(" + source + ") is not valid JSON: " + ex.what());
      return false;
    }
    for (size_t i = 0; i < all.size(); ++i) Add(all[i], source + " event " + std::to_string(i), out);
  } else {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
      const auto start = line.find_first_not_of(" \t\r");
      // Skipped lines still advance n, so logged numbers match the file. Counting '\r' as blank
      // makes empty lines in CRLF files pass as empty.
      if (start == std::string::npos || line[start] == '#') continue;
      const std::string where = source + ":" + std::to_string(n);
      json j;
      try {
        j = json::parse(line);
      } catch (const json::exception& ex) {
        Debug::LogError("InputRecording(" + where + ") is not valid JSON: " + ex.what() + "; event skipped");
        continue;
      }
      Add(j, where, out);
    }
  }
  // The sort has to be stable: a KeyDown and KeyUp on the same frame must stay in file order, or
  // the key would end up held.
  std::stable_sort(out->begin(), out->end(),
                   [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.frame < b.frame; });
  return true;
}

bool LoadInputRecording(const std::filesystem::path& path, std::vector<TimedInputEvent>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out->clear();
    Debug::LogError("InputRecording(" + path.string() + ") could not be opened");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseInputRecording(ss.str(), path.string(), out);
}

// Sorts again because the events may not have come from the parser, and EventsForFrame stops at
// the first later frame it meets.
InputReplayer::InputReplayer(std::vector<TimedInputEvent> events) : events_(std::move(events)) {
  std::stable_sort(events_.begin(), events_.end(),
                   [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.frame < b.frame; });
}

// With events on frames 3, 5 and 5, asking for frame 4 yields the first and asking for 5 then
// yields the other two. Asking for an earlier frame afterwards adds nothing, as the cursor doesn't
// go back. The caller clears out if it wants one frame's events alone.
void InputReplayer::EventsForFrame(std::int64_t frame, std::vector<InputEvent>* out) {
  while (next_ < events_.size() && events_[next_].frame <= frame) out->push_back(events_[next_++].event);
}

}  // namespace engine::input
