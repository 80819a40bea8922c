// The apartment ("Apartment_02") and the apartment alone ("Apartment_Alone").
#include "ApartmentShell.h"
#include "SceneContent.h"

namespace SceneBuild {

// Each builds one scene and returns it as text: a list of root nodes in scene order, one of them
// the manager node whose fields name other nodes by path. Those paths are plain strings that
// repeat the names given to the nodes, so a node is renamed or moved together with the fields that
// name it.
std::string ApartmentScene();
std::string ApartmentAloneScene();

namespace {

using namespace Apartment;

// The name serves twice: Waypoints() gives it to a marker, and WaypointRefs() uses it as the
// manager's field key and as the end of the path to that marker. The yaw is in degrees.
struct Waypoint {
  const char* name;
  V3 at;
  double yaw;
};

// Where the story scripts and actions send the actors, under "WAYPOINTS".
const std::vector<Waypoint>& ApartmentWaypoints() {
  // Built once and shared by reference, so the markers and the manager's references come from one
  // list and cannot differ.
  static const std::vector<Waypoint> w{
      {"waypointBathroom", {-3.5, 0, -4.0}, 0}, {"waypointBathroomExit", {-0.6, 0, -3.2}, 0},
      {"waypointBathroomDoor_Out_Rotated", {-0.75, 0, -3.95}, -90}, {"waypointBedroom", {-2.6, 0, 0.5}, 0},
      {"waypointBedroomEnd", {-3.2, 0, 1.1}, 0}, {"waypointBedroomDoor_Out_Rotated", {-0.75, 0, 2.05}, -90},
      {"waypointKitchen", {2.8, 0, 2.2}, 0}, {"waypointLivingRoom", {2.0, 0, -2.0}, 180},
      {"waypointMezzanine", {-0.6, 0, 1.0}, 0}, {"waypointCloset", {5.9, 0, 3.3}, 0},
      {"waypointSwitchLivingRoom", {4.3, 0, -4.75}, 180}, {"waypointLookAtSinkArea", {2.0, 0, 2.2}, 0},
      {"waypointElevatorStartCop", {-13.6, 0, -7.3}, 90}, {"waypointElevatorStart", {-13.2, 0, -6.4}, 90},
      {"waypointElevatorOutside", {-10.5, 0, -6.8}, 90}, {"waypointElevatorOutside_Rotated", {-10.8, 0, -6.8}, -90},
      {"waypointFrontDoor", {3.0, 0, -6.5}, 0}, {"waypointFrontDoor_Out_Rotated", {3.0, 0, -6.8}, 180},
      {"waypointHouseEntry", {3.0, 0, -4.3}, 0}, {"waypointPlayerStart", {2.6, 0, -1.0}, 0},
      {"waypointCopStart", {-13.6, 0, -6.2}, 90}, {"waypointWifeStart", {1.0, 0, 2.0}, 180},
      {"waypointWifeDanceStart", {3.0, 0, -1.6}, 180}, {"waypointPlayerDanceStart", {3.0, 0, -0.9}, 0},
      {"waypointPhonecall", {-0.5, 0, -1.2}, 0}, {"waypointReactCopOutside", {2.2, 0, -4.4}, 180},
      {"waypointFindHeIsTheKillerStanding_Player", {1.2, 0, -1.8}, 90},
      {"waypointFindHeIsTheKillerStanding_Cop", {2.4, 0, -1.0}, -90},
      {"waypointFindHeIsTheKillerStanding_Wife", {0.4, 0, -0.6}, 90}, {"waypointMakeLoveWife", {-2.8, 0, 1.6}, -90},
      {"waypointMakeLovePlayer", {-2.8, 0, -0.6}, -90}, {"hotspotEntry", {3.0, 0, -3.8}, 0},
      {"hotspotCloset", {5.9, 0, 2.6}, 0}, {"hotspotOutside", {1.5, 0, -6.8}, 0}, {"hotspotBedroom", {-3.0, 0, -1.5}, 0},
      {"hotspotBathroom", {-3.5, 0, -3.4}, 0}};
  return w;
}

// The root gets no position of its own, so the markers' coordinates are scene coordinates. Its
// name is the WAYPOINTS/ prefix that WaypointRefs() writes.
Node Waypoints(const std::vector<Waypoint>& list) {
  Node root("WAYPOINTS");
  for (const Waypoint& w : list) root.Child(Marker(w.name, w.at, w.yaw));
  return root;
}

// A drop surface: its own pivots, slots on its top (reserved ones first).
Node Surface(const ObjectDef& o, std::vector<V3> pivots, const std::vector<std::pair<std::string, V3>>& slots,
             Json extra = Json::object()) {
  Node n = ObjectNode(o, extra);
  for (std::size_t i = 0; i < pivots.size(); ++i) n.Child(Trigger("Pivot_0" + std::to_string(i + 1), pivots[i]));
  // Slots made here are empty. A caller that wants an object in a slot passes no slots and adds
  // them itself, as the oven counter and the dinner table do.
  for (const auto& [name, at] : slots) n.Child(Marker(name, at).Tag("Slot_Object"));
  return n;
}

// A seat: the pivot the actor sits on and, inside it, where it walks to first.
Node Seat(const std::string& name, V3 at, V3 goTo) { return Trigger(name, at).Child(Trigger("GoTo", goTo)); }

// side picks the place at the dinner table: Mira gives Table_Dinner/Slot_Plate_Mira,
// Slot_Glass_Mira and Slot_Spoon_Mira. ApartmentScene() builds those slots with the same two
// suffixes, so a new side needs both. The seat's pivot is the chair's own origin, and the actor
// walks first to a point 0.6 to its side.
Node Chair(const std::string& name, V3 at, double yaw, const std::string& side) {
  const std::string t = "Table_Dinner/";
  Json f{{"sitProperties", {{"type", 2}}}, {"sitProperties.parentTable", "Table_Dinner"},
         {"sitProperties.plateTrigger", t + "Slot_Plate_" + side}, {"sitProperties.glassTrigger", t + "Slot_Glass_" + side},
         {"sitProperties.spoonTrigger", t + "Slot_Spoon_" + side}, {"sitProperties.objAnimator", name}};
  return ObjectNode({name, Kind::Sit, Use::None, Id::Chair, at, yaw, {0.45, 0.9, 0.45}, 0.45}, f)
      .Comp("Animator", Json{{"controller", "TableSeat"}})
      .Child(Seat("SitPivot", {0, 0, 0}, {0.6, 0, 0}));
}

// path is the mug's full path in the scene, not just its name, since the fields below are built
// from it. It has to match where the caller hangs the node: with Counter_Oven/Slot_01/Mug_Tomas
// the water is Counter_Oven/Slot_01/Mug_Tomas/Water. Water and pills start inactive, so the mug
// starts empty.
Node Mug(const std::string& path) {
  return PickUp(path, Use::Mug, Id::Mug,
                Json{{"mugVariables.mugObject", path + "/Mesh"}, {"mugVariables.waterObject", path + "/Water"},
                     {"mugVariables.pillsObject", path + "/Pills"}})
      .Child(Node("Water").Inactive())
      .Child(Node("Pills").Inactive());
}

// The bowl's three states are three child nodes, of which only Mesh_Full starts active, so the
// bowl begins full.
Node Bowl(const std::string& path) {
  return PickUp(path, Use::Plate, Id::Bowl,
                Json{{"plateVariables.emptyMesh", path + "/Mesh_Empty"}, {"plateVariables.dirtyMesh", path + "/Mesh_Dirty"},
                     {"plateVariables.fullMesh", path + "/Mesh_Full"}})
      .Child(Node("Mesh_Empty").Inactive())
      .Child(Node("Mesh_Dirty").Inactive())
      .Child(Node("Mesh_Full"));
}

Node Candle(const std::string& path) {
  return PickUp(path, Use::Candle, Id::Candle, Json{{"candleVariables.light", path + "/Flame"}})
      .Child(Node("Flame").At({0, 0.2, 0}).Comp("Light", Json{{"intensity", 0.8}, {"range", 2.0}}).Comp("Candle_Flicker"));
}

// owner: the wife's phone 2, the officer's 3.
Node Phone(const std::string& path, int startParent, int owner) {
  // startParent goes straight on to PickUp: the wife's phone, which lies in a closet slot, passes
  // -1, and the officer's passes 6 like the other carried objects.
  return PickUp(path, Use::Phone, Id::Phone,
                Json{{"phoneVariables.phoneInteractions", path + "/Screen"}, {"phoneVariables.owner", owner},
                     {"phoneVariables.phoneLight", path + "/PhoneLight"},
                     {"phoneVariables.phoneBlackScreen", path + "/BlackScreen"}},
                startParent)
      .Child(PhoneScreen(path))
      .Child(Node("PhoneLight").At({0, 0.05, 0}).Comp("Light", Json{{"intensity", 0.4}, {"range", 1.0}}))
      .Child(Node("BlackScreen").At({0, 0.021, 0}).Comp("MeshRenderer"));
}

Node Handcuffs(const std::string& path) {
  Json f;
  // Field and child node share one name, so a single word gives both: handcuffDefault makes
  // handcuffVariables.handcuffDefault point at Handcuffs_01/handcuffDefault. The children added
  // below must keep these five names.
  for (const char* part : {"handcuffDefault", "handcuffSkinned", "colliderParent", "colliderInventory", "colliderHands"})
    f[std::string("handcuffVariables.") + part] = path + "/" + part;
  // The bones sit below handcuffSkinned, so their paths hold the whole chain down from it. That
  // node starts inactive and its bones with it; handcuffDefault is the model that is active at the
  // start.
  f["handcuffVariables.boneRoot"] = path + "/handcuffSkinned/Bone_Root";
  f["handcuffVariables.boneLeftWrist"] = path + "/handcuffSkinned/Bone_Root/Bone_LeftWrist";
  f["handcuffVariables.boneRightWrist"] = path + "/handcuffSkinned/Bone_Root/Bone_RightWrist";
  return PickUp(path, Use::Handcuffs, Id::Handcuffs, f, 6)
      .Child(Node("handcuffDefault"))
      .Child(Node("handcuffSkinned").Inactive().Child(
          Node("Bone_Root").Child(Node("Bone_LeftWrist")).Child(Node("Bone_RightWrist"))))
      .Child(Node("colliderParent"))
      .Child(Node("colliderInventory"))
      .Child(Node("colliderHands"));
}

// A painting has four variants as children, Painting_01 to Painting_04, and only the first starts
// active. The pivot lies 0.65 along the painting's own z, so it turns with yaw and needs no
// position per wall.
Node Painting(const std::string& name, V3 at, double yaw) {
  Json f;
  for (int i = 1; i <= 4; ++i) f["paintingVariables.painting0" + std::to_string(i)] = name + "/Painting_0" + std::to_string(i);
  Node n = ObjectNode({name, Kind::Static, Use::Painting, Id::Painting, at, yaw, {0.8, 0.6, 0.05}, 1.6}, f);
  n.Child(Trigger("Pivot", {0, 0, 0.65}));
  for (int i = 1; i <= 4; ++i) {
    Node variant("Painting_0" + std::to_string(i));
    if (i > 1) variant.Inactive();
    n.Child(variant);
  }
  return n;
}

// The floor spots as the level's spot generators leave them: each valid spot
// lists every handcuffing spot it does not overlap (the electrocution spot
// among them), in scene order.
std::vector<FloorSpotDef> ApartmentFloorSpots() {
  // The names that other spots list are held in variables, so a list entry and the spot it means
  // cannot drift apart. The knife, suicide and stab spots are in no list and appear once, as
  // literals.
  const std::string frontDoor = "FloorRef_FrontDoor_01", kitchen1 = "FloorRef_Kitchen_01",
                    kitchen2 = "FloorRef_Kitchen_02", livingRoom = "FloorRef_LivingRoom_01",
                    electrocuted = "FloorRefPrefab_Electrocuted";
  // The first four spots list each other and the electrocution spot but not themselves. The knife
  // and stab spots list all five, the suicide spot four, and the electrocution spot has no list.
  // Moving a spot can change which ones overlap, and the lists do not follow by themselves.
  std::vector<FloorSpotDef> spots{
      {frontDoor, 0, {3.6, 0, -3.2}, 90, false, false, false, true, {kitchen1, kitchen2, livingRoom, electrocuted}},
      {kitchen1, 0, {3.2, 0, 1.6}, 90, false, false, false, false, {frontDoor, kitchen2, livingRoom, electrocuted}},
      {kitchen2, 0, {0.3, 0, 2.9}, 90, false, true, false, false, {frontDoor, kitchen1, livingRoom, electrocuted}},
      {livingRoom, 0, {-0.4, 0, -1.8}, 0, false, false, false, false, {frontDoor, kitchen1, kitchen2, electrocuted}},
      {"FloorRef_Knife_01", 2, {1.9, 0, -2.6}, 0, false, false, false, false,
       {frontDoor, kitchen1, kitchen2, livingRoom, electrocuted}},
      // The suicide spot overlaps the electrocution spot by the bedroom switch.
      {"FloorRef_Suicide_01", 3, {-3.2, 0, -1.6}, 90, false, false, false, false, {frontDoor, kitchen1, kitchen2, livingRoom}},
      {"FloorRef_StabSelf_01", 4, {-4.0, 0, -4.3}, 90, false, false, false, false,
       {frontDoor, kitchen1, kitchen2, livingRoom, electrocuted}},
      {electrocuted, 0, {-2.4, 0, -0.4}, 0, true},
  };
  return spots;
}

// The generators' stored order: by name, then by the number of pairs.
const std::vector<std::string>& ApartmentAvailableSpots() {
  // Five spots have four pairs each, so they come first, in name order from FrontDoor to Suicide;
  // Knife and StabSelf have five and follow. Adding or removing a pair above can therefore move a
  // spot here. The electrocution spot is left out and reaches the manager through its own field.
  static const std::vector<std::string> order{"FloorRef_FrontDoor_01", "FloorRef_Kitchen_01", "FloorRef_Kitchen_02",
                                              "FloorRef_LivingRoom_01", "FloorRef_Suicide_01", "FloorRef_Knife_01",
                                              "FloorRef_StabSelf_01"};
  return order;
}

Node Street() {
  Node street("STREET");
  // The markers below are relative to this point, 9 under the apartment's floor level.
  street.At({12.0, -9.0, 0.0});
  // The cars are spaced 6 apart. Car 1 starts at z -36, ends at -2 and has its follow marker at
  // -8; car 2 has -42, -8 and -14. A car's follow marker thus lies where the next car ends.
  for (int i = 1; i <= 3; ++i) {
    const std::string car = "Car_0" + std::to_string(i);
    street.Child(Marker(car + "_Start", {0, 0, -30.0 - 6.0 * i}));
    street.Child(Marker(car + "_End", {0, 0, -2.0 - 6.0 * (i - 1)}));
    street.Child(Marker(car + "_Follow", {0, 0, -8.0 - 6.0 * (i - 1)}));
  }
  return street;
}

std::vector<Node> TrafficCars() {
  std::vector<Node> cars;
  for (int i = 1; i <= 3; ++i) {
    const std::string car = "Car_0" + std::to_string(i);
    // The paths rely on the marker names Street() makes. The wait range moves with the number: 1
    // to 3 for the first car, 2 to 4 for the second, 3 to 5 for the third.
    Json f{{"startPos", "STREET/" + car + "_Start"}, {"endPos", "STREET/" + car + "_End"},
           {"minDistanceTrigger", "STREET/" + car + "_Follow"}, {"isFirstCar", i == 1}, {"minWaitTime", 1.0 * i},
           {"maxWaitTime", 2.0 + i}, {"maxSpeed", 12.0}, {"lightsParent", car + "/Lights"}};
    // Each later car names the one before it, so Car_03 points to Car_02 and Car_02 to Car_01; the
    // first has no parent and is marked isFirstCar instead.
    if (i > 1) f["parentCarManager"] = "Car_0" + std::to_string(i - 1);
    // Placed on its own Start marker: STREET's (12, -9, 0) plus the marker's z, -36 for the first
    // car. If the street moves, this position must move too.
    cars.push_back(Node(car).At({12.0, -9.0, -30.0 - 6.0 * i}).Comp("Obj_CarManager", f).Child(Node("Lights").Inactive()));
  }
  return cars;
}

Node PoliceCar() {
  return Node("PoliceCar")
      .At({13.5, -9.0, 6.0})
      .Comp("Obj_CopCarManager", Json{{"lightRed", "PoliceCar/LightRed"}, {"lightBlue", "PoliceCar/LightBlue"},
                                      {"flareRed", "PoliceCar/FlareRed"}, {"flareBlue", "PoliceCar/FlareBlue"}})
      .Comp("Animator", Json{{"controller", "PoliceCar"}})
      .Child(Node("LightRed").At({-0.3, 1.5, 0}).Comp("Light", Json{{"intensity", 2.0}}, false))
      .Child(Node("LightBlue").At({0.3, 1.5, 0}).Comp("Light", Json{{"intensity", 2.0}}, false))
      .Child(Node("FlareRed").Inactive())
      .Child(Node("FlareBlue").Inactive());
}

Node Camera(const std::string& name, V3 at, V3 euler, int room) {
  Node n(name);
  n.At(at).Rot(euler).Comp("Camera", Json::object(), false);
  // A negative room means the camera belongs to none and gets no RoomAssociation; 0 would count as
  // a room.
  if (room >= 0) n.Comp("RoomAssociation", Json{{"cameraLocation", room}});
  return n;
}

// The evening light through a window: it fades as the day's world time runs out.
Node Daylight(const std::string& name, V3 at, double start, double end) {
  // The light is given the same intensity the controller starts from, so the two agree at time 0:
  // the living room's goes from 1.5 to 0.2 between timings 0 and 510.
  return Node(name)
      .At(at)
      .Comp("Light", Json{{"intensity", start}, {"range", 8.0}})
      .Comp("Light_Controller", Json{{"startIntensity", start}, {"endIntensity", end}, {"startTiming", 0},
                                     {"endTiming", 510}});
}

// A probe of the kind (10 a room's, 20 a doorway's, 40 static, 50 a container's)
// with the switches and baked cubemaps its kind needs.
Node Probe(const std::string& name, V3 at, int type, Json fields = Json::object()) {
  // Written after the caller's fields are in, so type wins even if they hold a currentProbeType.
  fields["currentProbeType"] = type;
  return Node(name).At(at).Comp("ReflectionProbe").Comp("RefProbe_Manager", std::move(fields));
}

// The rooms' volumes: the apartment rooms with their switch and window; the
// hallway rooms share the corridor window and have no switch.
std::vector<Node> RoomVolumes() {
  std::vector<Node> out;
  for (const RoomDef& r : Rooms()) {
    // Each if guards both assignments, as the comma makes them one statement. Kitchen and Closet
    // share the living room's switch and window. A room that matches no name keeps the empty
    // switch and the corridor window, so a new or renamed room falls back to the hallway's.
    std::string lightSwitch, window = "Window_Corridor";
    if (r.name == "Kitchen" || r.name == "Closet") lightSwitch = "Switch_LivingRoom", window = "Window_LivingRoom";
    if (r.name == "Bedroom") lightSwitch = "Switch_Bedroom", window = "Window_Bedroom";
    if (r.name == "Bathroom") lightSwitch = "Switch_Bathroom", window = "Window_Bathroom";
    out.push_back(RoomVolume(r, lightSwitch, window));
  }
  return out;
}

// The navigation blockers the story shows and hides as a whole: they cut at once.
std::vector<Node> Blockers() {
  // With carveOnlyStationary off, an obstacle cuts the mesh without first having to stand still.
  // Both blockers start inactive, so neither closes its way until it is switched on.
  const Json cutAtOnce{{"carving", true}, {"carveOnlyStationary", false}};
  Json corridor = cutAtOnce, apartment = cutAtOnce;
  // Each box is a thin bar across the way it closes: 0.3 along x and 2.5 along z in the corridor,
  // 1.2 along x and 0.3 along z at the apartment's entry.
  corridor["size"] = Vec({0.3, 1.0, 2.5});
  apartment["size"] = Vec({1.2, 1.0, 0.3});
  return {Node("Blocker_Corridor").Inactive().At({-2.0, 0, -6.75}).Comp("NavMeshObstacle", corridor),
          Node("Blocker_Apartment").Inactive().At({3.0, 0, -5.0}).Comp("NavMeshObstacle", apartment)};
}

Node AssetManager(const std::string& component, Json fields) {
  return Node("AssetManager")
      .Comp(component, std::move(fields))
      .Comp("NavMeshSurface", NavMeshSettings());
}

Json WaypointRefs(const std::vector<Waypoint>& list) {
  Json f = Json::object();
  // Writes a marker path for every entry, the two hotspots below included; those are then
  // replaced, so the replacement has to stay after the loop. waypointKitchen, for example, becomes
  // WAYPOINTS/waypointKitchen.
  for (const Waypoint& w : list) f[w.name] = std::string("WAYPOINTS/") + w.name;
  // The managers' entry and outside rooms are the rooms themselves (the camera
  // follows their targets); the markers of those names stay as points in them.
  f["hotspotEntry"] = "Hotspot_Kitchen";
  f["hotspotOutside"] = "Hotspot_Outside";
  return f;
}

}  // namespace

std::string ApartmentScene() {
  std::vector<Node> roots;
  // Maps each field of the manager to the path of the node it stands for. An object inside a slot
  // needs its whole path, such as Fridge/Slot_01/Bowl_Mira, which has to match the nesting built
  // further down. The strings are not checked here, and some name nodes that are pushed much
  // later, such as PoliceCar.
  Json m{{"obiCollisionParent", "ObiCollision"},
         {"lightBathroom", "Light_Bathroom"}, {"lightBedroom", "Light_Bedroom"}, {"lightLivingRoom", "Light_LivingRoom"},
         {"lightThunderList", {"Light_Thunder_01", "Light_Thunder_02"}}, {"rainShader", "Rain_Window"},
         {"switchBedroomSparks", "Switch_Bedroom/Sparks"}, {"switchBedroomSparkLight", "Switch_Bedroom/SparkLight"},
         {"switchBathroom", "Switch_Bathroom"}, {"switchBedroom", "Switch_Bedroom"}, {"switchLivingRoom", "Switch_LivingRoom"},
         {"paintingPoster", "Painting_Poster"}, {"paintingEgg", "Painting_Egg"}, {"paintingLandscape", "Painting_Landscape"},
         {"objBowlMira", "Fridge/Slot_01/Bowl_Mira"}, {"objBowlTomas", "Fridge/Slot_02/Bowl_Tomas"},
         {"objSpoonMira", "Table_Dinner/Slot_Spoon_Mira/Spoon_Mira"},
         {"objSpoonTomas", "Table_Dinner/Slot_Spoon_Tomas/Spoon_Tomas"},
         {"objMugMira", "Static_CoffeTable/Slot_01/Mug_Mira"}, {"objMugTomas", "Counter_Oven/Slot_01/Mug_Tomas"},
         {"objKnife", "Counter_Oven/Slot_02/Knife"}, {"objRadio", "Radio"},
         {"objFakeCandle01", "Table_Dinner/Slot_01/Candle_01"}, {"objFakeCandle02", "Table_Dinner/Slot_02/Candle_02"},
         {"objFridge", "Fridge"}, {"objKitchenTable", "Table_Dinner"}, {"ObjCounterOven", "Counter_Oven"},
         {"objKitchenSink", "Sink_Kitchen"}, {"objCoffeeTable", "Static_CoffeTable"}, {"objChairMira", "Chair_Mira"},
         {"objChairTomas", "Chair_Tomas"}, {"objClothesCloset", "Closet_Clothes"},
         {"objClothesCloset_Pointer", "Closet_Clothes/Clothes_Pointer"}, {"objSpecialPlant", "Plant_Dahlia"},
         {"objBed", "Bed"}, {"objChairBedroom", "Chair_Bedroom"}, {"objDrawer", "Drawer"},
         {"objDrawerDropSurface", "Drawer_Top"}, {"objFlowerVase", "Flower_Vase"}, {"objBathroomSink", "Sink_Bathroom"},
         {"objCabinet", "Cabinet_Medicine"}, {"objCouch", "Couch"}, {"objWindowKitchen", "Window_Kitchen"},
         {"objPlantVase", "Plant_Vase"}, {"objVent_Bathroom", "Vent_Bathroom"}, {"objVent_Entry", "Vent_Entry"},
         {"objVent_Bedroom", "Vent_Bedroom"}, {"doorFront", "Door_Front"}, {"doorBathroom", "Door_Bathroom"},
         {"doorBedroom", "Door_Bedroom"}, {"doorCloset", "Door_Closet"}, {"doorElevator", "Door_Elevator"},
         {"doorNeighborLeft", "Door_NeighborLeft"}, {"doorNeighborRight", "Door_NeighborRight"},
         {"objKeyBox", "Plant_Vase/Slot_01/KeyBox"}, {"objHouseKeys", "Keys_House"}, {"objHouseKeysMira", "Keys_Mira"},
         {"objPocketWatch", "Vent_Bathroom/Slot_01/Watch"}, {"objPaperClipping", "Fridge/Slot_03/Polaroid"},
         {"objPresent", "Drawer/Slot_01/Present"}, {"objSleepingPills", "Cabinet_Medicine/Slot_01/Pills"},
         {"objBookWife", "Book_Wife"}, {"objHandcuffs01", "Handcuffs_01"}, {"objHandcuffs02", "Handcuffs_02"},
         {"objKnifeCop", "Knife_Cop"}, {"objPhoneCop", "Phone_Cop"}, {"objPhoneWife", "Closet_Clothes/Slot_01/Phone_Wife"},
         {"objRevolver", "Revolver"}, {"copCarManager", "PoliceCar"},
         {"allTrafficCars", {"Car_01", "Car_02", "Car_03"}}, {"floorReferenceManager", "FloorReferenceManager"},
         {"cameraCloset", "Camera_Closet"}, {"cameraElevator", "Camera_Elevator"},
         {"blockerCorridor", "Blocker_Corridor"}, {"blockerApartment", "Blocker_Apartment"},
         {"shadowPlaneCollisionTargets", ShadowTargetPaths()},
         {"corridorLights", {"CorridorLight_01", "CorridorLight_02", "CorridorLight_Elevator"}},
         {"corridorLightToTurnOffInElevator", "CorridorLight_Elevator"}};
  // Kept in a variable because items() refers to the object it is called on: called on the
  // returned temporary inside the for, it could outlive it. The merge replaces any field of m that
  // has the same key.
  const Json waypointRefs = WaypointRefs(ApartmentWaypoints());
  for (auto& [key, value] : waypointRefs.items()) m[key] = value;
  roots.push_back(AssetManager("Apartment_Manager", m));
  for (Node& n : RoomVolumes()) roots.push_back(n);
  for (Node& n : SharedObjects(false)) roots.push_back(n);

  // Kitchen and living room.
  roots.push_back(Surface({"Counter_Oven", Kind::DropSurface, Use::None, Id::DropSurface, {3.2, 0, 3.6}, 180,
                           {1.2, 0.9, 0.6}, 0.45},
                          {{0, 0, 0.65}}, {}));
  // Adds to the node just pushed, so nothing may be pushed in between. The slots sit at 0.92, just
  // above the counter's height of 0.9. They are added here and not through Surface() because the
  // first two hold an object; Slot_03 starts free.
  roots.back()
      .Child(Marker("Slot_01", {-0.3, 0.92, 0}).Tag("Slot_Object").Child(Mug("Counter_Oven/Slot_01/Mug_Tomas")))
      .Child(Marker("Slot_02", {0, 0.92, 0}).Tag("Slot_Object").Child(PickUp("Counter_Oven/Slot_02/Knife", Use::Knife, Id::Knife,
                                                                              Json{{"knifeVariables.bloodMesh", "Counter_Oven/Slot_02/Knife/Blood"}})
                                                                           .Child(Node("Blood").Inactive())))
      .Child(Marker("Slot_03", {0.3, 0.92, 0}).Tag("Slot_Object"));
  {
    Node fridge("Fridge");
    // The fridge names itself as the node of its animator, its InteriorLight child as the light,
    // and Probe_Fridge, a root pushed near the end, as its probe. The light starts inactive.
    Json f{{"containerProperties", {{"isOpenable", true}, {"hideContentsWhenClosed", true}}},
           {"basicProperties.staticPivotList", {"Fridge/Pivot"}}, {"containerProperties.objAnimator", "Fridge"},
           {"containerProperties.interiorLights", "Fridge/InteriorLight"}, {"containerProperties.reflectionProbe", "Probe_Fridge"}};
    fridge = ObjectNode({"Fridge", Kind::Container, Use::None, Id::Fridge, {4.55, 0, 0.5}, -90, {0.7, 1.8, 0.7}, 0.9}, f);
    fridge.Comp("Animator", Json{{"controller", "Container"}}).Comp("Obj_Anim_Interactions", Json{{"parentObjProperties", "Fridge"}}).Child(Trigger("Pivot", {0, 0, 0.7}));
    fridge.Child(Node("InteriorLight").Inactive().At({0, 1.6, 0}).Comp("Light", Json{{"intensity", 0.6}, {"range", 1.5}}));
    fridge.Child(Marker("Slot_01", {-0.15, 1.0, 0}).Tag("Slot_Object").Child(Bowl("Fridge/Slot_01/Bowl_Mira")));
    fridge.Child(Marker("Slot_02", {0.15, 1.0, 0}).Tag("Slot_Object").Child(Bowl("Fridge/Slot_02/Bowl_Tomas")));
    fridge.Child(Marker("Slot_03", {0, 1.4, 0}).Tag("Slot_Object").Child(PickUp("Fridge/Slot_03/Polaroid", Use::None, Id::Newspaper)));
    fridge.Child(Marker("Slot_04", {0, 0.6, 0}).Tag("Slot_Object"));
    roots.push_back(fridge);
  }
  {
    Node table = Surface({"Table_Dinner", Kind::DropSurface, Use::None, Id::DropSurface, {1.5, 0, 0.5}, 0, {1.6, 0.05, 0.9},
                          0.75},
                         {{-1.1, 0, 0}}, {});
    // Lays both places with one body. The table stands at z 0.5 unturned, so Mira's slots at 0.3
    // land at z 0.8, on the side of her chair at 1.25, and Tomas's at -0.3 land at 0.2, towards
    // his chair at -0.25. Swapping the signs without moving the chairs would put each actor's
    // plate on the other's side.
    for (const auto& [side, z] : {std::pair{"Mira", 0.3}, std::pair{"Tomas", -0.3}}) {
      const std::string s = side;
      // objectIDReference ties a slot to a kind of object: bowl, mug or spoon. Only the spoons are
      // laid at the start; the bowls begin in the fridge and the mugs on the coffee table and the
      // oven counter, so the plate and glass slots are empty.
      table.Child(Marker("Slot_Plate_" + s, {0, 0.78, z}).Tag("Slot_Object").Comp("Slot_Custom", Json{{"objectIDReference", Id::Bowl}}));
      table.Child(Marker("Slot_Glass_" + s, {0.3, 0.78, z}).Tag("Slot_Object").Comp("Slot_Custom", Json{{"objectIDReference", Id::Mug}}));
      table.Child(Marker("Slot_Spoon_" + s, {-0.25, 0.78, z})
                      .Tag("Slot_Object")
                      .Comp("Slot_Custom", Json{{"objectIDReference", Id::Spoon}})
                      .Child(PickUp("Table_Dinner/Slot_Spoon_" + s + "/Spoon_" + s, Use::None, Id::Spoon)));
    }
    table.Child(Marker("Slot_01", {-0.6, 0.78, 0}).Tag("Slot_Object").Child(Candle("Table_Dinner/Slot_01/Candle_01")));
    table.Child(Marker("Slot_02", {0.6, 0.78, 0}).Tag("Slot_Object").Child(Candle("Table_Dinner/Slot_02/Candle_02")));
    table.Child(Marker("Slot_03", {0, 0.78, 0}).Tag("Slot_Object"));
    roots.push_back(table);
  }
  roots.push_back(Chair("Chair_Mira", {1.5, 0, 1.25}, 180, "Mira"));
  roots.push_back(Chair("Chair_Tomas", {1.5, 0, -0.25}, 0, "Tomas"));
  {
    Node coffee = Surface({"Static_CoffeTable", Kind::DropSurface, Use::None, Id::DropSurface, {0.6, 0, -3.2}, 0,
                           {1.0, 0.05, 0.6}, 0.45},
                          {{-0.9, 0, 0}}, {}, Json{{"dropSurfaceProperties", {{"objName", 4}}}});
    coffee.Child(Marker("Slot_01", {-0.25, 0.47, 0}).Tag("Slot_Object").Child(Mug("Static_CoffeTable/Slot_01/Mug_Mira")));
    coffee.Child(Marker("Slot_02", {0.25, 0.47, 0}).Tag("Slot_Object"));
    roots.push_back(coffee);
  }
  // GoTo is a child of its seat, so the offsets add up: the left seat is at (0.1, 0, -4.6) in the
  // scene and the actor walks first to (0.1, 0, -3.85).
  roots.push_back(ObjectNode({"Couch", Kind::Sit, Use::None, Id::Couch, {0.6, 0, -4.6}, 0, {1.8, 0.8, 0.8}, 0.4},
                             Json{{"sitProperties", {{"type", 3}}}})
                      .Child(Seat("TriggerLeftSide", {-0.5, 0, 0}, {0, 0, 0.75}))
                      .Child(Seat("TriggerRightSide", {0.5, 0, 0}, {0, 0, 0.75})));
  roots.push_back(ObjectNode({"Radio", Kind::Static, Use::Audio, Id::Radio, {4.6, 0, -3.2}, -90, {0.4, 0.25, 0.2}, 1.0},
                             Json::object())
                      .Child(Trigger("Pivot", {0, 0, 0.65}))
                      .Child(Node("Knob").At({0.15, 0.1, 0}).Comp("Obj_CollisionPointer", Json{{"parentObjProperties", "Radio"}})));
  roots.push_back(StaticClock({"Clock_Kitchen", Kind::Static, Use::Clock, Id::Clock, {-0.6, 0, 3.92}, 180, {0.35, 0.35, 0.05}, 1.8}));
  roots.push_back(Painting("Painting_Egg", {-1.3, 0, -1.0}, 90));
  roots.push_back(Painting("Painting_Landscape", {4.84, 0, -0.8}, -90));
  {
    // A container without isOpenable or an animator, unlike the fridge, drawer and medicine
    // cabinet; the clothes closet is built the same way. The key box is in its slot from the
    // start.
    Node vase = ObjectNode({"Plant_Vase", Kind::Container, Use::None, Id::Plant, {4.0, 0, -7.6}, 0, {0.4, 0.6, 0.4}, 0.3},
                           Json{{"basicProperties.staticPivotList", {"Plant_Vase/Pivot"}}});
    vase.Child(Trigger("Pivot", {0, 0, 0.65}));
    vase.Child(Marker("Slot_01", {0, 0.5, 0}).Tag("Slot_Object").Child(PickUp("Plant_Vase/Slot_01/KeyBox", Use::None, Id::KeyBox)));
    roots.push_back(vase);
  }

  // Bedroom.
  roots.push_back(ObjectNode({"Bed", Kind::Sit, Use::None, Id::Bed, {-4.3, 0, 0.46}, 0, {2.3, 0.5, 1.3}, 0.25},
                             Json{{"sitProperties", {{"type", 1}}}})
                      .Child(Seat("TriggerLeftSide", {0.2, 0, -0.34}, {0.3, 0, -0.82}))
                      .Child(Seat("TriggerRightSide", {0.2, 0, 0.34}, {0.3, 0, 0.8})));
  // Not made with Chair(), which ties a seat to the dinner table's slots; this one only needs a
  // place to sit and a point 0.6 along its own z to walk to.
  roots.push_back(ObjectNode({"Chair_Bedroom", Kind::Sit, Use::None, Id::Chair, {-2.1, 0, -1.2}, -90, {0.45, 0.9, 0.45}, 0.45},
                             Json{{"sitProperties", {{"type", 4}}}})
                      .Child(Seat("SitPivot", {0, 0, 0}, {0, 0, 0.6})));
  {
    Node drawer = ObjectNode({"Drawer", Kind::Container, Use::None, Id::Drawer, {-3.9, 0, 2.75}, 180, {0.9, 0.7, 0.45}, 0.35},
                             Json{{"containerProperties", {{"isOpenable", true}, {"hideContentsWhenClosed", true}}},
                                  {"basicProperties.staticPivotList", {"Drawer/Pivot"}}, {"containerProperties.objAnimator", "Drawer"}});
    drawer.Comp("Animator", Json{{"controller", "Container"}}).Comp("Obj_Anim_Interactions", Json{{"parentObjProperties", "Drawer"}}).Child(Trigger("Pivot", {0, 0, 0.65}));
    const std::string p = "Drawer/Slot_01/Present";
    // babyClothes names a root object and not a child: BabyClothes is pushed with the carried
    // objects below. The other paths start with p and name the present itself or the four children
    // added here, so those child names must stay in step with the fields.
    Node present = PickUp(p, Use::Present, Id::Present,
                          Json{{"presentVariables.presentTop", p + "/Top"}, {"presentVariables.presentBottom", p + "/Bottom"},
                               {"presentVariables.babyClothes", "BabyClothes"}, {"presentVariables.objAnimator", p},
                               {"presentVariables.boneBabyClothes", p + "/Bone_BabyClothes"},
                               {"presentVariables.boneHandTableSnapOffset", p + "/BoneOffset_DropTable"}});
    present.Comp("Animator", Json{{"controller", "Present"}})
        .Child(Node("Top"))
        .Child(Node("Bottom"))
        .Child(Marker("Bone_BabyClothes", {0, 0.05, 0}))
        .Child(Marker("BoneOffset_DropTable", {0, 0.02, 0.1}));
    drawer.Child(Marker("Slot_01", {0, 0.4, 0}).Tag("Slot_Object").Child(present));
    roots.push_back(drawer);
  }
  // Shares the drawer's position and yaw: one piece of furniture is two objects, a container and a
  // surface on top. Its pivot is moved 0.5 along x, so it differs from the drawer's at x 0. Both
  // slots start empty, so Surface() can make them.
  roots.push_back(Surface({"Drawer_Top", Kind::DropSurface, Use::None, Id::DropSurface, {-3.9, 0, 2.75}, 180, {0.9, 0.05, 0.45}, 0.72},
                          {{0.5, 0, 0.65}}, {{"Slot_01", {-0.2, 0.74, 0}}, {"Slot_02", {0.2, 0.74, 0}}}));
  roots.push_back(ObjectNode({"Flower_Vase", Kind::Static, Use::None, Id::Plant, {-4.6, 0, 2.75}, 180, {0.2, 0.4, 0.2}, 0.9},
                             Json::object())
                      .Child(Trigger("Pivot", {0, 0, 0.65})));
  roots.push_back(Painting("Painting_Poster", {-3.5, 0, -2.42}, 0));

  // Bathroom and closet.
  {
    Node cabinet = ObjectNode({"Cabinet_Medicine", Kind::Container, Use::None, Id::MedicineCabinet, {-5.42, 0, -3.8}, 90,
                               {0.4, 0.5, 0.15}, 1.5},
                              Json{{"containerProperties", {{"isOpenable", true}, {"hideContentsWhenClosed", true}}},
                                   {"basicProperties.staticPivotList", {"Cabinet_Medicine/Pivot"}},
                                   {"containerProperties.objAnimator", "Cabinet_Medicine"}});
    cabinet.Comp("Animator", Json{{"controller", "Container"}})
        .Comp("Obj_Anim_Interactions", Json{{"parentObjProperties", "Cabinet_Medicine"}}).Child(Trigger("Pivot", {0, 0, 0.7}));
    cabinet.Child(Marker("Slot_01", {0, 1.5, 0}).Tag("Slot_Object").Child(PickUp("Cabinet_Medicine/Slot_01/Pills", Use::None, Id::Pills)));
    roots.push_back(cabinet);
  }
  {
    Node closet = ObjectNode({"Closet_Clothes", Kind::Container, Use::None, Id::Clothes, {6.3, 0, 3.3}, -90, {1.2, 2.0, 0.5}, 1.0},
                             Json{{"basicProperties.staticPivotList", {"Closet_Clothes/Pivot"}}});
    closet.Child(Trigger("Pivot", {0, 0, 0.6}));
    // A second node for the same container: it has its own tag, layer and box, and names
    // Closet_Clothes as the object it belongs to. The manager refers to both, through
    // objClothesCloset and objClothesCloset_Pointer.
    closet.Child(Node("Clothes_Pointer")
                     .Tag("Object")
                     .Layer(Layer::Objects)
                     .At({0, 1.2, 0.1})
                     .Comp("Obj_Properties_Pointer", Json{{"parentObjectProperties", "Closet_Clothes"}})
                     .Comp("BoxCollider", Box({1.0, 0.8, 0.2}, {}, true)));
    closet.Child(Marker("Slot_01", {0, 1.1, 0}).Tag("Slot_Object").Child(Phone("Closet_Clothes/Slot_01/Phone_Wife", -1, 2)));
    roots.push_back(closet);
  }

  // What the actors carry: placed into their inventories by the set-up.
  roots.push_back(PickUp("Keys_House", Use::None, Id::Keys, Json{{"keyVariables.parentDoor", "Door_Front"}}, 6));
  roots.push_back(PickUp("Keys_Mira", Use::None, Id::Keys, Json{{"keyVariables.parentDoor", "Door_Front"}}, 6));
  roots.push_back(PickUp("Book_Wife", Use::Book, Id::Book, Json{{"bookVariables.objAnimator", "Book_Wife"}}, 6)
                      .Comp("Animator", Json{{"controller", "Book"}}));
  roots.push_back(Handcuffs("Handcuffs_01"));
  roots.push_back(Handcuffs("Handcuffs_02"));
  roots.push_back(PickUp("Knife_Cop", Use::Knife, Id::Knife, Json{{"knifeVariables.bloodMesh", "Knife_Cop/Blood"}}, 6)
                      .Child(Node("Blood").Inactive()));
  roots.push_back(Phone("Phone_Cop", 6, 3));
  roots.push_back(PickUp("Revolver", Use::Gun, Id::Revolver,
                         Json{{"gunVariables.muzzleFlash", "Revolver/MuzzleFlash"}, {"gunVariables.fireTransform", "Revolver/Fire"}}, 6)
                      .Child(Node("MuzzleFlash").Inactive())
                      .Child(Marker("Fire", {0, 0.03, 0.2})));
  roots.push_back(PickUp("BabyClothes", Use::None, Id::BabyClothes, Json::object(), 6));

  // Floor spots, waypoints, cameras, lights, probes, blockers, sounds, the street.
  for (const FloorSpotDef& s : ApartmentFloorSpots()) roots.push_back(FloorSpot(s));
  const std::vector<std::string>& available = ApartmentAvailableSpots();
  // The seven available names must each match a floor spot pushed above. The eighth spot, the
  // electrocution one, is passed on its own and is not in the available list; the invalid list
  // starts empty.
  roots.push_back(Node("FloorReferenceManager")
                      .Comp("Floor_Reference_Manager", Json{{"allAvailableFloorReferences", available},
                                                            {"electrocutedFloorReference", "FloorRefPrefab_Electrocuted"},
                                                            {"allInvalidFloorReferences", Json::array()}}));
  roots.push_back(Waypoints(ApartmentWaypoints()));
  roots.push_back(Camera("Camera_Closet", {5.8, 2.2, 2.0}, {30, 0, 0}, -1));
  roots.push_back(Camera("Camera_Elevator", {-13.2, 2.3, -7.6}, {30, 0, 0}, -1));
  roots.push_back(Camera("Camera_KitchenFridge", {3.4, 1.6, 0.5}, {15, 90, 0}, Room::KitchenFridge));
  roots.push_back(Camera("Camera_BedroomFlower", {-4.0, 1.5, -1.2}, {20, -90, 0}, Room::BedroomFlower));
  roots.push_back(Daylight("Light_Daylight_LivingRoom", {4.3, 1.8, -2.0}, 1.5, 0.2));
  roots.push_back(Daylight("Light_Daylight_Kitchen", {0.8, 1.8, 3.4}, 1.0, 0.1));
  roots.push_back(Daylight("Light_Daylight_Bedroom", {-4.9, 1.8, -1.8}, 1.2, 0.1));
  // Both flashes are present from the start but at intensity 0, so they add no light until
  // something raises it.
  roots.push_back(Node("Light_Thunder_01").At({4.0, 2.0, -2.0}).Comp("Light", Json{{"intensity", 0.0}}));
  roots.push_back(Node("Light_Thunder_02").At({-5.0, 2.0, -1.8}).Comp("Light", Json{{"intensity", 0.0}}));
  roots.push_back(Node("Rain_Window").At({4.95, 1.5, -2.0}).Comp("MeshRenderer").Comp("ParticleSystem"));
  // A room's probe follows one switch and so has two cubemaps, off and on. The doorway's has a
  // room side and an outside, each off or on, which makes 2 x 2 = 4.
  roots.push_back(Probe("Probe_LivingRoom", {1.5, 1.5, -1.0}, 10,
                        Json{{"switchRoomProperties", "Switch_LivingRoom"}, {"reflectionOff", "Cubemap_LivingRoom_Off"},
                             {"reflectionOn", "Cubemap_LivingRoom_On"}}));
  // The hallway has no switch of its own: its side counts as off.
  roots.push_back(Probe("Probe_FrontDoor", {3.0, 1.5, -4.8}, 20,
                        Json{{"switchRoomProperties", "Switch_LivingRoom"},
                             {"reflectionRoomOff_OutsideOff", "Cubemap_FrontDoor_Off_Off"},
                             {"reflectionRoomOn_OutsideOff", "Cubemap_FrontDoor_On_Off"},
                             {"reflectionRoomOff_OutsideOn", "Cubemap_FrontDoor_Off_On"},
                             {"reflectionRoomOn_OutsideOn", "Cubemap_FrontDoor_On_On"}}));
  roots.push_back(Probe("Probe_Bedroom", {-3.5, 1.5, 0.5}, 40));
  roots.push_back(Probe("Probe_Fridge", {4.55, 1.0, 0.5}, 50));
  for (Node& n : Blockers()) roots.push_back(n);
  roots.push_back(ShadowTargets());
  roots.push_back(FluidColliders({{"Floor", {0, 0, 0}}, {"Kitchen_Counter", {3.2, 0.9, 3.6}}, {"Bathtub", {-4.8, 0.5, -5.0}}}));
  // The ceilings the camera control hides or shows.
  {
    Node ceiling("Ceiling");
    ceiling.At({0, 2.6, 0}).Comp("Ceiling_Manager");
    // Each spans its room, so that a ceiling left drawn covers the view from above.
    for (const RoomDef& r : Rooms()) {
      // Rooms are picked by name, so a renamed room would lose its ceiling without an error.
      if (r.name != "Kitchen" && r.name != "Bedroom" && r.name != "Bathroom") continue;
      const Rect& f = r.floor;
      // The parent supplies the height of 2.6, so each child has y 0. A floor from x -2 to 4 and z
      // 1 to 5 would give a centre of (1, 3) and a scale of 6 by 4, with 0.1 as the thickness.
      ceiling.Child(Node("Ceiling_" + r.name)
                        .At({f.Centre().x, 0, f.Centre().z})
                        .Scale({f.x1 - f.x0, 0.1, f.z1 - f.z0})
                        .Comp("MeshFilter")
                        .Comp("MeshRenderer"));
    }
    roots.push_back(ceiling);
  }
  // The poster seen from above, and its close-up seen in first person.
  roots.push_back(Node("Poster_Cutout").Comp("Obj_CameraDisplay", Json{{"activeDisplayCamera", 1}}));
  roots.push_back(Node("Poster_FirstPerson").Comp("Obj_CameraDisplay", Json{{"activeDisplayCamera", 2}}));
  roots.push_back(Node("Steam_Kettle").At({3.5, 1.0, 3.6}).Comp("ParticleSystem"));
  // Each entry pairs a number with a position; several numbers may share one position, as 2, 3 and
  // 4 do. The numbers from 20 on come back in ApartmentAloneScene(), raised by 100.
  for (Node& n : AmbienceEmitters({{1, {1.5, 1.5, -1.0}}, {2, {4.5, 2.0, -2.0}}, {3, {4.5, 2.0, -2.0}}, {4, {4.5, 2.0, -2.0}},
                                   {5, {-5.0, 1.5, 2.5}}, {6, {-5.0, 1.5, 1.5}}, {7, {4.7, 1.5, -2.0}}, {8, {1.5, 2.0, -1.0}},
                                   {9, {-3.5, 2.0, 0.5}}, {10, {4.5, 1.0, 0.5}}, {20, {-5.0, 1.5, -4.5}}, {21, {-3.0, 0.5, -5.3}},
                                   {22, {-5.3, 1.5, -4.2}}, {30, {2.0, 1.5, -5.3}}, {31, {4.7, 1.5, -2.0}},
                                   {40, {-5.3, 1.5, -1.8}}, {41, {-5.3, 1.5, 1.0}}, {42, {-3.5, 0.1, 0.5}}, {50, {6.5, 1.5, 3.0}}}))
    roots.push_back(n);
  roots.push_back(Street());
  // The boat on the water seen from the windows.
  roots.push_back(Node("Boat").At({18.0, -0.15, -40.0}).Yaw(70).Comp("BobbingBoat"));
  for (Node& n : TrafficCars()) roots.push_back(n);
  roots.push_back(PoliceCar());

  // The first three start exactly on a waypoint and with its yaw: the player on
  // waypointElevatorStart, the wife on waypointWifeStart and the officer on waypointCopStart. The
  // numbers are repeated here, so moving a waypoint means moving its actor too. ACTOR_COP_WIFE
  // stands apart at (-20, 0, 10), on no waypoint.
  for (const ActorDef& a :
       {ActorDef{"ACTOR_PLAYER", "Prefabs/Actors/Model_Player", Layer::Player, {-13.2, 0, -6.4}, 90, true},
        ActorDef{"ACTOR_WIFE", "Prefabs/Actors/Model_Wife", Layer::Wife, {1.0, 0, 2.0}, 180},
        ActorDef{"ACTOR_COP", "Prefabs/Actors/Model_Cop", Layer::Burglar, {-13.6, 0, -6.2}, 90},
        ActorDef{"ACTOR_COP_WIFE", "Prefabs/Actors/Model_CopWife", 0, {-20.0, 0, 10.0}, 0, false, false}})
    roots.push_back(Actor(a));
  return SceneText(roots);
}

// Reuses the helpers above for rooms, blockers, shadow targets and waypoints, and leaves out the
// furniture, floor spots and street that ApartmentScene() adds. Its manager is another component
// with its own set of fields, so a field added to one scene's m does not reach the other.
std::string ApartmentAloneScene() {
  std::vector<Node> roots;
  // Five of the main scene's waypoints, with the same positions and yaws copied in; a change to
  // one of them there has to be made here as well.
  const std::vector<Waypoint> waypoints{{"waypointHouseEntry", {3.0, 0, -4.3}, 0},
                                        {"waypointElevatorStart", {-13.2, 0, -6.4}, 90},
                                        {"waypointPlayerStart", {2.6, 0, -1.0}, 0},
                                        {"hotspotEntry", {3.0, 0, -3.8}, 0},
                                        {"hotspotOutside", {1.5, 0, -6.8}, 0}};
  // The colours come in start and end pairs of four numbers each. lightWorldAmbient names a light
  // pushed below that ApartmentScene() does not have.
  Json m{{"doorFront", "Door_Front"}, {"doorBathroom", "Door_Bathroom"}, {"doorBedroom", "Door_Bedroom"},
         {"doorCloset", "Door_Closet"}, {"doorElevator", "Door_Elevator"},
         {"objPocketWatch", "Vent_Bathroom/Slot_01/Watch"}, {"objVent_Bathroom", "Vent_Bathroom"},
         {"objHouseKeys", "Keys_House"}, {"switchLivingRoom", "Switch_LivingRoom"},
         {"blockerCorridor", "Blocker_Corridor"}, {"blockerApartment", "Blocker_Apartment"},
         {"shadowPlaneCollisionTargets", ShadowTargetPaths()},
         {"corridorLights", {"CorridorLight_01", "CorridorLight_02", "CorridorLight_Elevator"}},
         {"cameraElevator", "Camera_Elevator"}, {"sunStartColor", {1.0, 0.72, 0.45, 1.0}},
         {"sunEndColor", {0.35, 0.3, 0.5, 1.0}}, {"ambientStartColor", {0.5, 0.42, 0.35, 1.0}},
         {"ambientEndColor", {0.12, 0.12, 0.2, 1.0}}, {"worldAmbientStartColor", {0.45, 0.4, 0.35, 1.0}},
         {"worldAmbientEndColor", {0.1, 0.1, 0.16, 1.0}}, {"lightWorldAmbient", "Light_WorldAmbient"}};
  const Json waypointRefs = WaypointRefs(waypoints);
  for (auto& [key, value] : waypointRefs.items()) m[key] = value;
  roots.push_back(AssetManager("ApartmentAlone_Manager", m));
  for (Node& n : RoomVolumes()) roots.push_back(n);
  for (Node& n : SharedObjects(true)) roots.push_back(n);
  roots.push_back(PickUp("Keys_House", Use::None, Id::Keys, Json{{"keyVariables.parentDoor", "Door_Front"}}, 6));
  roots.push_back(Waypoints(waypoints));
  roots.push_back(Camera("Camera_Elevator", {-13.2, 2.3, -7.6}, {30, 0, 0}, -1));
  roots.push_back(Node("Light_WorldAmbient").At({2.0, 4.0, 0.0}).Comp("Light", Json{{"type", 1}, {"intensity", 0.6}}));
  for (Node& n : Blockers()) roots.push_back(n);
  roots.push_back(ShadowTargets());
  // The same nine positions as numbers 20 to 50 of ApartmentScene(), each number raised by 100: 20
  // at (-5.0, 1.5, -4.5) is 120 here. Numbers 1 to 10 have no counterpart.
  for (Node& n : AmbienceEmitters({{120, {-5.0, 1.5, -4.5}}, {121, {-3.0, 0.5, -5.3}}, {122, {-5.3, 1.5, -4.2}},
                                   {130, {2.0, 1.5, -5.3}}, {131, {4.7, 1.5, -2.0}}, {140, {-5.3, 1.5, -1.8}},
                                   {141, {-5.3, 1.5, 1.0}}, {142, {-3.5, 0.1, 0.5}}, {150, {6.5, 1.5, 3.0}}}))
    roots.push_back(n);
  // The player starts on waypointElevatorStart, as in the other scene; ACTOR_WIFE and ACTOR_COP
  // are not part of this one.
  roots.push_back(Actor({"ACTOR_PLAYER", "Prefabs/Actors/Model_Player", Layer::Player, {-13.2, 0, -6.4}, 90, true}));
  roots.push_back(Actor({"ACTOR_COP_WIFE", "Prefabs/Actors/Model_CopWife", 0, {-20.0, 0, 10.0}, 0, false, false}));
  return SceneText(roots);
}

}  // namespace SceneBuild
