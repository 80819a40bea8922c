#pragma once
// A bone of an actor's model that can be hit or bleed.
#include "engine/objects/Component.h"

class Bone_Properties : public engine::Component {
 public:
  // The body part a bone belongs to.
  enum class BoneType { Head = 0, Neck = 1, Arm = 2, Leg = 3, Torso = 4, Back = 5, None = 6 };
  struct BoneObject {
    BoneType boneType = BoneType::None;
  };
  BoneObject thisBone;
};
