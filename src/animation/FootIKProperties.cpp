/*
 * Plays one footstep by setting the event's parameters for step kind, actor and floor, then
 * starting it at the foot bone. The floor is found by a short downward ray. When no surface is
 * found, a warning is logged and the sound still plays with surface 0.
 */
#include "animation/FootIKProperties.h"

#include <string>

#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "core/Utilities.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "narrative/NarrativeNames.h"

void FootIKProperties::PlayFootStepAudio(int footstepType) {
  engine::Transform* bone = footBoneRef.get();
  if (!audioInstance || !bone) return;
  engine::audio::EventInstance& sound = audioInstance->eventInstance;
  // The same event instance serves every step of this foot, so values left by the previous step
  // must be cleared before new ones are set.
  sound.setParameterByName("SurfaceType", 0.0f);
  sound.setParameterByName("Walk", 0.0f);
  sound.setParameterByName("Slide", 0.0f);
  sound.setParameterByName("Actors", static_cast<float>(parentActor));
  if (footstepType == 0) sound.setParameterByName("Walk", 1.0f);
  if (footstepType == 1) sound.setParameterByName("Slide", 1.0f);

  // The floor's surface kind is authored as its material's friction, a whole number.
  engine::RaycastHit hit;
  const engine::Vector3 origin = bone->position() + engine::Vector3::up * 0.5f;
  // Starting 0.5 above the bone, the ray of length 1.0 reaches 0.5 below it. Only mesh colliders
  // count as floor, and the cast also rules out a null collider before its material is read.
  const bool found = engine::Physics::Raycast(origin, engine::Vector3::down, hit, 1.0f, maskFootsteps) &&
                     dynamic_cast<const engine::MeshCollider*>(hit.collider) != nullptr;
  const auto material = found ? hit.collider->sharedMaterial() : nullptr;
  if (material)
    sound.setParameterByName("SurfaceType", engine::Mathf::Round(material->dynamicFriction));
  else
    Utilities::LogWarning("No surfaceType was found for " + std::string(ActorsName(parentActor)) + "! (" +
                          bone->gameObject().name() + ")");
  // Comes last so that the event starts with this step's parameters.
  ToolsAudio::PlayAudioEvent(*audioInstance, &bone->gameObject());
}
