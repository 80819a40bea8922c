#pragma once
// An ambience emitter of the level: registers itself with the hub when
// created; the level's ambience start plays its event at the emitter.
#include <memory>

#include "audio/AudioEventInstanceID.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AudioObject;
class Manager;

class AudioEventInstance : public engine::Component {
 public:
  AudioEventInstance();

  engine::Ref<Manager> manager;
  AudioEventInstanceID eventID = AudioEventInstanceID::None;
  // The emitter's current sound.
  std::shared_ptr<AudioObject> audioObjectInstance;
  bool noRoomOcclusion = false;

  void Awake() override;
};
