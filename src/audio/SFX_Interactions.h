#pragma once
// One-shot and object sounds. On the hub object.
#include <memory>
#include <string_view>

#include "audio/AudioObjecType.h"
#include "audio/ObjectType.h"
#include "audio/TrackID.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

class AudioObject;
enum class OneShotEvent : int;

class SFX_Interactions : public engine::Component {
 public:
  // Creates the voice lines' callback before any line can play.
  void Start() override;

  // Plays one of an object's sound tracks at the object.
  static std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view eventPath, TrackID track,
                                                                   engine::GameObject* parent);
  // Plays one of an object's sound tracks at a position, for the surface it lands on.
  static std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view eventPath, TrackID track,
                                                                   ObjectType objectType,
                                                                   const engine::Vector3& position);
  // Plays a one-shot world sound at a position.
  static std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(std::string_view eventPath,
                                                                    const engine::Vector3& position,
                                                                    bool noRoomOcclusion, AudioObjecType type);
  // Plays one track of an interface event (the cursor's, an inventory's), with no place in the world.
  static std::shared_ptr<AudioObject> PlaySingleAudioInventoryEventInstance(std::string_view eventPath, TrackID track);
  // The last interface sound started, and its track.
  static std::shared_ptr<AudioObject> singleInventoryEventInstance;
  static TrackID singleInventoryEventTrack;
  // Plays a one-shot sound on an object; it follows the object.
  static std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                    engine::GameObject* parent, AudioObjecType type);
};
