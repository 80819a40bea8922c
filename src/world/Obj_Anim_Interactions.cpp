#include "world/Obj_Anim_Interactions.h"

#include <string>

#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

Obj_Anim_Interactions::Obj_Anim_Interactions() {
  OnAnimationEvent("PlaySfx", [this](const engine::AnimationEvent& e) { PlaySfx(e.stringParameter); });
}

void Obj_Anim_Interactions::Awake() {
  manager = Manager::FindHub();
  if (!parentObjProperties)
    engine::Debug::Log("Obj_Anim_Interactions " + gameObject().name() + " does not have a objProperties parent!");
}

void Obj_Anim_Interactions::PlaySfx(std::string_view oneShotEventName) {
  const OneShotEvent sound = ToolsAudio::GetOneShotEventFromString(oneShotEventName);
  if (sound == OneShotEvent::None) return;
  engine::GameObject* object = parentObjProperties ? &parentObjProperties->gameObject() : &gameObject();
  SFX_Interactions::PlayOneShotWorldEventInstance(sound, object, AudioObjecType::SfxWorld);
}
