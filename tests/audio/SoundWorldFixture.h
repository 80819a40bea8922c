#pragma once
// The sound fixture with a world around it: the hub with its sound-effect
// component, the apartment's doors on both scene managers and the elevator
// door, the player in a room, room volumes to find a sound's room by, and
// the world content that lets the per-frame passes run.
#include <memory>
#include <string>

#include "SoundFixture.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/SFX_Interactions.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"

namespace soundtest {

using Room = Manager::currentLocation;
using DoorState = Obj_Properties_Class::DoorState;

class SoundWorldTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    {
      engine::LogCapture quiet;  // a bare hub misses the scene's objects
      hub = hubObject->AddComponent<Manager>();
      sfx = hubObject->AddComponent<SFX_Interactions>();
    }
    hub->sfxInteractions = sfx;
    hub->apartmentManager = Inactive("Apartment")->AddComponent<Apartment_Manager>();
    hub->apartmentAloneManager = Inactive("ApartmentAlone")->AddComponent<ApartmentAlone_Manager>();
    SetDoors(*hub->apartmentManager, "");
    SetDoors(*hub->apartmentAloneManager, "Alone_");
    hub->objElevatorDoor = Door("Door_Elevator", Room::Elevator);
    engine::GameObject* playerObject = Inactive("ACTOR_PLAYER");
    player = playerObject->AddComponent<Player_Properties>();
    player->actor = Manager::Actors::Player;
    player->currentHotspot = std::make_shared<Hotspot>();
    hub->actorPlayerProperties = player;
    hub->worldInteractions = Inactive("World")->AddComponent<World_Interactions>();
    hub->timelineManager = Inactive("Timeline")->AddComponent<Timeline_Manager>();
    hub->storyWorld = Inactive("Story")->AddComponent<Story_World>();
    worldContent.isActive = true;
    hub->storyWorld->currentActorContent = &worldContent;
    log.Clear();
  }

  static engine::GameObject* Inactive(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  // A door of the room, open until a case closes it.
  static Obj_Properties_Class* Door(const std::string& name, Room ownRoom) {
    auto* door = Inactive(name)->AddComponent<Obj_Properties_Class>();
    door->objectClass = Obj_Properties_Class::objectClassList::Door;
    door->doorProperties.location = ownRoom;
    door->doorProperties.doorState = DoorState::Open;
    return door;
  }
  template <typename SceneManager>
  static void SetDoors(SceneManager& scene, const std::string& prefix) {
    scene.doorBathroom = Door(prefix + "Door_Bathroom", Room::Bathroom);
    scene.doorBedroom = Door(prefix + "Door_Bedroom", Room::Bedroom);
    scene.doorCloset = Door(prefix + "Door_Closet", Room::Closet);
    scene.doorFront = Door(prefix + "Door_Front", Room::Kitchen);
  }
  void PlayerIn(Room room) { player->currentHotspot->location = room; }

  // A room volume on the room layer under a 10 x 10 area, with its camera target.
  Hotspot_Properties* MakeRoom(Room location, const engine::Vector3& center, const engine::Vector3& cameraTarget = {}) {
    engine::GameObject* object = engine::GameObject::Create(std::string("Hotspot_") + LocationName(location));
    object->SetActive(false);
    object->SetLayer(12);
    object->transform().SetPosition(center + engine::Vector3(0, -0.5f, 0));
    object->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
    auto* room = object->AddComponent<Hotspot_Properties>();
    room->hotspot->location = location;
    engine::GameObject* target = engine::GameObject::Create("CameraTarget");
    target->transform().SetPosition(cameraTarget);
    room->hotspot->cameraTarget = &target->transform();
    object->SetActive(true);
    return room;
  }

  Manager* hub = nullptr;
  SFX_Interactions* sfx = nullptr;
  Player_Properties* player = nullptr;
  ActorContent worldContent{Manager::Actors::World, "Story_World.graphml"};
};

}  // namespace soundtest
