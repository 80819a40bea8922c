#pragma once
// An ambience emitter of the level. Registers itself with the hub when created.
#include <memory>

#include "engine/objects/Component.h"

class AudioObject;

class AudioEventInstance : public engine::Component {
 public:
  int eventID = 0;  // 0: none assigned
  bool noRoomOcclusion = false;
  std::shared_ptr<AudioObject> audioObjectInstance;

  void Awake() override;
};
