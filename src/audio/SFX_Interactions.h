#pragma once
// The sound-effect component on the hub object: the presets through which the
// world objects, actions, animation events, conversations, the inventory and
// the cursor start their one-shots, and the per-frame upkeep of those
// one-shots, of the ambience rooms and of the room occlusion.
#include <memory>
#include <string_view>
#include <vector>

#include "actions/PlayerActions.h"
#include "audio/AudioObjecType.h"
#include "audio/ObjectType.h"
#include "audio/SingleAudioInstance.h"
#include "audio/TrackID.h"
#include "core/Manager.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AudioObject;
enum class OneShotEvent : int;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SFX_Interactions : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // Where the inventory screen keeps its last interface sound.
  std::shared_ptr<AudioObject> inventoryEventInstance;
  // The one-shot entries of every sound started here: world sounds and
  // interface sounds alike.
  std::vector<SingleAudioInstance> worldSingleAudioInstancesEventList;

  // The hub's component; none without a hub.
  static SFX_Interactions* FromHub();

  void Awake() override;
  // Creates the voice lines' callback before any line can play.
  void Start() override;
  // The upkeep of the world and the interface one-shots, then the ambience
  // rooms, then the occlusion.
  void Update() override;

  // ---- the presets; each gives back the new sound (none without the hub)

  // An interface sound, 2D, among the music and interface sounds.
  std::shared_ptr<AudioObject> PlaySingleAudioInventoryEventInstance(std::string_view eventPath, TrackID trackID);
  // An object's own sound, attached to it.
  std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view audioObjectEventPath, TrackID trackID,
                                                            engine::GameObject* parentObject);
  // ... that ends when the actor leaves the action state.
  std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view audioObjectEventPath, TrackID trackID,
                                                            engine::GameObject* parentObject,
                                                            engine::Transform* targetActor, PlayerActions targetAction);
  std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view audioObjectEventPath,
                                                            engine::GameObject* parentObject);
  std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view audioObjectEventPath, TrackID trackID,
                                                            ObjectType objectType, engine::GameObject* parentObject);
  // At a position, for the surface an object lands on.
  std::shared_ptr<AudioObject> PlayObjectWorldEventInstance(std::string_view audioObjectEventPath, TrackID trackID,
                                                            ObjectType objectType, const engine::Vector3& selectedPos);
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                             engine::GameObject* parentObject, bool noRoomOcclusion);
  // Records no actor: it runs to its end.
  std::shared_ptr<AudioObject> PlayOneShotReactionEventInstance(OneShotEvent oneShotEvent, TrackID trackID,
                                                                engine::GameObject* parentObject,
                                                                AudioObjecType selectedAudioType);
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                             const engine::Vector3& selectedPos, bool noRoomOcclusion,
                                                             AudioObjecType selectedAudioType);
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                             const engine::Vector3& selectedPos,
                                                             AudioObjecType selectedAudioType);
  // The path as given.
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(std::string_view oneShotEventPath,
                                                             const engine::Vector3& selectedPos, bool noRoomOcclusion,
                                                             AudioObjecType selectedAudioType);
  // By the sound's name, with the actor written into "Actors".
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(std::string_view oneShotEventName,
                                                             Manager::Actors parentActor,
                                                             engine::GameObject* parentObject,
                                                             AudioObjecType selectedAudioType);
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                             engine::GameObject* parentObject,
                                                             AudioObjecType selectedAudioType);
  // At a position; ends when the actor leaves the action state.
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                             const engine::Vector3& selectedPos,
                                                             engine::Transform* targetActor, PlayerActions targetAction,
                                                             AudioObjecType selectedAudioType);
  std::shared_ptr<AudioObject> PlayOneShotWorldEventInstance(std::string_view oneShotEventName,
                                                             const engine::Vector3& selectedPos,
                                                             engine::Transform* targetActor, PlayerActions targetAction,
                                                             AudioObjecType selectedAudioType);

  // ---- the per-frame passes

  // "roomOcclusion" of every world sound, while the world plays.
  void UpdateWorldAudioInstances();
  // "roomID" of the ambience tied to a room: 1 in the player's room, else 0;
  // written only on a change, not while the world is paused.
  void UpdateLocationDependentWorldAmbientAudioInstances();
  // After a scene load rebuilt the world list: the entries whose sound is in
  // neither list could never end; they go, their sounds stopped and released.
  void DropUnlistedSingleAudioInstances();

 private:
  Manager* Hub();
  std::shared_ptr<AudioObject> Play(std::string_view eventPath, TrackID trackID, ObjectType objectType,
                                    Manager::Actors parentActor, engine::GameObject* parentObject,
                                    engine::Transform* targetActor, PlayerActions targetAction, bool noRoomOcclusion,
                                    const engine::Vector3& selectedPos, AudioObjecType audioType,
                                    bool interfaceSound = false);
};
