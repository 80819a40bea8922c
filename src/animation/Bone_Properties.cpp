/*
 * Builds a bone record from a transform, reading the body part from its Bone_Properties; a null
 * transform gives None and no bone.
 */
#include "animation/Bone_Properties.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

Bone_Properties::BoneObject Bone_Properties::Of(engine::Transform* boneTransform) {
  BoneObject hit;
  if (!boneTransform) return hit;
  // Only the part is taken from the component; the bone reference is the transform passed in.
  if (const auto* properties = boneTransform->gameObject().GetComponent<Bone_Properties>())
    hit.boneType = properties->thisBone.boneType;
  hit.bone = boneTransform;
  return hit;
}
