#pragma once
// Recorded input: device events stamped with the frame they belong to, read
// from a file of JSON lines (or one JSON array) such as
//   {"frame": 12, "event": "KeyDown", "key": "Escape"}
//   {"frame": 30, "event": "TouchDown", "finger": 1, "x": 640, "y": 360, "radius": 12}
//   {"frame": 31, "event": "ControllerButtonDown", "controller": 1, "button": "A"}
// Blank lines and lines starting with '#' are skipped. Frames count the input
// system's frames from 0.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/input/InputTypes.h"

namespace engine::input {

struct TimedInputEvent {
  std::int64_t frame = 0;
  InputEvent event;
};

// Events sorted by frame (file order kept within a frame). A bad line is
// logged with its line number and skipped; an unreadable file logs an error
// and gives false.
bool LoadInputRecording(const std::filesystem::path& path, std::vector<TimedInputEvent>* out);
bool ParseInputRecording(std::string_view text, std::string_view sourceName, std::vector<TimedInputEvent>* out);

// Hands out a recording frame by frame.
class InputReplayer {
 public:
  InputReplayer() = default;
  explicit InputReplayer(std::vector<TimedInputEvent> events);
  // Appends the events of `frame` (and any earlier ones not yet handed out).
  void EventsForFrame(std::int64_t frame, std::vector<InputEvent>* out);
  bool finished() const { return next_ >= events_.size(); }
  std::size_t size() const { return events_.size(); }

 private:
  std::vector<TimedInputEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace engine::input
