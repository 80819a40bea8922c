#include "world/Light_Controller.h"

#include "core/Manager.h"

void Light_Controller::Awake() {
  if (Manager* hub = Manager::FindHub()) hub->onAwakeLightControllerList.push_back(this);
}

void Light_Controller::ResetLight() {
  lightEnabled = true;
  intensity = startIntensity;
}
