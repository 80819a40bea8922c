#include "animation/IKController.h"

#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void IKController::ForceFootIKToIdlePos() {
  rightFootPlanted = true;
  leftFootPlanted = true;
  engine::Debug::Log("ForceFootIKToIdlePos(" + gameObject().name() + ")");
}

void IKController::FootIKProperties::PlayFootStepAudio(int footstepType) {
  if (!audioInstance) return;
  engine::audio::EventInstance& sound = audioInstance->eventInstance;
  sound.setParameterByName("SurfaceType", 0.0f);
  sound.setParameterByName("Walk", footstepType == 0 ? 1.0f : 0.0f);
  sound.setParameterByName("Slide", footstepType == 1 ? 1.0f : 0.0f);
  sound.setParameterByName("Actors", static_cast<float>(actor));
  ToolsAudio::PlayAudioEvent(*audioInstance, footBone ? &footBone->gameObject() : nullptr);
}
