/*
 * Builds the building blocks of a level as Node trees with their component fields: floors and
 * walls, room volumes, objects, doors, floor spots, actors and clocks. Each function works from
 * its definition argument and the constants here, keeps no state between calls, and returns the
 * finished piece for the caller to place. Components refer to other nodes by path strings such as
 * door name plus "/DoorPivot", so a child's name and the path naming it must change together.
 * FloorsAndWalls and FloorMesh meet in the same way through FloorMeshPath.
 */
#include "LevelParts.h"

#include <cmath>

namespace SceneBuild {

namespace {

// Walls stand on height 0 and reach up to this; WallBox also lifts its box by half of it.
constexpr double kWallHeight = 2.6;
constexpr double kWallThickness = 0.15;
// Only the drawn slab has this thickness. It hangs from 0 down to -0.2, so its top lies level with
// the flat mesh that takes the collisions.
constexpr double kFloorThickness = 0.2;

// Gives the part after the last slash, "Kitchen/Mug" becoming "Mug"; a path without a slash comes
// back whole.
std::string Last(const std::string& path) {
  const auto cut = path.rfind('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// What the main camera draws of a floor or wall: the collision layer is not
// drawn, so a copy of its box on the static layer shows it; the bake skips the copy.
Node Visible(const Json& box) {
  return Node("Mesh")
      .Layer(Layer::Static)
      .Comp("BoxCollider", box)
      .Comp("MeshRenderer")
      .Comp("NavMeshModifier", Json{{"ignoreFromBuild", true}});
}

// The centre is given at floor level, and the box is raised by half of kWallHeight, not of size.y,
// so the size passed in must use kWallHeight or the wall would float or sink.
Node WallBox(const std::string& name, V3 centre, V3 size) {
  const Json box = Box(size, {0, kWallHeight / 2, 0});
  return Node(name)
      .Tag("Collision")
      .Layer(Layer::Collision)
      .At(centre)
      .Comp("BoxCollider", box)
      .Comp("NavMeshModifier", Json{{"overrideArea", true}, {"area", 1}})
      .Child(Visible(box));
}

}  // namespace

// Returns the floors in room order, followed by the wall pieces. A wall becomes one box for each
// solid stretch between its gaps.
std::vector<Node> FloorsAndWalls(const std::string& prefix, const std::vector<RoomDef>& rooms,
                                 const std::vector<WallDef>& walls) {
  std::vector<Node> out;
  for (const RoomDef& r : rooms) {
    const Rect& f = r.floor;
    // Footsteps read the floor's surface kind from the material of the mesh they land on.
    // Tagged "Floor": a tap on it walks the actor there.
    out.push_back(Node(prefix + "Floor_" + r.name)
                      .Tag("Floor")
                      .Layer(Layer::Collision)
                      .At(f.Centre())
                      .Comp("MeshCollider", Json{{"sharedMesh", FloorMeshPath(r)}, {"sharedMaterial", r.floorMaterial}})
                      .Comp("NavMeshModifier")
                      .Child(Visible(Box({f.x1 - f.x0, kFloorThickness, f.z1 - f.z0}, {0, -kFloorThickness / 2, 0}))));
  }
  // The count runs on across the walls, and a skipped piece takes no number. Adding a gap or a
  // wall therefore renames the pieces after it.
  int index = 0;
  for (const WallDef& w : walls) {
    double start = w.from;
    auto piece = [&](double a, double b) {
      // Drops empty stretches, as when a gap begins right at the wall's start, and also negative
      // ones.
      if (b - a < 1e-6) return;
      const double mid = (a + b) / 2, length = b - a;
      const std::string name = prefix + "Wall_" + std::to_string(++index);
      if (w.alongX) out.push_back(WallBox(name, {mid, 0, w.fixed}, {length, kWallHeight, kWallThickness}));
      else out.push_back(WallBox(name, {w.fixed, 0, mid}, {kWallThickness, kWallHeight, length}));
    };
    // Gaps must be in ascending order and must not overlap. A wall from 0 to 5 with a gap from 2
    // to 3 gives pieces 0 to 2 and 3 to 5. With gaps 4 to 5 and then 1 to 2 on a wall from 0 to 6,
    // the last piece would run from 2 to 6 and close the first gap again.
    for (const auto& [g0, g1] : w.gaps) {
      piece(start, g0);
      start = g1;
    }
    // The stretch after the last gap, or the whole wall when it has none.
    piece(start, w.to);
  }
  return out;
}

// The path carries no extension, as the collider's sharedMesh field uses it; FloorMesh appends
// ".json" for the file itself.
std::string FloorMeshPath(const RoomDef& room) { return "Physics/Meshes/Floor_" + room.name; }

GeneratedFile FloorMesh(const RoomDef& room) {
  // Vertices are measured from the room's centre because the floor node stands there. A 4 by 3
  // room gives hx 2 and hz 1.5, so its corners run from -2 to 2 and from -1.5 to 1.5.
  const double hx = (room.floor.x1 - room.floor.x0) / 2, hz = (room.floor.z1 - room.floor.z0) / 2;
  // Clockwise seen from above, so rays from above hit its face.
  const Json mesh{{"vertices", {Vec({-hx, 0, -hz}), Vec({-hx, 0, hz}), Vec({hx, 0, hz}), Vec({hx, 0, -hz})}},
                  {"triangles", {0, 1, 2, 0, 2, 3}}};
  return {FloorMeshPath(room) + ".json", JsonText(mesh)};
}

Node RoomVolume(const RoomDef& room, const std::string& lightSwitch, const std::string& window) {
  const Rect& v = room.volume;
  const V3 c = v.Centre();
  Json fields{{"hotspot.location", room.location}, {"hotspot.name", room.name},
              {"hotspot.cameraTarget", "Hotspot_" + room.name + "/CameraTarget"}};
  // An empty switch or window name leaves the field out instead of writing an empty path.
  if (!lightSwitch.empty()) fields["hotspot.lightSwitch"] = lightSwitch;
  if (!window.empty()) fields["hotspot.hotspotWindow"] = window;
  // The node sits 0.5 below the floor and CameraTarget 0.5 above the node, which brings the target
  // back to height 0; move one and the other must follow.
  return Node("Hotspot_" + room.name)
      .Layer(Layer::Rooms)
      .At({c.x, -0.5, c.z})
      .Comp("Hotspot_Properties", fields)
      .Comp("BoxCollider", Box({v.x1 - v.x0, 0.2, v.z1 - v.z0}))
      // The main camera looks straight down on the room, from the rig's own height.
      .Child(Marker("CameraTarget", {0, 0.5, 0}).Rot({90, 0, 0}));
}

Node ObjectNode(const ObjectDef& o, Json fields) {
  Json f{{"objectClass", static_cast<int>(o.kind)}, {"usableType", static_cast<int>(o.use)},
         {"baseDescription", {{"objectID", o.id}}}};
  if (o.kind != Kind::PickUp) f["basicProperties.textSnapCenter"] = o.name + "/TextSnap";
  // The caller's fields go in last and replace a default of the same key as a whole. Passing
  // "baseDescription" therefore loses the objectID unless the new value includes it.
  for (auto& [key, value] : fields.items()) f[key] = value;
  Node n(o.name);
  n.Tag("Object").Layer(Layer::Objects).At(o.at).Yaw(o.yaw);
  n.Comp("Obj_Properties_Class", f).Comp("BoxCollider", Box(o.size, {0, o.height, 0}));
  // Puts the text 0.2 above the top of the box: height 1 and size.y 0.4 give 1 + 0.2 + 0.2 = 1.4.
  n.Child(Marker("TextSnap", {0, o.height + o.size.y / 2 + 0.2, 0}));
  n.Child(Marker("SnapCenter", {0, o.height, 0}));
  return n;
}

// The path is the item's full place in the level, but the node takes only its last part. For
// "Kitchen/Mug" the mesh field reads "Kitchen/Mug/Mesh", so the caller has to hang the returned
// "Mug" under "Kitchen".
Node PickUp(const std::string& path, Use use, int id, Json extra, int startParent) {
  Json f{{"objectClass", static_cast<int>(Kind::PickUp)}, {"usableType", static_cast<int>(use)},
         {"baseDescription", {{"objectID", id}}}, {"pickUpProperties.meshParent", path + "/Mesh"}};
  // Zero is a real parent type, so a negative number is what stands for no starting parent.
  if (startParent >= 0) f["pickUpProperties"] = {{"currentParentType", startParent}};
  for (auto& [key, value] : extra.items()) f[key] = value;
  Node n(Last(path));
  n.Tag("Object").Layer(Layer::Objects);
  n.Comp("Obj_Properties_Class", f).Comp("BoxCollider", Box({0.12, 0.12, 0.12}, {0, 0.06, 0}));
  n.Child(Node("Mesh").Layer(Layer::Objects).Comp("MeshRenderer"));
  n.Child(Marker("SnapCenter", {0, 0.06, 0}));
  n.Child(Marker("BoneOffset", {0, 0.04, 0}));
  n.Child(Marker("BoneOffsetLeft", {0, 0.04, 0}));
  return n;
}

Node Door(const DoorDef& d) {
  const std::string& p = d.name;
  // The state is only recorded here; the pivot and leaf below are built in the closed pose for an
  // open door too.
  Json door{{"isFakeDoor", d.fake}, {"doorState", d.open ? 2 : 4}, {"isSlidingDoor", d.sliding},
            {"location", d.location}, {"isMirrorOpen", d.mirror}, {"isAutomatic", d.automatic},
            {"usesKey", d.usesKey}};
  Json f{{"objectClass", static_cast<int>(Kind::Door)}, {"usableType", 0}, {"baseDescription", {{"objectID", Id::Door}}},
         {"basicProperties.textSnapCenter", p + "/TextSnap"}, {"doorProperties", door},
         {"doorProperties.triggerEntry", p + "/Trigger_Entry"}, {"doorProperties.triggerExit", p + "/Trigger_Exit"},
         {"doorProperties.doorMoveTransform", p + "/DoorPivot"}, {"doorProperties.doorBaseCollider", p + "/DoorBase"}};
  // The same test further down creates these two triggers. The pair must stay in step, or the
  // fields would name nodes that do not exist.
  if (!d.sliding && !d.fake) {
    f["doorProperties.triggerSideStepEntry"] = p + "/SideStep_Entry";
    f["doorProperties.triggerSideStepExit"] = p + "/SideStep_Exit";
  }
  // An automatic door has no handles, so it gets neither these paths nor the markers made near the
  // end.
  if (!d.automatic) {
    f["doorProperties.handleEntryIKLeftHand"] = p + "/Handle_Entry_Left";
    f["doorProperties.handleEntryIKRightHand"] = p + "/Handle_Entry_Right";
    f["doorProperties.handleExitIKLeftHand"] = p + "/Handle_Exit_Left";
    f["doorProperties.handleExitIKRightHand"] = p + "/Handle_Exit_Right";
  }
  if (!d.peephole.empty()) f["doorProperties.peepholeObject"] = d.peephole;
  const double half = d.width / 2;
  Node pivot("DoorPivot");
  // The pivot stands on the door's left edge so that the leaf turns about that edge; the automatic
  // door moves it back to the centre.
  pivot.At({-half, 0, 0}).Comp("Animator", Json{{"controller", "Door"}});
  if (!d.fake) pivot.Comp("Obj_Anim_Interactions", Json{{"parentObjProperties", p}});
  if (d.automatic) {
    // The elevator's two leaves, each carrying a mirror panel.
    f["doorProperties.doorCollider"] = p + "/DoorPivot/Obj_DoorElevator_Bone/Bone_DoorLeft";
    pivot.At({0, 0, 0});
    Node bone("Obj_DoorElevator_Bone");
    // Each leaf is half the door wide. For a width of 1.2 the centres are at -0.3 and 0.3, and the
    // leaves meet at 0.
    for (const auto& [side, x] : {std::pair{"Left", -half / 2}, std::pair{"Right", half / 2}})
      bone.Child(Node(std::string("Bone_Door") + side)
                     .At({x, 0, 0})
                     .Comp("BoxCollider", Box({half, 2.1, 0.05}, {0, 1.05, 0}))
                     .Child(Node("Obj_MirrorPlane").At({0, 1.0, -0.03})));
    pivot.Child(bone);
  } else {
    // The leaf turns about the pivot's z (kept upright) and the pivot's -up runs
    // along the closed leaf, as the swing and angle readings expect; the panel
    // under the leaf turns back to the door's axes.
    f["doorProperties.doorCollider"] = p + "/DoorPivot/Leaf/Panel";
    pivot.Rot({-90, 90, 0});
    // The panel's -half along the pivot's up is +half along the door's x, which cancels the
    // pivot's own offset. At width 0.9 that is -0.45 + 0.45 = 0, centring the closed panel in the
    // doorway.
    pivot.Child(Node("Leaf").Child(Node("Panel")
                                       .At({0, -half, 0})
                                       .Rot({0, -90, -90})
                                       .Comp("BoxCollider", Box({d.width, 2.1, 0.05}, {0, 1.05, 0}))));
  }
  Node n(p);
  n.Tag("Object").Layer(Layer::Objects).At(d.at).Yaw(d.yaw);
  n.Comp("Obj_Properties_Class", f).Comp("BoxCollider", Box({d.width, 2.1, 0.2}, {0, 1.05, 0}, true));
  n.Child(pivot);
  // The doorway is closed to walking while the door is not open.
  n.Child(Node("DoorBase")
              .Comp("BoxCollider", Box({d.width, 0.3, 0.2}, {0, 0.15, 0}))
              .Comp("NavMeshObstacle", Json{{"size", Vec({d.width, 1.0, 0.3})}, {"center", Vec({0, 0.5, 0})}, {"carving", true},
                                                     {"carveOnlyStationary", false}}));
  // Entry is the door's -z side and exit its +z side, the exit trigger being turned half round.
  n.Child(Trigger("Trigger_Entry", {0, 0, -0.7}));
  // A fake door's far side is the neighbours' flat, not part of the level.
  n.Child(d.fake ? Marker("Trigger_Exit", {0, 0, 0.7}, 180) : Trigger("Trigger_Exit", {0, 0, 0.7}, 180));
  if (!d.sliding && !d.fake) {
    // The side step lies towards the free edge, away from the hinge. Its 0.9 is fixed and does not
    // grow with the door's width.
    n.Child(Trigger("SideStep_Entry", {0.9, 0, -0.7}));
    n.Child(Trigger("SideStep_Exit", {0.9, 0, 0.7}, 180));
  }
  // Builds the names the handle fields use, such as "Handle_Entry_Left". At width 0.9 the hands go
  // to x 0.33 and 0.37, just inside the free edge at 0.45.
  if (!d.automatic)
    for (const auto& [side, z] : {std::pair{"Entry", -0.05}, std::pair{"Exit", 0.05}})
      for (const auto& [hand, x] : {std::pair{"Left", half - 0.12}, std::pair{"Right", half - 0.08}})
        n.Child(Marker(std::string("Handle_") + side + "_" + hand, {x, 1.0, z}));
  n.Child(Marker("TextSnap", {0, 2.3, 0}));
  n.Child(Marker("SnapCenter", {0, 1.1, 0}));
  return n;
}

Node FloorSpot(const FloorSpotDef& s) {
  const std::string& p = s.name;
  Json f{{"referenceType", s.type}, {"isValid", true},
         {"shapeBoundTransformList", {p + "/Corner_1", p + "/Corner_2", p + "/Corner_3", p + "/Corner_4"}}};
  // Type 0 alone has the reference points and the carve; the same test below creates the nodes
  // these paths name.
  if (s.type == 0) {
    f["refPelvis"] = p + "/Ref_Pelvis";
    f["refStanding"] = p + "/Ref_Standing";
    f["refTrigger"] = p + "/Ref_Trigger";
    f["refTalkLeft"] = p + "/Ref_TalkLeft";
    f["refTalkRight"] = p + "/Ref_TalkRight";
    f["refLookAtPivot"] = p + "/Ref_LookAt";
    f["navmeshCarve"] = p + "/Carve";
  }
  // These flags are written only when set; otherwise the field is absent, not false.
  if (s.electrocution) f["isElectrocutionRef"] = true;
  if (s.wifeAlone) f["isWifeInterrogatedAloneRef"] = true;
  if (s.firstOnly) f["isFirstReferenceOnly"] = true;
  if (s.frontDoorOnly) f["isFrontDoorOnly"] = true;
  f["allValidHandcuffedFloorReferencePairs"] = s.pairs;
  Node n(p);
  n.At(s.at).Yaw(s.yaw).Comp("Floor_Reference", f);
  // The lying actor covers 0.8 by 1.6; the acting actor stands at its feet.
  const std::vector<V3> corners{{-0.4, 0, -0.8}, {-0.4, 0, 0.8}, {0.4, 0, 0.8}, {0.4, 0, -0.8}};
  // Numbering starts at 1 to match the paths in shapeBoundTransformList, and the corners go round
  // the rectangle in order.
  for (std::size_t i = 0; i < corners.size(); ++i) n.Child(Marker("Corner_" + std::to_string(i + 1), corners[i]));
  if (s.type == 0) {
    n.Child(Marker("Ref_Pelvis", {0, 0, 0}));
    n.Child(Marker("Ref_Standing", {0, 0, -0.6}));
    n.Child(Marker("Ref_Trigger", {0, 0, -1.1}));
    n.Child(Marker("Ref_TalkLeft", {-0.9, 0, 0}));
    n.Child(Marker("Ref_TalkRight", {0.9, 0, 0}));
    n.Child(Marker("Ref_LookAt", {0, 0, 0.3}));
    n.Child(Node("MS_FloorReference").Inactive());
    // Covers the same 0.8 by 1.6 as the corners. The obstacle starts disabled, so the spot does
    // not block walking until it is enabled.
    n.Child(Node("Carve").Comp("NavMeshObstacle", Json{{"size", Vec({0.8, 1, 1.6})}, {"carving", true}}, false));
  } else {
    n.Child(Node("MESH").Inactive());
  }
  return n;
}

Node Actor(const ActorDef& a) {
  Json props{{"actorModelPrefab", a.model}, {"actorPhysicMaterial", kActorMaterial}};
  Node n(a.name);
  n.Tag("Character").Layer(a.layer).At(a.at).Yaw(a.yaw);
  n.Comp("Player_Properties", props);
  // An inactive actor ends here with its properties alone: no agent, no animator and no model
  // node.
  if (!a.active) return n;
  if (a.player) {
    n.Comp("Player_Navigation").Comp("Player_Actions").Comp("Player_DestinationMarker").Comp("Player_InputRecorder");
  }
  n.Comp("Player_Interactions").Comp("Use_Interactions").Comp("Dialog_Interactions").Comp("AnimController");
  // The agent the motion steps walk by.
  n.Comp("NavMeshAgent", Json{{"speed", 1.2}, {"stoppingDistance", 0.001}, {"radius", 0.24}, {"height", 1.8}});
  n.Comp("AnimMatchTarget");
  // The animator the actor's animation control drives, until the set-up places the model itself.
  n.Child(Node("Model").Comp("Animator", Json{{"controller", "Actor"}}).Comp("Anim_Interactions"));
  if (a.player) {
    n.Child(Node("ShadowPlane").Layer(Layer::ShadowPlane).Comp("ShadowRayScanForTargets", Json{{"shadowPlanePrefab", kShadowPlanePrefab}}));
    // The reference cameras of his first-person views, never drawn themselves.
    n.Child(Node("Camera_Head").At({0, 1.65, 0.1}).Comp("Camera", Json::object(), false));
    n.Child(Node("Camera_Pelvis").At({0, 1.0, 0.1}).Comp("Camera", Json::object(), false));
  }
  return n;
}

// The ring names are the ones StaticClock puts in its paths. The minute hand's box starts at the
// hand's origin and reaches 0.15 up, so it turns about its end.
Node ClockFace(const std::string& path, bool withHands) {
  Node face("ClockFace");
  face.At({0, 1.8, 0}).Comp("BoxCollider", Box({0.35, 0.35, 0.04}));
  for (const char* ring : {"Ring_Inner", "Ring_Middle", "Ring_Outer"}) face.Child(Node(ring));
  if (withHands) {
    face.Child(Node("Hand_Minutes").Comp("BoxCollider", Box({0.02, 0.15, 0.01}, {0, 0.075, -0.02})));
    face.Child(Node("Hand_Seconds"));
  }
  (void)path;
  return face;
}

// The object names itself as its clock manager, since the Clock_Manager component is added to the
// same node.
Node StaticClock(const ObjectDef& o) {
  const std::string face = o.name + "/ClockFace/";
  Node clock = ObjectNode(o, Json{{"clockVariables.clockManager", o.name}});
  clock.Comp("Clock_Manager", Json{{"isWorldObjectStatic", true}, {"ringInner", face + "Ring_Inner"},
                                   {"ringMiddle", face + "Ring_Middle"}, {"ringOuter", face + "Ring_Outer"}});
  clock.Child(Trigger("Pivot", {0, 0, 0.65})).Child(ClockFace(o.name, false));
  return clock;
}

// The positions are relative to the shared parent; an empty list gives a parent without children.
Node FluidColliders(const std::vector<std::pair<std::string, V3>>& colliders) {
  Node parent("ObiCollision");
  for (const auto& [name, at] : colliders) parent.Child(Node(name).At(at).Comp("MeshCollider").Comp("FluidCollider"));
  return parent;
}

Json NavMeshSettings() {
  // The closet, shut off by its closed door, is a small island that must stay walkable.
  return Json{{"agentRadius", 0.25}, {"cellSize", 0.1}, {"minRegionArea", 0.5}};
}

// The name comes from the event id alone, so two emitters of one event share a name and differ
// only in position.
std::vector<Node> AmbienceEmitters(const std::vector<std::pair<int, V3>>& emitters) {
  std::vector<Node> out;
  for (const auto& [id, at] : emitters)
    out.push_back(Node("Ambience_" + std::to_string(id)).At(at).Comp("AudioEventInstance", Json{{"eventID", id}}));
  return out;
}

}  // namespace SceneBuild
