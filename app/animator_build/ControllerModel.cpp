/*
 * Holds the model's lookups, its clip registration and its JSON writer. ToJson walks parameters,
 * clips and layers in the order they were added and hands nested items to helpers that each return
 * a single-line object, with floats going through NumberText and names through Quoted. Many fields
 * are left out while they hold their default, so whatever reads the text has to assume the same
 * defaults as the structs.
 */
#include "ControllerModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace AnimatorBuild {

// Expects keys in ascending time. The first key at or after the time ends the segment used: keys
// (0, 0) and (2, 1) give 0.25 at time 0.5. Two keys at one time make a step, and that exact time
// still gets the earlier key's value.
float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  if (time <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, v1] = keys[i];
    if (time <= t1) {
      const auto& [t0, v0] = keys[i - 1];
      // The check keeps keys that are out of order from causing a division by zero or by a
      // negative span.
      return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
    }
  }
  return keys.back().second;
}

const Curve* Clip::FindCurve(const std::string& curveName) const {
  for (const auto& c : curves)
    if (c.name == curveName) return &c;
  return nullptr;
}

float State::ExitTime() const {
  // Reversed exits are skipped, so a state that can also run back to its start still reports its
  // forward exit.
  for (const auto& t : transitions)
    if (t.hasExitTime && !t.reverse) return t.exitTime;
  return 0.f;
}

State* Layer::Find(const std::string& path) {
  for (auto& s : states)
    if (s.name == path) return &s;
  return nullptr;
}

// The name alone decides: a clip with a known name is dropped even if its contents differ. The
// returned reference points into clips, so copy it if more clips will be added, because growth can
// move the elements.
const std::string& Controller::AddClip(Clip clip) {
  for (const auto& c : clips)
    if (c.name == clip.name) return c.name;
  clips.push_back(std::move(clip));
  return clips.back().name;
}

// The key alone decides whether a clip is reused; on a hit the given clip and prefix are ignored
// and the earlier name comes back.
const std::string& Controller::AddSharedClip(Clip clip, const std::string& key, const std::string& prefix) {
  auto found = sharedClips.find(key);
  if (found != sharedClips.end()) return found->second;
  // Counts all shared clips together, so the numbers run on across prefixes instead of starting at
  // 1 for each.
  const std::string number = std::to_string(sharedClips.size() + 1);
  // Pads to three digits: the 7th shared clip ends in 007, the 1000th in 1000. The subtraction is
  // guarded because it is unsigned and would wrap for longer numbers.
  clip.name = prefix + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number;
  // The name has to be stored before the clip is moved from on the next line.
  sharedClips[key] = clip.name;
  clips.push_back(std::move(clip));
  return clips.back().name;
}

const Clip* Controller::FindClip(const std::string& clipName) const {
  for (const auto& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

std::string NumberText(float value) {
  if (value == 0.f) return "0";  // no "-0"
  char buf[32];
  // Independent of the locale, so the decimal sign is a point everywhere. The value must be
  // finite, since JSON has no number for infinity or NaN.
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Only quotes and backslashes are escaped, so the text must not hold line breaks or other
    // control characters.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

namespace {

std::string ConditionsJson(const std::vector<Condition>& conditions) {
  std::string out = "[";
  for (size_t i = 0; i < conditions.size(); ++i) {
    const Condition& c = conditions[i];
    if (i) out += ", ";
    out += "{\"parameter\": " + Quoted(c.parameter);
    if (c.mode != "If") out += ", \"mode\": " + Quoted(c.mode);
    // If and IfNot compare with nothing, so their threshold is dropped; the other modes write it
    // even when it is 0, as in a test for LockType 0.
    if (c.mode != "If" && c.mode != "IfNot") out += ", \"threshold\": " + NumberText(c.threshold);
    out += "}";
  }
  return out + "]";
}

std::string TransitionJson(const Transition& t, bool anyState) {
  std::string out = "{\"to\": " + Quoted(t.to);
  if (!t.conditions.empty()) out += ", \"conditions\": " + ConditionsJson(t.conditions);
  if (t.hasExitTime) out += ", \"hasExitTime\": true, \"exitTime\": " + NumberText(t.exitTime);
  if (t.reverse) out += ", \"reverse\": true";
  if (t.duration != 0.25f) out += ", \"duration\": " + NumberText(t.duration);  // the engine's default
  // On a state's own transitions the setting has no meaning and is dropped, even if it was
  // changed.
  if (anyState && !t.canTransitionToSelf) out += ", \"canTransitionToSelf\": false";
  return out + "}";
}

std::string ClipJson(const Clip& c) {
  std::string out = "{\"name\": " + Quoted(c.name) + ", \"length\": " + NumberText(c.length);
  if (c.loop) out += ", \"loop\": true";
  // Root motion is written whole as soon as one part is set: a pure turn still carries three zero
  // displacements.
  if (c.displacement[0] != 0.f || c.displacement[1] != 0.f || c.displacement[2] != 0.f || c.turn != 0.f)
    out += ", \"rootMotion\": {\"displacement\": [" + NumberText(c.displacement[0]) + ", " +
           NumberText(c.displacement[1]) + ", " + NumberText(c.displacement[2]) + "], \"turn\": " +
           NumberText(c.turn) + "}";
  if (!c.events.empty()) {
    out += ", \"events\": [";
    for (size_t i = 0; i < c.events.size(); ++i) {
      const ClipEvent& e = c.events[i];
      if (i) out += ", ";
      out += "{\"time\": " + NumberText(e.time) + ", \"function\": " + Quoted(e.function);
      // The flag tells an argument of 0 from no argument at all.
      if (e.hasInt) out += ", \"int\": " + std::to_string(e.intArg);
      if (!e.stringArg.empty()) out += ", \"string\": " + Quoted(e.stringArg);
      out += "}";
    }
    out += "]";
  }
  if (!c.curves.empty()) {
    out += ", \"curves\": {";
    for (size_t i = 0; i < c.curves.size(); ++i) {
      if (i) out += ", ";
      out += Quoted(c.curves[i].name) + ": [";
      for (size_t k = 0; k < c.curves[i].keys.size(); ++k) {
        if (k) out += ", ";
        out += "[" + NumberText(c.curves[i].keys[k].first) + ", " + NumberText(c.curves[i].keys[k].second) + "]";
      }
      out += "]";
    }
    out += "}";
  }
  return out + "}";
}

std::string StateJson(const State& s) {
  std::string out = "{\"name\": " + Quoted(s.name);
  if (!s.clip.empty()) out += ", \"clip\": " + Quoted(s.clip);
  if (!s.tag.empty()) out += ", \"tag\": " + Quoted(s.tag);
  if (!s.speedParameter.empty()) out += ", \"speedParameter\": " + Quoted(s.speedParameter);
  if (s.mirror) out += ", \"mirror\": true";
  if (!s.mirrorParameter.empty()) out += ", \"mirrorParameter\": " + Quoted(s.mirrorParameter);
  if (!s.behaviours.empty()) {
    out += ", \"behaviours\": [";
    for (size_t i = 0; i < s.behaviours.size(); ++i) out += (i ? ", " : "") + Quoted(s.behaviours[i]);
    out += "]";
  }
  if (!s.transitions.empty()) {
    out += ", \"transitions\": [";
    for (size_t i = 0; i < s.transitions.size(); ++i) out += (i ? ", " : "") + TransitionJson(s.transitions[i], false);
    out += "]";
  }
  return out + "}";
}

}  // namespace

std::string Controller::ToJson() const {
  std::ostringstream out;
  out << "{\n  \"name\": " << Quoted(name) << ",\n  \"parameters\": [\n";
  for (size_t i = 0; i < parameters.size(); ++i) {
    const Parameter& p = parameters[i];
    out << "    {\"name\": " << Quoted(p.name) << ", \"type\": " << Quoted(p.type);
    if (p.defaultValue != 0.f) out << ", \"default\": " << NumberText(p.defaultValue);
    // JSON allows no comma after the last item, hence the look ahead here and in the lists below.
    out << "}" << (i + 1 < parameters.size() ? "," : "") << "\n";
  }
  out << "  ],\n  \"clips\": [\n";
  for (size_t i = 0; i < clips.size(); ++i)
    out << "    " << ClipJson(clips[i]) << (i + 1 < clips.size() ? "," : "") << "\n";
  out << "  ],\n  \"layers\": [\n";
  for (size_t li = 0; li < layers.size(); ++li) {
    const Layer& l = layers[li];
    out << "    {\"name\": " << Quoted(l.name) << ", \"weight\": " << NumberText(l.weight);
    if (l.ikPass) out << ", \"ikPass\": true";
    out << ", \"defaultState\": " << Quoted(l.defaultState) << ",\n     \"states\": [\n";
    for (size_t i = 0; i < l.states.size(); ++i)
      out << "       " << StateJson(l.states[i]) << (i + 1 < l.states.size() ? "," : "") << "\n";
    out << "     ],\n     \"anyStateTransitions\": [\n";
    for (size_t i = 0; i < l.anyStateTransitions.size(); ++i)
      out << "       " << TransitionJson(l.anyStateTransitions[i], true)
          << (i + 1 < l.anyStateTransitions.size() ? "," : "") << "\n";
    out << "     ]}" << (li + 1 < layers.size() ? "," : "") << "\n";
  }
  out << "  ]\n}\n";
  return out.str();
}

}  // namespace AnimatorBuild
