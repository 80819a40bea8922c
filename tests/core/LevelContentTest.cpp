// The bundled level pairs as the game plays them: each pair loads and sets up
// without an authoring error, the set-up components' references all resolve,
// the baked mesh joins the rooms through their doors, the rooms tell where a
// point lies, and the actors' models carry the bones the game aims at.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "story/Story_Player.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"
#include "world/Office_Manager.h"
#include "world/ToolsObject.h"

using hubtest::HubTest;
using Room = Manager::currentLocation;

namespace {

// The registered reference fields of a component that are unset, or lists
// holding an unset entry.
std::vector<std::string> UnsetReferences(const engine::Component& component) {
  std::vector<std::string> unset;
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(component);
  if (!type) return {"<unregistered>"};
  for (const engine::ComponentField& field : type->fields()) {
    if (field.expected != "a path" && field.expected != "a list of paths") continue;
    engine::Json::Value value;
    field.get(component, value);
    bool missing = value.is_null() || (value.is_array() && value.empty());
    if (value.is_array())
      for (const auto& entry : value) missing = missing || entry.is_null();
    if (missing) unset.push_back(field.name);
  }
  return unset;
}

engine::Transform* Find(const std::string& path) {
  engine::GameObject* found = engine::GameObject::Find(path);
  return found ? &found->transform() : nullptr;
}

struct Placed {
  std::string path;
  engine::Transform* transform;
};

// Every active object of the level with the given tag, with its path.
void Tagged(engine::Transform& t, const std::string& tag, const std::string& path, std::vector<Placed>& out) {
  const std::string here = path.empty() ? t.gameObject().name() : path + "/" + t.gameObject().name();
  if (t.gameObject().CompareTag(tag) && t.gameObject().activeInHierarchy()) out.push_back({here, &t});
  for (std::size_t i = 0; i < t.childCount(); ++i) Tagged(*t.GetChild(i), tag, here, out);
}

std::vector<Placed> TaggedInActiveScene(const std::string& tag) {
  std::vector<Placed> out;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
    Tagged(root->transform(), tag, "", out);
  return out;
}

struct PairCase {
  const char* name;
  SceneType type;
  bool laterLoop;
};

class LevelPairs : public HubTest, public ::testing::WithParamInterface<PairCase> {};

}  // namespace

// The loop's start shows one of the navigation blockers of the hallway and the
// apartment; the level's own floors and doors are walked without them.
static void LiftBlockers(Manager& hub) {
  for (engine::GameObject* blocker :
       {hub.apartmentManager ? hub.apartmentManager->blockerCorridor.get() : nullptr,
        hub.apartmentManager ? hub.apartmentManager->blockerApartment.get() : nullptr,
        hub.apartmentAloneManager ? hub.apartmentAloneManager->blockerCorridor.get() : nullptr,
        hub.apartmentAloneManager ? hub.apartmentAloneManager->blockerApartment.get() : nullptr})
    if (blocker) blocker->SetActive(false);
}

TEST_P(LevelPairs, SetsUpWithoutAnAuthoringErrorAndEveryReferenceResolves) {
  const PairCase& c = GetParam();
  Manager* hub = BootIntoLevel(c.type);
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(ToolsScenes::activeSceneType, c.type);
  if (c.laterLoop) {
    hub->worldInteractions->SetEnabled(false);
    hub->StartSelectedScene(c.type);
    runtime->RunFrames(3);
    ASSERT_EQ(ToolsScenes::activeSceneType, c.type);
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // Every key and field the level files name is one the game reads.
  for (const auto& e : log.Entries())
    for (const char* unread : {" has no field ", ": unknown key ", "unregistered type"})
      EXPECT_EQ(e.message.find(unread), std::string::npos) << e.message;

  const engine::Component* setUp = c.type == SceneType::Apartment        ? hub->apartmentManager.get()
                                   : c.type == SceneType::ApartmentAlone ? static_cast<const engine::Component*>(hub->apartmentAloneManager.get())
                                                                         : hub->officeManager.get();
  ASSERT_NE(setUp, nullptr);
  EXPECT_EQ(setUp->gameObject().name(), "AssetManager");
  EXPECT_EQ(UnsetReferences(*setUp), std::vector<std::string>{});
  if (c.type == SceneType::Office) {
    EXPECT_EQ(hub->officeManager->officeClockMinutesHand.get(), Find("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Minutes"));
    EXPECT_EQ(hub->officeManager->officeClockSecondsHand.get(), Find("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Seconds"));
    EXPECT_NE(hub->officeManager->officeClockMinutesHand.get(), nullptr);
  }

  // A footstep in the middle of each room lands on a floor mesh whose material
  // names the surface kind as a whole number.
  for (const auto& room : hub->allHotspotsList) {
    ASSERT_TRUE(room);
    const engine::Vector3 centre = room->transform().position();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({centre.x, 0.5f, centre.z}, engine::Vector3::down, hit, 1.0f, hub->maskFootsteps))
        << room->gameObject().name();
    EXPECT_NE(dynamic_cast<engine::MeshCollider*>(hit.collider), nullptr) << room->gameObject().name();
    const auto& material = hit.collider->sharedMaterial();
    ASSERT_TRUE(material) << room->gameObject().name();
    EXPECT_GT(material->dynamicFriction, 0.0f) << material->name;
    EXPECT_FLOAT_EQ(material->dynamicFriction, std::round(material->dynamicFriction)) << material->name;
  }

  // Every pivot and trigger stands exactly on the floor and on the baked mesh.
  LiftBlockers(*hub);
  runtime->RunFrames(1);
  const std::vector<Placed> triggers = TaggedInActiveScene("Trigger");
  EXPECT_FALSE(triggers.empty());
  for (const Placed& p : triggers) {
    EXPECT_FLOAT_EQ(p.transform->position().y, 0.0f) << p.path;
    EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh(p.transform->position())) << p.path;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPairs,
                         ::testing::Values(PairCase{"ApartmentFirstEntry", SceneType::Apartment, false},
                                           PairCase{"ApartmentLaterLoop", SceneType::Apartment, true},
                                           PairCase{"ApartmentAlone", SceneType::ApartmentAlone, false},
                                           PairCase{"Office", SceneType::Office, false}),
                         [](const ::testing::TestParamInfo<PairCase>& p) { return std::string(p.param.name); });

namespace {

class ApartmentScenes : public HubTest, public ::testing::WithParamInterface<SceneType> {
 protected:
  // The set-up's door of that name in either apartment scene.
  static Obj_Properties_Class* DoorOf(const std::string& name) {
    engine::GameObject* door = engine::GameObject::Find(name);
    return door ? door->GetComponent<Obj_Properties_Class>() : nullptr;
  }
  static const Hotspot* RoomOf(const Manager& hub, Room room) {
    for (const auto& r : hub.allHotspotsList)
      if (r && r->hotspot && r->hotspot->location == room) return r->hotspot.get();
    return nullptr;
  }
  static bool PathComplete(const engine::Vector3& from, const engine::Vector3& to) {
    engine::NavMeshPath path;
    return engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path) &&
           path.status == engine::NavMeshPathStatus::PathComplete;
  }
  // The story's step is held so the elevator does not close itself meanwhile.
  void OpenEveryDoor(Manager& hub) {
    LiftBlockers(hub);
    hub.storyPlayer->SetEnabled(false);
    for (const auto& door : hub.allDoorsList) door->doorProperties.SetDoorState(PlayerActionParameter::Open, nullptr);
    runtime->RunFrames(2);
  }
};

}  // namespace

TEST_P(ApartmentScenes, EachPointTellsItsRoomAndTheRoomsJoinThroughTheirDoors) {
  Manager* hub = BootIntoLevel(GetParam());
  ASSERT_NE(hub, nullptr);
  struct Where {
    const char* path;
    Room room;
  };
  const std::vector<Where> points = {
      {"WAYPOINTS/waypointPlayerStart", Room::Kitchen},   {"WAYPOINTS/waypointHouseEntry", Room::Kitchen},
      {"WAYPOINTS/hotspotOutside", Room::Outside},        {"WAYPOINTS/waypointElevatorStart", Room::Elevator},
      {"Door_Bathroom/Trigger_Entry", Room::Bathroom},    {"Door_Bedroom/Trigger_Entry", Room::Bedroom},
      {"Door_Closet/Trigger_Entry", Room::Closet},         {"CorridorLight_02", Room::Exterior},
      {"Door_Elevator/Trigger_Exit", Room::ExteriorHall},
  };
  for (const Where& w : points) {
    engine::Transform* t = Find(w.path);
    ASSERT_NE(t, nullptr) << w.path;
    const auto room = ToolsObject::GetSelectedPosHotspot(t->position());
    ASSERT_TRUE(room) << w.path;
    EXPECT_EQ(room->location, w.room) << w.path;
  }
  // Off the mesh and in no room.
  EXPECT_FALSE(ToolsActors::IsPosInsideNavMesh({-26, 0, 0}));
  const auto nowhere = ToolsObject::GetSelectedPosHotspot({-26, 0, 0});
  EXPECT_TRUE(!nowhere || nowhere->location == Room::None);

  struct Connection {
    Room from, to;
    const char* door;  // "" for none
  };
  const std::vector<Connection> connections = {
      {Room::Bathroom, Room::Kitchen, "Door_Bathroom"}, {Room::Kitchen, Room::Bathroom, "Door_Bathroom"},
      {Room::Kitchen, Room::Bedroom, "Door_Bedroom"},   {Room::Kitchen, Room::Exterior, "Door_Front"},
      {Room::Kitchen, Room::Closet, "Door_Closet"},     {Room::Outside, Room::Kitchen, "Door_Front"},
      {Room::Outside, Room::Elevator, "Door_Elevator"}, {Room::Exterior, Room::Kitchen, ""},
      {Room::ExteriorHall, Room::Bedroom, "Door_Front"}, {Room::Elevator, Room::Kitchen, "Door_Elevator"},
  };
  for (const Connection& c : connections) {
    const Hotspot* from = RoomOf(*hub, c.from);
    const Hotspot* to = RoomOf(*hub, c.to);
    ASSERT_TRUE(from && to) << static_cast<int>(c.from) << " " << static_cast<int>(c.to);
    Obj_Properties_Class* expected = *c.door ? DoorOf(c.door) : nullptr;
    EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, from, to), expected)
        << static_cast<int>(c.from) << " to " << static_cast<int>(c.to) << " " << c.door;
  }

  // The closed front door cuts the apartment from the hallway; with the doors
  // open the player walks from the elevator into every room.
  const engine::Vector3 kitchen = Find("WAYPOINTS/waypointPlayerStart")->position();
  const engine::Vector3 hallway = Find("WAYPOINTS/hotspotOutside")->position();
  EXPECT_FALSE(PathComplete(kitchen, hallway));
  OpenEveryDoor(*hub);
  ASSERT_TRUE(hub->actorPlayer);
  const engine::Vector3 start = hub->actorPlayer->transform().position();
  for (const Where& w : points) {
    engine::Vector3 floor = Find(w.path)->position();
    floor.y = 0;
    EXPECT_TRUE(PathComplete(start, floor)) << w.path;
  }

  // A tap in the bathroom's corner whose nearest walkable point is in the
  // corridor sends the player to the bathroom door.
  const engine::Vector3 tap{-1.6f, 0, -5.499f};
  ASSERT_EQ(ToolsObject::GetSelectedPosHotspot(tap)->location, Room::Bathroom);
  engine::NavMeshHit sample;
  ASSERT_TRUE(engine::NavMesh::SamplePosition(tap, sample, 1.5f, 1));
  ASSERT_EQ(ToolsObject::GetSelectedPosHotspot(sample.position)->location, Room::Outside);
  const auto* player = hub->actorPlayer->GetComponent<Player_Properties>();
  EXPECT_EQ(ToolsActors::GetValidFloorPosFromPoint(hub, *player, tap),
            DoorOf("Door_Bathroom")->doorProperties.triggerEntry->position());
}

// A door left open in one loop is shut again at the next, its doorway closed to
// walking; the bedroom door, shut in play, stands open again.
TEST_P(ApartmentScenes, TheFrontDoorOpenedInPlayShutsTheHallwayOffAgainAtTheNextLoop) {
  Manager* hub = BootIntoLevel(GetParam());
  ASSERT_NE(hub, nullptr);
  const engine::Vector3 kitchen = Find("WAYPOINTS/waypointPlayerStart")->position();
  const engine::Vector3 hallway = Find("WAYPOINTS/hotspotOutside")->position();
  Obj_Properties_Class* door = DoorOf("Door_Front");
  Obj_Properties_Class* bedroom = DoorOf("Door_Bedroom");
  ASSERT_TRUE(door && bedroom);
  hub->storyPlayer->SetEnabled(false);
  LiftBlockers(*hub);
  door->doorProperties.SetDoorState(PlayerActionParameter::Open, nullptr);
  bedroom->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  runtime->RunFrames(60);
  ASSERT_EQ(bedroom->doorProperties.doorState, Obj_Properties_Class::DoorState::Closed);
  ASSERT_TRUE(PathComplete(kitchen, hallway));

  hub->worldInteractions->SetEnabled(false);
  hub->StartSelectedScene(GetParam());
  runtime->RunFrames(3);
  // The start state asks the door to shut; its leaf moves once the loop's world runs.
  EXPECT_EQ(door->doorProperties.doorState, Obj_Properties_Class::DoorState::Closing);
  hub->worldInteractions->ActivateWorldObjects();
  runtime->RunFrames(60);
  EXPECT_EQ(door->doorProperties.doorState, Obj_Properties_Class::DoorState::Closed);
  EXPECT_FALSE(PathComplete(kitchen, hallway));
  EXPECT_EQ(bedroom->doorProperties.doorState, Obj_Properties_Class::DoorState::Open);
}

// The bed lies between the two strips beside it, and each side of it is walked
// to from its own strip.
TEST_F(HubTest, TheApartmentsBedLiesBetweenTheBedroomStrips) {
  ASSERT_NE(BootIntoLevel(SceneType::Apartment), nullptr);
  engine::GameObject* bed = engine::GameObject::Find("Bed");
  ASSERT_NE(bed, nullptr);
  const engine::Bounds bedBounds = bed->GetComponent<engine::Collider>()->bounds();
  const engine::Rect stripLeft = ToolsActors::GetBedroomStripeArea(0), stripRight = ToolsActors::GetBedroomStripeArea(1);
  EXPECT_GE(bedBounds.min().z, std::max(stripLeft.yMin(), stripLeft.yMax()));
  EXPECT_LE(bedBounds.max().z, std::min(stripRight.yMin(), stripRight.yMax()));
  EXPECT_FALSE(ToolsActors::IsPositionInsideBedroomStripeAreas(bed->transform().position()));
  EXPECT_TRUE(ToolsActors::IsPositionInsideBedroomStripeAreas(Find("Bed/TriggerLeftSide/GoTo")->position(), 0));
  EXPECT_TRUE(ToolsActors::IsPositionInsideBedroomStripeAreas(Find("Bed/TriggerRightSide/GoTo")->position(), 1));

}

INSTANTIATE_TEST_SUITE_P(Levels, ApartmentScenes, ::testing::Values(SceneType::Apartment, SceneType::ApartmentAlone),
                         [](const ::testing::TestParamInfo<SceneType>& p) {
                           return std::string(p.param == SceneType::Apartment ? "Apartment" : "ApartmentAlone");
                         });

namespace {

struct ActorCase {
  SceneType level;
  const char* actor;
  const char* cloth;  // "" for none
};

class LevelActorModels : public HubTest, public ::testing::WithParamInterface<ActorCase> {};

engine::Transform* FindBelow(engine::Transform& parent, const std::string& name) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

std::string ActorCaseName(const ::testing::TestParamInfo<ActorCase>& p) {
  const char* level = p.param.level == SceneType::Apartment ? "Apartment" : p.param.level == SceneType::Office ? "Office" : "Alone";
  return std::string(level) + "_" + p.param.actor;
}

}  // namespace

// The model named by each actor carries the bones the game finds by role and by
// name; a shot at each raycast bone hits that bone's collider on the actor's layer.
TEST_P(LevelActorModels, TheModelsBonesAreFoundAndShotOnTheActorsLayer) {
  const ActorCase& c = GetParam();
  Manager* hub = BootIntoLevel(c.level);
  ASSERT_NE(hub, nullptr);
  engine::GameObject* actor = engine::GameObject::Find(c.actor);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->tag(), "Character");
  const auto* properties = actor->GetComponent<Player_Properties>();
  ASSERT_NE(properties, nullptr);
  EXPECT_TRUE(properties->actorPhysicMaterial) << "its colliders' material";
  ASSERT_FALSE(properties->actorModelPrefab.empty());
  auto original = engine::Resources::Load(properties->actorModelPrefab);
  ASSERT_TRUE(original) << properties->actorModelPrefab;
  // Lifted clear of the furniture it may start in (the office chair), so only the body is in the way.
  if (auto* agent = actor->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
  actor->transform().SetPosition(actor->transform().position() + engine::Vector3(0, 10, 0));
  // The set-up's copy of the template; the officer's wife, no scene actor, gets hers here.
  engine::GameObject* model =
      properties->actorModel ? properties->actorModel.get() : engine::Instantiate(original, &actor->transform());
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->transform().IsChildOf(actor->transform()));
  auto* animator = model->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(FindBelow(model->transform(), "GunBone")) << "the gun's bone";
  EXPECT_TRUE(model->transform().Find("Meshes/Head")) << "the expressions' mesh";
  if (*c.cloth) {
    engine::Transform* cloth = model->transform().Find(std::string("Meshes/") + c.cloth);
    ASSERT_TRUE(cloth) << c.cloth;
    EXPECT_TRUE(cloth->gameObject().GetComponent<engine::Cloth>()) << "it swings";
  }
  runtime->RunFrame();

  using B = engine::HumanBodyBones;
  for (B role : {B::Head, B::Hips, B::RightHand, B::LeftHand, B::RightFoot, B::LeftFoot}) {
    const std::string roleName(engine::HumanBoneName(role));
    engine::Transform* bone = animator->GetBoneTransform(role);
    ASSERT_NE(bone, nullptr) << roleName;
    EXPECT_EQ(bone->gameObject().tag(), "Bone") << roleName;
    EXPECT_EQ(bone->gameObject().layer(), actor->layer()) << roleName;
    auto* collider = bone->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr) << roleName;
    const engine::Vector3 target = collider->bounds().center;
    const engine::Vector3 gun = target + actor->transform().forward() * 1.5f;
    const auto hit = ToolsActors::GunRaycast(gun, target);
    ASSERT_TRUE(hit) << roleName;
    EXPECT_EQ(hit->hitCollider.get(), collider) << roleName << " hit " << hit->hitCollider->gameObject().name();
    EXPECT_EQ(hit->hitCollider->gameObject().layer(), actor->layer()) << roleName;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelActorModels,
                         ::testing::Values(ActorCase{SceneType::Apartment, "ACTOR_PLAYER", "Tie_Cloth"},
                                           ActorCase{SceneType::Apartment, "ACTOR_WIFE", "Wife_Hair_Cloth_Bottom"},
                                           ActorCase{SceneType::Apartment, "ACTOR_COP", "Cop_Final_Cloth"},
                                           ActorCase{SceneType::Apartment, "ACTOR_COP_WIFE", ""},
                                           ActorCase{SceneType::ApartmentAlone, "ACTOR_PLAYER", "Tie_Cloth"},
                                           ActorCase{SceneType::Office, "ACTOR_PLAYER", "Tie_Cloth"},
                                           ActorCase{SceneType::Office, "ACTOR_FATHER", ""}),
                         ActorCaseName);
