#pragma once
// An actor's state and body: identity, inventory, the content it acts on.
#include <memory>
#include <string>
#include <vector>

#include "animation/PlayerStates.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

struct ActorContent;
struct ActorProperty;
class Hotspot_Properties;
class AudioObject;
class IKController;
class Obj_Properties_Class;

class Player_Properties : public engine::Component {
 public:
  Manager::Actors actor = Manager::Actors::None;
  std::string actorName;
  engine::Ref<Manager> manager;
  // Set by the hub when the content is bound to this actor.
  ActorContent* currentActorContent = nullptr;
  std::vector<engine::Ref<Obj_Properties_Class>> currentInventory;
  engine::Ref<IKController> ikController;
  // Story property: the actor is inside the apartment.
  std::shared_ptr<ActorProperty> isInsideApartment;
  // Where the actor stands now (none before the first hotspot).
  engine::Ref<Hotspot_Properties> currentHotspot;
  // The room tone that follows the player.
  std::shared_ptr<AudioObject> currentRoomTone;

  // Prepares the actor for a level start; after a scene load also binds it to
  // the hub and takes its identity from its object name.
  void InitializePlayerProperties(SceneLoadType loadType);
  // Ends the emotion line the actor is speaking.
  void StopActorEmotionLine() { isSpeakingEmotionLine = false; }
  bool isSpeakingEmotionLine = false;
  // Clears the accumulated motion of the actor's cloth; actors without cloth
  // have nothing to clear.
  void ResetActorCloth() {}

  // ---- read by the conversations
  PlayerStates currentPlayerState = PlayerStates::Standing;
  engine::Ref<engine::Transform> boneHead;
  engine::Ref<engine::Transform> bonePelvis;
  // Out cold: what the actor hears is not learned.
  bool isUnconscious = false;

  // The identity an actor object's name stands for; None for another name.
  static Manager::Actors ActorFromObjectName(const std::string& objectName);
};
