#pragma once
// A bone of an actor's model that can be hit or bleed.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

class Bone_Properties : public engine::Component {
 public:
  // The body part a bone belongs to.
  enum class BoneType { Head = 0, Neck = 1, Arm = 2, Leg = 3, Torso = 4, Back = 5, None = 6 };
  struct BoneObject {
    BoneType boneType = BoneType::None;
    engine::Ref<engine::Transform> bone;
  };
  // The bone object of a collider's transform: its part (None without a
  // bone component) and the transform itself.
  static BoneObject Of(engine::Transform* boneTransform);
  BoneObject thisBone;
};
