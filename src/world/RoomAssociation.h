#pragma once
// On a camera: the room it shows, for the scenes' hide lists.
#include "core/Manager.h"
#include "engine/objects/Component.h"

class RoomAssociation : public engine::Component {
 public:
  Manager::currentLocation cameraLocation = Manager::currentLocation::None;
};
