#include "world/Obj_CopCarManager.h"

#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"

void Obj_CopCarManager::ResetCarArrival() {
  enableFlickerLights = false;
  for (engine::Light* light : {lightRed.get(), lightBlue.get()})
    if (light) light->SetEnabled(false);
  for (engine::GameObject* flare : {flareRed.get(), flareBlue.get()})
    if (flare) flare->SetActive(false);
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->SetInteger("CarAnimation", static_cast<int>(CarAnimation::Reset));
    animator->SetTrigger("doAction");
  }
}
