#pragma once
// A small apartment on a flat walkable floor (y = 0): the kitchen in the
// middle, the bathroom west, the bedroom east, the closet south and the
// corridor ("Outside") north, each joined to the kitchen by a doorway 1 m wide
// (0.5 m walkable); a walkable island far off. Room volumes lie under the
// floors, doors stand in the doorways with a trigger on each side (the entry
// trigger in the room the door belongs to). Walls are the 0.2 m gaps between
// floors, widened by the agent radius (0.25).
//
//   z  5 +----------------- corridor ------------------+
//    3.2 +-----------+--front door (x 1..2)------------+
//      3 | bathroom  |                  |              |
//        |   door z 1..2   kitchen      |   bedroom    |
//      0 +-----------+                door z -1..0     |
//     -3             +--closet door (x -0.5..0.5)------+
//     -5                  closet x -1..1
//       x -7       -3.2  -3         3  3.2            7
//
// Used by the tests and the benchmarks; it needs a runtime, the layer table
// and the hub already made.
#include <string>
#include <vector>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/core/LayerMask.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/ActorProperty.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"

namespace apartment {

using L = Manager::currentLocation;

// xMin, zMin, xMax, zMax
struct Area {
  float xMin, zMin, xMax, zMax;
};

inline const std::vector<Area>& Floors() {
  static const std::vector<Area> floors = {
      {-3, -3, 3, 3},           // kitchen
      {-7, 0, -3.2f, 3},        // bathroom
      {-3.2f, 1, -3, 2},        // bathroom doorway
      {3.2f, -3, 7, 3},         // bedroom
      {3, -1, 3.2f, 0},         // bedroom doorway
      {-1, -5, 1, -3.2f},       // closet
      {-0.5f, -3.2f, 0.5f, -3}, // closet doorway
      {-7, 3.2f, 7, 5},         // corridor
      {1, 3, 2, 3.2f},          // front doorway
      {10, 10, 13, 13},         // an island nobody reaches
  };
  return floors;
}

inline bool BakeFloors() {
  engine::NavMeshBuildSettings settings;
  settings.agentRadius = 0.25f;
  settings.cellSize = 0.1f;
  std::vector<engine::NavMeshBuildSource> sources;
  for (const Area& a : Floors()) {
    engine::NavMeshBuildSource floor;
    floor.vertices = {{a.xMin, 0, a.zMin}, {a.xMax, 0, a.zMin}, {a.xMax, 0, a.zMax}, {a.xMin, 0, a.zMax}};
    floor.triangles = {0, 2, 1, 0, 3, 2};
    sources.push_back(std::move(floor));
  }
  return engine::NavMesh::Bake(settings, sources);
}

inline engine::Transform* Node(engine::Transform* parent, const std::string& name, const engine::Vector3& position,
                               const std::string& tag = "Untagged") {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetTag(tag);
  if (parent) object->transform().SetParent(parent, false);
  object->transform().SetPosition(position);
  return &object->transform();
}

struct Actor {
  engine::Transform* root = nullptr;
  Player_Properties* properties = nullptr;
  Player_Interactions* interactions = nullptr;
  engine::Transform* pivot = nullptr;
};

struct Layout {
  Manager* hub = nullptr;
  Apartment_Manager* apartmentManager = nullptr;
  ApartmentAlone_Manager* apartmentAloneManager = nullptr;
  Hotspot_Properties* kitchen = nullptr;
  Hotspot_Properties* bathroom = nullptr;
  Hotspot_Properties* bedroom = nullptr;
  Hotspot_Properties* closet = nullptr;
  Hotspot_Properties* corridor = nullptr;
  Obj_Properties_Class* doorFront = nullptr;
  Obj_Properties_Class* doorBathroom = nullptr;
  Obj_Properties_Class* doorBedroom = nullptr;
  Obj_Properties_Class* doorCloset = nullptr;
  Obj_Properties_Class* doorElevator = nullptr;

  void Build(Manager* manager) {
    hub = manager;
    BakeFloors();
    kitchen = Room(L::Kitchen, "Kitchen", {-3.1f, -3.1f, 3.1f, 3.1f});
    bathroom = Room(L::Bathroom, "Bathroom", {-7, 0, -3.1f, 3.25f});
    bedroom = Room(L::Bedroom, "Bedroom", {3.1f, -3.1f, 7, 3.25f});
    closet = Room(L::Closet, "Closet", {-1, -5, 1, -3.1f});
    corridor = Room(L::Outside, "Outside", {-7, 3.25f, 7, 5});
    doorBathroom = Door("Door_Bathroom", L::Bathroom, {-3.1f, 0, 1.5f}, {-3.6f, 0, 1.5f}, {-2.6f, 0, 1.5f});
    doorBedroom = Door("Door_Bedroom", L::Bedroom, {3.1f, 0, -0.5f}, {3.6f, 0, -0.5f}, {2.6f, 0, -0.5f});
    doorCloset = Door("Door_Closet", L::Closet, {0, 0, -3.1f}, {0, 0, -3.6f}, {0, 0, -2.6f});
    doorFront = Door("Door_Front", L::Kitchen, {1.5f, 0, 3.1f}, {1.5f, 0, 2.6f}, {1.5f, 0, 3.6f});
    doorElevator = Door("Door_Elevator", L::Elevator, {1.5f, 0, 8}, {1.5f, 0, 7.5f}, {1.5f, 0, 8.5f});
    hub->allDoorsList = {doorBathroom, doorBedroom, doorCloset, doorFront};
    hub->objElevatorDoor = doorElevator;

    engine::GameObject* assets = engine::GameObject::Create("AssetManager");
    apartmentManager = assets->AddComponent<Apartment_Manager>();
    apartmentAloneManager = assets->AddComponent<ApartmentAlone_Manager>();
    apartmentManager->doorFront = doorFront;
    apartmentManager->doorBathroom = doorBathroom;
    apartmentManager->doorBedroom = doorBedroom;
    apartmentManager->doorCloset = doorCloset;
    apartmentAloneManager->doorFront = doorFront;
    apartmentAloneManager->doorBathroom = doorBathroom;
    apartmentAloneManager->doorBedroom = doorBedroom;
    apartmentAloneManager->doorCloset = doorCloset;
    hub->apartmentManager = apartmentManager;
    hub->apartmentAloneManager = apartmentAloneManager;
  }

  // A room volume on the room layer under the area, with its camera target 10 above.
  Hotspot_Properties* Room(L location, const std::string& name, const Area& a) {
    engine::GameObject* object = engine::GameObject::Create("Hotspot_" + name);
    object->SetActive(false);
    object->SetLayer(12);
    object->transform().SetPosition({(a.xMin + a.xMax) / 2, -0.5f, (a.zMin + a.zMax) / 2});
    object->AddComponent<engine::BoxCollider>()->SetSize({a.xMax - a.xMin, 0.2f, a.zMax - a.zMin});
    auto* room = object->AddComponent<Hotspot_Properties>();
    room->hotspot->location = location;
    room->hotspot->name = name;
    room->hotspot->cameraTarget =
        Node(&object->transform(), "CameraTarget", {(a.xMin + a.xMax) / 2, 10, (a.zMin + a.zMax) / 2});
    object->SetActive(true);
    return room;
  }

  // A door with its entry and exit triggers (the set-up lists them in that order).
  static Obj_Properties_Class* Door(const std::string& name, L location, const engine::Vector3& position,
                                    const engine::Vector3& entry, const engine::Vector3& exit) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Object");
    object->SetActive(false);
    object->transform().SetPosition(position);
    auto* door = object->AddComponent<Obj_Properties_Class>();
    door->objectClass = Obj_Properties_Class::objectClassList::Door;
    door->doorProperties.location = location;
    engine::Transform* entryTrigger = Node(&object->transform(), "TriggerEntry", entry, "Trigger");
    door->doorProperties.triggerEntry = entryTrigger;
    door->doorProperties.triggerExit = Node(&object->transform(), "TriggerExit", exit, "Trigger");
    object->SetActive(true);
    return door;
  }

  // A standing actor with its ground pivot, a body collider on its layer, an
  // inventory slot parent and the hub's references when it is one of the four.
  Actor MakeActor(const std::string& name, Manager::Actors identity, const engine::Vector3& position,
                  const std::string& layer) const {
    Actor actor;
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Character");
    object->SetLayer(engine::LayerMask::NameToLayer(layer));
    object->SetActive(false);
    actor.properties = object->AddComponent<Player_Properties>();
    actor.interactions = object->AddComponent<Player_Interactions>();
    auto* body = object->AddComponent<engine::BoxCollider>();
    body->SetSize({0.5f, 1.8f, 0.5f});
    body->SetCenter({0, 0.9f, 0});
    actor.properties->actor = identity;
    actor.properties->actorName = name.substr(name.find('_') + 1);
    actor.properties->isInsideApartment = std::make_shared<ActorProperty>("isInsideApartment");
    actor.root = &object->transform();
    actor.root->SetPosition(position);
    actor.pivot = Node(actor.root, "NavMeshPivot", position);
    actor.properties->actorNavMeshPivotPosRef = actor.pivot;
    object->SetActive(true);
    hub->allActiveSceneActors.push_back(actor.root);
    switch (identity) {
      case Manager::Actors::Player:
        hub->actorPlayer = actor.root;
        hub->actorPlayerProperties = actor.properties;
        break;
      case Manager::Actors::Wife:
        hub->actorWife = actor.root;
        hub->actorWifeProperties = actor.properties;
        break;
      case Manager::Actors::Cop:
        hub->actorCop = actor.root;
        hub->actorCopProperties = actor.properties;
        break;
      default: break;
    }
    return actor;
  }
};

}  // namespace apartment
