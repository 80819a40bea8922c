// The light switches: the stored state, the lights on both sides, the probes
// and the broken switch's sparks.
#include <vector>

#include "audio/AudioObject.h"
#include "audio/AudioObjecType.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "camera/quality/LightQualityAdjuster.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/RefProbe_Manager.h"

namespace {

using Mode = Obj_Properties_Class::ObjectTriggerMode;

// A light that carries a LightQualityAdjuster gets the wanted state through it, and its enabled
// flag is left alone here. Null entries are skipped, so callers can pass list slots unchecked.
void SetLight(engine::Light* light, bool on) {
  if (!light) return;
  if (auto* adjuster = light->gameObject().GetComponent<Kestrune::Lights::LightQualityAdjuster>())
    adjuster->SetDesiredState(on);
  else
    light->SetEnabled(on);
}

// The member pointer picks which Story_World fact is learned. Nothing happens unless the hub, its
// knowledge interactions and its story world all exist.
void LearnWorldFact(Manager* hub, const std::shared_ptr<ActorKnowledge> Story_World::*fact) {
  if (hub && hub->knowledgeInteractions && hub->storyWorld) hub->knowledgeInteractions->GetKnowledge(hub->storyWorld.get()->*fact);
}

}  // namespace

// Default stores the state and plays the click, Remote stores it without a click, and
// RemoteBrokenSwitch only changes the lights. A null sfx falls back to the hub's.
void Obj_Properties_Class::UpdateSwitchState(bool state, ObjectTriggerMode mode, SFX_Interactions* sfx) {
  SFX_Interactions* sound = sfx ? sfx : SFX_Interactions::FromHub();
  switchPropertiesClass& s = switchProperties;
  // During the broken switch's short blackout the stored state must stay on, since it tells which
  // switches were lit.
  if (mode != Mode::RemoteBrokenSwitch) s.switchActive = state;
  UpdateSwitchLightsAndProbes(state);
  if (state) {
    // The buzz does not depend on the mode, so a neon light relit after the blackout starts
    // buzzing again.
    if (s.isNeonLight && !s.isBroken && s.audioBackgroundBuzzInstance)
      ToolsAudio::PlayAudioEvent(*s.audioBackgroundBuzzInstance, TrackID::SwitchNeon, s.audioBackgroundBuzzParent.get());
    if (mode == Mode::Default && sound)
      s.audioInstance = sound->PlayObjectWorldEventInstance(s.audioObjectEventPath, TrackID::SwitchOn, &gameObject());
    return;
  }
  if (mode == Mode::Default && sound)
    s.audioInstance = sound->PlayObjectWorldEventInstance(s.audioObjectEventPath, TrackID::SwitchOff, &gameObject());
  if (s.isNeonLight && s.audioBackgroundBuzzInstance) ToolsAudio::StopAudioEvent(*s.audioBackgroundBuzzInstance, false);
  // Reached only when going off. From a count of 0, the first spark raises it to 1, so the next
  // switch-off teaches this fact.
  if (s.isBroken && s.switchOnTotal == 1) LearnWorldFact(manager ? manager.get() : Manager::FindHub(), &Story_World::preparedLightSwitch);
}

// Lights are set before the hub is looked up, so they still change without one; probes and the
// apartment's notification are then skipped.
void Obj_Properties_Class::UpdateSwitchLightsAndProbes(bool state) {
  for (const auto& light : switchProperties.switchLights) SetLight(light.get(), state);
  // Exterior lights take the opposite state.
  for (const auto& light : switchProperties.switchExteriorLights) SetLight(light.get(), !state);
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const std::string stateName = state ? "True" : "False";
  if (!hub) {
    Utilities::LogWarning("SetSwitchBasicStateProperties(" + stateName +
                          "): No instantiated Manager, skipping RenderDynamicReflectionProbe()");
    return;
  }
  if (hub->allReflectionProbes.empty())
    Utilities::LogWarning("SetSwitchBasicStateProperties(" + stateName +
                          "): WARNING:  No probes have been added to manager.allReflectionProbes, are you sure this is "
                          "correct?!?");
  // Probes render after the lights have changed, otherwise they would capture the old lighting.
  for (const auto& probe : hub->allReflectionProbes)
    if (probe) probe->RenderDynamicReflectionProbe();
  if (ToolsScenes::activeSceneType == SceneType::Apartment && hub->apartmentManager)
    hub->apartmentManager->NotifyLightSwitchChanged(this);
}

// Every lit switch listed by the apartment goes dark for 0.1 seconds and then comes back. With a
// count of 1 this switch blows instead: it stays off, its fact is learned and it is disabled.
engine::Routine Obj_Properties_Class::TurnBrokenSwitchOn(engine::Transform* /*actor*/) {
  engine::Ref<Obj_Properties_Class> self = this;
  const engine::Ref<Manager> hub = manager ? manager.get() : Manager::FindHub();
  const engine::Ref<Apartment_Manager> apartment = hub ? hub->apartmentManager.get() : nullptr;
  // Switching on first sets switchActive, so this switch is itself collected below if the
  // apartment lists it.
  UpdateSwitchState(true, Mode::Default);
  std::vector<engine::Ref<Obj_Properties_Class>> lit;
  if (apartment)
    for (const auto& lightSwitch : apartment->apartmentLightSwitches)
      if (lightSwitch && lightSwitch->switchProperties.switchActive) lit.push_back(lightSwitch);
  const auto blows = [&](const Obj_Properties_Class* lightSwitch) {
    return lightSwitch == self.get() && self->switchProperties.switchOnTotal == 1;
  };
  // Remote clears the blown switch's stored state, while the others keep theirs for relighting.
  for (const auto& lightSwitch : lit)
    lightSwitch->UpdateSwitchState(false, blows(lightSwitch.get()) ? Mode::Remote : Mode::RemoteBrokenSwitch);
  const OneShotEvent sound = switchProperties.switchOnTotal == 1 ? OneShotEvent::SwitchElectrocute : OneShotEvent::SwitchSpark;
  const engine::Transform* centre = basicProperties.objSnapCenter ? basicProperties.objSnapCenter.get() : &transform();
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    sfx->PlayOneShotWorldEventInstance(sound, centre->position(), AudioObjecType::SfxWorld);
  if (apartment && apartment->switchBedroomSparks) apartment->switchBedroomSparks->Play();
  if (apartment && apartment->switchBedroomSparkLight) apartment->switchBedroomSparkLight->SetEnabled(true);

  co_await engine::WaitForSeconds{0.1f};

  // The object may be destroyed during the wait, so this test must precede any use of its members.
  if (!self) co_return;
  if (apartment && apartment->switchBedroomSparkLight) apartment->switchBedroomSparkLight->SetEnabled(false);
  if (switchProperties.switchOnTotal == 1) {
    LearnWorldFact(hub.get(), &Story_World::blewLightSwitch);
    switchProperties.isDisabled = true;
  }
  for (const auto& lightSwitch : lit)
    if (lightSwitch && !blows(lightSwitch.get())) lightSwitch->UpdateSwitchState(true, Mode::RemoteBrokenSwitch);
  // Raised last, because blows() reads the count again in the loop above.
  switchProperties.switchOnTotal += 1;
}
