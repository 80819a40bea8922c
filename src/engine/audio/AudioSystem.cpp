/*
 * Models event audio without mixing samples: it loads banks from a manifest, advances event
 * timelines and reports progress through callbacks. LoadBank only queues a bank; a later Update
 * registers its events, buses, parameters and sounds in the shared State, and from then on
 * GetEvent and GetBus find them. Update then walks the instances by id, and UpdateInstance starts,
 * advances, fades, finishes and destroys them, firing callbacks on the way. Handles hold the State
 * weakly and name their object by id or key. Callbacks can change or destroy instances, so code
 * that fires one must look the instance up again afterwards.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioState.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine::audio {

namespace detail {

namespace {
// Float frame steps add up a hair short of whole milliseconds.
constexpr double kEpsilonMs = 1e-3;
}  // namespace

namespace {
// The program keeps the "C" locale, where only A to Z have another case.
constexpr char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// Bytes outside A to Z pass through unchanged, so a path with accented letters matches only when
// those letters are written the same way.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = LowerChar(c);
  return out;
}

bool SameLower(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerChar(a[i]) != LowerChar(b[i])) return false;
  return true;
}

// Compares the definition itself and not just its path, so a definition that is no longer the one
// registered under its path does not count as live.
bool State::IsLive(const std::shared_ptr<const EventDef>& def) const {
  if (!def) return false;
  auto it = events.find(Lower(def->def.path));
  return it != events.end() && it->second == def;
}

namespace {

// Lays out the beats of one pass, tempo section by section. At 120 bpm in 4/4 the step is 500 ms,
// so k = 5 gives 2500 ms after the section's start, bar 2, beat 2. An event without a length gets
// no beats.
std::vector<BeatPoint> BuildBeats(const EventDefinition& e) {
  std::vector<BeatPoint> beats;
  if (e.lengthMs <= 0) return beats;
  int barBase = 1;
  for (size_t i = 0; i < e.tempo.size(); ++i) {
    const TempoDef& t = e.tempo[i];
    // A section ends where the next one begins, the last at the event's length. This relies on the
    // sections being in time order.
    const double end = i + 1 < e.tempo.size() ? e.tempo[i + 1].timeMs : e.lengthMs;
    const double step = 60000.0 / t.bpm;
    int k = 0;
    // Each time is worked out afresh from k, so rounding errors do not pile up over a long
    // section. A beat that falls on the section's end is left to the next section.
    for (double time = t.timeMs; time < end - kEpsilonMs; time = t.timeMs + step * ++k) {
      BeatPoint b;
      b.timeMs = time;
      b.props.bar = barBase + k / t.beatsPerBar;
      b.props.beat = k % t.beatsPerBar + 1;
      b.props.position = static_cast<int>(std::lround(time));
      b.props.tempo = t.bpm;
      b.props.timeSignatureUpper = t.beatsPerBar;
      b.props.timeSignatureLower = t.beatUnit;
      beats.push_back(b);
    }
    // Here k is the number of beats laid out. A bar cut short by a tempo change still counts as a
    // bar: 6 beats in 4/4 add (6 + 3) / 4 = 2, so the next section opens on bar 3.
    barBase += (k + t.beatsPerBar - 1) / t.beatsPerBar;
  }
  return beats;
}

}  // namespace

// Adds the bank's content to what earlier banks brought and never overwrites it: on a duplicate
// the first entry stays. Instances and cached bus chains point at these entries, so replacing one
// would pull it from under them.
void State::RegisterBank(const BankDefinition& bank) {
  for (const auto& e : bank.events) {
    const std::string key = Lower(e.path);
    if (events.count(key)) {
      Debug::LogWarning("AudioSystem.LoadBank(" + bank.name + ") event " + e.path +
                        " is already loaded from another bank; keeping the first");
      continue;
    }
    auto def = std::make_shared<EventDef>();
    def->def = e;
    // FireWindow searches the markers by binary search and needs them sorted. The stable sort
    // keeps markers with the same time in their authored order.
    std::stable_sort(def->def.markers.begin(), def->def.markers.end(),
                     [](const MarkerDef& x, const MarkerDef& y) { return x.timeMs < y.timeMs; });
    def->busKey = Lower(e.bus);
    def->beats = BuildBeats(e);
    events.emplace(key, std::move(def));
  }
  for (const auto& b : bank.buses) {
    const std::string key = Lower(b);
    if (!buses.count(key)) buses.emplace(key, BusState{b});
  }
  for (const auto& p : bank.globalParameters) {
    const std::string key = Lower(p.name);
    if (!globals.count(key)) globals.emplace(key, GlobalParameter{p, p.defaultValue});
  }
  for (const auto& t : bank.audioTable) {
    // Audio table keys are compared exactly as written, unlike event, bus and parameter names,
    // which are lower-cased first.
    if (audioTable.count(t.key)) {
      Debug::LogWarning("AudioSystem.LoadBank(" + bank.name + ") audio table key " + t.key +
                        " is already loaded; keeping the first");
      continue;
    }
    audioTable.emplace(t.key, SoundInfo{t.key, t.file, t.lengthMs, t.subsoundIndex});
  }
}

// Walks up the path one slash at a time: "bus:/sfx/guns" gives "bus:/sfx/guns", then "bus:/sfx",
// then "bus:/". Levels that no bank has defined are skipped, and an empty key means the master
// bus.
std::vector<const BusState*> State::BusChain(const std::string& busKey) const {
  std::vector<const BusState*> chain;
  std::string key = busKey.empty() ? std::string("bus:/") : busKey;
  while (true) {
    auto it = buses.find(key);
    if (it != buses.end()) chain.push_back(&it->second);
    if (key == "bus:/" || key.size() <= 5) break;
    const auto slash = key.find_last_of('/');
    // The slash at index 4 is the one in "bus:/" itself, so cutting there would lose it; the
    // master key is put in whole instead.
    key = slash <= 4 ? std::string("bus:/") : key.substr(0, slash);
  }
  return chain;
}

const std::vector<const BusState*>& State::BusChainOf(const EventDef& def) const {
  // The bus count serves as the cache's version, which holds only while buses are added and never
  // removed. The kept pointers survive added buses because an unordered_map does not move its
  // elements when it grows. The initial count of -1 forces the first lookup.
  if (def.busChainFor != buses.size()) {
    def.busChain = BusChain(def.busKey);
    def.busChainFor = buses.size();
  }
  return def.busChain;
}

// The key must already be lower-cased; only the bus paths are lowered here.
bool State::ChainContains(const std::string& busKey, const std::string& key) const {
  for (const BusState* b : BusChain(busKey))
    if (Lower(b->path) == key) return true;
  return false;
}

// Multiplies the instance's, the listener's and each bus's volume: 0.5 on the instance, 1.0 on the
// listener and 0.5 on one bus give 0.25. One muted bus anywhere in the chain silences the result
// whatever the volumes are.
float State::FinalVolume(const Instance& inst) const {
  float v = inst.volume * listenerVolume;
  for (const BusState* b : BusChainOf(*inst.def)) {
    if (b->mute) return 0.0f;
    v *= b->volume;
  }
  return v;
}

bool State::EffectivelyPaused(const Instance& inst) const {
  if (inst.paused) return true;
  for (const BusState* b : BusChainOf(*inst.def))
    if (b->paused) return true;
  return false;
}

// A programmer sound longer than the event stretches it: a 2000 ms event given a 3500 ms sound
// ends at 3500. A shorter sound does not cut the event.
double State::EndMs(const Instance& inst) const {
  return std::max<double>(inst.def->def.lengthMs, inst.programmerLengthMs);
}

// Changes state only and runs no callbacks, so the caller's instance reference stays good. The
// callbacks follow from UpdateInstance.
void State::Stop(Instance& inst, StopMode mode) {
  if (inst.startPending) {
    // Never began: nothing to report.
    inst.startPending = false;
    inst.state = PlaybackState::Stopped;
    return;
  }
  if (inst.state == PlaybackState::Stopped) return;
  if (mode == StopMode::AllowFadeOut && inst.def->def.releaseMs > 0) {
    // A second fading stop leaves the running fade alone and does not start it over. An immediate
    // stop falls through to the lines below and cuts the fade off.
    if (inst.state != PlaybackState::Stopping) {
      inst.state = PlaybackState::Stopping;
      inst.fadeRemainingMs = inst.def->def.releaseMs;
    }
    return;
  }
  inst.state = PlaybackState::Stopped;
  // Tells the next UpdateInstance to call Finish, which hands back the programmer sound and
  // reports Stopped. Until then the instance is not destroyed, even when released.
  inst.stoppedOwed = true;
}

// Takes an id and not a pointer because an earlier callback may have destroyed the instance; in
// that case nothing is called. The caller's own Instance pointer must be looked up again after
// this returns.
void State::Fire(const std::shared_ptr<State>& self, std::uint32_t id, CallbackType type, void* params) {
  Instance* inst = FindInstance(id);
  if (!inst || !inst->callback || !HasFlag(inst->mask, type)) return;
  EventCallback cb = inst->callback;  // the callback may replace itself
  EventInstance handle;
  handle.state_ = self;
  handle.id_ = id;
  cb(type, handle, params);
}

// Reports the markers and beats between two timeline positions. Without includeTo the window is
// half open, so a point at 16 ms is left out of 0 to 16 and reported by 16 to 32.
void State::FireWindow(const std::shared_ptr<State>& self, std::uint32_t id, double from, double to, bool includeTo) {
  Instance* inst = FindInstance(id);
  if (!inst) return;
  const EventDef* first = inst->def.get();
  auto inWindow = [&](double t) {
    // Both edges are shifted by the same small amount, so consecutive windows meet without a gap
    // or an overlap and no point is lost or reported twice.
    return t >= from - kEpsilonMs && (includeTo ? t <= to + kEpsilonMs : t < to - kEpsilonMs);
  };
  // Markers (sorted when the bank loaded) and beats in time order; a marker
  // goes first on a tie.
  const auto& markers = first->def.markers;
  const auto& beats = first->beats;
  auto firstFrom = [&](auto& list, auto timeOf) {
    return static_cast<size_t>(std::lower_bound(list.begin(), list.end(), from - kEpsilonMs,
                                                [&](const auto& x, double t) { return timeOf(x) < t; }) -
                               list.begin());
  };
  size_t m = firstFrom(markers, [](const MarkerDef& x) { return static_cast<double>(x.timeMs); });
  size_t b = firstFrom(beats, [](const BeatPoint& x) { return x.timeMs; });
  // Both lists start at the window, so nothing is in it when neither first
  // point is: then no callback runs and the definition needs no hold.
  if (!(m < markers.size() && inWindow(markers[m].timeMs)) && !(b < beats.size() && inWindow(beats[b].timeMs))) return;
  const auto def = inst->def;  // keeps the definition alive through callbacks
  // If a callback destroys the instance midway, the loop runs on over the held definition and the
  // remaining Fire calls do nothing.
  while (m < markers.size() || b < beats.size()) {
    const bool takeMarker = m < markers.size() && (b >= beats.size() || markers[m].timeMs <= beats[b].timeMs);
    const double t = takeMarker ? markers[m].timeMs : beats[b].timeMs;
    if (!inWindow(t)) break;  // both lists are in time order
    if (takeMarker) {
      const MarkerDef* mk = &markers[m++];
      TimelineMarkerProperties p{mk->name, mk->timeMs};
      Fire(self, id, CallbackType::TimelineMarker, &p);
    } else {
      const BeatPoint& bp = beats[b++];
      TimelineBeatProperties p = bp.props;
      Fire(self, id, CallbackType::TimelineBeat, &p);
    }
  }
}

// Ends playback and sends the closing callbacks, DestroyProgrammerSound before Stopped. The state
// is already settled when they run, so a callback that asks sees a stopped instance.
void State::Finish(const std::shared_ptr<State>& self, std::uint32_t id) {
  Instance* inst = FindInstance(id);
  if (!inst) return;
  inst->state = PlaybackState::Stopped;
  inst->stoppedOwed = false;
  if (inst->programmerSound.id_ != 0) {
    ProgrammerSoundProperties p{inst->def->def.programmerSoundName, inst->programmerSound,
                                inst->programmerSubsound};
    // Cleared before the callback, with the details kept in p, so the sound is handed back only
    // once.
    inst->programmerSound = Sound{};
    inst->programmerSubsound = -1;
    inst->programmerLengthMs = 0;
    Fire(self, id, CallbackType::DestroyProgrammerSound, &p);
  }
  Fire(self, id, CallbackType::Stopped, nullptr);
}

// Moves one instance on by one update: follow the attached object, settle an owed stop, then start
// or advance or fade, and last destroy it if released and stopped. After each step that may run
// callbacks the instance is looked up again.
void State::UpdateInstance(const std::shared_ptr<State>& self, std::uint32_t id, double dtMs) {
  Instance* inst = FindInstance(id);
  if (!inst) return;
  if (inst->provider) {
    Attributes3D a = inst->attributes;
    // The provider works on a copy, so when it fails the instance keeps its last good attributes
    // and is detached.
    if (inst->provider(&a)) {
      inst->attributes = a;
    } else {
      inst->provider = nullptr;
      inst->attachedObject = 0;
    }
  }
  if (inst->stoppedOwed) {
    Finish(self, id);
    inst = FindInstance(id);
    if (!inst) return;
  }
  if (inst->startPending) {
    inst->startPending = false;
    inst->state = PlaybackState::Playing;
    if (inst->def->def.hasProgrammerSound) {
      ProgrammerSoundProperties p{inst->def->def.programmerSoundName, Sound{}, -1};
      Fire(self, id, CallbackType::CreateProgrammerSound, &p);
      inst = FindInstance(id);
      if (!inst) return;
      unsigned len = 0;
      // A sound whose length can't be read, such as one the callback left empty, is not kept. The
      // event then plays for its own length, and no DestroyProgrammerSound follows.
      if (p.sound.getLength(&len) == Result::Ok) {
        inst->programmerSound = p.sound;
        inst->programmerSubsound = p.subsoundIndex;
        inst->programmerLengthMs = len;
      }
    }
    Fire(self, id, CallbackType::Started, nullptr);
    inst = FindInstance(id);
    // The timeline runs from the next update on.
  } else if ((inst->state == PlaybackState::Playing || inst->state == PlaybackState::Stopping) &&
             !EffectivelyPaused(*inst)) {
    // A negative pitch counts as 0 and holds the timeline still. At pitch 2 a 16 ms step advances
    // 32 ms.
    const double advance = dtMs * std::max(0.0f, inst->pitch);
    const bool looping = inst->def->def.looping;
    const double end = EndMs(*inst);
    if (looping) {
      double remaining = advance;
      // One step may cross the loop end, even several times. With the end at 1000, the position at
      // 990 and 30 ms to go, it reports 990 to 1000, wraps to 0 and then covers 0 to 20.
      while (remaining > 0.0) {
        inst = FindInstance(id);
        if (!inst || inst->state == PlaybackState::Stopped) return;
        const double from = inst->positionMs;
        const double toEnd = end - from;
        if (remaining < toEnd - kEpsilonMs) {
          // The position is set before the callbacks run, so they read the new one and a change
          // they make is not overwritten.
          inst->positionMs = from + remaining;
          FireWindow(self, id, from, from + remaining, false);
          remaining = 0.0;
        } else {
          inst->positionMs = 0.0;
          FireWindow(self, id, from, end, false);
          // Takes off at least the epsilon, so the loop still moves on when the position is
          // already at or past the end.
          remaining -= std::max(toEnd, kEpsilonMs);
        }
      }
    } else {
      const double from = inst->positionMs;
      const double to = from + advance;
      if (to >= end - kEpsilonMs) {
        inst->positionMs = end;
        // The end is included here because no later window would report a marker that sits exactly
        // on it.
        FireWindow(self, id, from, end, true);
        Finish(self, id);
      } else {
        inst->positionMs = to;
        FireWindow(self, id, from, to, false);
      }
    }
    inst = FindInstance(id);
    if (inst && inst->state == PlaybackState::Stopping) {
      // The fade counts real milliseconds, not pitched ones, so pitch does not change how long a
      // release lasts.
      inst->fadeRemainingMs -= dtMs;
      if (inst->fadeRemainingMs <= kEpsilonMs) Finish(self, id);
    }
  } else if (inst->state == PlaybackState::Stopping) {
    // A paused fade-out still runs its release.
    inst->fadeRemainingMs -= dtMs;
    if (inst->fadeRemainingMs <= kEpsilonMs) Finish(self, id);
  }
  inst = FindInstance(id);
  if (inst && inst->released && inst->state == PlaybackState::Stopped && !inst->startPending &&
      !inst->stoppedOwed) {
    // Fired while the instance is still registered, so the handle passed to the callback still
    // finds it. Both maps must then drop the id together, or the lookup map would keep a dangling
    // pointer.
    Fire(self, id, CallbackType::Destroyed, nullptr);
    instancesById.erase(id);
    instances.erase(id);
  }
}

}  // namespace detail

using detail::Lower;

namespace {
// Without a running Runtime, or with no content directory set, the manifest path stays at the
// AudioSettings default.
AudioSettings RuntimeSettings() {
  AudioSettings s;
  if (const Runtime* rt = Runtime::CurrentOrNull(); rt && !rt->config().contentDir.empty())
    s.manifestPath = rt->config().contentDir / "Audio" / "Banks.json";
  return s;
}
}  // namespace

AudioSystem::AudioSystem() : AudioSystem(RuntimeSettings()) {}

void AudioSystem::OnAfterLateUpdate() { Update(Time::unscaledDeltaTime()); }

AudioSystem::AudioSystem(AudioSettings settings) : state_(std::make_shared<detail::State>()) {
  state_->settings = settings;
  state_->updatesUntilInit = settings.initUpdates;
  // A count of zero or less makes the system usable at once, without waiting for an Update.
  state_->initialized = settings.initUpdates <= 0;
  if (!settings.manifestPath.empty()) {
    BankManifest m;
    LoadBankManifest(settings.manifestPath, &m);
    state_->manifest = std::move(m);
  }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetManifest(BankManifest manifest) { state_->manifest = std::move(manifest); }
const BankManifest& AudioSystem::manifest() const { return state_->manifest; }
bool AudioSystem::isInitialized() const { return state_->initialized; }

void AudioSystem::Update(float dtSeconds) {
  auto& s = *state_;
  if (!s.initialized) {
    // The update that completes initialisation does nothing else: with initUpdates = 2, the third
    // call is the first to touch banks and instances.
    if (--s.updatesUntilInit <= 0) s.initialized = true;
    return;
  }
  for (auto& bank : s.banks) {
    if (bank.state != LoadingState::Loading) continue;
    // Loading with updatesLeft = 3 completes on the third update from here.
    if (--bank.updatesLeft > 0) continue;
    bank.state = LoadingState::Loaded;
    // The definition is looked up again by name, so a manifest replaced during loading is no
    // problem. A bank without a definition, such as a ".strings" one that LoadBank accepted by its
    // master's name, becomes Loaded and registers nothing.
    if (const BankDefinition* def = s.manifest.FindBank(bank.name)) s.RegisterBank(*def);
  }
  // Ids first: callbacks may add or remove instances. The list's storage is
  // kept for the next update.
  std::vector<std::uint32_t> ids = std::move(s.updateIds);
  ids.clear();
  // Instances are updated in ascending id order. One that a callback creates during this pass is
  // not in the list and waits for the next update.
  for (const auto& [id, inst] : s.instances) ids.push_back(id);
  const double dtMs = std::max(0.0, static_cast<double>(dtSeconds) * 1000.0);
  // One hold on the state for the whole update: a callback may let go of the system.
  const auto self = state_;
  for (std::uint32_t id : ids) s.UpdateInstance(self, id, dtMs);
  s.updateIds = std::move(ids);
}

std::vector<std::string> AudioSystem::MasterBankNames() const { return state_->manifest.MasterBankNames(); }
std::vector<std::string> AudioSystem::BankNames() const { return state_->manifest.BankNames(); }

// Ok means the request was accepted, not that the content is there; GetBankLoadingState tells when
// it is. Asking again for a bank that is loading or loaded also returns Ok and queues nothing.
Result AudioSystem::LoadBank(std::string_view name) {
  auto& s = *state_;
  if (!s.initialized) {
    Debug::LogError("AudioSystem.LoadBank(" + std::string(name) + ") ERR_NOT_INITIALIZED: the audio system is not initialised yet");
    return Result::ErrNotInitialized;
  }
  for (const auto& b : s.banks) {
    if (b.name != name) continue;
    return b.state == LoadingState::Error ? Result::ErrBankNotFound : Result::Ok;
  }
  bool known = s.manifest.FindBank(name) != nullptr;
  constexpr std::string_view kStrings = ".strings";
  // A strings bank may be missing from the manifest: "Master.strings" is accepted when "Master" is
  // listed and marked as a master bank.
  if (!known && name.size() > kStrings.size() && name.substr(name.size() - kStrings.size()) == kStrings) {
    const BankDefinition* master = s.manifest.FindBank(name.substr(0, name.size() - kStrings.size()));
    known = master && master->master;
  }
  if (!known) {
    // The failed name is remembered, so later requests return the same error without logging
    // again.
    s.banks.push_back({std::string(name), LoadingState::Error, 0});
    Debug::LogError("AudioSystem.LoadBank(" + std::string(name) + ") ERR_BANK_NOTFOUND: no such bank in the bank manifest");
    return Result::ErrBankNotFound;
  }
  // Even a setting of 0 takes one update, so content never appears inside LoadBank itself.
  s.banks.push_back({std::string(name), LoadingState::Loading, std::max(1, s.settings.bankLoadUpdates)});
  return Result::Ok;
}

LoadingState AudioSystem::GetBankLoadingState(std::string_view name) const {
  for (const auto& b : state_->banks)
    if (b.name == name) return b.state;
  return LoadingState::Unloaded;
}

bool AudioSystem::HasBankLoaded(std::string_view name) const {
  return GetBankLoadingState(name) == LoadingState::Loaded;
}

bool AudioSystem::AnyBankLoading() const {
  return std::any_of(state_->banks.begin(), state_->banks.end(),
                     [](const auto& b) { return b.state == LoadingState::Loading; });
}

// True when no bank was requested yet. A single bank in the Error state keeps it false.
bool AudioSystem::HaveAllBanksLoaded() const {
  return std::all_of(state_->banks.begin(), state_->banks.end(),
                     [](const auto& b) { return b.state == LoadingState::Loaded; });
}

Result AudioSystem::GetEvent(std::string_view path, EventDescription* description) const {
  *description = EventDescription{};
  const auto& s = *state_;
  if (!s.initialized) {
    Debug::LogError("AudioSystem.GetEvent(" + std::string(path) + ") ERR_NOT_INITIALIZED: the audio system is not initialised yet");
    return Result::ErrNotInitialized;
  }
  auto it = s.events.find(Lower(path));
  if (it == s.events.end()) {
    Debug::LogError("AudioSystem.GetEvent(" + std::string(path) + ") ERR_EVENT_NOTFOUND: no loaded bank holds this event");
    return Result::ErrEventNotFound;
  }
  description->state_ = state_;
  // The description holds the definition weakly, so it does not keep the event alive.
  description->def_ = it->second;
  return Result::Ok;
}

Result AudioSystem::CreateInstance(std::string_view path, EventInstance* instance) const {
  *instance = EventInstance{};
  EventDescription d;
  const Result r = GetEvent(path, &d);
  if (r != Result::Ok) return r;
  return d.createInstance(instance);
}

Result AudioSystem::GetBus(std::string_view path, Bus* bus) const {
  *bus = Bus{};
  const auto& s = *state_;
  if (!s.initialized) return Result::ErrNotInitialized;
  const std::string key = Lower(path);
  if (!s.buses.count(key)) {
    Debug::LogError("AudioSystem.GetBus(" + std::string(path) + ") ERR_EVENT_NOTFOUND: no loaded bank holds this bus");
    return Result::ErrEventNotFound;
  }
  bus->state_ = state_;
  bus->key_ = key;
  return Result::Ok;
}

Result AudioSystem::SetParameterByName(std::string_view name, float value) {
  auto it = state_->globals.find(Lower(name));
  if (it == state_->globals.end()) return Result::ErrEventNotFound;
  // The value is held within the authored range: with 0 to 1, setting 1.5 stores 1. Before a bank
  // brings the parameter, the call fails and the value is not remembered.
  it->second.value = std::clamp(value, it->second.def.minimum, it->second.def.maximum);
  return Result::Ok;
}

Result AudioSystem::GetParameterByName(std::string_view name, float* value, float* finalValue) const {
  auto it = state_->globals.find(Lower(name));
  if (it == state_->globals.end()) return Result::ErrEventNotFound;
  if (value) *value = it->second.value;
  if (finalValue) *finalValue = it->second.value;
  return Result::Ok;
}

Result AudioSystem::GetSoundInfo(std::string_view key, SoundInfo* info) const {
  auto it = state_->audioTable.find(std::string(key));
  if (it == state_->audioTable.end()) return Result::ErrEventNotFound;
  if (info) *info = it->second;
  return Result::Ok;
}

Result AudioSystem::CreateSound(const SoundInfo& info, Sound* sound) {
  *sound = Sound{};
  // Ids start at 1, which leaves 0 to mean no sound; Finish relies on that.
  const std::uint32_t id = state_->nextId++;
  state_->sounds.emplace(id, info);
  sound->state_ = state_;
  sound->id_ = id;
  return Result::Ok;
}

int AudioSystem::liveSoundCount() const { return static_cast<int>(state_->sounds.size()); }

Result AudioSystem::AttachInstance(const EventInstance& instance, std::uint64_t objectId, AttributesProvider provider) {
  // Refuses an empty handle and one from another audio system, whose id could match an unrelated
  // instance here.
  if (detail::Lock(instance.state_) != state_) return Result::ErrInvalidHandle;
  detail::Instance* inst = state_->FindInstance(instance.id_);
  if (!inst || !provider) return inst ? Result::ErrInvalidParam : Result::ErrInvalidHandle;
  Attributes3D a = inst->attributes;
  // Asked once right away, so the instance is in place before its next update. If the provider
  // fails, any earlier attachment stays as it was.
  if (!provider(&a)) return Result::ErrInvalidParam;
  inst->attributes = a;
  inst->attachedObject = objectId;
  inst->provider = std::move(provider);
  return Result::Ok;
}

Result AudioSystem::AttachInstanceToGameObject(const EventInstance& instance, GameObject* object) {
  if (!object) return Result::ErrInvalidParam;
  Ref<GameObject> ref(object);
  return AttachInstance(instance, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)),
                        [ref](Attributes3D* a) {
                          GameObject* go = ref.get();
                          // Returning false makes UpdateInstance detach the instance, which plays
                          // on at its last position.
                          if (!go) return false;
                          const Transform& t = go->transform();
                          a->position = t.position();
                          a->forward = t.forward();
                          a->up = t.up();
                          // Without a Rigidbody the velocity already in the attributes is left as
                          // it is.
                          if (const Rigidbody* body = go->GetComponent<Rigidbody>()) a->velocity = body->velocity();
                          return true;
                        });
}

Result AudioSystem::DetachInstance(const EventInstance& instance) {
  if (detail::Lock(instance.state_) != state_) return Result::ErrInvalidHandle;
  detail::Instance* inst = state_->FindInstance(instance.id_);
  if (!inst) return Result::ErrInvalidHandle;
  inst->attachedObject = 0;
  inst->provider = nullptr;
  return Result::Ok;
}

std::uint64_t AudioSystem::GetAttachedObject(const EventInstance& instance) const {
  if (detail::Lock(instance.state_) != state_) return 0;
  const detail::Instance* inst = state_->FindInstance(instance.id_);
  return inst ? inst->attachedObject : 0;
}

// Adding a listener twice returns its existing index and keeps one entry, so one RemoveListener
// takes it out.
int AudioSystem::AddListener(std::uint64_t objectId) {
  auto& l = state_->listeners;
  auto it = std::find(l.begin(), l.end(), objectId);
  if (it != l.end()) return static_cast<int>(it - l.begin());
  l.push_back(objectId);
  state_->listenerAttributes.emplace_back();
  return static_cast<int>(l.size()) - 1;
}

void AudioSystem::RemoveListener(std::uint64_t objectId) {
  auto& l = state_->listeners;
  auto it = std::find(l.begin(), l.end(), objectId);
  if (it == l.end()) return;
  // Both lists share their indices and must shrink together; the attributes go first because the
  // index comes from an iterator that the second erase invalidates. Listeners behind the removed
  // one move down by one, so indices held by callers change.
  state_->listenerAttributes.erase(state_->listenerAttributes.begin() + (it - l.begin()));
  l.erase(it);
}

int AudioSystem::numListeners() const { return static_cast<int>(state_->listeners.size()); }

std::uint64_t AudioSystem::GetListenerObject(int index) const {
  if (index < 0 || index >= numListeners()) return 0;
  return state_->listeners[static_cast<size_t>(index)];
}

Result AudioSystem::SetListenerAttributes(int index, const Attributes3D& attributes) {
  if (index < 0 || index >= numListeners()) return Result::ErrInvalidParam;
  state_->listenerAttributes[static_cast<size_t>(index)] = attributes;
  return Result::Ok;
}

Result AudioSystem::GetListenerAttributes(int index, Attributes3D* attributes) const {
  if (index < 0 || index >= numListeners()) return Result::ErrInvalidParam;
  *attributes = state_->listenerAttributes[static_cast<size_t>(index)];
  return Result::Ok;
}

// Negative volumes become 0; there is no upper limit.
void AudioSystem::SetListenerVolume(float volume) { state_->listenerVolume = std::max(0.0f, volume); }

float AudioSystem::listenerVolume() const { return state_->listenerVolume; }

// Returns a snapshot in id order. The handles own nothing, so an instance may be gone by the time
// its handle is used.
std::vector<EventInstance> AudioSystem::Instances() const {
  std::vector<EventInstance> out;
  for (const auto& [id, inst] : state_->instances) {
    EventInstance h;
    h.state_ = state_;
    h.id_ = id;
    out.push_back(h);
  }
  return out;
}

}  // namespace engine::audio
