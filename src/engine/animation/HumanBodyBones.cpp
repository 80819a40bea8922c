/*
 * Keeps the text name of each humanoid role and builds avatars that say which transform plays it.
 * An Avatar starts with every role mapped to its own name; FromJson then overwrites just the roles
 * its "bones" object lists. Lookups by role go through BoneName, which reads that filled array, so
 * partial avatars still answer for every role.
 */
#include "engine/animation/HumanBodyBones.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Indexed by the enum's integer value, so the order must match HumanBodyBones exactly: UpperChest
// comes last, not beside Chest. A name missing from the list would still compile and leave an
// empty view at the end.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "Spine",
    "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm",
    "RightLowerArm", "LeftHand", "RightHand", "LeftToes", "RightToes", "LeftEye", "RightEye", "Jaw",
    "LeftThumbProximal", "LeftThumbIntermediate", "LeftThumbDistal", "LeftIndexProximal", "LeftIndexIntermediate",
    "LeftIndexDistal", "LeftMiddleProximal", "LeftMiddleIntermediate", "LeftMiddleDistal", "LeftRingProximal",
    "LeftRingIntermediate", "LeftRingDistal", "LeftLittleProximal", "LeftLittleIntermediate", "LeftLittleDistal",
    "RightThumbProximal", "RightThumbIntermediate", "RightThumbDistal", "RightIndexProximal",
    "RightIndexIntermediate", "RightIndexDistal", "RightMiddleProximal", "RightMiddleIntermediate",
    "RightMiddleDistal", "RightRingProximal", "RightRingIntermediate", "RightRingDistal", "RightLittleProximal",
    "RightLittleIntermediate", "RightLittleDistal", "UpperChest"};
}  // namespace

std::string_view HumanBoneName(HumanBodyBones bone) {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

Avatar::Avatar() {
  for (int i = 0; i < kHumanBoneCount; ++i) boneNames[static_cast<size_t>(i)] = std::string(kNames[static_cast<size_t>(i)]);
}

const std::string& Avatar::BoneName(HumanBodyBones bone) const {
  // Static because the function returns a reference, which must outlive the call for LastBone and
  // out-of-range values.
  static const std::string kEmpty;
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? boneNames[static_cast<size_t>(i)] : kEmpty;
}

std::shared_ptr<const Avatar> Avatar::FromJson(std::string_view text, std::string_view source) {
  using nlohmann::json;
  // With exceptions turned off, malformed text gives a discarded value, tested next, instead of a
  // throw.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Debug::LogError("Avatar(" + std::string(source) + ") ERROR: the file is not a JSON object");
    return nullptr;
  }
  auto avatar = std::make_shared<Avatar>();
  avatar->name = root.value("name", std::string(source));
  if (auto bones = root.find("bones"); bones != root.end() && bones->is_object()) {
    for (auto it = bones->begin(); it != bones->end(); ++it) {
      int role = -1;
      for (int i = 0; i < kHumanBoneCount; ++i)
        if (kNames[static_cast<size_t>(i)] == it.key()) role = i;
      // A bad entry costs only itself: that role keeps its default name and the loop goes on.
      if (role < 0 || !it.value().is_string()) {
        Debug::LogError("Avatar(" + std::string(source) + ") ERROR: \"" + it.key() + "\" is not a bone role with a name");
        continue;
      }
      avatar->boneNames[static_cast<size_t>(role)] = it.value().get<std::string>();
    }
  }
  return avatar;
}

}  // namespace engine
