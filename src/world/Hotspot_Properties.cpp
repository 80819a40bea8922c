#include "world/Hotspot_Properties.h"

void Hotspot_Properties::Awake() {
  if (Manager* hub = Manager::FindHub()) hub->onAwakeHotspotList.push_back(this);
}
