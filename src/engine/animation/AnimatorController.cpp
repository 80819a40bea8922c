/*
 * Builds a controller from JSON text and answers lookups in it by name or hash. LoadFromFile reads
 * the bytes and passes them to FromJson, which reads parameters, then clips, then layers. That
 * order is required: conditions and states refer to parameters and clips by index, and those are
 * looked up as they are read. A faulty entry is logged and then dropped or given a substitute
 * value, while text that is not a JSON object, a JSON exception or the lack of a usable layer
 * gives null.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationHash.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// Full paths are tried on all states before short names. In layer "Base Layer" with states
// "Ground.Idle" and "Air.Idle", the hash of "Idle" gives index 0 and that of "Base Layer.Air.Idle"
// gives 1. The hash of "Air.Idle" is neither form and gives -1.
int AnimatorControllerLayer::FindState(int32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].fullPathHash == hash) return static_cast<int>(i);
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

// Also used while the controller is being read, when it sees only the parameters stored so far;
// that is how duplicates are caught.
int AnimatorController::FindParameter(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

// Compares hashes alone, so if two names ever had the same hash, the earlier parameter would be
// returned.
int AnimatorController::FindParameter(int32_t hash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

// The index stays valid because clips are only appended during reading and the finished controller
// is handed out as const.
int AnimatorController::FindClip(std::string_view n) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == n) return static_cast<int>(i);
  return -1;
}

// If several layers have the same name, the first is returned.
int AnimatorController::FindLayer(std::string_view n) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

// Carries the source name through the reading functions so that each message says which controller
// it concerns.
struct Reader {
  std::string source;
  void Error(const std::string& what) const { Debug::LogError("AnimatorController(" + source + ") ERROR: " + what); }
  void Warn(const std::string& what) const { Debug::LogWarning("AnimatorController(" + source + "): " + what); }
};

// A missing key and a value of the wrong type both give the fallback without a message: a speed
// written as "2" in quotes reads as 1. If j is not an object, find returns end, so the entry acts
// as if it had no keys.
float NumberOr(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return (it != j.end() && it->is_number()) ? it->get<float>() : fallback;
}
// Only true and false count; 1 gives the fallback.
bool BoolOr(const json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return (it != j.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}
std::string StringOr(const json& j, const char* key, const std::string& fallback = {}) {
  auto it = j.find(key);
  return (it != j.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

// The clip is appended at the very end, so an early return leaves the controller unchanged.
// Smaller faults, such as a bad event or curve, cost only that part and the clip is kept.
void ReadClip(const Reader& r, const json& j, AnimatorController& c) {
  AnimationClip clip;
  clip.name = StringOr(j, "name");
  if (clip.name.empty()) {
    r.Error("a clip has no name; skipped");
    return;
  }
  if (c.FindClip(clip.name) >= 0) {
    r.Error("clip \"" + clip.name + "\" is defined twice; the second is skipped");
    return;
  }
  clip.length = NumberOr(j, "length", 1.f);
  // Must be settled before the events are read, because their times are clamped to it. A length of
  // 0 or -2 becomes 1.
  if (!(clip.length > 0.f)) {
    r.Error("clip \"" + clip.name + "\" has a length that is not positive; 1 s is used");
    clip.length = 1.f;
  }
  clip.loop = BoolOr(j, "loop", false);
  if (auto rm = j.find("rootMotion"); rm != j.end() && rm->is_object()) {
    if (auto d = rm->find("displacement"); d != rm->end()) {
      // All three entries are checked before any is copied, so a bad list cannot leave a
      // half-filled displacement. The turn below is read either way.
      if (d->is_array() && d->size() == 3 && (*d)[0].is_number() && (*d)[1].is_number() && (*d)[2].is_number()) {
        for (int i = 0; i < 3; ++i) clip.displacement[i] = (*d)[static_cast<size_t>(i)].get<float>();
      } else {
        r.Error("clip \"" + clip.name + "\" root motion displacement is not [x, y, z]; ignored");
      }
    }
    clip.turnDegrees = NumberOr(*rm, "turn", 0.f);
  }
  if (auto ev = j.find("events"); ev != j.end() && ev->is_array()) {
    for (const auto& e : *ev) {
      AnimationEventDef def;
      def.functionName = StringOr(e, "function");
      if (def.functionName.empty()) {
        r.Error("an event of clip \"" + clip.name + "\" has no function; skipped");
        continue;
      }
      // In a clip of 1.2 s, an event at 1.7 moves to 1.2 and one at -0.5 moves to 0.
      def.time = std::clamp(NumberOr(e, "time", 0.f), 0.f, clip.length);
      def.stringParameter = StringOr(e, "string");
      def.floatParameter = NumberOr(e, "float", 0.f);
      // The number passes through a float and loses its fraction, so 2.9 becomes 2. Whole numbers
      // are exact up to 16777216.
      def.intParameter = static_cast<int>(NumberOr(e, "int", 0.f));
      def.objectReferenceParameter = StringOr(e, "object");
      clip.events.push_back(std::move(def));
    }
    // The file may list events in any order. The stable sort keeps events with equal times in file
    // order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
  }
  if (auto cv = j.find("curves"); cv != j.end() && cv->is_object()) {
    for (auto it = cv->begin(); it != cv->end(); ++it) {
      AnimationCurve curve;
      if (!JsonRead(Json::Value(it.value()), curve)) {
        r.Error("curve \"" + it.key() + "\" of clip \"" + clip.name + "\" is not a list of keys; skipped");
        continue;
      }
      clip.curves.emplace(it.key(), std::move(curve));
    }
  }
  c.clips.push_back(std::move(clip));
}

// Returns false when the parameter or mode cannot be used, and the caller then drops the whole
// transition. The parameter's type is looked up first, because it decides both the default mode
// and which modes are accepted.
bool ReadCondition(const Reader& r, const json& j, const AnimatorController& c, const std::string& where,
                   AnimatorCondition& out) {
  const std::string param = StringOr(j, "parameter");
  out.parameter = c.FindParameter(param);
  if (out.parameter < 0) {
    r.Error(where + ": condition on unknown parameter \"" + param + "\"");
    return false;
  }
  const auto type = c.parameters[static_cast<size_t>(out.parameter)].type;
  const bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
  // Bool and Trigger conditions may leave the mode out. For numbers there is no default, so a
  // missing mode is reported as unknown.
  const std::string mode = StringOr(j, "mode", flag ? "If" : "");
  static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
      {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
      {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
      {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
  bool found = false;
  for (const auto& [n, m] : kModes)
    if (mode == n) {
      out.mode = m;
      found = true;
    }
  if (!found) {
    r.Error(where + ": condition on \"" + param + "\" has unknown mode \"" + mode + "\"");
    return false;
  }
  const bool flagMode = out.mode == AnimatorConditionMode::If || out.mode == AnimatorConditionMode::IfNot;
  // What passes: If and IfNot for Bool, If alone for Trigger, Greater and Less for Float, and
  // those two plus Equals and NotEqual for Int.
  if (flag != flagMode || (type == AnimatorControllerParameterType::Trigger && out.mode != AnimatorConditionMode::If) ||
      (type == AnimatorControllerParameterType::Float &&
       (out.mode == AnimatorConditionMode::Equals || out.mode == AnimatorConditionMode::NotEqual))) {
    r.Error(where + ": mode \"" + mode + "\" does not fit parameter \"" + param + "\"");
    return false;
  }
  out.threshold = NumberOr(j, "threshold", 0.f);
  return true;
}

// Needs the layer's full list of states, since the destination is stored as an index into it. The
// from text is used only in messages.
bool ReadTransition(const Reader& r, const json& j, const AnimatorController& c, const AnimatorControllerLayer& layer,
                    const std::string& from, AnimatorStateTransition& t) {
  const std::string to = StringOr(j, "to");
  const std::string where = "layer \"" + layer.name + "\" transition " + from + " -> " + to;
  t.destination = -1;
  // Compares the path without the layer name: "Ground.Idle" matches, but "Idle" or "Base
  // Layer.Ground.Idle" does not. Only this layer is searched, so a transition cannot lead to
  // another one.
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].path == to) t.destination = static_cast<int>(i);
  if (t.destination < 0) {
    r.Error(where + ": unknown destination state; skipped");
    return false;
  }
  if (auto cs = j.find("conditions"); cs != j.end() && cs->is_array()) {
    for (const auto& cj : *cs) {
      AnimatorCondition cond;
      // One unusable condition discards the transition, rather than keeping it with fewer
      // conditions than its author asked for.
      if (!ReadCondition(r, cj, c, where, cond)) return false;
      t.conditions.push_back(cond);
    }
  }
  t.hasExitTime = BoolOr(j, "hasExitTime", false);
  t.exitTime = NumberOr(j, "exitTime", 0.75f);
  t.exitTimeReversed = BoolOr(j, "reverse", false);
  // A negative duration becomes 0.
  t.duration = std::max(0.f, NumberOr(j, "duration", 0.25f));
  t.hasFixedDuration = BoolOr(j, "fixedDuration", true);
  t.offset = NumberOr(j, "offset", 0.f);
  t.canTransitionToSelf = BoolOr(j, "canTransitionToSelf", true);
  t.name = StringOr(j, "name");
  t.nameHash = AnimatorHash(t.name);
  const std::string intr = StringOr(j, "interruption", "None");
  static const std::pair<const char*, TransitionInterruptionSource> kSources[] = {
      {"None", TransitionInterruptionSource::None},
      {"Source", TransitionInterruptionSource::Source},
      {"Destination", TransitionInterruptionSource::Destination},
      {"SourceThenDestination", TransitionInterruptionSource::SourceThenDestination},
      {"DestinationThenSource", TransitionInterruptionSource::DestinationThenSource}};
  bool found = false;
  for (const auto& [n, s] : kSources)
    if (intr == n) {
      t.interruptionSource = s;
      found = true;
    }
  if (!found) r.Error(where + ": unknown interruption source \"" + intr + "\"; None is used");
  // These are warnings only; the transition is still kept and returned.
  if (t.exitTimeReversed && !t.hasExitTime) r.Warn(where + " is reversed without an exit time and never fires");
  if (!t.hasExitTime && t.conditions.empty())
    r.Warn(where + " has neither conditions nor an exit time and never fires");
  return true;
}

// Goes through the states twice: first to store them, then to read their transitions, which may
// point to states further down the list. The layer is added at the end, once it has at least one
// state.
void ReadLayer(const Reader& r, const json& j, AnimatorController& c) {
  AnimatorControllerLayer layer;
  layer.name = StringOr(j, "name");
  if (layer.name.empty()) {
    r.Error("a layer has no name; skipped");
    return;
  }
  // The default depends on the layers kept so far, not on the position in the file: if the first
  // layer is skipped, the next one gets weight 1.
  layer.defaultWeight = NumberOr(j, "weight", c.layers.empty() ? 1.f : 0.f);
  layer.ikPass = BoolOr(j, "ikPass", false);
  const json* states = nullptr;
  if (auto it = j.find("states"); it != j.end() && it->is_array()) states = &*it;
  if (!states || states->empty()) {
    r.Error("layer \"" + layer.name + "\" has no states; skipped");
    return;
  }
  for (const auto& sj : *states) {
    AnimatorState s;
    s.path = StringOr(sj, "name");
    if (s.path.empty()) {
      r.Error("a state of layer \"" + layer.name + "\" has no name; skipped");
      continue;
    }
    bool dup = false;
    for (const auto& o : layer.states) dup = dup || o.path == s.path;
    if (dup) {
      r.Error("state \"" + s.path + "\" of layer \"" + layer.name + "\" is defined twice; the second is skipped");
      continue;
    }
    // Path "Locomotion.Walk" in layer "Base Layer" gives the name "Walk" and the full path "Base
    // Layer.Locomotion.Walk". A path without a dot is its own name.
    const auto dot = s.path.rfind('.');
    s.name = dot == std::string::npos ? s.path : s.path.substr(dot + 1);
    s.fullPath = layer.name + "." + s.path;
    s.nameHash = AnimatorHash(s.name);
    s.fullPathHash = AnimatorHash(s.fullPath);
    s.tag = StringOr(sj, "tag");
    s.tagHash = AnimatorHash(s.tag);
    if (auto cl = sj.find("clip"); cl != sj.end() && cl->is_string()) {
      s.clip = c.FindClip(cl->get<std::string>());
      // The state is kept without a clip, so transitions that lead to it still resolve.
      if (s.clip < 0) r.Error("state \"" + s.fullPath + "\" uses unknown clip \"" + cl->get<std::string>() + "\"");
    }
    s.speed = NumberOr(sj, "speed", 1.f);
    s.mirror = BoolOr(sj, "mirror", false);
    // Gives the parameter's index, or -1 for none. A key that is absent is normal and stays
    // silent; an unknown name or a wrong type is logged.
    auto param = [&](const char* key, AnimatorControllerParameterType type) {
      const std::string n = StringOr(sj, key);
      if (n.empty()) return -1;
      const int p = c.FindParameter(n);
      if (p < 0 || c.parameters[static_cast<size_t>(p)].type != type) {
        r.Error("state \"" + s.fullPath + "\": " + key + " \"" + n + "\" is not a parameter of the right type");
        return -1;
      }
      return p;
    };
    s.speedParameter = param("speedParameter", AnimatorControllerParameterType::Float);
    s.mirrorParameter = param("mirrorParameter", AnimatorControllerParameterType::Bool);
    // Only names are stored here. Each animator creates its own instances in BindBehaviours, which
    // is also where an unregistered name is reported.
    if (auto b = sj.find("behaviours"); b != sj.end() && b->is_array())
      for (const auto& bn : *b)
        if (bn.is_string()) s.behaviours.push_back(bn.get<std::string>());
    layer.states.push_back(std::move(s));
  }
  if (layer.states.empty()) {
    r.Error("layer \"" + layer.name + "\" has no usable states; skipped");
    return;
  }
  // Transitions once every state of the layer is known.
  size_t si = 0;
  for (const auto& sj : *states) {
    const std::string path = StringOr(sj, "name");
    // The stored states are the JSON states in the same order with the skipped ones left out, so
    // si moves on only when the paths match. For A, A, B the stored list is A, B: the second A is
    // compared with B and passed over, then B matches index 1.
    if (si >= layer.states.size() || layer.states[si].path != path) continue;
    if (auto ts = sj.find("transitions"); ts != sj.end() && ts->is_array())
      for (const auto& tj : *ts) {
        AnimatorStateTransition t;
        if (ReadTransition(r, tj, c, layer, path, t)) layer.states[si].transitions.push_back(std::move(t));
      }
    ++si;
  }
  if (auto ts = j.find("anyStateTransitions"); ts != j.end() && ts->is_array())
    for (const auto& tj : *ts) {
      AnimatorStateTransition t;
      if (ReadTransition(r, tj, c, layer, "Any State", t)) layer.anyStateTransitions.push_back(std::move(t));
    }
  // Given as a path within the layer. Leaving the key out picks the first state without a message,
  // while an unknown path picks it with an error.
  const std::string def = StringOr(j, "defaultState", layer.states.front().path);
  layer.defaultState = 0;
  bool found = false;
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].path == def) {
      layer.defaultState = static_cast<int>(i);
      found = true;
    }
  if (!found) r.Error("layer \"" + layer.name + "\": unknown default state \"" + def + "\"; the first state is used");
  // Skipped layers take no index: if the first of three is dropped, the second becomes layer 0.
  c.layers.push_back(std::move(layer));
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view source) {
  Reader r{std::string(source)};
  // With exceptions turned off, bad syntax comes back as a discarded value, which the next line
  // tests.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    r.Error("the file is not a JSON object");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  try {
    c->name = StringOr(root, "name", std::string(source));
    if (auto ps = root.find("parameters"); ps != root.end() && ps->is_array()) {
      for (const auto& pj : *ps) {
        AnimatorControllerParameter p;
        p.name = StringOr(pj, "name");
        const std::string type = StringOr(pj, "type");
        // The first definition of a name wins. Skipped parameters take no index.
        if (p.name.empty() || c->FindParameter(p.name) >= 0) {
          r.Error("parameter \"" + p.name + "\" has no name or is defined twice; skipped");
          continue;
        }
        if (type == "Float") {
          p.type = AnimatorControllerParameterType::Float;
          p.defaultFloat = NumberOr(pj, "default", 0.f);
        } else if (type == "Int") {
          p.type = AnimatorControllerParameterType::Int;
          p.defaultInt = static_cast<int>(NumberOr(pj, "default", 0.f));
        } else if (type == "Bool") {
          p.type = AnimatorControllerParameterType::Bool;
          p.defaultBool = BoolOr(pj, "default", false);
        } else if (type == "Trigger") {
          // A default given for a trigger is not read.
          p.type = AnimatorControllerParameterType::Trigger;
        } else {
          r.Error("parameter \"" + p.name + "\" has unknown type \"" + type + "\"; skipped");
          continue;
        }
        p.nameHash = AnimatorHash(p.name);
        c->parameters.push_back(std::move(p));
      }
    }
    if (auto cs = root.find("clips"); cs != root.end() && cs->is_array())
      for (const auto& cj : *cs) ReadClip(r, cj, *c);
    if (auto ls = root.find("layers"); ls != root.end() && ls->is_array())
      for (const auto& lj : *ls) ReadLayer(r, lj, *c);
  } catch (const json::exception& e) {
    r.Error(std::string("unreadable content: ") + e.what());
    return nullptr;
  }
  // A controller that is returned therefore has at least one layer, and each layer has at least
  // one state and a defaultState that is a valid index.
  if (c->layers.empty()) {
    r.Error("no usable layer");
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("AnimatorController(" + path + ") ERROR: file not found");
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The path serves as the source in messages, and as the controller's name when the JSON gives
  // none.
  return FromJson(ss.str(), path);
}

}  // namespace engine
