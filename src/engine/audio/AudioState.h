#pragma once
// Internal state of the audio middleware model, shared by AudioSystem and the
// handles. Not for use outside src/engine/audio.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioHandles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/BankManifest.h"

namespace engine::audio::detail {

std::string Lower(std::string_view s);
// Whether the two names are the same but for the case of their ASCII letters,
// as Lower compares them, without making either.
bool SameLower(std::string_view a, std::string_view b);

struct BeatPoint {
  double timeMs = 0.0;
  TimelineBeatProperties props;
};

struct BusState;

struct EventDef {
  EventDefinition def;
  std::string busKey;            // lower-cased
  std::vector<BeatPoint> beats;  // one pass of the timeline, in time order
  // The bus chain, found again only when a bank brings more buses.
  mutable std::vector<const BusState*> busChain;
  mutable std::size_t busChainFor = static_cast<std::size_t>(-1);  // the bus count it was found with
};

struct Instance {
  std::uint32_t id = 0;
  std::shared_ptr<const EventDef> def;
  PlaybackState state = PlaybackState::Stopped;
  bool startPending = false;
  bool stoppedOwed = false;  // stopped by the game; callbacks due at the next update
  bool released = false;
  double positionMs = 0.0;
  double fadeRemainingMs = 0.0;
  bool paused = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  Attributes3D attributes;
  std::vector<std::pair<ParameterDef, float>> parameters;
  void* userData = nullptr;
  EventCallback callback;
  CallbackType mask = CallbackType::None;
  Sound programmerSound;
  int programmerSubsound = -1;
  unsigned programmerLengthMs = 0;
  std::uint64_t attachedObject = 0;
  AttributesProvider provider;
};

struct BankState {
  std::string name;
  LoadingState state = LoadingState::Unloaded;
  int updatesLeft = 0;
};

struct BusState {
  std::string path;
  float volume = 1.0f;
  bool paused = false;
  bool mute = false;
};

struct GlobalParameter {
  ParameterDef def;
  float value = 0.0f;
};

struct State {
  AudioSettings settings;
  BankManifest manifest;
  int updatesUntilInit = 0;
  bool initialized = false;
  std::vector<BankState> banks;  // in request order
  std::unordered_map<std::string, std::shared_ptr<EventDef>> events;
  std::unordered_map<std::string, BusState> buses;
  std::unordered_map<std::string, GlobalParameter> globals;
  std::unordered_map<std::string, SoundInfo> audioTable;
  std::map<std::uint32_t, Instance> instances;
  // The same instances by id, for the handles' lookups (map nodes stay put).
  std::unordered_map<std::uint32_t, Instance*> instancesById;
  std::map<std::uint32_t, SoundInfo> sounds;
  std::vector<std::uint64_t> listeners;
  std::vector<Attributes3D> listenerAttributes;
  float listenerVolume = 1.0f;
  std::uint32_t nextId = 1;
  std::vector<std::uint32_t> updateIds;  // reused by every update

  // In the header: every call on an instance's handle finds it, many a frame.
  Instance* FindInstance(std::uint32_t id) {
    auto it = instancesById.find(id);
    return it == instancesById.end() ? nullptr : it->second;
  }
  const Instance* FindInstance(std::uint32_t id) const {
    auto it = instancesById.find(id);
    return it == instancesById.end() ? nullptr : it->second;
  }
  bool IsLive(const std::shared_ptr<const EventDef>& def) const;
  void RegisterBank(const BankDefinition& bank);
  // The bus itself first, then each bus above it that exists.
  std::vector<const BusState*> BusChain(const std::string& busKey) const;
  // The event's bus chain, kept with the event (buses are only ever added).
  const std::vector<const BusState*>& BusChainOf(const EventDef& def) const;
  bool ChainContains(const std::string& busKey, const std::string& key) const;
  float FinalVolume(const Instance& inst) const;
  bool EffectivelyPaused(const Instance& inst) const;
  double EndMs(const Instance& inst) const;

  void Stop(Instance& inst, StopMode mode);
  // Calls the instance's callback when its mask holds the type.
  void Fire(const std::shared_ptr<State>& self, std::uint32_t id, CallbackType type, void* params);
  void FireWindow(const std::shared_ptr<State>& self, std::uint32_t id, double from, double to, bool includeTo);
  void Finish(const std::shared_ptr<State>& self, std::uint32_t id);
  void UpdateInstance(const std::shared_ptr<State>& self, std::uint32_t id, double dtMs);
};

inline std::shared_ptr<State> Lock(const std::weak_ptr<State>& w) { return w.lock(); }

}  // namespace engine::audio::detail
