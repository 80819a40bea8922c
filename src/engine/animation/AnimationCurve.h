#pragma once
// A float curve over time: keys with optional tangents. Segments whose keys
// carry no tangents interpolate linearly; outside the keys the curve holds
// its first or last value.
#include <vector>

#include "engine/core/Json.h"

namespace engine {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
  bool hasTangents = false;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // Keeps keys sorted by time; a key at an existing time replaces it.
  void AddKey(const Keyframe& key);
  void AddKey(float time, float value);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

// Curves as fields of authored records (engine::Json): a list of keys, each
// [time, value] (linear) or {"time", "value", "inTangent", "outTangent"}.
bool JsonRead(const Json::Value& j, AnimationCurve& out);
void JsonWrite(Json::Value& j, const AnimationCurve& curve);

}  // namespace engine
