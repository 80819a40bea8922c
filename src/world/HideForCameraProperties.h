#pragma once
// Per-object visibility flags for the room cameras, as authored.
#include "engine/objects/Component.h"

class HideForCameraProperties : public engine::Component {
 public:
  bool isVisibleBedroom = false;
  bool isVisibleBathroom = false;
  bool isVisibleKitchen = false;
  bool isVisibleCloset = false;
  bool isVisibleOutside = false;
  bool isVisibleBedroomFlower = false;
};
