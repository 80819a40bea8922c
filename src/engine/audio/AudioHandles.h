#pragma once
// Handles to the middleware model's objects. A handle is a small value; it
// turns invalid (isValid() false, calls answer ErrInvalidHandle) once its
// object is gone or the audio system that made it is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioTypes.h"

namespace engine::audio {

namespace detail {
struct State;
struct EventDef;
}  // namespace detail

// A sound made from an audio-table entry, handed to an event at run time.
class Sound {
 public:
  Sound() = default;
  bool isValid() const;
  Result getLength(unsigned* ms) const;
  Result getInfo(SoundInfo* info) const;
  Result release();
  bool operator==(const Sound& o) const { return id_ == o.id_ && !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

 private:
  friend struct detail::State;
  friend class AudioSystem;
  std::weak_ptr<detail::State> state_;
  std::uint32_t id_ = 0;
};

// Parameters handed to the programmer-sound callbacks: on CreateProgrammerSound
// the game fills `sound` (and `subsoundIndex`); on DestroyProgrammerSound it
// receives them back to release.
struct ProgrammerSoundProperties {
  std::string name;  // the event's programmer-sound slot name
  Sound sound;
  int subsoundIndex = -1;
};

class EventInstance;
// `parameters` points at TimelineMarkerProperties, TimelineBeatProperties or
// ProgrammerSoundProperties by type; null for the others.
using EventCallback = std::function<Result(CallbackType type, EventInstance instance, void* parameters)>;

class EventDescription {
 public:
  EventDescription() = default;
  bool isValid() const;
  Result getPath(std::string* path) const;
  Result getLength(int* ms) const;
  Result is3D(bool* value) const;
  Result isOneshot(bool* value) const;  // true when it does not loop
  Result createInstance(EventInstance* instance) const;
  Result getInstanceCount(int* count) const;

 private:
  friend struct detail::State;
  friend class AudioSystem;
  friend class EventInstance;
  std::weak_ptr<detail::State> state_;
  std::weak_ptr<const detail::EventDef> def_;
};

class EventInstance {
 public:
  EventInstance() = default;
  bool isValid() const;
  Result getDescription(EventDescription* description) const;

  // Playback begins at the next update; start on a playing instance restarts it.
  Result start();
  // AllowFadeOut lets the event's authored release run (Stopping) before Stopped.
  Result stop(StopMode mode);
  // The instance is destroyed once it has stopped (at once if it never started).
  Result release();
  Result getPlaybackState(PlaybackState* state) const;  // Stopped for an invalid handle
  Result setPaused(bool paused);
  Result getPaused(bool* paused) const;

  Result set3DAttributes(const Attributes3D& attributes);
  Result get3DAttributes(Attributes3D* attributes) const;
  Result setParameterByName(std::string_view name, float value);
  Result getParameterByName(std::string_view name, float* value, float* finalValue = nullptr) const;
  Result setTimelinePosition(int ms);
  Result getTimelinePosition(int* ms) const;
  Result setVolume(float volume);
  // finalValue includes the buses' volumes and mutes.
  Result getVolume(float* volume, float* finalVolume = nullptr) const;
  // Pitch also speeds the timeline up or down.
  Result setPitch(float pitch);
  Result getPitch(float* pitch, float* finalPitch = nullptr) const;
  Result setUserData(void* userData);
  Result getUserData(void** userData) const;
  Result setCallback(EventCallback callback, CallbackType mask = CallbackType::All);

  std::uint32_t id() const { return id_; }
  bool operator==(const EventInstance& o) const { return id_ == o.id_ && !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

 private:
  friend struct detail::State;
  friend class AudioSystem;
  friend class EventDescription;
  std::weak_ptr<detail::State> state_;
  std::uint32_t id_ = 0;
};

// A mixing group by path ("bus:/" is the master bus). Volume, mute and pause
// apply to every event routed to the bus or to a bus below it.
class Bus {
 public:
  Bus() = default;
  bool isValid() const;
  Result getPath(std::string* path) const;
  Result setVolume(float volume);
  Result getVolume(float* volume, float* finalVolume = nullptr) const;
  Result setPaused(bool paused);
  Result getPaused(bool* paused) const;
  Result setMute(bool mute);
  Result getMute(bool* mute) const;
  Result stopAllEvents(StopMode mode);

 private:
  friend struct detail::State;
  friend class AudioSystem;
  std::weak_ptr<detail::State> state_;
  std::string key_;  // lower-cased path
};

}  // namespace engine::audio
