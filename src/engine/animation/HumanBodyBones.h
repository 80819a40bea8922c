#pragma once
// The humanoid bone roles and the avatar that maps each role to the name of a
// transform below the animator's object.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class HumanBodyBones {
  Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head,
  LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand,
  LeftToes, RightToes, LeftEye, RightEye, Jaw,
  LeftThumbProximal, LeftThumbIntermediate, LeftThumbDistal, LeftIndexProximal, LeftIndexIntermediate,
  LeftIndexDistal, LeftMiddleProximal, LeftMiddleIntermediate, LeftMiddleDistal, LeftRingProximal,
  LeftRingIntermediate, LeftRingDistal, LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal,
  RightThumbProximal, RightThumbIntermediate, RightThumbDistal, RightIndexProximal, RightIndexIntermediate,
  RightIndexDistal, RightMiddleProximal, RightMiddleIntermediate, RightMiddleDistal, RightRingProximal,
  RightRingIntermediate, RightRingDistal, RightLittleProximal, RightLittleIntermediate, RightLittleDistal,
  UpperChest,
  LastBone
};

constexpr int kHumanBoneCount = static_cast<int>(HumanBodyBones::LastBone);

// The role's own name ("LeftUpperArm"); empty for LastBone.
std::string_view HumanBoneName(HumanBodyBones bone);

// Which transform plays each role, by object name. Roles left out fall back to
// their own role name, so a skeleton named after the roles needs no avatar.
struct Avatar {
  std::string name;
  std::array<std::string, kHumanBoneCount> boneNames;

  Avatar();
  const std::string& BoneName(HumanBodyBones bone) const;
  // {"name": "...", "bones": {"Hips": "mixamo_Hips", ...}}; unknown roles are logged and skipped.
  static std::shared_ptr<const Avatar> FromJson(std::string_view text, std::string_view source);
};

}  // namespace engine
