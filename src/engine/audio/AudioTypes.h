#pragma once
// Result codes, states and callback records of the audio middleware model.
// Handles (EventDescription, EventInstance, Bus, Sound) are in AudioHandles.h.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace engine::audio {

// Every call reports one of these; nothing throws.
enum class Result {
  Ok = 0,
  ErrNotInitialized,
  ErrBankNotFound,
  ErrBankNotLoaded,
  ErrEventNotFound,     // no loaded bank holds the path (events, buses, parameters, keys)
  ErrInvalidHandle,     // the handle was never valid or its object is gone
  ErrInvalidParam,
  ErrFileBad,
};
// "ERR_EVENT_NOTFOUND" style name, for logs.
const char* ResultString(Result r);

// Numbered as the game's checks expect (stopped is 2).
enum class PlaybackState { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };
// "PLAYING", "STOPPED", ...
const char* PlaybackStateName(PlaybackState s);

enum class StopMode { AllowFadeOut, Immediate };

enum class LoadingState { Unloading, Unloaded, Loading, Loaded, Error };
const char* LoadingStateName(LoadingState s);

// Bits of an instance's callback mask.
enum class CallbackType : std::uint32_t {
  None = 0,
  Destroyed = 1u << 1,
  Started = 1u << 3,
  Stopped = 1u << 4,
  CreateProgrammerSound = 1u << 5,
  DestroyProgrammerSound = 1u << 6,
  TimelineMarker = 1u << 7,
  TimelineBeat = 1u << 8,
  All = 0xFFFFFFFFu,
};
constexpr CallbackType operator|(CallbackType a, CallbackType b) {
  return static_cast<CallbackType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(CallbackType mask, CallbackType bit) {
  return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(bit)) != 0;
}
const char* CallbackTypeName(CallbackType t);

// Position and orientation of a sound or a listener, in world units.
struct Attributes3D {
  Vector3 position;
  Vector3 velocity;
  Vector3 forward{0.0f, 0.0f, 1.0f};
  Vector3 up{0.0f, 1.0f, 0.0f};
};

// Parameters handed to TimelineMarker callbacks.
struct TimelineMarkerProperties {
  std::string name;
  int position = 0;  // ms
};

// Parameters handed to TimelineBeat callbacks. Bars and beats count from 1.
struct TimelineBeatProperties {
  int bar = 0;
  int beat = 0;
  int position = 0;  // ms of the beat on the timeline
  float tempo = 0.0f;  // beats per minute
  int timeSignatureUpper = 4;
  int timeSignatureLower = 4;
};

// What the middleware knows of a sound named in its audio tables.
struct SoundInfo {
  std::string key;       // the table key it was found by
  std::string file;      // where the recording lies
  unsigned lengthMs = 0;
  int subsoundIndex = -1;
};

}  // namespace engine::audio
