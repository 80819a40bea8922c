/*
 * The police car's arrival, departure and reset drive one animator, a siren and two flickering
 * lights. TriggerCarArrival starts the siren and both flicker routines, then the clips call back
 * through animation events to announce the arrival or clear the shared arrival flag. Departure
 * ends the siren but leaves the lights flickering; ResetCarArrival stops everything and returns
 * the animator to its reset state.
 */
#include "world/Obj_CopCarManager.h"

#include "audio/AudioObjecType.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"

namespace {

void SetLightAndFlare(engine::Light* light, engine::GameObject* flare, bool on) {
  if (light) light->SetEnabled(on);
  if (flare) flare->SetActive(on);
}

}  // namespace

Obj_CopCarManager::Obj_CopCarManager() {
  OnAnimationEvent("CopsArrivalEvent", [this](const engine::AnimationEvent&) { CopsArrivalEvent(); });
  OnAnimationEvent("CopsDepartureEvent", [this](const engine::AnimationEvent&) { CopsDepartureEvent(); });
  OnAnimationEvent("PlaySfx", [this](const engine::AnimationEvent& e) { PlaySfx(e.stringParameter); });
}

void Obj_CopCarManager::Awake() {
  manager = Manager::FindHub();
  // Only a car with an animator joins the hub's list of animated objects.
  if (manager)
    if (auto* animator = GetComponent<engine::Animator>()) manager->onAwakeAnimatedObjectList.push_back(&animator->gameObject());
  SetLightAndFlare(lightRed.get(), flareRed.get(), false);
  SetLightAndFlare(lightBlue.get(), flareBlue.get(), false);
}

void Obj_CopCarManager::TriggerCarArrival(bool demoMode) {
  // The street lies in no room.
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  activeCopSirenAudioObject = sfx ? sfx->PlayOneShotWorldEventInstance(OneShotEvent::PoliceSiren, &gameObject(), true) : nullptr;
  // Set before the routines start, because FlickerLight tests it on entry and would end at once.
  enableFlickerLights = true;
  flickerRedRoutine = StartCoroutine(FlickerLight(lightRed.get(), flareRed.get()));
  flickerBlueRoutine = StartCoroutine(FlickerLight(lightBlue.get(), flareBlue.get()));
  PlayCarAnimation(demoMode ? CarAnimation::StartFast : CarAnimation::Start);
}

void Obj_CopCarManager::TriggerCarDeparture() {
  if (activeCopSirenAudioObject) ToolsAudio::StopAudioEvent(*activeCopSirenAudioObject, false);
  // Cleared so that a later reset does not stop the same siren again.
  activeCopSirenAudioObject = nullptr;
  PlayCarAnimation(CarAnimation::Depart);
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    sfx->PlayOneShotWorldEventInstance(OneShotEvent::CarDeparture, &gameObject(), true);
}

void Obj_CopCarManager::ResetCarArrival() {
  // The routines are stopped before the lights go off, so neither can switch a light back on
  // afterwards. Clearing the handles makes a repeated reset harmless.
  for (engine::RoutineHandle* routine : {&flickerRedRoutine, &flickerBlueRoutine}) {
    if (*routine) StopCoroutine(*routine);
    *routine = {};
  }
  enableFlickerLights = false;
  SetLightAndFlare(lightRed.get(), flareRed.get(), false);
  SetLightAndFlare(lightBlue.get(), flareBlue.get(), false);
  PlayCarAnimation(CarAnimation::Reset);
  if (activeCopSirenAudioObject) ToolsAudio::StopAudioEvent(*activeCopSirenAudioObject, false);
  activeCopSirenAudioObject = nullptr;
}

void Obj_CopCarManager::CopsArrivalEvent() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  if (hub->storyWorld) {
    // Without knowledge interactions the fact's state is set directly, so the story still records
    // the arrival.
    if (hub->knowledgeInteractions) hub->knowledgeInteractions->GetKnowledge(hub->storyWorld->copsHaveArrived);
    else if (hub->storyWorld->copsHaveArrived) hub->storyWorld->copsHaveArrived->state = true;
  }
  if (hub->apartmentManager) hub->apartmentManager->StartBabyCry();
}

// Clearing this shared flag also lets the waiting cars of the street traffic resume their
// countdowns.
void Obj_CopCarManager::CopsDepartureEvent() { Apartment_Manager::copsArrivalState = false; }

void Obj_CopCarManager::PlaySfx(const std::string& oneShotEventName) {
  const OneShotEvent sound = ToolsAudio::GetOneShotEventFromString(oneShotEventName);
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  // An unknown sound name or a missing player ends the call silently.
  if (sound == OneShotEvent::None || !sfx) return;
  sfx->PlayOneShotWorldEventInstance(sound, &gameObject(), true);
}

void Obj_CopCarManager::PlayCarAnimation(CarAnimation animation) {
  if (auto* animator = GetComponent<engine::Animator>()) {
    // The integer is set before the trigger, so the animator already has the new choice when
    // doAction fires.
    animator->SetInteger("CarAnimation", static_cast<int>(animation));
    animator->SetTrigger("doAction");
  }
}

// Each light runs its own copy with its own random delays, so red and blue drift apart. The
// references are kept as Refs because the routine outlives the call that passed the pointers.
engine::Routine Obj_CopCarManager::FlickerLight(engine::Light* light, engine::GameObject* flare) {
  const engine::Ref<engine::Light> lightRef = light;
  const engine::Ref<engine::GameObject> flareRef = flare;
  bool on = false;
  while (enableFlickerLights) {
    // The wait comes before the pause test, so the continue below still waits 0.1 to 0.4 seconds
    // each round instead of spinning. While paused, the light keeps its last state.
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.4f)};
    const Manager* hub = manager.get();
    const World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
    if (world && (world->worldIsPaused || world->showingMainMenu)) continue;
    on = !on;
    SetLightAndFlare(lightRef.get(), flareRef.get(), on);
  }
}
