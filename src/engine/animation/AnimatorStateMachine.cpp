/*
 * Plays a shared controller asset for one animator. Play and CrossFade only file a request on a
 * layer; Step then takes the layers in order, applies the request, advances the playing states,
 * finishes or starts transitions, and appends callbacks to the caller's list. Parameters live in
 * one array that the setters write, the transition conditions read and the animation curves
 * overwrite at the end of each Step. SetController builds every lookup table the other methods
 * index into, so it has to run before anything can play.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
using PT = AnimatorControllerParameterType;
constexpr int kMaxPassesPerStep = 1000;  // guards against absurd frame steps

const char* TypeName(PT t) {
  switch (t) {
    case PT::Float: return "Float";
    case PT::Int: return "Int";
    case PT::Bool: return "Bool";
    case PT::Trigger: return "Trigger";
  }
  return "?";
}
}  // namespace

// Parameter indices, curve pointers and layer playback all belong to one controller, so everything
// is dropped before the new one is read. Clearing the listened list means every state is reported
// again until ListenToStates is called anew.
void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  params_.clear();
  paramByName_.clear();
  paramByHash_.clear();
  curveNames_.clear();
  curveParams_.clear();
  clipCurves_.clear();
  listened_.clear();
  layers_.clear();
  anyIndex_.clear();
  rootMotion_ = {};
  if (!controller_) return;
  // Values are stored in the controller's own parameter order, because conditions, speed
  // parameters and mirror parameters refer to them by that index. Parameters that exist only as
  // curves are appended behind them.
  for (const auto& p : controller_->parameters) {
    Param v;
    v.type = p.type;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    paramByName_[p.name] = static_cast<int>(params_.size());
    paramByHash_[p.nameHash] = static_cast<int>(params_.size());
    params_.push_back(v);
  }
  // Every curve name reads as a float parameter, declared or not.
  for (const auto& clip : controller_->clips)
    for (const auto& [name, curve] : clip.curves) {
      // Several clips may animate the same curve, but it gets one entry. Its position in
      // curveNames_ is the curve index shared by curveParams_, curveSums_ and clipCurves_.
      if (std::find(curveNames_.begin(), curveNames_.end(), name) != curveNames_.end()) continue;
      auto it = paramByName_.find(name);
      int index;
      if (it == paramByName_.end()) {
        index = static_cast<int>(params_.size());
        paramByName_[name] = index;
        paramByHash_[AnimatorHash(name)] = index;
        params_.push_back(Param{});
      } else {
        index = it->second;
      }
      curveNames_.push_back(name);
      curveParams_.push_back(index);
    }
  // For each clip, the curves it really has, so UpdateCurves need not look up names per frame. The
  // stored pointers lead into the controller's clips and hold because controller_ keeps that asset
  // alive and unchanged.
  clipCurves_.resize(controller_->clips.size());
  for (size_t k = 0; k < controller_->clips.size(); ++k)
    for (std::uint32_t c = 0; c < curveNames_.size(); ++c) {
      const auto& curves = controller_->clips[k].curves;
      auto it = curves.find(curveNames_[c]);
      if (it != curves.end()) clipCurves_[k].push_back({c, &it->second});
    }
  curveSums_.assign(curveNames_.size(), CurveSum{});
  for (const auto& l : controller_->layers) {
    Layer layer;
    layer.weight = l.defaultWeight;
    layers_.push_back(layer);
    // Any-state transitions are grouped by the parameter of their first If condition, so a whole
    // group can be passed over while that parameter is false. With transition 0 on If p3, 1 on
    // Greater p1 and 2 on If p3 and If p5, the keyed list is p3: 0, 2 and the unkeyed list is 1.
    TransitionIndex& index = anyIndex_.emplace_back();
    for (std::uint32_t i = 0; i < l.anyStateTransitions.size(); ++i) {
      const auto& conditions = l.anyStateTransitions[i].conditions;
      const auto key = std::find_if(conditions.begin(), conditions.end(),
                                    [](const auto& c) { return c.mode == AnimatorConditionMode::If; });
      if (key == conditions.end()) {
        index.unkeyed.push_back(i);
        continue;
      }
      auto slot = std::find_if(index.keyed.begin(), index.keyed.end(),
                               [&](const auto& k) { return k.first == key->parameter; });
      if (slot == index.keyed.end()) slot = index.keyed.insert(index.keyed.end(), {key->parameter, {}});
      slot->second.push_back(i);
    }
  }
}

// ---- parameters -------------------------------------------------------------

void AnimatorStateMachine::Warn(const std::string& key, const std::string& message) const {
  // The insert succeeds only the first time a key is seen, so a bad name used every frame logs one
  // line rather than flooding the log.
  if (warned_.insert(key).second) Debug::LogWarning(owner_ + ": " + message);
}

// Gives the index into params_, or -1 after a warning. A trigger may be used where a bool is asked
// for, since both keep their value in the same field; the reverse is refused, so SetTrigger on a
// Bool parameter warns and changes nothing.
int AnimatorStateMachine::FindParam(std::string_view name, PT type, bool) const {
  auto it = paramByName_.find(name);
  if (it == paramByName_.end()) {
    Warn("missing:" + std::string(name), "Parameter '" + std::string(name) + "' does not exist.");
    return -1;
  }
  const Param& p = params_[static_cast<size_t>(it->second)];
  const bool ok = p.type == type || (type == PT::Bool && p.type == PT::Trigger);
  if (!ok) {
    Warn("type:" + std::string(name), "Parameter '" + std::string(name) + "' is a " + TypeName(p.type) +
                                          ", not a " + TypeName(type) + ".");
    return -1;
  }
  return it->second;
}

// Same type rule as the lookup by name. The '#' in the warning keys keeps them apart from those of
// a parameter whose name is made of digits.
int AnimatorStateMachine::FindParam(int32_t id, PT type) const {
  auto it = paramByHash_.find(id);
  if (it == paramByHash_.end()) {
    Warn("missing#" + std::to_string(id), "Parameter hash " + std::to_string(id) + " does not exist.");
    return -1;
  }
  const Param& p = params_[static_cast<size_t>(it->second)];
  if (!(p.type == type || (type == PT::Bool && p.type == PT::Trigger))) {
    Warn("type#" + std::to_string(id), "Parameter hash " + std::to_string(id) + " is a " + TypeName(p.type) +
                                           ", not a " + TypeName(type) + ".");
    return -1;
  }
  return it->second;
}

// Defines a setter and a getter, each by name and by hash, for one parameter type. When the lookup
// fails the setter does nothing and the getter returns zero or false.
#define ENGINE_PARAM_ACCESSORS(Setter, Getter, Type, CType, field)                         \
  void AnimatorStateMachine::Setter(std::string_view name, CType v) {                      \
    if (int i = FindParam(name, Type, true); i >= 0) params_[static_cast<size_t>(i)].field = v; \
  }                                                                                        \
  void AnimatorStateMachine::Setter(int32_t id, CType v) {                                 \
    if (int i = FindParam(id, Type); i >= 0) params_[static_cast<size_t>(i)].field = v;    \
  }                                                                                        \
  CType AnimatorStateMachine::Getter(std::string_view name) const {                        \
    int i = FindParam(name, Type, false);                                                  \
    return i >= 0 ? params_[static_cast<size_t>(i)].field : CType{};                       \
  }                                                                                        \
  CType AnimatorStateMachine::Getter(int32_t id) const {                                   \
    int i = FindParam(id, Type);                                                           \
    return i >= 0 ? params_[static_cast<size_t>(i)].field : CType{};                       \
  }

ENGINE_PARAM_ACCESSORS(SetFloat, GetFloat, PT::Float, float, f)
ENGINE_PARAM_ACCESSORS(SetInteger, GetInteger, PT::Int, int, i)
ENGINE_PARAM_ACCESSORS(SetBool, GetBool, PT::Bool, bool, b)
#undef ENGINE_PARAM_ACCESSORS

void AnimatorStateMachine::SetTrigger(std::string_view name) {
  // The flag stays set across steps until a transition that tests it is taken or it is reset, so a
  // trigger raised while nothing can use it still acts later.
  if (int i = FindParam(name, PT::Trigger, true); i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void AnimatorStateMachine::SetTrigger(int32_t id) {
  if (int i = FindParam(id, PT::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void AnimatorStateMachine::ResetTrigger(std::string_view name) {
  if (int i = FindParam(name, PT::Trigger, true); i >= 0) params_[static_cast<size_t>(i)].b = false;
}
void AnimatorStateMachine::ResetTrigger(int32_t id) {
  if (int i = FindParam(id, PT::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = false;
}
bool AnimatorStateMachine::HasParameter(std::string_view name) const {
  // Also true for curve names that the controller does not declare, since SetController adds those
  // to the same table.
  return paramByName_.contains(name);
}

// ---- layers and queries -----------------------------------------------------

std::string AnimatorStateMachine::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[static_cast<size_t>(layer)].name;
}
int AnimatorStateMachine::GetLayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}
float AnimatorStateMachine::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.f;
  // Layer 0 is the base the others blend over, so it reports full weight whatever SetLayerWeight
  // has stored for it.
  return layer == 0 ? 1.f : layers_[static_cast<size_t>(layer)].weight;
}
void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    Warn("layer" + std::to_string(layer), "SetLayerWeight: layer " + std::to_string(layer) + " does not exist.");
    return;
  }
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}
bool AnimatorStateMachine::ikPass(int layer) const {
  return controller_ && layer >= 0 && layer < layerCount() && controller_->layers[static_cast<size_t>(layer)].ikPass;
}

// Does no range checks: a controller must be set and both indices must be valid, which callers
// establish first.
const AnimatorState& AnimatorStateMachine::StateOf(int layer, int state) const {
  return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// An empty state counts as one second long, so its normalized time equals seconds at speed 1 and
// it can still reach exit times.
float AnimatorStateMachine::ClipLength(const AnimatorState& s) const {
  return s.clip >= 0 ? controller_->clips[static_cast<size_t>(s.clip)].length : 1.f;
}

float AnimatorStateMachine::Multiplier(const AnimatorState& s) const {
  return s.speedParameter >= 0 ? params_[static_cast<size_t>(s.speedParameter)].f : 1.f;
}

// Seconds of one pass at the authored speed, leaving out the speed parameter: a 3 second clip at
// speed 2 or -2 gives 1.5. A speed of 0 falls back to the plain length instead of dividing by
// zero.
float AnimatorStateMachine::StateSeconds(const AnimatorState& s) const {
  const float len = ClipLength(s);
  return s.speed != 0.f ? len / std::fabs(s.speed) : len;
}

AnimatorStateInfo AnimatorStateMachine::Info(int layer, const Playback& p) const {
  AnimatorStateInfo info;
  if (!controller_ || p.state < 0) return info;
  const AnimatorState& s = StateOf(layer, p.state);
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.nameHash;
  info.tagHash = s.tagHash;
  info.normalizedTime = p.time;
  info.length = StateSeconds(s);
  info.speed = s.speed;
  info.speedMultiplier = Multiplier(s);
  info.loop = s.clip >= 0 && controller_->clips[static_cast<size_t>(s.clip)].loop;
  // A mirror parameter replaces the authored flag rather than combining with it.
  info.mirror = s.mirrorParameter >= 0 ? params_[static_cast<size_t>(s.mirrorParameter)].b : s.mirror;
  return info;
}

AnimatorStateInfo AnimatorStateMachine::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, layers_[static_cast<size_t>(layer)].cur);
}
AnimatorStateInfo AnimatorStateMachine::GetNextStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
  return Info(layer, layers_[static_cast<size_t>(layer)].next);
}
bool AnimatorStateMachine::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}
AnimatorTransitionInfo AnimatorStateMachine::GetTransitionInfo(int layer) const {
  AnimatorTransitionInfo info;
  if (!IsInTransition(layer)) return info;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  // For an any-state transition the path names the layer's Any State instead of the state being
  // left, so the hash is the same from whichever state it started.
  const std::string src = l.anyState ? GetLayerName(layer) + ".Any State" : StateOf(layer, l.cur.state).fullPath;
  info.fullPathHash = AnimatorHash(src + " -> " + StateOf(layer, l.next.state).fullPath);
  info.nameHash = l.transition ? l.transition->nameHash : AnimatorHash("");
  info.duration = l.duration;
  info.normalizedTime = l.duration > 0.f ? std::min(1.f, l.elapsed / l.duration) : 1.f;
  info.anyState = l.anyState;
  return info;
}
std::vector<AnimatorClipInfo> AnimatorStateMachine::GetCurrentClipInfo(int layer) const {
  std::vector<AnimatorClipInfo> out;
  if (layer < 0 || layer >= layerCount()) return out;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  if (l.cur.state < 0) return out;
  const AnimatorState& s = StateOf(layer, l.cur.state);
  if (s.clip < 0) return out;
  // The outgoing clip's share, matching the share GetNextClipInfo reports: 0.1 s into a 0.4 s
  // blend gives 0.75 here and 0.25 there.
  const float w = l.inTransition && l.duration > 0.f ? 1.f - std::min(1.f, l.elapsed / l.duration) : 1.f;
  out.push_back({&controller_->clips[static_cast<size_t>(s.clip)], w});
  return out;
}
std::vector<AnimatorClipInfo> AnimatorStateMachine::GetNextClipInfo(int layer) const {
  std::vector<AnimatorClipInfo> out;
  if (!IsInTransition(layer)) return out;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  const AnimatorState& s = StateOf(layer, l.next.state);
  if (s.clip < 0) return out;
  out.push_back({&controller_->clips[static_cast<size_t>(s.clip)],
                 l.duration > 0.f ? std::min(1.f, l.elapsed / l.duration) : 1.f});
  return out;
}
bool AnimatorStateMachine::HasState(int layer, int32_t hash) const {
  return controller_ && layer >= 0 && layer < layerCount() &&
         controller_->layers[static_cast<size_t>(layer)].FindState(hash) >= 0;
}
const AnimatorState* AnimatorStateMachine::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[static_cast<size_t>(layer)].cur.state < 0) return nullptr;
  return &StateOf(layer, layers_[static_cast<size_t>(layer)].cur.state);
}
const AnimatorState* AnimatorStateMachine::nextState(int layer) const {
  if (!IsInTransition(layer)) return nullptr;
  return &StateOf(layer, layers_[static_cast<size_t>(layer)].next.state);
}

// ---- requests ---------------------------------------------------------------

int AnimatorStateMachine::ResolveLayer(int32_t hash, int layer, int& state) const {
  state = -1;
  if (!controller_) return -1;
  // With a layer given, full path and short name are both accepted, but other layers are not
  // searched.
  if (layer >= 0) {
    if (layer >= layerCount()) return -1;
    state = controller_->layers[static_cast<size_t>(layer)].FindState(hash);
    return state >= 0 ? layer : -1;
  }
  // With a negative layer, full paths are tried on all layers before any short name, so a short
  // name on layer 0 cannot hide an exact path on layer 2. Within a pass the lowest layer wins.
  for (int pass = 0; pass < 2; ++pass)
    for (int l = 0; l < layerCount(); ++l) {
      const auto& states = controller_->layers[static_cast<size_t>(l)].states;
      for (size_t i = 0; i < states.size(); ++i)
        if ((pass == 0 ? states[i].fullPathHash : states[i].nameHash) == hash) {
          state = static_cast<int>(i);
          return l;
        }
    }
  return -1;
}

void AnimatorStateMachine::Play(int32_t hash, int layer, float normalizedTime) {
  int state;
  const int l = ResolveLayer(hash, layer, state);
  if (l < 0) {
    Debug::LogWarning(owner_ + ": Play could not find state " + std::to_string(hash) + " on layer " +
                      std::to_string(layer) + ".");
    return;
  }
  // Each layer holds one pending request, so a later Play or CrossFade before the next Step
  // replaces this one. Queries keep reporting the old state until then.
  Request& r = layers_[static_cast<size_t>(l)].pending;
  r.kind = Request::Kind::Play;
  r.state = state;
  // A NaN or infinite start would carry over into every later position of the state, so it becomes
  // 0.
  r.time = std::isfinite(normalizedTime) ? normalizedTime : 0.f;
}

void AnimatorStateMachine::CrossFade(int32_t hash, float normalizedDuration, int layer, float offset) {
  int state;
  const int l = ResolveLayer(hash, layer, state);
  if (l < 0) {
    Debug::LogWarning(owner_ + ": CrossFade could not find state " + std::to_string(hash) + " on layer " +
                      std::to_string(layer) + ".");
    return;
  }
  Request& r = layers_[static_cast<size_t>(l)].pending;
  r.kind = Request::Kind::CrossFade;
  r.state = state;
  r.time = std::isfinite(offset) ? offset : 0.f;
  // The argument order matters: with 0 first, a NaN duration also yields 0. A duration of 0 makes
  // ApplyRequest switch at once instead of blending.
  r.duration = std::max(0.f, normalizedDuration);
  r.fixed = false;
}

void AnimatorStateMachine::CrossFadeInFixedTime(int32_t hash, float seconds, int layer, float offset) {
  // CrossFade files the request and logs a failed lookup. Resolving again finds the same layer,
  // and the duration is then rewritten in seconds; this must come second because CrossFade marks
  // the duration as normalized. The offset stays normalized.
  CrossFade(hash, 0.f, layer, offset);
  int state;
  const int l = ResolveLayer(hash, layer, state);
  if (l < 0) return;
  Request& r = layers_[static_cast<size_t>(l)].pending;
  r.duration = std::max(0.f, seconds);
  r.fixed = true;
}

// ---- stepping ---------------------------------------------------------------

void AnimatorStateMachine::Emit(std::vector<Callback>& out, CallbackKind kind, int layer, const Playback& p) const {
  // With no list every state is reported. Otherwise the state's flags decide, separately for
  // updates and for enter and exit. Clip events are added directly by Advance and do not pass this
  // filter.
  if (!listened_.empty()) {
    const std::uint8_t wanted = kind == CallbackKind::StateUpdate ? kListenUpdate : kListenEnterExit;
    if (p.state < 0 || !(listened_[static_cast<size_t>(layer)][static_cast<size_t>(p.state)] & wanted)) return;
  }
  Callback c;
  c.kind = kind;
  c.layer = layer;
  c.state = p.state;
  // The info is a snapshot taken now, so a callback handled after the step still shows the state
  // as it was at this point.
  c.info = Info(layer, p);
  out.push_back(c);
}

// An empty list restores reporting for all states. Call it after SetController, which clears the
// list and sets the layer count used here.
void AnimatorStateMachine::ListenToStates(std::vector<std::vector<std::uint8_t>> listened) {
  listened_ = std::move(listened);
  if (listened_.empty()) return;
  // A layer or state the list leaves out is not listened to.
  listened_.resize(layers_.size());
  // Every layer gets exactly one flag byte per state, which is what lets Emit index the list
  // without checks.
  for (size_t l = 0; l < layers_.size(); ++l) listened_[l].resize(controller_->layers[l].states.size(), 0);
}

// Moves one playing state by dt, adds its root motion and collects the clip events it passes. The
// weight is the state's share of the blend; it scales the motion and is passed along with each
// event.
void AnimatorStateMachine::Advance(int layer, Playback& p, float dt, float motionWeight, std::vector<Callback>& out) {
  const AnimatorState& s = StateOf(layer, p.state);
  const AnimationClip* clip = s.clip >= 0 ? &controller_->clips[static_cast<size_t>(s.clip)] : nullptr;
  const float len = clip ? clip->length : 1.f;
  const bool loop = clip && clip->loop;
  const float a = p.time;
  // Time is counted in passes and is not wrapped: dt 0.1 at state speed 2 on a 0.5 s clip adds
  // 0.4. Looping states rely on the integer part as the pass number, and one-shot states run on
  // past 1, which lets them reach exit times of 1 and above.
  float b = a + dt * speed * s.speed * Multiplier(s) / len;
  if (!loop && b < 0.f && a >= 0.f) b = 0.f;  // a one-shot clip played backwards stops at its start
  // Marks the first step after entry. It is read before being cleared because an event lying
  // exactly on the start point belongs to this step alone.
  const bool fresh = p.fresh;
  p.time = b;
  p.fresh = false;

  if (clip && layer == 0 && motionWeight > 0.f) {
    // A one-shot clip moves the root only between 0 and 1: going from 0.9 to 1.3 counts 0.1, while
    // a looping clip counts the full 0.4. Without the clamp a finished clip would keep sliding.
    const float d = loop ? b - a : std::clamp(b, 0.f, 1.f) - std::clamp(a, 0.f, 1.f);
    const bool mirrored = s.mirrorParameter >= 0 ? params_[static_cast<size_t>(s.mirrorParameter)].b : s.mirror;
    const float k = d * motionWeight;
    // Mirroring flips the sideways movement and the turn; height and forward movement stay. Both
    // states of a transition add here, with weights that sum to 1.
    rootMotion_.position[0] += (mirrored ? -1.f : 1.f) * clip->displacement[0] * k;
    rootMotion_.position[1] += clip->displacement[1] * k;
    rootMotion_.position[2] += clip->displacement[2] * k;
    rootMotion_.turnDegrees += (mirrored ? -1.f : 1.f) * clip->turnDegrees * k;
  }

  if (!clip || clip->events.empty()) return;
  auto fire = [&](const AnimationEventDef& e) {
    Callback c;
    c.kind = CallbackKind::Event;
    c.layer = layer;
    c.state = p.state;
    c.info = Info(layer, p);
    c.clip = clip;
    // Clip and event are pointers into the controller asset, so they are valid only while
    // something keeps that controller alive.
    c.event = &e;
    c.clipWeight = motionWeight;
    out.push_back(c);
  };
  const auto& events = clip->events;
  // Playing forwards, the step covers times after a up to and including b, so an event on the
  // border of two steps fires once. A fresh state also includes a, even when the step has no
  // length. On a looping 1 s clip with an event at 0.2, moving from 0.9 to 1.3 checks 0.2 and 1.2
  // and fires the second.
  if (b > a || (fresh && b == a)) {
    const float lo = a, hi = b;
    const long first = loop ? static_cast<long>(std::floor(lo)) : 0;
    // One-shot clips check pass 0 alone, so running on past 1 does not repeat their events.
    const long last = loop ? std::min(static_cast<long>(std::floor(hi)), first + kMaxPassesPerStep) : 0;
    for (long k = first; k <= last; ++k)
      for (const auto& e : events) {
        const float t = static_cast<float>(k) + e.time / len;
        if ((t > lo || (fresh && t == lo)) && t <= hi) fire(e);
      }
  } else if (b < a) {
    // The same rule in the other direction: the end point is included and the start point is left
    // out unless fresh. Passes and events are visited in reverse so the callbacks come in the
    // order playback meets them.
    const float lo = b, hi = a;
    const long first = loop ? static_cast<long>(std::floor(hi)) : 0;
    const long last = loop ? std::max(static_cast<long>(std::floor(lo)), first - kMaxPassesPerStep) : 0;
    for (long k = first; k >= last; --k)
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const float t = static_cast<float>(k) + it->time / len;
        if (t >= lo && (t < hi || (fresh && t == hi))) fire(*it);
      }
  }
}

// All conditions must hold, and an empty list holds. Parameter indices are used unchecked, so they
// must be valid for the controller.
bool AnimatorStateMachine::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    const Param& p = params_[static_cast<size_t>(c.parameter)];
    const float v = p.type == PT::Float ? p.f : static_cast<float>(p.i);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p.b; break;
      case AnimatorConditionMode::IfNot: ok = !p.b; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      // The threshold is rounded to the nearest whole number before comparing, so 2.6 matches the
      // integer 3.
      case AnimatorConditionMode::Equals: ok = p.i == static_cast<int>(std::lround(c.threshold)); break;
      case AnimatorConditionMode::NotEqual: ok = p.i != static_cast<int>(std::lround(c.threshold)); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Tells whether the move from one time to the other crossed the exit time. Without an exit time
// the conditions decide alone, and a transition that has neither is not taken.
bool AnimatorStateMachine::ExitTimeReached(const AnimatorStateTransition& t, float from, float to, bool fresh) const {
  if (!t.hasExitTime) return !t.conditions.empty() && !t.exitTimeReversed;
  const float e = t.exitTime;
  // Backwards: the time falls through the exit time this step (or the state
  // was entered exactly there). One-shot states stop at their start, so exit
  // time 0 is reached when a reversed state is back where it began.
  if (t.exitTimeReversed) return to <= from && to <= e && (e < from || (fresh && e == from));
  if (to < from) return false;
  // Exit times from 1 up count passes since time 0 and do not repeat per pass: 2.5 is reached
  // halfway through the third pass and stays reached.
  if (e >= 1.f) return to >= e;
  // Crossed k + e for some pass k this step.
  const float k = std::ceil(from - e);
  // The first crossing at or after the start of the step. For exit time 0.75 and a step from 1.6
  // to 1.8, k is 1 and the crossing is 1.75, which lies inside the step.
  const float at = k + e;
  if (at > from || (fresh && at == from)) return at <= to;
  // Starting exactly on a crossing means the previous step already counted it, so the one a full
  // pass later is tested: from 0.75 that is 1.75.
  return at + 1.f <= to;
}

// Called once a transition has been chosen, so one trigger starts one transition. Parameters are
// shared by all layers, so a layer stepped later no longer sees the trigger.
void AnimatorStateMachine::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const auto& c : t.conditions) {
    Param& p = params_[static_cast<size_t>(c.parameter)];
    if (p.type == PT::Trigger) p.b = false;
  }
}

// Enters a state at once or starts a blend towards it. Before starting a blend, callers that
// interrupt a running one must already have sent the exit for its destination and cleared
// inTransition, as only the instant path does that here.
void AnimatorStateMachine::Begin(int layer, int dest, float seconds, float offset, const AnimatorStateTransition* t,
                                 bool any, std::vector<Callback>& out) {
  Layer& l = layers_[static_cast<size_t>(layer)];
  if (seconds <= 0.f) {
    if (l.inTransition) {
      Emit(out, CallbackKind::StateExit, layer, l.next);
      l.inTransition = false;
    }
    // The current state may have had its exit already, when it was blending into itself; the flag
    // prevents a second one.
    if (!l.curExited) Emit(out, CallbackKind::StateExit, layer, l.cur);
    l.curExited = false;
    l.cur = Playback{dest, offset, true};
    Emit(out, CallbackKind::StateEnter, layer, l.cur);
    return;
  }
  // When a state blends into itself the exit goes out before the new enter, so listeners do not
  // see enter followed by exit for a state that is still playing. Complete then skips its own
  // exit.
  if (dest == l.cur.state && !l.curExited) {
    Emit(out, CallbackKind::StateExit, layer, l.cur);
    l.curExited = true;
  }
  l.next = Playback{dest, offset, true};
  l.inTransition = true;
  l.elapsed = 0.f;
  l.duration = seconds;
  l.transition = t;
  l.anyState = any;
  Emit(out, CallbackKind::StateEnter, layer, l.next);
}

void AnimatorStateMachine::Complete(int layer, std::vector<Callback>& out) {
  Layer& l = layers_[static_cast<size_t>(layer)];
  if (!l.curExited) Emit(out, CallbackKind::StateExit, layer, l.cur);
  // The destination keeps the time it has played during the blend. Its enter callback was sent by
  // Begin, so none is sent here.
  l.cur = l.next;
  l.next = {};
  l.inTransition = false;
  l.curExited = false;
  l.transition = nullptr;
  l.anyState = false;
}

void AnimatorStateMachine::ApplyRequest(int layer, std::vector<Callback>& out) {
  Layer& l = layers_[static_cast<size_t>(layer)];
  const Request r = l.pending;
  // Cleared before it is acted on, so each request runs once.
  l.pending = {};
  if (r.kind == Request::Kind::None) return;
  float seconds = 0.f;
  // A normalized duration is a share of the current state's length: 0.25 on a 2 s state gives a
  // 0.5 s blend.
  if (r.kind == Request::Kind::CrossFade)
    seconds = r.fixed ? r.duration : r.duration * StateSeconds(StateOf(layer, l.cur.state));
  // A blend interrupted by a request drops its destination and fades from the current state again.
  // For an instant switch Begin sends this exit itself, hence the test on seconds.
  if (seconds > 0.f && l.inTransition) {
    Emit(out, CallbackKind::StateExit, layer, l.next);
    l.inTransition = false;
  }
  Begin(layer, r.state, seconds, r.time, nullptr, false, out);
}

// Starts at most one state change for the layer. The from times and fresh flags describe the
// playing states before this step advanced them; together with their present times they give the
// interval tested for exit times.
void AnimatorStateMachine::EvaluateTransitions(int layer, float curFrom, bool curFresh, float nextFrom,
                                               bool nextFresh, std::vector<Callback>& out) {
  Layer& l = layers_[static_cast<size_t>(layer)];
  const AnimatorControllerLayer& def = controller_->layers[static_cast<size_t>(layer)];
  auto seconds = [&](const AnimatorStateTransition& t) {
    return t.hasFixedDuration ? t.duration : t.duration * StateSeconds(StateOf(layer, l.cur.state));
  };
  auto tryList = [&](const std::vector<AnimatorStateTransition>& list, const Playback& src, float from,
                     bool fresh) -> const AnimatorStateTransition* {
    // List order is priority: the first transition that qualifies wins.
    for (const auto& t : list) {
      if (!ConditionsHold(t)) continue;
      if (!ExitTimeReached(t, from, src.time, fresh)) continue;
      return &t;
    }
    return nullptr;
  };

  // Any-state transitions whose keying parameter is not set cannot hold.
  auto tryAny = [&]() -> const AnimatorStateTransition* {
    const TransitionIndex& index = anyIndex_[static_cast<size_t>(layer)];
    // One list in play is tried as it stands; several are merged in order.
    const std::vector<std::uint32_t>* only = index.unkeyed.empty() ? nullptr : &index.unkeyed;
    // Counts the lists that could hold a match: the unkeyed one plus each group whose parameter is
    // set. The merge buffer is filled only once a second list turns up.
    std::size_t lists = only ? 1 : 0;
    for (const auto& [param, positions] : index.keyed) {
      if (!params_[static_cast<size_t>(param)].b) continue;
      if (++lists == 1) {
        only = &positions;
        continue;
      }
      if (lists == 2) candidates_.assign(only->begin(), only->end());
      candidates_.insert(candidates_.end(), positions.begin(), positions.end());
    }
    if (lists == 0) return nullptr;
    // Positions are the authored order, so sorting restores priority across groups: unkeyed 1
    // merged with 0, 2 is tried as 0, 1, 2.
    if (lists > 1) std::sort(candidates_.begin(), candidates_.end());
    const std::vector<std::uint32_t>& tried = lists > 1 ? candidates_ : *only;
    for (std::uint32_t i : tried) {
      const AnimatorStateTransition& t = def.anyStateTransitions[i];
      const int busy = l.inTransition ? l.next.state : l.cur.state;
      // During a blend a transition to the state already being entered is skipped whatever its
      // self setting; otherwise a bool that stays true would restart the blend each step.
      if (t.destination == busy && (!t.canTransitionToSelf || l.inTransition)) continue;
      if (!ConditionsHold(t)) continue;
      if (t.hasExitTime) continue;  // any-state transitions have no source time
      return &t;
    }
    return nullptr;
  };

  // Any-state transitions go before the state's own and may break into a running blend regardless
  // of its interruption source.
  if (const AnimatorStateTransition* t = tryAny()) {
    ConsumeTriggers(*t);
    const float s = seconds(*t);
    if (l.inTransition && s > 0.f) {
      Emit(out, CallbackKind::StateExit, layer, l.next);
      l.inTransition = false;
    }
    Begin(layer, t->destination, s, t->offset, t, true, out);
    return;
  }
  if (!l.inTransition) {
    if (const AnimatorStateTransition* t =
            tryList(StateOf(layer, l.cur.state).transitions, l.cur, curFrom, curFresh)) {
      ConsumeTriggers(*t);
      Begin(layer, t->destination, seconds(*t), t->offset, t, false, out);
    }
    return;
  }
  // A blend started by a request has no transition behind it, so neither state's own transitions
  // can interrupt it.
  const auto source = l.transition ? l.transition->interruptionSource : TransitionInterruptionSource::None;
  auto fromSource = [&]() -> bool {
    const AnimatorStateTransition* t =
        tryList(StateOf(layer, l.cur.state).transitions, l.cur, curFrom, curFresh);
    // The search stops at its first match. While the running transition still qualifies, only
    // those listed ahead of it can interrupt.
    if (!t || t == l.transition) return false;
    ConsumeTriggers(*t);
    const float s = seconds(*t);
    Emit(out, CallbackKind::StateExit, layer, l.next);
    l.inTransition = false;
    Begin(layer, t->destination, s, t->offset, t, false, out);
    return true;
  };
  auto fromDestination = [&]() -> bool {
    const AnimatorStateTransition* t =
        tryList(StateOf(layer, l.next.state).transitions, l.next, nextFrom, nextFresh);
    if (!t) return false;
    ConsumeTriggers(*t);
    Complete(layer, out);  // the destination takes over, then leaves
    // The duration has to be worked out after Complete, because a normalized one is measured on
    // the current state, which is now the former destination.
    Begin(layer, t->destination, seconds(*t), t->offset, t, false, out);
    return true;
  };
  switch (source) {
    case TransitionInterruptionSource::None: break;
    case TransitionInterruptionSource::Source: fromSource(); break;
    case TransitionInterruptionSource::Destination: fromDestination(); break;
    case TransitionInterruptionSource::SourceThenDestination:
      // The second side is tried only if the first took nothing, since a taken transition has
      // already replaced the destination that the saved times refer to.
      if (!fromSource()) fromDestination();
      break;
    case TransitionInterruptionSource::DestinationThenSource:
      if (!fromDestination()) fromSource();
      break;
  }
}

void AnimatorStateMachine::UpdateCurves() {
  if (curveNames_.empty()) return;
  // Layer by layer, only the curves the playing clips have: each curve's
  // weighted mean over a layer's clips, blended over the layers below by the
  // layer's weight.
  touchedCurves_.clear();
  for (int li = 0; li < layerCount(); ++li) {
    const Layer& l = layers_[static_cast<size_t>(li)];
    if (l.cur.state < 0) continue;
    layerCurves_.clear();
    auto add = [&](const Playback& p, float w) {
      const AnimatorState& s = StateOf(li, p.state);
      if (s.clip < 0 || w <= 0.f) return;
      const AnimationClip& clip = controller_->clips[static_cast<size_t>(s.clip)];
      // Looping time wraps into one pass, so 2.25 reads the clip at 0.25; one-shot clips hold
      // their first or last value.
      const float n = clip.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.f, 1.f);
      for (const auto& [c, curve] : clipCurves_[static_cast<size_t>(s.clip)]) {
        CurveSum& sum = curveSums_[c];
        // The first clip on this layer to touch a curve resets its sums and lists it, so no pass
        // over all curves is needed.
        if (sum.layer != li) {
          sum.layer = li;
          sum.sum = sum.weight = 0.f;
          layerCurves_.push_back(c);
        }
        sum.sum += w * curve->Evaluate(n * clip.length);
        sum.weight += w;
      }
    };
    const float progress = l.inTransition && l.duration > 0.f ? std::min(1.f, l.elapsed / l.duration) : 0.f;
    add(l.cur, l.inTransition ? 1.f - progress : 1.f);
    if (l.inTransition) add(l.next, progress);
    const float lw = GetLayerWeight(li);
    for (std::uint32_t c : layerCurves_) {
      CurveSum& sum = curveSums_[c];
      sum.layer = -1;
      if (sum.weight <= 0.f) continue;
      // Dividing by the collected weight means a clip without the curve does not pull it towards
      // zero: if only the incoming clip has it, with value 1 and weight 0.25, the result is still
      // 1.
      const float layerValue = sum.sum / sum.weight;
      if (!sum.have) touchedCurves_.push_back(c);
      // The lowest layer with the curve sets the value whole, whatever its weight, as there is
      // nothing beneath to blend with. Higher layers move it by their weight: 2 below, 4 here and
      // weight 0.25 give 2.5.
      sum.value = sum.have ? sum.value + (layerValue - sum.value) * lw : layerValue;
      sum.have = true;
    }
  }
  // Overwrites values set through SetFloat under the same name. A curve that no playing clip has
  // is not touched, so its parameter keeps its last value.
  for (std::uint32_t c : touchedCurves_) {
    CurveSum& sum = curveSums_[c];
    params_[static_cast<size_t>(curveParams_[c])].f = sum.value;
    sum = CurveSum{};
  }
}

void AnimatorStateMachine::Step(float dt, std::vector<Callback>& out) {
  // Root motion covers a single step, so the caller must take it before stepping again.
  rootMotion_ = {};
  if (!controller_) return;
  for (int li = 0; li < layerCount(); ++li) {
    Layer& l = layers_[static_cast<size_t>(li)];
    // The default state is entered on the first step even if a request is waiting, because a
    // request needs a current state to leave and to measure its duration from.
    if (!l.started) {
      l.started = true;
      l.cur = Playback{controller_->layers[static_cast<size_t>(li)].defaultState, 0.f, true};
      Emit(out, CallbackKind::StateEnter, li, l.cur);
    }
    ApplyRequest(li, out);

    // Blend progress is taken before elapsed grows, so both states are weighted as of the start of
    // the step.
    const float progress = l.inTransition && l.duration > 0.f ? std::min(1.f, l.elapsed / l.duration) : 0.f;
    // Saved now because Advance overwrites time and fresh, and EvaluateTransitions needs the
    // values from before.
    float curFrom = l.cur.time;
    bool curFresh = l.cur.fresh;
    Advance(li, l.cur, dt, l.inTransition ? 1.f - progress : 1.f, out);
    float nextFrom = 0.f;
    bool nextFresh = false;
    if (l.inTransition) {
      nextFrom = l.next.time;
      nextFresh = l.next.fresh;
      Advance(li, l.next, dt, progress, out);
      // The blend clock follows the animator's speed but not the states' speeds. Using the
      // absolute value lets a blend finish during reversed playback; at speed 0 it stands still.
      l.elapsed += dt * std::fabs(speed);
      if (l.elapsed >= l.duration) {
        Complete(li, out);
        curFrom = nextFrom;  // the step just taken by the state that is now current
        curFresh = nextFresh;
      }
    }
    // Runs after the states have moved, so a state entered here stays at its start time until the
    // next step, yet already gets an update callback below.
    EvaluateTransitions(li, curFrom, curFresh, nextFrom, nextFresh, out);
    Emit(out, CallbackKind::StateUpdate, li, l.cur);
    if (l.inTransition) Emit(out, CallbackKind::StateUpdate, li, l.next);
  }
  // Curve values are written after all layers have chosen transitions, so conditions that test
  // them react one step later.
  UpdateCurves();
}

}  // namespace engine
