/*
 * Keeps a reflection probe in step with its surroundings, either by choosing a baked cubemap from
 * the light switches or by rendering it again. Awake finds the probe component, registers with the
 * hub and checks the setup. A failed check is only logged, so the later methods test the component
 * themselves. Static requests go through a coroutine guarded by queuedRender, while dynamic
 * requests act at once according to the probe type.
 */
#include "world/RefProbe_Manager.h"

#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/RenderSettings.h"
#include "world/Obj_Properties_Class.h"

namespace {

// An unset switch reference counts as off.
bool SwitchOn(const engine::Ref<Obj_Properties_Class>& lightSwitch) {
  return lightSwitch && lightSwitch->switchProperties.switchActive;
}

}  // namespace

void RefProbe_Manager::Awake() {
  reflectionProbeComponent = gameObject().GetComponent<engine::ReflectionProbe>();
  // Registration comes before the check, so a probe with a faulty setup is on the hub's list too.
  if (Manager* hub = Manager::FindHub()) hub->onAwakeReflectionProbes.push_back(this);
  bool valid = reflectionProbeComponent != nullptr;
  switch (currentProbeType) {
    case ProbeType::None: valid = false; break;
    case ProbeType::Room: valid = valid && switchRoomProperties && !reflectionOff.empty() && !reflectionOn.empty(); break;
    // The outside switch is not required: without one, the doorway uses its two OutsideOff
    // cubemaps.
    case ProbeType::Door:
      valid = valid && switchRoomProperties && !reflectionRoomOff_OutsideOff.empty() &&
              !reflectionRoomOn_OutsideOff.empty() && !reflectionRoomOff_OutsideOn.empty() &&
              !reflectionRoomOn_OutsideOn.empty();
      break;
    // Static and Container need nothing beyond the probe component.
    default: break;
  }
  if (!valid) {
    Utilities::LogError("ERROR: Reflection Probe " + gameObject().name() + " is incorrectly setup!");
    return;
  }
  reflectionProbeComponent->boxProjection = true;
  reflectionProbeComponent->importance = 1;
  if (currentProbeType == ProbeType::Container) {
    reflectionProbeComponent->refreshMode = engine::ReflectionProbeRefreshMode::ViaScripting;
    reflectionProbeComponent->resolution = 128;
  }
}

void RefProbe_Manager::RenderStaticReflectionProbe() {
  // Several requests before the render runs end in a single render.
  if (queuedRender) return;
  queuedRender = true;
  // An inactive probe starts nothing and would hold the mark for ever.
  if (!StartCoroutine(RefreshProbe())) queuedRender = false;
}

engine::Routine RefProbe_Manager::RefreshProbe() {
  co_await engine::WaitForNextFrame{};
  // Waits at most one extra frame for the global illumination, then renders whether or not it has
  // converged.
  if (!engine::DynamicGI::isConverged()) co_await engine::WaitForNextFrame{};
  // Tested after the waits, since the component may have gone in the meantime.
  if (reflectionProbeComponent) reflectionProbeComponent->RenderProbe();
  queuedRender = false;
}

void RefProbe_Manager::RenderDynamicReflectionProbe() {
  switch (currentProbeType) {
    case ProbeType::Room: SetCubemap(SwitchOn(switchRoomProperties) ? reflectionOn : reflectionOff); break;
    case ProbeType::Door: {
      const bool room = SwitchOn(switchRoomProperties), outside = SwitchOn(switchOutsideProperties);
      // With the room switch on and the outside switch off, this picks
      // reflectionRoomOn_OutsideOff.
      SetCubemap(room ? (outside ? reflectionRoomOn_OutsideOn : reflectionRoomOn_OutsideOff)
                      : (outside ? reflectionRoomOff_OutsideOn : reflectionRoomOff_OutsideOff));
      break;
    }
    case ProbeType::Container:
      // Renders immediately, without looking at queuedRender or setting it.
      if (reflectionProbeComponent) reflectionProbeComponent->RenderProbe();
      break;
    default: break;
  }
}

void RefProbe_Manager::SetCubemap(const std::string& cubemap) {
  // The name is written only when it differs, so repeated calls with unchanged switches leave the
  // probe untouched.
  if (reflectionProbeComponent && reflectionProbeComponent->customBakedTexture != cubemap)
    reflectionProbeComponent->customBakedTexture = cubemap;
}
