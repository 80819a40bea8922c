/*
 * Binds string names to Input_Manager and a chosen set of its public fields, in one chained call
 * on the registry singleton. The authored lists, tuning values and module references are bound;
 * run-time state such as the key list is not, so a new authored field needs its own entry.
 */
#include "core/input/InputComponents.h"

#include "core/input/Input_Manager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"

void RegisterInputComponents() {
  engine::ComponentRegistry::Instance()
      .Register<Input_Manager>("Input_Manager")
      .Field("xboxOneControllers", &Input_Manager::xboxOneControllers)
      .Field("playstationControllers", &Input_Manager::playstationControllers)
      .Field("nxControllers", &Input_Manager::nxControllers)
      .Field("VibrationDefaultTypeSet", &Input_Manager::VibrationDefaultTypeSet)
      .Field("cursorSensitivity", &Input_Manager::cursorSensitivity)
      .Field("SnappedCursorSpeedScale", &Input_Manager::SnappedCursorSpeedScale)
      .Field("gamepadVibration", &Input_Manager::gamepadVibration)
      .Field("standaloneInputModule", &Input_Manager::standaloneInputModule)
      .Field("controllerInputModule", &Input_Manager::controllerInputModule);
}
