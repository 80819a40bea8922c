/*
 * Builds the fixed part of the apartment as scene nodes: the floor plan, the doors, and the
 * switches, lights, fixtures and vents placed around it. The room and wall tables feed
 * StaticScene, which turns them into scene text, while SharedObjects returns the interactive
 * objects as a flat list of roots. Objects refer to each other by name or by slash-separated path
 * from a root, so a renamed node has to be renamed in each string that points to it. The tables
 * and the object positions share one set of world coordinates, so moving a wall also means moving
 * the doors, switches and windows on it.
 */
#include "ApartmentShell.h"

#include "QualityContent.h"

namespace SceneBuild::Apartment {

namespace {

// The rooms of the switches.
constexpr int kBathroom = 0, kBedroom = 1, kKitchen = 2;

// A switch on a wall: the object faces into its room, its pivot 0.65 in front.
Node Switch(const std::string& name, V3 at, double yaw, const std::string& light, int room, bool broken) {
  // The light is given by its root name, so it must match the name passed to RoomLight, as
  // "Light_Bedroom" does. The hand target is a path that ends in the HandIK child added below.
  Json f{{"switchProperties.switchLights", {light}}, {"switchProperties.handIKTarget", name + "/HandIK"},
         {"switchProperties.location", room}};
  if (broken) f["switchProperties.isBroken"] = true;
  Node n = ObjectNode({name, Kind::Static, Use::Switch, Id::Switch, at, yaw, {0.12, 0.12, 0.05}, 1.2}, f);
  n.Child(Trigger("Pivot", {0, 0, 0.65}));
  n.Child(Marker("HandIK", {0, 1.2, -0.02}));
  return n;
}

Node Window(const std::string& name, V3 at, double yaw, int id) {
  return ObjectNode({name, Kind::Static, Use::None, id, at, yaw, {1.2, 1.2, 0.1}, 1.5}, Json::object())
      .Child(Trigger("Pivot", {0, 0, 0.65}));
}

// A room's ceiling light, worked by its switch through its quality adjuster.
Node RoomLight(const std::string& name, V3 at, double intensity, const std::string& profile = kRoomLightProfile) {
  // The node stays a root under exactly this name, because the switches find their light by it.
  return Node(name)
      .At(at)
      .Comp("Light", Json{{"intensity", intensity}, {"range", 6.0}})
      .Comp("LightQualityAdjuster", QualityFields(profile));
}

// The outline's corners, clockwise seen from above (x east, z north).
const std::vector<std::pair<std::string, V3>>& OutlineCorners() {
  // Slightly above the ceilings, which StaticScene puts at 2.6.
  constexpr double h = 2.6387;  // the shadow plane's height
  // The order matters: each corner joins the next and the last joins the first, so a new corner
  // belongs between its neighbours, not at the end. The outline covers the four apartment rooms
  // and leaves out the corridor and elevator. The step from z 3.0 to 4.0 at x -1.5 is where the
  // kitchen reaches further north than the bedroom.
  static const std::vector<std::pair<std::string, V3>> corners{
      {"Target_BedroomNorthWest", {-5.5, h, 3.0}}, {"Target_BedroomNorthEast", {-1.5, h, 3.0}},
      {"Target_KitchenNorthWest", {-1.5, h, 4.0}}, {"Target_ClosetNorthEast", {6.6, h, 4.0}},
      {"Target_ClosetSouthEast", {6.6, h, 1.5}},   {"Target_ClosetSouthWest", {5.0, h, 1.5}},
      {"Target_KitchenSouthEast", {5.0, h, -5.5}}, {"Target_BathroomSouthWest", {-5.5, h, -5.5}}};
  return corners;
}

// A container against a wall: one pivot in front, slots inside.
Node Container(const ObjectDef& o, int slots, bool openable, bool hide, Json extra = Json::object()) {
  Json f{{"containerProperties", {{"isOpenable", openable}, {"hideContentsWhenClosed", hide}}},
         {"basicProperties.staticPivotList", {o.name + "/Pivot"}}};
  // The animator sits on the container node itself, so its path is just the name; the component is
  // added further down under the same condition.
  if (openable) f["containerProperties.objAnimator"] = o.name;
  // Extras are written last and replace a field with the same key. A dotted key such as
  // "containerProperties.lightInBathroomVent" is added beside the nested block, whereas an extra
  // called "containerProperties" would replace the block and lose both flags set above.
  for (auto& [key, value] : extra.items()) f[key] = value;
  Node n = ObjectNode(o, f);
  if (openable)
    n.Comp("Animator", Json{{"controller", "Container"}}).Comp("Obj_Anim_Interactions", Json{{"parentObjProperties", o.name}});
  n.Child(Trigger("Pivot", {0, 0, 0.65}));
  // Slots spread evenly from x -0.2 to 0.2 at the object's height: three slots land at -0.2, 0 and
  // 0.2. The max keeps the divisor at 1 for a single slot, which then sits at -0.2, not in the
  // middle. With zero slots the loop adds nothing and the caller can attach its own.
  for (int i = 1; i <= slots; ++i)
    n.Child(Marker("Slot_0" + std::to_string(i), {-0.2 + 0.4 * (i - 1) / std::max(1, slots - 1), o.height, 0})
                .Tag("Slot_Object"));
  return n;
}

// The plant's models: the plant per state, its pot whole and broken, three flowers.
Node PlantDahlia(bool alone) {
  const std::string p = "Plant_Dahlia";
  Json f{{"staticProperties.isInteractiveDescription", "Plant_objDescription"}};
  Node models("Models");
  // Each name serves as both the child node and the last part of the field that points to it, so
  // the two cannot drift apart. "vase", for example, gives flowerVariables.vase with the path
  // Plant_Dahlia/Models/vase.
  for (const char* m : {"plantDahlia_Dead", "plantDahlia_Dry", "plantDahlia_Drying", "plantDahlia_Growing",
                        "plantDahlia_Healthy", "plantDahlia_Normal", "vase", "vaseBroken"}) {
    models.Child(Node(m));
    f[std::string("flowerVariables.") + m] = p + "/Models/" + m;
  }
  // The same pairing one level deeper: flowerVariables.flower01.flowerDahlia_00 points to
  // Plant_Dahlia/Models/flower01/flowerDahlia_00. The seven model names repeat under each flower,
  // so only the flower's own node keeps their paths distinct.
  for (const char* flower : {"flower01", "flower02", "flower03"}) {
    Node fl(flower);
    for (const char* m : {"flowerDahlia_00", "flowerDahlia_01", "flowerDahlia_02", "flowerDahlia_03",
                          "flowerDahlia_03_Dead", "flowerDahlia_03_Dry", "flowerDahlia_Dry"}) {
      fl.Child(Node(m));
      f[std::string("flowerVariables.") + flower + "." + m] = p + "/Models/" + flower + "/" + m;
    }
    models.Child(fl);
  }
  (void)alone;
  Node n = ObjectNode({p, Kind::Static, Use::Flower, Id::Flower, {-5.1, 0, -1.2}, 90, {0.4, 0.8, 0.4}, 0.4}, f);
  n.Child(Trigger("Pivot", {0, 0, 0.65}));
  n.Child(models);
  return n;
}

}  // namespace

// Rectangles run min x, min z, max x, max z. In the second one the kitchen gives up 0.15 at each
// side and its neighbours gain it, so bedroom and kitchen still meet exactly, at x -1.35 instead
// of -1.5, and kitchen and closet at 4.85 instead of 5.0. Change such an edge in both rooms, or a
// gap or overlap appears between them.
const std::vector<RoomDef>& Rooms() {
  static const std::vector<RoomDef> rooms{
      {"Kitchen", Room::Kitchen, {-1.5, -5.5, 5.0, 4.0}, {-1.35, -5.5, 4.85, 4.0}, "Physics/Materials/Wood"},
      {"Bedroom", Room::Bedroom, {-5.5, -2.5, -1.5, 3.0}, {-5.5, -2.5, -1.35, 3.0}, "Physics/Materials/Wood"},
      {"Bathroom", Room::Bathroom, {-5.5, -5.5, -1.5, -2.5}, {-5.5, -5.5, -1.35, -2.5}, "Physics/Materials/Tiles"},
      {"Closet", Room::Closet, {5.0, 1.5, 6.6, 4.0}, {4.85, 1.5, 6.6, 4.0}, "Physics/Materials/Wood"},
      {"Outside", Room::Outside, {-2.0, -8.0, 6.0, -5.5}, {-2.0, -8.0, 6.0, -5.5}, "Physics/Materials/Carpet"},
      {"Exterior", Room::Exterior, {-9.0, -8.0, -2.0, -5.5}, {-9.0, -8.0, -2.0, -5.5}, "Physics/Materials/Carpet"},
      {"ExteriorHall", Room::ExteriorHall, {-12.0, -9.0, -9.0, -4.5}, {-12.0, -9.0, -9.0, -4.5},
       "Physics/Materials/Carpet"},
      {"Elevator", Room::Elevator, {-14.4, -8.0, -12.0, -5.6}, {-14.4, -8.0, -12.0, -5.6}, "Physics/Materials/Metal"},
  };
  return rooms;
}

// A true flag means the wall runs along x at the given z; false means along z at the given x. Then
// come its start, its end and its openings, all in world coordinates, not distances from the
// wall's start. Each door stands in the middle of its opening: the front door at x 3.0 in 2.5 to
// 3.5, the bedroom door at z 2.05 in 1.55 to 2.55. A wall between two rooms is listed once.
const std::vector<WallDef>& Walls() {
  static const std::vector<WallDef> walls{
      {true, 4.0, -1.5, 6.6, {}},                    // kitchen and closet, north
      {true, 3.0, -5.5, -1.5, {}},                   // bedroom, north
      {true, 1.5, 5.0, 6.6, {}},                     // closet, south
      {true, -2.5, -5.5, -1.5, {}},                  // bedroom and bathroom
      {true, -5.5, -9.0, 6.0, {{2.5, 3.5}}},         // the apartment's south side, the front door
      {true, -8.0, -9.0, 6.0, {}},                   // hallway and corridor, south
      {true, -9.0, -12.0, -9.0, {}},                 // elevator hall
      {true, -4.5, -12.0, -9.0, {}},
      {true, -8.0, -14.4, -12.0, {}},                // elevator
      {true, -5.6, -14.4, -12.0, {}},
      {false, -5.5, -5.5, 3.0, {}},                  // bedroom and bathroom, west
      {false, -1.5, -5.5, 4.0, {{-4.45, -3.45}, {1.55, 2.55}}},  // the bathroom and bedroom doors
      {false, 5.0, -5.5, 4.0, {{1.8, 2.8}}},         // the closet door
      {false, 6.6, 1.5, 4.0, {}},
      {false, 6.0, -8.0, -5.5, {}},                  // hallway, east end
      {false, -9.0, -9.0, -4.5, {{-8.0, -5.5}}},     // the corridor opens into the elevator hall
      {false, -12.0, -9.0, -4.5, {{-7.4, -6.2}}},    // the elevator door
      {false, -14.4, -8.0, -5.6, {}},
  };
  return walls;
}

DoorDef FrontDoor() {
  DoorDef d{"Door_Front", {3.0, 0, -5.5}, 180, Room::Kitchen};
  d.usesKey = true;
  // Must equal the name of the peephole root built in SharedObjects, which points back to this
  // door.
  d.peephole = "Door_Front_Peephole";
  return d;
}
DoorDef BathroomDoor() { return {"Door_Bathroom", {-1.5, 0, -3.95}, 90, Room::Bathroom}; }
DoorDef BedroomDoor() {
  DoorDef d{"Door_Bedroom", {-1.5, 0, 2.05}, 90, Room::Bedroom};
  d.open = true;
  return d;
}
DoorDef ClosetDoor() {
  DoorDef d{"Door_Closet", {5.0, 0, 2.3}, -90, Room::Closet};
  d.sliding = true;
  return d;
}
DoorDef ElevatorDoor() {
  DoorDef d{"Door_Elevator", {-12.0, 0, -6.8}, 90, Room::Elevator};
  d.sliding = true;
  d.automatic = true;
  // Matches the elevator opening in Walls, from z -7.4 to -6.2.
  d.width = 1.2;
  return d;
}

std::vector<Node> SharedObjects(bool alone) {
  std::vector<Node> out;
  for (const DoorDef& d : {FrontDoor(), BathroomDoor(), BedroomDoor(), ClosetDoor(), ElevatorDoor()}) out.push_back(Door(d));
  // The positions need their decimal point: with a plain 0 the two pairs would have different
  // types and the list would not compile.
  for (const auto& [name, x] : {std::pair{"Door_NeighborLeft", 0.0}, std::pair{"Door_NeighborRight", 5.4}}) {
    DoorDef d{name, {x, 0, -8.0}, 180, Room::Outside};
    // The corridor's south wall has no openings, so these doors stand against solid wall.
    d.fake = true;
    out.push_back(Door(d));
  }
  // The bolt locks, worked from the door's entry side; the front door's peephole.
  for (const auto& [door, at] : {std::pair{"Door_Front", V3{3.42, 0, -5.45}}, std::pair{"Door_Bathroom", V3{-1.55, 0, -3.55}}}) {
    // The lock's name is derived from the door's, and the paths below are built from it. The lock
    // has no pivot of its own; it uses the Trigger_Entry node under the door.
    const std::string name = std::string(door) + "_BoltLock";
    // Drawn at the start; its animator moves the bolt, which flies off when the door is forced.
    Node lock = ObjectNode({name, Kind::BoltLock, Use::None, Id::BoltLock, at, 0, {0.08, 0.05, 0.05}, 1.1},
                           Json{{"boltLockProperties", {{"isOpen", true}}},
                                {"boltLockProperties.parentDoorProperties", door},
                                {"boltLockProperties.objAnimator", name + "/Animator"},
                                {"boltLockProperties.normalLockMesh", name + "/Lock"},
                                {"boltLockProperties.brokenLockMesh", name + "/LockBroken"},
                                {"boltLockProperties.boltLockMesh", name + "/BoltPlace/Bolt"},
                                {"basicProperties.staticPivotList", {std::string(door) + "/Trigger_Entry"}}});
    // The animator is on a child here, unlike in Container, so objAnimator carries the extra path
    // step and the component names the lock as its parent object.
    lock.Child(Node("Animator")
                   .Comp("Animator", Json{{"controller", "BoltLock"}})
                   .Comp("Obj_Anim_Interactions", Json{{"parentObjProperties", name}}));
    lock.Child(Node("Lock").At({0, 1.1, 0}));
    // Starts hidden, so that only the whole lock shows until it is broken.
    lock.Child(Node("LockBroken").At({0, 1.1, 0}).Inactive());
    // A kinematic body ignores forces, so physics leaves the bolt where the animation puts it for
    // as long as the flag is set. The pointer component ties hits on the bolt's collider back to
    // the lock.
    lock.Child(Node("BoltPlace").At({0, 1.1, 0}).Child(Node("Bolt")
                                                           .Comp("Rigidbody", Json{{"isKinematic", true}})
                                                           .Comp("BoxCollider", Box({0.08, 0.02, 0.02}))
                                                           .Comp("Obj_CollisionPointer", Json{{"parentObjProperties", name}})));
    out.push_back(lock);
  }
  // With a yaw of 180 the object's forward is world -z. The camera's local 0.1 therefore takes it
  // from z -5.46 to -5.56, past the wall line at -5.5 and on the hall side.
  out.push_back(ObjectNode({"Door_Front_Peephole", Kind::Static, Use::Peephole, Id::Peephole, {3.0, 0, -5.46}, 180,
                            {0.05, 0.05, 0.05}, 1.6},
                           Json{{"peepHoleProperties.parentDoorObject", "Door_Front"},
                                {"peepHoleProperties.peepHoleLow", "Door_Front_Peephole/Low"},
                                {"peepHoleProperties.peepHoleHigh", "Door_Front_Peephole/High"},
                                {"basicProperties.detailCam", "Door_Front_Peephole/Camera_Detail"}})
                    .Child(Node("Low"))
                    .Child(Node("High").Inactive())
                    // The view through the door into the hall, shown by the close-up camera.
                    .Child(Node("Camera_Detail").At({0, 1.6, 0.1}).Comp("Camera", Json::object(), false)));

  // The living room has no constant of its own: it lies inside the kitchen's rectangle, so its
  // switch reports the kitchen.
  out.push_back(Switch("Switch_LivingRoom", {4.3, 0, -5.42}, 0, "Light_LivingRoom", kKitchen, false));
  // The broken switch also carries its spark effect. Both parts are silent at load: the particles
  // do not play on awake and the light has zero intensity.
  out.push_back(Switch("Switch_Bedroom", {-1.58, 0, 0.6}, -90, "Light_Bedroom", kBedroom, true)
                    .Child(Node("Sparks").At({0, 1.2, 0}).Comp("ParticleSystem", Json{{"playOnAwake", false}}))
                    .Child(Node("SparkLight").At({0, 1.2, 0.1}).Comp("Light", Json{{"intensity", 0.0}}, false)));
  out.push_back(Switch("Switch_Bathroom", {-1.58, 0, -3.0}, -90, "Light_Bathroom", kBathroom, false));
  out.push_back(RoomLight("Light_LivingRoom", {2.0, 2.5, 0.0}, 1.5));
  out.push_back(RoomLight("Light_Bedroom", {-3.5, 2.5, 0.5}, 1.2));
  // The bathroom's light dims behind its door when its settings say so.
  out.push_back(RoomLight("Light_Bathroom", {-3.5, 2.5, -4.0}, 1.0, kBathroomLightProfile)
                    .Comp("LightDoorFader", Json{{"door", "Door_Bathroom"}}, false));
  // The corridor lights are plain lights with no switch and no quality adjuster.
  for (const auto& [name, at] : {std::pair{"CorridorLight_01", V3{2.0, 2.5, -6.75}}, std::pair{"CorridorLight_02", V3{-5.5, 2.5, -6.75}},
                                 std::pair{"CorridorLight_Elevator", V3{-10.5, 2.5, -6.75}}})
    out.push_back(Node(name).At(at).Comp("Light", Json{{"intensity", 1.0}, {"range", 5.0}}));

  // One id is chosen here for all five windows, so they change together.
  const int window = alone ? 590 : Id::Window;
  out.push_back(Window("Window_LivingRoom", {4.84, 0, -2.0}, -90, window));
  out.push_back(Window("Window_Kitchen", {0.8, 0, 3.92}, 180, window));
  out.push_back(Window("Window_Bedroom", {-5.42, 0, -1.8}, 90, window));
  out.push_back(Window("Window_Bathroom", {-5.42, 0, -4.2}, 90, window));
  out.push_back(Window("Window_Corridor", {-6.0, 0, -7.92}, 0, window));
  out.push_back(PlantDahlia(alone));

  out.push_back(ObjectNode({"Sink_Kitchen", Kind::Static, Use::None, Id::Sink, {2.0, 0, 3.6}, 180, {0.6, 0.1, 0.5}, 0.9},
                           Json::object())
                    .Child(Trigger("Pivot", {0, 0, 0.65})));
  out.push_back(ObjectNode({"Sink_Bathroom", Kind::Static, Use::None, Id::Sink, {-5.2, 0, -3.1}, 90, {0.5, 0.1, 0.4}, 0.85},
                           Json::object())
                    .Child(Trigger("Pivot", {0, 0, 0.65})));
  // This pivot is also moved 0.6 sideways, which puts it at x -4.2, z -4.35.
  out.push_back(ObjectNode({"Shower", Kind::Static, Use::None, Id::Shower, {-4.8, 0, -5.0}, 0, {0.9, 2.0, 0.9}, 1.0},
                           Json::object())
                    .Child(Trigger("Pivot", {0.6, 0, 0.65})));
  out.push_back(Container({"Toilet", Kind::Container, Use::None, Id::ToiletSeat, {-3.0, 0, -5.2}, 0, {0.4, 0.4, 0.6}, 0.4},
                          1, false, false));
  // The flush is a separate root and finds its toilet by name.
  out.push_back(ObjectNode({"Toilet_Flush", Kind::Static, Use::ToiletFlush, Id::ToiletFlush, {-3.55, 0, -5.4}, 0,
                            {0.1, 0.1, 0.05}, 0.8},
                           Json{{"toiletFlushVariables.parentToilet", "Toilet"}})
                    .Child(Trigger("Pivot", {0, 0, 0.8})));
  out.push_back(Container({"Vent_Entry", Kind::Container, Use::None, Id::VentilationGrid, {1.8, 0, -5.42}, 0,
                           {0.4, 0.3, 0.05}, 2.1},
                          1, true, true));
  out.push_back(Container({"Vent_Bedroom", Kind::Container, Use::None, Id::VentilationGrid, {-2.6, 0, 2.92}, 180,
                           {0.4, 0.3, 0.05}, 2.1},
                          1, true, true));
  // The pocket watch waits in the bathroom vent.
  const std::string at = "Vent_Bathroom/Slot_01/Watch";
  Json watch{{"clockVariables.clockManager", at},
             {"clockVariables.clockColor", at + "/Watch_Color"},
             {"clockVariables.clockBlack", at + "/Watch_Black"},
             {"clockVariables.timelinePocketWatch", at}};
  Node w = PickUp(at, Use::Clock, Id::Watch, watch);
  // Its own short sequences play on a director beside it.
  w.Comp("PlayableDirector", Json{{"playOnAwake", false}});
  w.Comp("Timeline_PocketWatch", Json{{"pocketWatch", at}, {"playableDirector", at}});
  w.Child(Node("Watch_Color").Comp("MeshRenderer"));
  w.Child(Node("Watch_Black").Comp("MeshRenderer"));
  // These paths repeat the watch's path in full, so a change to it must be made here as well.
  // Hand_Minutes appears twice, as the hand and as its collider, because one node holds both; the
  // frame's collider is on Face itself.
  w.Comp("Clock_Manager", Json{{"isWorldObject", true},
                               {"handMinutes", "Vent_Bathroom/Slot_01/Watch/Face/Hand_Minutes"},
                               {"handSeconds", "Vent_Bathroom/Slot_01/Watch/Face/Hand_Seconds"},
                               {"parentCamera", "Vent_Bathroom/Slot_01/Watch/Face/Camera"},
                               {"handCollider", "Vent_Bathroom/Slot_01/Watch/Face/Hand_Minutes"},
                               {"frameCollider", "Vent_Bathroom/Slot_01/Watch/Face"},
                               {"ringInner", "Vent_Bathroom/Slot_01/Watch/Face/Ring_Inner"},
                               {"ringMiddle", "Vent_Bathroom/Slot_01/Watch/Face/Ring_Middle"},
                               {"ringOuter", "Vent_Bathroom/Slot_01/Watch/Face/Ring_Outer"}});
  w.Child(Node("Face")
              .At({0, 0.05, 0})
              .Comp("BoxCollider", Box({0.05, 0.05, 0.01}))
              .Child(Node("Ring_Inner"))
              .Child(Node("Ring_Middle"))
              .Child(Node("Ring_Outer"))
              .Child(Node("Hand_Minutes").Comp("BoxCollider", Box({0.004, 0.02, 0.002}, {0, 0.01, -0.003})))
              .Child(Node("Hand_Seconds"))
              .Child(Node("Camera").At({0, 0, -0.15}).Comp("Camera", Json::object(), false)));
  // Built with zero slots because the slot holding the watch is attached by hand below. A
  // generated slot would share the name Slot_01 and make the watch's path ambiguous.
  Node vent = Container({"Vent_Bathroom", Kind::Container, Use::None, Id::VentilationGrid, {-2.2, 0, -5.42}, 0,
                         {0.4, 0.3, 0.05}, 2.1},
                        0, true, true, Json{{"containerProperties.lightInBathroomVent", true}});
  // The slot repeats what Container would have made, at the vent's height of 2.1 but centred, and
  // with the same tag. The watch goes in once all its parts are attached, and the vent joins the
  // list after that.
  vent.Child(Marker("Slot_01", {0, 2.1, 0}).Tag("Slot_Object").Child(w));
  out.push_back(vent);
  return {out.begin(), out.end()};
}

Node ShadowTargets() {
  Node targets("ShadowTargets");
  // Children follow the outline's order, so child i is the node that path i of ShadowTargetPaths
  // refers to.
  for (const auto& [name, at] : OutlineCorners()) targets.Child(Marker(name, at));
  return targets;
}

Json ShadowTargetPaths() {
  Json paths = Json::array();
  // The prefix is the root name used in ShadowTargets and must change with it.
  for (const auto& corner : OutlineCorners()) paths.push_back("ShadowTargets/" + corner.first);
  return paths;
}

// Only floors, walls and ceilings go into this text; the objects from SharedObjects are not
// included. The prefix is put before the ceiling names and handed on to FloorsAndWalls.
std::string StaticScene(const std::string& prefix) {
  std::vector<Node> roots = FloorsAndWalls(prefix, Rooms(), Walls());
  for (const RoomDef& r : Rooms()) {
    const Rect& f = r.floor;
    // One ceiling node per room, corridor and elevator included, centred over the floor: the
    // kitchen's lands at x 1.75, z -0.75. The node carries only a name, a layer and a position
    // here.
    roots.push_back(Node(prefix + "Ceiling_" + r.name).Layer(Layer::Ceiling).At({f.Centre().x, 2.6, f.Centre().z}));
  }
  return SceneText(roots);
}

}  // namespace SceneBuild::Apartment
