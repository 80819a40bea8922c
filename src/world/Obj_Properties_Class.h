#pragma once
// The component of every interactive object: its kind, what it is used as,
// its identity and the property block of its kind. It registers itself with
// the hub when created; the level set-up sorts the registrations into the
// per-level lists.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "world/DoorTypes.h"
#include "world/ObjectID.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class AudioObject;
class Clock_Manager;
class Hotspot_Properties;
class Phone_Interactions;
class Story_Player;

struct ObjBaseDescription {
  ObjectID objectID = ObjectID::None;
};
ENGINE_JSON_RECORD(ObjBaseDescription, objectID)

class Obj_Properties_Class : public engine::Component {
 public:
  enum class objectClassList { None = 0, Sit = 1, Container = 2, DropSurface = 3, PickUp = 4, Door = 5, BoltLock = 6, Static = 11 };
  // The uses the game code tells apart so far.
  enum class usableTypeList { None = 0, Clock = 3, Phone = 9, Switch = 13, Candle = 18, Flower = 20 };

  struct basicPropertiesClass {
    bool isActive = true;
    // The room the object stands in (none before it knows).
    engine::Ref<Hotspot_Properties> currentHotspot;
  };
  // Where a pick-up is.
  enum class PickUpParent { Floor = 0, DropSurface = 1, Container = 2, ActorUI = 3, ActorHand = 4, ActorBody = 5, RemovedFromWorld = 6 };
  struct pickUpPropertiesClass {
    // The actor whose pick-up animation owns the object now.
    engine::Ref<engine::Transform> pickUpActionUser;
    // The owner (drop surface, container or actor root) and the slot.
    engine::Ref<engine::Transform> objParentContainer;
    engine::Ref<engine::Transform> objParentSlot;
    PickUpParent currentParentType = PickUpParent::Floor;
  };
  struct switchPropertiesClass {
    // The stored state (on).
    bool switchActive = false;
    bool isBroken = false;
    bool isDisabled = false;
    // How often it was switched on intact.
    int switchOnTotal = 0;
    engine::Ref<engine::Transform> lastSwitchUser;
  };
  enum class SitType { None = 0, Bed = 1, Table = 2, Couch = 3, Chair = 4 };
  struct sitPropertiesClass {
    SitType sitType = SitType::None;
  };
  enum class plateStates { Empty = 0, Dirty = 1, Full = 2 };
  struct plateVariablesClass {
    plateStates currentState = plateStates::Empty;
    // Seconds of world time eaten, and the meal's length.
    float currentEatTime = 0.0f;
    float totalEatTime = 0.0f;
  };
  enum class DoorState { None = 0, Opening = 1, Open = 2, Closing = 3, Closed = 4, ForceClosed = 5 };

  struct doorPropertiesClass {
    bool isFakeDoor = false;
    DoorState doorState = DoorState::Closed;
    std::string audioObjectEventPath;
    // Radius of the door's swing area around the door object, metres.
    float moveAreaRadius = 1.0f;
    bool isSlidingDoor = false;
    // The sound of the door's last move.
    std::shared_ptr<AudioObject> audioInstance;
    // The animation of the last move (None for the door's own).
    DoorAnimation lastDoorAnimation = DoorAnimation::None;
    engine::Transform* doorTransform = nullptr;  // set when the object is created

    // Opens or closes the door (Open or Close) with the animation of its kind.
    void SetDoorState(PlayerActionParameter state, bool sfx);
    void SetDoorState(PlayerActionParameter state, DoorAnimation animation, bool sfx);
    // The actor stands within the door's swing area (an open sliding door has none).
    bool IsActorInsideDoorMoveArea(const engine::Transform* actor) const;
  };
  struct phoneVariablesClass {
    engine::Ref<Phone_Interactions> phoneInteractions;
  };
  struct clockVariablesClass {
    engine::Ref<Clock_Manager> clockManager;
    engine::Ref<engine::Camera> clockCamera;
    bool isWorldObject = false;
    bool isFadingToOfficeFlashback = false;
    bool startedApartmentFadeToOfficeFlashback = false;
    float fadeToOfficeFlashbackEndTime = 0.0f;
    // Prepares the clock for a new loop; camera may be null.
    void InitializeClockVariables(engine::Camera* camera, Story_Player* storyPlayer);
  };

  objectClassList objectClass = objectClassList::None;
  usableTypeList usableType = usableTypeList::None;
  ObjBaseDescription baseDescription;
  basicPropertiesClass basicProperties;
  pickUpPropertiesClass pickUpProperties;
  switchPropertiesClass switchProperties;
  sitPropertiesClass sitProperties;
  plateVariablesClass plateVariables;
  doorPropertiesClass doorProperties;
  phoneVariablesClass phoneVariables;
  clockVariablesClass clockVariables;

  void Awake() override;

  // Back to the state the object had when it was created, for a new loop.
  void ResetObject();
  // Out of any hand or inventory and out of the world.
  void RemoveObjectFromWorld();
  void ActivateObject() { basicProperties.isActive = true; }

 private:
  engine::Vector3 startLocalPosition_;
  engine::Quaternion startLocalRotation_;
  engine::Transform* startParent_ = nullptr;
  bool startActive_ = true;
  DoorState startDoorState_ = DoorState::Closed;
};

ENGINE_JSON_RECORD(Obj_Properties_Class::doorPropertiesClass, isFakeDoor, doorState, audioObjectEventPath,
                   moveAreaRadius, isSlidingDoor)
