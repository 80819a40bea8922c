#pragma once
// On a camera: the room it shows, for the scenes' hide lists.
#include "core/Manager.h"
#include "engine/objects/Component.h"

namespace engine {
class Camera;
}

class RoomAssociation : public engine::Component {
 public:
  Manager::currentLocation cameraLocation = Manager::currentLocation::None;
};

// The room a camera shows: its RoomAssociation's, else the room at its position.
Manager::currentLocation CameraRoom(const engine::Camera& camera);
