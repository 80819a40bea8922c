/*
 * Gives the object tests a running engine, a hub and builders for actors, rooms, pick-ups and
 * holders. SetUp starts the runtime before it creates the first object, then links the hub to its
 * components; TearDown also undoes the static state that would outlive a test. The object builders
 * return inactive objects, so the order is to make one, fill its fields and then call Wake.
 * MakeActor and MakeRoom differ: they finish their object and activate it themselves. MakeActor
 * also writes to the hub, which the tests and the objects share.
 */
#pragma once
// A small world: the hub, the content object with a few object names, the
// sound banks of the objects' sounds, actors
// with bones and inventory slots, and objects built inactive so that their
// authored fields are set before they set themselves up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SFX_Interactions.h"
#include "SoundSupport.h"
#include "actions/Object_Manager.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/DialogLine.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"

namespace worldobjects {

using C = Obj_Properties_Class::objectClassList;
using U = Obj_Properties_Class::usableTypeList;
using P = Obj_Properties_Class::PickUpParent;

// Plain pointers into the scene, which own nothing. The slot does not hang below the root: it
// belongs to a separate inventory parent.
struct Actor {
  engine::Transform* root = nullptr;
  Player_Properties* properties = nullptr;
  Player_Interactions* interactions = nullptr;
  engine::Transform* hand = nullptr;
  engine::Transform* spine = nullptr;
  engine::Transform* slot = nullptr;  // its first inventory slot
};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    // Static, so it would carry over into the next test; TearDown sets it back to None.
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    engine::GameObject* content = engine::GameObject::Create("ContentManager");
    content->SetTag("ContentManager");
    objects = content->AddComponent<Object_Manager>();
    // Each id becomes one line. ObjMug, for example, gets the key ActorSingleLines/ObjMug and the
    // English text "name of ObjMug", which tests compare against. A test that expects the name of
    // a further object needs its id added here.
    for (const char* id : {"ObjMug", "ObjBowl", "ObjKeys", "ObjDoor", "ObjDoorFront", "ObjDoorElevator", "ObjWindow",
                           "ObjPlate", "ObjRevolver", "ObjPresent", "ObjWatch", "ObjDrawer", "ObjFridge"}) {
      auto line = std::make_shared<DialogLine>();
      line->audioKeyName = std::string("ActorSingleLines/") + id;
      line->en_US = std::string("name of ") + id;
      objects->availableTextLines.push_back(line);
    }
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
    hub->sfxInteractions = hubObject->AddComponent<SFX_Interactions>();
    hub->knowledgeInteractions = hubObject->AddComponent<Knowledge_Interactions>();
    hub->storyWorld = content->AddComponent<Story_World>();
    hub->storyPlayer = content->AddComponent<Story_Player>();
    // Drops whatever the set-up logged, so that a test sees only its own messages.
    log.Clear();
  }
  void TearDown() override {
    // The table is reached through a static function and outlives the fixture, so its entries
    // would otherwise leak into the next test.
    ToolsDialog::textLineIDLookUp().clear();
    runtime.reset();
    engine::LayerMask::ResetTable();
    ToolsScenes::activeSceneType = SceneType::None;
  }

  // An actor standing at the position, with a hand and a spine bone and an inventory slot.
  Actor MakeActor(const std::string& name, Manager::Actors identity, const engine::Vector3& position,
                  const std::string& inventoryParent) {
    Actor actor;
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Character");
    // Stays inactive until identity, bones and inventory slot exist, so the components wake with
    // all of them in place.
    object->SetActive(false);
    actor.properties = object->AddComponent<Player_Properties>();
    actor.interactions = object->AddComponent<Player_Interactions>();
    actor.properties->actor = identity;
    actor.root = &object->transform();
    actor.root->SetPosition(position);
    actor.hand = Child(actor.root, "Hand_R", "Bone");
    actor.spine = Child(actor.root, "Spine", "Bone");
    actor.properties->boneRightHand = actor.hand;
    actor.properties->boneSpine = actor.spine;
    actor.properties->boneHead = Child(actor.root, "Head", "Bone", {0, 1.7f, 0});
    // The inventory parent has no parent of its own. It is made before the actor is activated, and
    // its name is the caller's choice, such as Player_UI.
    engine::Transform* ui = Child(nullptr, inventoryParent, "Untagged");
    actor.slot = Child(ui, "Slot_01", "Slot_Actor");
    object->SetActive(true);
    // The hub is told about the actor here by hand. Each actor joins the list, but only Player,
    // Wife and Cop also get a pointer of their own; another identity must be looked up in the
    // list.
    hub->allActiveSceneActors.push_back(actor.root);
    switch (identity) {
      case Manager::Actors::Player: hub->actorPlayer = actor.root; break;
      case Manager::Actors::Wife: hub->actorWife = actor.root; break;
      case Manager::Actors::Cop: hub->actorCop = actor.root; break;
      default: break;
    }
    return actor;
  }

  // With a null parent the new object stays at the top level, where its local position is also its
  // world position. Otherwise the offset counts from the parent.
  static engine::Transform* Child(engine::Transform* parent, const std::string& name, const std::string& tag,
                                  const engine::Vector3& local = {}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(tag);
    if (parent) object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(local);
    return &object->transform();
  }

  // An inactive interactive object with a collider; Wake() sets it up.
  Obj_Properties_Class* MakeObject(const std::string& name, C objectClass, U use = U::None,
                                   ObjectID id = ObjectID::None, const engine::Vector3& position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Object");
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>();
    object->transform().SetPosition(position);
    auto* properties = object->AddComponent<Obj_Properties_Class>();
    properties->objectClass = objectClass;
    properties->usableType = use;
    properties->baseDescription.objectID = id;
    return properties;
  }
  // A pick-up with its mesh parent and grip point.
  Obj_Properties_Class* MakePickUp(const std::string& name, U use, ObjectID id) {
    Obj_Properties_Class* object = MakeObject(name, C::PickUp, use, id);
    // This is the object whose active state tells a test whether the pick-up can be seen.
    object->pickUpProperties.meshParent = &Child(&object->transform(), "Mesh", "Untagged")->gameObject();
    Child(&object->transform(), "BoneOffset", "Untagged", {0, 0.1f, 0});
    return object;
  }
  // Returns its argument so that building and waking fit into one expression. Use it only once the
  // authored fields are set.
  static Obj_Properties_Class* Wake(Obj_Properties_Class* object) {
    object->gameObject().SetActive(true);
    return object;
  }
  // A drop surface or container with its slots (tag "Slot_Object") as children.
  Obj_Properties_Class* MakeHolder(const std::string& name, C objectClass, ObjectID id, int slots,
                                   const engine::Vector3& position = {}) {
    Obj_Properties_Class* holder = MakeObject(name, objectClass, U::None, id, position);
    // Slots lie 0.2 apart along x at height 1: three of them sit at x = 0, 0.2 and 0.4. Their
    // names count from zero, so the first slot of Drawer is Drawer_Slot_0, and tests find it by
    // that name.
    for (int i = 0; i < slots; ++i)
      Child(&holder->transform(), name + "_Slot_" + std::to_string(i), "Slot_Object", {0.2f * static_cast<float>(i), 1, 0});
    Child(&holder->transform(), "SnapCenter", "Untagged", {0, 1, 0});
    return holder;
  }
  // A room volume under the area, on the room layer, with its camera target.
  Hotspot_Properties* MakeRoom(Manager::currentLocation location, const engine::Vector3& center) {
    engine::GameObject* object = engine::GameObject::Create("Hotspot");
    object->SetActive(false);
    object->SetLayer(12);
    // The box is 0.2 high and its middle lies 0.5 below the given centre, so it spans from 0.6 to
    // 0.4 below it. Sideways it reaches 5 units each way, and objects meant to be in the room must
    // stand within that.
    object->transform().SetPosition(center + engine::Vector3(0, -0.5f, 0));
    object->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
    auto* room = object->AddComponent<Hotspot_Properties>();
    // The hotspot is written to while the room is still inactive, so it has to exist as soon as
    // the component is added.
    room->hotspot->location = location;
    room->hotspot->cameraTarget = Child(&object->transform(), "CameraTarget", "Untagged");
    object->SetActive(true);
    return room;
  }
  // A flat walkable floor around the origin.
  static bool BakeFloor(float half) {
    // The agent radius keeps the walkable area about 0.25 away from the edges, so the floor must
    // be somewhat larger than the paths a test needs.
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.25f;
    settings.cellSize = 0.1f;
    engine::NavMeshBuildSource floor;
    floor.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    // Two triangles split the square along the diagonal from corner 0 to corner 2. Both list their
    // corners so that the cross product of their edges points up; turning one round would make it
    // face down.
    floor.triangles = {0, 2, 1, 0, 3, 2};
    return engine::NavMesh::Bake(settings, {floor});
  }

  // Built with the fixture, before SetUp creates the runtime, so it also captures what the engine
  // logs while starting.
  engine::LogCapture log;
  std::unique_ptr<engine::Runtime> runtime;
  Manager* hub = nullptr;
  Object_Manager* objects = nullptr;
};

}  // namespace worldobjects
