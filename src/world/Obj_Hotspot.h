#pragma once
// An entry and an exit marker with a description; nothing steps it.
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

class Obj_Hotspot : public engine::Component {
 public:
  engine::Ref<engine::Transform> hotspotEntry;
  engine::Ref<engine::Transform> hotspotExit;
  std::string actionDescription;
};
