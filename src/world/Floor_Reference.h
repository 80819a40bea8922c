#pragma once
// A spot on the floor where an actor ends up lying, with the nodes that say
// where its pelvis goes and where others stand and look.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

class Floor_Reference : public engine::Component {
 public:
  engine::Ref<engine::Transform> refPelvis;
  engine::Ref<engine::Transform> refStanding;
  engine::Ref<engine::Transform> refTrigger;
  engine::Ref<engine::Transform> refTalkLeft;
  engine::Ref<engine::Transform> refTalkRight;
  engine::Ref<engine::Transform> refLookAtPivot;
};
