#pragma once
// A reflection probe of the level: re-rendered when asked, or given the baked
// cubemap that matches its room's switches. Registers itself with the hub
// when created.
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class ReflectionProbe;
}
class Obj_Properties_Class;

class RefProbe_Manager : public engine::Component {
 public:
  enum class ProbeType { None = 0, Room = 10, Door = 20, Static = 40, Container = 50 };

  ProbeType currentProbeType = ProbeType::None;
  engine::Ref<engine::ReflectionProbe> reflectionProbeComponent;
  engine::Ref<Obj_Properties_Class> switchRoomProperties;
  engine::Ref<Obj_Properties_Class> switchOutsideProperties;
  // Baked cubemaps by name: a room's by its switch, a doorway's by both sides' switches.
  std::string reflectionOff;
  std::string reflectionOn;
  std::string reflectionRoomOff_OutsideOff;
  std::string reflectionRoomOn_OutsideOff;
  std::string reflectionRoomOff_OutsideOn;
  std::string reflectionRoomOn_OutsideOn;
  // A render is on its way; further requests wait for it.
  bool queuedRender = false;

  void Awake() override;
  // Renders the probe in a later frame, unless a render is already queued.
  void RenderStaticReflectionProbe();
  // The switches changed: the matching cubemap, or a new render for a container.
  void RenderDynamicReflectionProbe();

 private:
  engine::Routine RefreshProbe();
  void SetCubemap(const std::string& cubemap);
};
