#pragma once
// The parts every level is made of: rooms, floors and walls, doors, the object
// kinds, floor spots and actors. Every object's root stands on the floor
// (height 0), so the pivots below it are on the floor by construction.
#include <map>
#include <string>
#include <vector>

#include "SceneContent.h"
#include "SceneWriter.h"

namespace SceneBuild {

// Layers, object kinds, uses, identities and rooms by their numbers in the game.
namespace Layer {
inline constexpr int Static = 8, Collision = 9, Player = 10, Objects = 11, Rooms = 12, Wife = 13, Burglar = 14, Inventory = 17,
                     ShadowPlane = 19, Ceiling = 25, UI = 5;
}
enum class Kind { Sit = 1, Container = 2, DropSurface = 3, PickUp = 4, Door = 5, BoltLock = 6, Static = 11 };
enum class Use {
  None = 0, Gun = 2, Clock = 3, Book = 4, Mug = 6, Plate = 8, Phone = 9, Knife = 11, Peephole = 12, Switch = 13,
  Audio = 14, ToiletFlush = 15, Painting = 16, Handcuffs = 17, Candle = 18, Flower = 20, Present = 21
};
namespace Id {
inline constexpr int Knife = 10, BabyClothes = 30, Bowl = 50, Handcuffs = 60, Keys = 70, Mug = 80, Newspaper = 90,
                     Phone = 100, Watch = 120, Present = 140, Revolver = 150, Pills = 160, Spoon = 170, Book = 180,
                     Candle = 182, KeyBox = 183, Couch = 210, Bed = 220, Chair = 230, Drawer = 250,
                     MedicineCabinet = 260, Clothes = 270, Fridge = 290, VentilationGrid = 300, ToiletSeat = 301,
                     ToiletFlush = 302, Plant = 320, Door = 360, Clock = 400, Window = 410, Switch = 420, Sink = 430,
                     Radio = 480, Peephole = 490, Painting = 500, Flower = 501, DropSurface = 510, BoltLock = 520,
                     ChairOffice = 570, Shower = 600;
}
namespace Room {
inline constexpr int Bathroom = 0, Bedroom = 1, Kitchen = 2, Outside = 4, Exterior = 5, Elevator = 6, None = 8,
                     ExteriorHall = 9, Closet = 10, Office = 11, BedroomFlower = 14, KitchenFridge = 15;
}

struct Rect {
  double x0, z0, x1, z1;
  V3 Centre() const { return {(x0 + x1) / 2, 0, (z0 + z1) / 2}; }
};

// A room: its name, identity, floor and the volume that tells it (which may
// reach over a doorway into the wall).
struct RoomDef {
  std::string name;
  int location;
  Rect floor;
  Rect volume;
  std::string floorMaterial;
};

// A wall segment along x (z fixed) or along z (x fixed), with openings.
struct WallDef {
  bool alongX;
  double fixed, from, to;
  std::vector<std::pair<double, double>> gaps;
};

// The level's fixed geometry: one floor per room (tagged "Floor") and the walls
// (tagged "Collision"), on the collision layer, marked for the navigation bake
// and drawn by the main camera.
std::vector<Node> FloorsAndWalls(const std::string& prefix, const std::vector<RoomDef>& rooms,
                                 const std::vector<WallDef>& walls);
// A room's floor mesh: its path and its file.
std::string FloorMeshPath(const RoomDef& room);
GeneratedFile FloorMesh(const RoomDef& room);
// One room volume (layer 12) per room with its camera target, switch and window.
Node RoomVolume(const RoomDef& room, const std::string& lightSwitch, const std::string& window);

struct DoorDef {
  std::string name;
  V3 at;
  double yaw;  // local +z runs from the entry side to the exit side
  int location = Room::None;
  bool open = false;
  bool sliding = false;
  bool automatic = false;
  bool fake = false;
  bool usesKey = false;
  bool mirror = false;
  double width = 1.0;
  std::string peephole;  // the peephole object's path, if any
};
Node Door(const DoorDef& d);

// The common object block: kind, use, identity, a selection collider at a
// height, its caption and snap centre.
struct ObjectDef {
  std::string name;
  Kind kind;
  Use use = Use::None;
  int id = 0;
  V3 at;
  double yaw = 0;
  V3 size{0.5, 0.5, 0.5};
  double height = 0.5;  // the collider's centre above the floor
};
Node ObjectNode(const ObjectDef& o, Json fields);
// A pick-up below a slot: full path (its name is the last part), use and identity.
Node PickUp(const std::string& path, Use use, int id, Json extra = Json::object(), int startParent = -1);
// The screen child of the phone at that path.
Node PhoneScreen(const std::string& phonePath);

// A floor spot with its reference nodes and polygon.
struct FloorSpotDef {
  std::string name;
  int type;  // Handcuffed 0, KnifeAttack 2, Suicide 3, StabSelf 4
  V3 at;
  double yaw = 0;
  bool electrocution = false, wifeAlone = false, firstOnly = false, frontDoorOnly = false;
  std::vector<std::string> pairs;
};
Node FloorSpot(const FloorSpotDef& s);

struct ActorDef {
  std::string name;  // "ACTOR_PLAYER" ...
  std::string model;  // template path
  int layer;
  V3 at;
  double yaw = 0;
  bool player = false;
  bool active = true;  // takes part in the level (the officer's wife does not)
};
Node Actor(const ActorDef& a);

// The three clock rings and two hands of a clock face, as children.
Node ClockFace(const std::string& path, bool withHands);
// A wall clock without hands of its own: its rings on its face, a pivot in front.
Node StaticClock(const ObjectDef& o);

// Ambience emitters of the given identities, at points of their rooms.
std::vector<Node> AmbienceEmitters(const std::vector<std::pair<int, V3>>& emitters);

// "ObiCollision": the colliders the blood's fluid meets, by name and place.
Node FluidColliders(const std::vector<std::pair<std::string, V3>>& colliders);

// The level's walkable-mesh settings (the AssetManager's NavMeshSurface).
Json NavMeshSettings();

inline constexpr const char* kActorMaterial = "Physics/Materials/Actor";
// The plane the player's shadow mesh is shown on.
inline constexpr const char* kShadowPlanePrefab = "Prefabs/Shadows/ShadowPlane";

}  // namespace SceneBuild
