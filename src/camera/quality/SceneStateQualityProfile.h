/*
 * Defines the profile records the adjusters search, together with their JSON reading and writing.
 * The interface exposes an ordered list of pairs and a default, and the record template implements
 * it with quality assets. The JSON overloads recognise their types by a nested alias,
 * PairSettingType for a pair and PairType for a profile, so a type declaring both would make the
 * calls ambiguous.
 */
#pragma once
// A profile of one platform graphics setting: ordered settings, each paired
// with the condition under which it applies, and a default. As a file:
//   {"default": "Quality/Lights/Kitchen_Low",
//    "settings": [{"setting": "Quality/Lights/Kitchen_Off",
//                  "criteria": {"lightStateConditions": [{"room": 4, "lightState": false}]}}]}
#include <string_view>
#include <vector>

#include "camera/quality/QualityAsset.h"
#include "camera/quality/QualitySelectionCondition.h"
#include "engine/core/Json.h"

namespace Kestrune {

template <class T>
struct QualityProfileConditionsPair {
  using PairSettingType = T;
  // If this is none when the criteria match, the adjuster stops searching and uses the profile's
  // default.
  QualityAsset<T> setting;
  // Left at its defaults it matches everywhere, so such a pair hides all pairs after it.
  QualitySelectionCondition criteria;
};

template <class TPair>
  requires requires { typename TPair::PairSettingType; }
bool JsonRead(const engine::Json::Value& j, TPair& out) {
  // Only a value that is not an object fails the read; the results of the field reads are not
  // passed on.
  if (!engine::Json::IsObject(j)) return false;
  engine::Json::ReadField(j, "QualityProfileConditionsPair", "setting", out.setting);
  engine::Json::ReadField(j, "QualityProfileConditionsPair", "criteria", out.criteria);
  return true;
}
template <class TPair>
  requires requires { typename TPair::PairSettingType; }
void JsonWrite(engine::Json::Value& j, const TPair& value) {
  engine::Json::MakeObject(j);
  // Written as its path, so a setting whose file failed to load still keeps its name in the
  // output.
  engine::Json::WriteField(j, "setting", value.setting);
  engine::Json::WriteField(j, "criteria", value.criteria);
}

template <class TSetting, class TConditionPair>
class ISceneStateQualityProfile {
 public:
  virtual ~ISceneStateQualityProfile() = default;
  // May be null, in which case the adjuster applies nothing when no pair matches.
  virtual const TSetting* Default() const = 0;
  // Order is priority, since the first matching pair decides. The reference is valid only while
  // the profile lives.
  virtual const std::vector<TConditionPair>& Settings() const = 0;
};

// The authored profile record most settings types use.
template <class TSetting, class TConditionPair>
class SceneStateQualityProfile : public ISceneStateQualityProfile<TSetting, TConditionPair> {
 public:
  using PairType = TConditionPair;
  QualityAsset<TSetting> defaultSetting;
  std::vector<TConditionPair> settings;

  const TSetting* Default() const override { return defaultSetting.get(); }
  const std::vector<TConditionPair>& Settings() const override { return settings; }
};

template <class TProfile>
  requires requires { typename TProfile::PairType; }
bool JsonRead(const engine::Json::Value& j, TProfile& out) {
  if (!engine::Json::IsObject(j)) return false;
  // The file key is "default", while the field is defaultSetting; the writer below must use the
  // same key.
  engine::Json::ReadField(j, "SceneStateQualityProfile", "default", out.defaultSetting);
  engine::Json::ReadField(j, "SceneStateQualityProfile", "settings", out.settings);
  return true;
}
template <class TProfile>
  requires requires { typename TProfile::PairType; }
void JsonWrite(engine::Json::Value& j, const TProfile& value) {
  engine::Json::MakeObject(j);
  engine::Json::WriteField(j, "default", value.defaultSetting);
  engine::Json::WriteField(j, "settings", value.settings);
}

}  // namespace Kestrune
