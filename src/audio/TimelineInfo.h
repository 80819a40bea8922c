#pragma once
// The radio song's beat record: the middleware writes the last bar and marker
// into it while the song plays, and the wife's script reads them. The writer
// may be the middleware's own thread: the bar is atomic and the marker is
// read and written whole, by copy, under its lock.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

struct TimelineInfo {
  class LockedText {
   public:
    std::string get() const {
      std::lock_guard<std::mutex> lock(mutex_);
      return text_;
    }
    void set(std::string text) {
      std::lock_guard<std::mutex> lock(mutex_);
      text_ = std::move(text);
    }

   private:
    mutable std::mutex mutex_;
    std::string text_;
  };

  std::atomic<std::int32_t> currentMusicBar{0};
  // Empty until the first marker is passed.
  LockedText lastMarker;
};
