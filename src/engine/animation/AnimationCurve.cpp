/*
 * Holds a curve's keys, evaluates it between them and converts it to and from JSON. Every key
 * enters through AddKey, which keeps times sorted and distinct, as the binary search in Evaluate
 * requires.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

// Keys may come unsorted; of two with the same time, the later in the list wins.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const auto& k : keys) AddKey(k);
}

// If both times are equal, the second key replaces the first and the curve is v1 throughout.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  c.AddKey(t0, v0);
  c.AddKey(t1, v1);
  return c;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return Linear(t0, value, t1, value); }

void AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    keys_.insert(it, key);
  }
}

void AnimationCurve::AddKey(float time, float value) { AddKey(Keyframe{time, value, 0.f, 0.f, false}); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  // These two exits also protect the search below: past them the time lies strictly between the
  // first and last key, so `hi` is neither the first key nor the end, and `hi - 1` exists.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  const float s = (time - a.time) / span;
  if (!a.hasTangents && !b.hasTangents) return a.value + (b.value - a.value) * s;
  // Cubic Hermite; a key without tangents contributes the segment's slope.
  const float slope = (b.value - a.value) / span;
  // Tangents are slopes per unit of time, while `s` runs from 0 to 1, hence the factor `span`. For
  // keys (0, 0) and (2, 4) at time 1, an out tangent of 0 on the first and none on the second give
  // m0 = 0, m1 = 4 and a result of 2 - 0.5 = 1.5.
  const float m0 = (a.hasTangents ? a.outTangent : slope) * span;
  const float m1 = (b.hasTangents ? b.inTangent : slope) * span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
}

bool JsonRead(const Json::Value& j, AnimationCurve& out) {
  if (!j.is_array()) return false;
  // Built aside, so one malformed key rejects the whole list and leaves `out` unchanged.
  AnimationCurve curve;
  for (const auto& k : j) {
    if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
      curve.AddKey(k[0].get<float>(), k[1].get<float>());
    } else if (k.is_object() && k.contains("time") && k.contains("value") && k["time"].is_number() &&
               k["value"].is_number()) {
      Keyframe key;
      key.time = k["time"].get<float>();
      key.value = k["value"].get<float>();
      auto tangent = [&](const char* name) {
        auto it = k.find(name);
        return it != k.end() && it->is_number() ? it->get<float>() : 0.f;
      };
      // One tangent is enough to mark the key; the other, if absent or not a number, becomes 0,
      // which is flat rather than the segment's slope.
      key.hasTangents = k.contains("inTangent") || k.contains("outTangent");
      key.inTangent = tangent("inTangent");
      key.outTangent = tangent("outTangent");
      curve.AddKey(key);
    } else {
      return false;
    }
  }
  out = std::move(curve);
  return true;
}

void JsonWrite(Json::Value& j, const AnimationCurve& curve) {
  j = Json::Value::array();
  for (const auto& k : curve.keys()) {
    // The two forms keep `hasTangents` across a round trip, since a plain pair reads back as a key
    // without tangents.
    if (k.hasTangents)
      j.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    else
      j.push_back(Json::Value::array({k.time, k.value}));
  }
}

}  // namespace engine
