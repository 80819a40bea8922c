/*
 * Carries out calls on sound, event and bus handles against one shared detail::State. A handle
 * holds no data of its own beyond what finds its target, so calls lock the state and look the
 * target up again, returning ErrInvalidHandle once it is gone. An EventDescription creates
 * instances inside the state, and the EventInstance handle then reaches its instance by id.
 * Setters mostly just store values there, while stopping goes through State::Stop.
 */
#include "engine/audio/AudioHandles.h"

#include <algorithm>

#include "engine/audio/AudioState.h"

namespace engine::audio {

using detail::Lock;
using detail::SameLower;

// The switch has no default, so a value outside the enumerators, such as one cast from an integer,
// reaches the final return.
const char* ResultString(Result r) {
  switch (r) {
    case Result::Ok: return "OK";
    case Result::ErrNotInitialized: return "ERR_NOT_INITIALIZED";
    case Result::ErrBankNotFound: return "ERR_BANK_NOTFOUND";
    case Result::ErrBankNotLoaded: return "ERR_BANK_NOTLOADED";
    case Result::ErrEventNotFound: return "ERR_EVENT_NOTFOUND";
    case Result::ErrInvalidHandle: return "ERR_INVALID_HANDLE";
    case Result::ErrInvalidParam: return "ERR_INVALID_PARAM";
    case Result::ErrFileBad: return "ERR_FILE_BAD";
  }
  return "ERR_UNKNOWN";
}

const char* PlaybackStateName(PlaybackState s) {
  switch (s) {
    case PlaybackState::Playing: return "PLAYING";
    case PlaybackState::Sustaining: return "SUSTAINING";
    case PlaybackState::Stopped: return "STOPPED";
    case PlaybackState::Starting: return "STARTING";
    case PlaybackState::Stopping: return "STOPPING";
  }
  return "STOPPED";
}

const char* LoadingStateName(LoadingState s) {
  switch (s) {
    case LoadingState::Unloading: return "UNLOADING";
    case LoadingState::Unloaded: return "UNLOADED";
    case LoadingState::Loading: return "LOADING";
    case LoadingState::Loaded: return "LOADED";
    case LoadingState::Error: return "ERROR";
  }
  return "ERROR";
}

// A value that equals no single enumerator, such as a combination of several types, comes out as
// UNKNOWN.
const char* CallbackTypeName(CallbackType t) {
  switch (t) {
    case CallbackType::None: return "NONE";
    case CallbackType::Destroyed: return "DESTROYED";
    case CallbackType::Started: return "STARTED";
    case CallbackType::Stopped: return "STOPPED";
    case CallbackType::CreateProgrammerSound: return "CREATE_PROGRAMMER_SOUND";
    case CallbackType::DestroyProgrammerSound: return "DESTROY_PROGRAMMER_SOUND";
    case CallbackType::TimelineMarker: return "TIMELINE_MARKER";
    case CallbackType::TimelineBeat: return "TIMELINE_BEAT";
    case CallbackType::All: return "ALL";
  }
  return "UNKNOWN";
}

// ---- Sound ----

bool Sound::isValid() const {
  auto s = Lock(state_);
  return s && s->sounds.count(id_);
}

Result Sound::getLength(unsigned* ms) const {
  auto s = Lock(state_);
  if (!s || !s->sounds.count(id_)) return Result::ErrInvalidHandle;
  *ms = s->sounds.at(id_).lengthMs;
  return Result::Ok;
}

Result Sound::getInfo(SoundInfo* info) const {
  auto s = Lock(state_);
  if (!s || !s->sounds.count(id_)) return Result::ErrInvalidHandle;
  *info = s->sounds.at(id_);
  return Result::Ok;
}

// Erasing by id invalidates every copy of this handle at once. A second release erases nothing and
// so returns ErrInvalidHandle.
Result Sound::release() {
  auto s = Lock(state_);
  if (!s || !s->sounds.erase(id_)) return Result::ErrInvalidHandle;
  return Result::Ok;
}

// ---- EventDescription ----

namespace {
// Locking the weak pointer is not enough: an instance shares ownership of its definition and can
// keep it alive, so the state must also still count the definition as live.
std::shared_ptr<const detail::EventDef> LiveDef(const std::shared_ptr<detail::State>& s,
                                                const std::weak_ptr<const detail::EventDef>& w) {
  auto def = w.lock();
  return s && s->IsLive(def) ? def : nullptr;
}
}  // namespace

bool EventDescription::isValid() const { return LiveDef(Lock(state_), def_) != nullptr; }

Result EventDescription::getPath(std::string* path) const {
  auto def = LiveDef(Lock(state_), def_);
  if (!def) return Result::ErrInvalidHandle;
  *path = def->def.path;
  return Result::Ok;
}

Result EventDescription::getLength(int* ms) const {
  auto def = LiveDef(Lock(state_), def_);
  if (!def) return Result::ErrInvalidHandle;
  *ms = def->def.lengthMs;
  return Result::Ok;
}

Result EventDescription::is3D(bool* value) const {
  auto def = LiveDef(Lock(state_), def_);
  if (!def) return Result::ErrInvalidHandle;
  *value = def->def.is3D;
  return Result::Ok;
}

Result EventDescription::isOneshot(bool* value) const {
  auto def = LiveDef(Lock(state_), def_);
  if (!def) return Result::ErrInvalidHandle;
  *value = !def->def.looping;
  return Result::Ok;
}

// The output handle is reset first, so a failed call leaves a default handle rather than the
// caller's old one. The new instance is only stored here; it does not play until start.
Result EventDescription::createInstance(EventInstance* instance) const {
  *instance = EventInstance{};
  auto s = Lock(state_);
  auto def = LiveDef(s, def_);
  if (!def) return Result::ErrInvalidHandle;
  detail::Instance inst;
  inst.id = s->nextId++;
  inst.def = def;
  // Every parameter starts at its default, and this list is the one the by-name calls search, so
  // no parameter can be added later through the handle.
  for (const auto& p : def->def.parameters) inst.parameters.emplace_back(p, p.defaultValue);
  const std::uint32_t id = inst.id;
  // The id was copied out beforehand because inst is moved from here. The index must point at the
  // stored element, not the local, and the two entries must be removed together or the index would
  // dangle.
  s->instancesById[id] = &s->instances.emplace(id, std::move(inst)).first->second;
  instance->state_ = s;
  instance->id_ = id;
  return Result::Ok;
}

// Instances match by the identity of their definition, not by path. Stopped and released ones
// count for as long as the state still stores them.
Result EventDescription::getInstanceCount(int* count) const {
  auto s = Lock(state_);
  auto def = LiveDef(s, def_);
  if (!def) return Result::ErrInvalidHandle;
  *count = static_cast<int>(std::count_if(s->instances.begin(), s->instances.end(),
                                          [&](const auto& kv) { return kv.second.def == def; }));
  return Result::Ok;
}

// ---- EventInstance ----

namespace {
// Resolves a handle; null when the instance is gone.
struct Resolved {
  // Held beside inst because inst points into this state; dropping it early could free the
  // instance in the middle of a call.
  std::shared_ptr<detail::State> state;
  detail::Instance* inst = nullptr;
  explicit operator bool() const { return inst != nullptr; }
};
// Searches by id on every call instead of caching a pointer, so a handle notices when its instance
// has been removed.
Resolved Resolve(const std::weak_ptr<detail::State>& w, std::uint32_t id) {
  Resolved r;
  r.state = Lock(w);
  if (r.state) r.inst = r.state->FindInstance(id);
  return r;
}
}  // namespace

bool EventInstance::isValid() const { return static_cast<bool>(Resolve(state_, id_)); }

Result EventInstance::getDescription(EventDescription* description) const {
  *description = EventDescription{};
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  description->state_ = r.state;
  description->def_ = r.inst->def;
  return Result::Ok;
}

Result EventInstance::start() {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  detail::Instance& i = *r.inst;
  // A restart ends the running pass first, as an immediate stop would; its
  // callbacks come at the next update, before the new start.
  if (i.state != PlaybackState::Stopped) r.state->Stop(i, StopMode::Immediate);
  // Set after Stop so that Starting is the state that remains. Rewinding here also discards an
  // earlier seek: setTimelinePosition(500) then start() leaves the position at 0, while the
  // reverse order leaves it at 500.
  i.positionMs = 0.0;
  i.startPending = true;
  i.state = PlaybackState::Starting;
  return Result::Ok;
}

Result EventInstance::stop(StopMode mode) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  r.state->Stop(*r.inst, mode);
  return Result::Ok;
}

Result EventInstance::release() {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  // Only marks the instance; nothing is removed here, so the handle keeps resolving until the
  // state drops the instance.
  r.inst->released = true;
  return Result::Ok;
}

// Unlike most getters, this one writes its output for a stale handle too, so a caller that ignores
// the result reads Stopped.
Result EventInstance::getPlaybackState(PlaybackState* state) const {
  auto r = Resolve(state_, id_);
  if (!r) {
    *state = PlaybackState::Stopped;
    return Result::ErrInvalidHandle;
  }
  *state = r.inst->state;
  return Result::Ok;
}

Result EventInstance::setPaused(bool paused) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  r.inst->paused = paused;
  return Result::Ok;
}

Result EventInstance::getPaused(bool* paused) const {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  *paused = r.inst->paused;
  return Result::Ok;
}

Result EventInstance::set3DAttributes(const Attributes3D& attributes) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  r.inst->attributes = attributes;
  return Result::Ok;
}

Result EventInstance::get3DAttributes(Attributes3D* attributes) const {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  *attributes = r.inst->attributes;
  return Result::Ok;
}

Result EventInstance::setParameterByName(std::string_view name, float value) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  for (auto& [def, v] : r.inst->parameters) {
    if (!SameLower(def.name, name)) continue;
    // Out-of-range values are clamped, not refused: with a range of 0 to 1, setting 1.7 stores 1
    // and still returns Ok.
    v = std::clamp(value, def.minimum, def.maximum);
    return Result::Ok;
  }
  // The handle is valid but has no parameter of that name; getParameterByName answers the same
  // way.
  return Result::ErrEventNotFound;
}

// Either output may be null. Both receive the same stored value, already clamped when it was set.
Result EventInstance::getParameterByName(std::string_view name, float* value, float* finalValue) const {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  for (const auto& [def, v] : r.inst->parameters) {
    if (!SameLower(def.name, name)) continue;
    if (value) *value = v;
    if (finalValue) *finalValue = v;
    return Result::Ok;
  }
  return Result::ErrEventNotFound;
}

Result EventInstance::setTimelinePosition(int ms) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  // Negative positions become 0, so -250 seeks to the start.
  r.inst->positionMs = std::max(0, ms);
  return Result::Ok;
}

Result EventInstance::getTimelinePosition(int* ms) const {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  *ms = static_cast<int>(r.inst->positionMs);
  return Result::Ok;
}

Result EventInstance::setVolume(float volume) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  // The argument order matters for NaN: std::max returns its first argument when the comparison is
  // false, so NaN becomes 0. Values above 1 are kept.
  r.inst->volume = std::max(0.0f, volume);
  return Result::Ok;
}

Result EventInstance::getVolume(float* volume, float* finalVolume) const {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  if (volume) *volume = r.inst->volume;
  // The state works this out, whereas the plain volume is just what setVolume stored.
  if (finalVolume) *finalVolume = r.state->FinalVolume(*r.inst);
  return Result::Ok;
}

Result EventInstance::setPitch(float pitch) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  r.inst->pitch = std::max(0.0f, pitch);
  return Result::Ok;
}

// No bus takes part in pitch, so both outputs are the instance's own value.
Result EventInstance::getPitch(float* pitch, float* finalPitch) const {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  if (pitch) *pitch = r.inst->pitch;
  if (finalPitch) *finalPitch = r.inst->pitch;
  return Result::Ok;
}

Result EventInstance::setUserData(void* userData) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  r.inst->userData = userData;
  return Result::Ok;
}

Result EventInstance::getUserData(void** userData) const {
  auto r = Resolve(state_, id_);
  if (!r) {
    *userData = nullptr;
    return Result::ErrInvalidHandle;
  }
  *userData = r.inst->userData;
  return Result::Ok;
}

Result EventInstance::setCallback(EventCallback callback, CallbackType mask) {
  auto r = Resolve(state_, id_);
  if (!r) return Result::ErrInvalidHandle;
  r.inst->callback = std::move(callback);
  // Tests the stored callback because the parameter has been moved from. An empty callback clears
  // the mask as well, whatever mask was passed.
  r.inst->mask = r.inst->callback ? mask : CallbackType::None;
  return Result::Ok;
}

// ---- Bus ----

namespace {
// Null covers both a state that is gone and a key it does not know, so callers need one check.
detail::BusState* FindBus(const std::shared_ptr<detail::State>& s, const std::string& key) {
  if (!s) return nullptr;
  auto it = s->buses.find(key);
  return it == s->buses.end() ? nullptr : &it->second;
}
}  // namespace

bool Bus::isValid() const { return FindBus(Lock(state_), key_) != nullptr; }

Result Bus::getPath(std::string* path) const {
  auto* b = FindBus(Lock(state_), key_);
  if (!b) return Result::ErrInvalidHandle;
  *path = b->path;
  return Result::Ok;
}

Result Bus::setVolume(float volume) {
  auto* b = FindBus(Lock(state_), key_);
  if (!b) return Result::ErrInvalidHandle;
  b->volume = std::max(0.0f, volume);
  return Result::Ok;
}

Result Bus::getVolume(float* volume, float* finalVolume) const {
  auto s = Lock(state_);
  auto* b = FindBus(s, key_);
  if (!b) return Result::ErrInvalidHandle;
  if (volume) *volume = b->volume;
  if (finalVolume) {
    float v = 1.0f;
    // Multiplies the volumes of every link in the chain: 0.5 and 0.8 give 0.4, and one muted link
    // makes the result 0. The plain volume output ignores mute.
    for (const auto* link : s->BusChain(key_)) v *= link->mute ? 0.0f : link->volume;
    *finalVolume = v;
  }
  return Result::Ok;
}

Result Bus::setPaused(bool paused) {
  auto* b = FindBus(Lock(state_), key_);
  if (!b) return Result::ErrInvalidHandle;
  b->paused = paused;
  return Result::Ok;
}

// Reports this bus's own flag only; pauses on other buses in its chain do not show here.
Result Bus::getPaused(bool* paused) const {
  auto* b = FindBus(Lock(state_), key_);
  if (!b) return Result::ErrInvalidHandle;
  *paused = b->paused;
  return Result::Ok;
}

Result Bus::setMute(bool mute) {
  auto* b = FindBus(Lock(state_), key_);
  if (!b) return Result::ErrInvalidHandle;
  // Kept apart from the volume, so unmuting brings back the level set before.
  b->mute = mute;
  return Result::Ok;
}

Result Bus::getMute(bool* mute) const {
  auto* b = FindBus(Lock(state_), key_);
  if (!b) return Result::ErrInvalidHandle;
  *mute = b->mute;
  return Result::Ok;
}

// Reaches every instance whose bus chain contains this bus, not just those routed straight to it.
// Stop runs while instances is being iterated, so it must not add or erase entries there.
Result Bus::stopAllEvents(StopMode mode) {
  auto s = Lock(state_);
  if (!FindBus(s, key_)) return Result::ErrInvalidHandle;
  for (auto& [id, inst] : s->instances)
    if (s->ChainContains(inst.def->busKey, key_)) s->Stop(inst, mode);
  return Result::Ok;
}

}  // namespace engine::audio
