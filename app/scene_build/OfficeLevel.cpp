// The office of the flashback ("Office") and its static partner ("Library_Static").
#include "LevelParts.h"

namespace SceneBuild {

// SceneContent.cpp repeats these three declarations by hand and calls them from there; no header
// carries them, so a changed signature has to be changed in both places.
std::string OfficeScene();
std::string LibraryStaticScene();
std::vector<GeneratedFile> OfficeFloorMeshes();

namespace {

// One definition serves the room volume, the floor mesh and the static partner's floor, so the
// three can't drift apart. Floor and volume are the same 8 by 8 square around the origin, as this
// room has no doorway to reach over.
const RoomDef& OfficeRoom() {
  static const RoomDef room{"Office", Room::Office, {-4.0, -4.0, 4.0, 4.0}, {-4.0, -4.0, 4.0, 4.0}, "Physics/Materials/Wood"};
  return room;
}

// Six shelf books fall when pushed; on a later visit only the single one does.
constexpr int kShelfBooks = 6;

}  // namespace

std::string OfficeScene() {
  std::vector<Node> roots;
  Json books = Json::array();
  // Counting from 1 gives Book_01 to Book_06, the same names the shelf loop below builds. The zero
  // is a fixed part of the text, so a tenth book would become Book_010 in both loops.
  for (int i = 1; i <= kShelfBooks; ++i) books.push_back("OFFICE_ITEMS/BOOKS/Book_0" + std::to_string(i));
  // The manager finds its objects by these path strings, written from the root down with slashes.
  // Nothing here checks them, so renaming or moving an object below means changing its path here
  // too.
  roots.push_back(Node("AssetManager")
                      .Comp("Office_Manager",
                            Json{{"objChairTomas", "Chair_Office"}, {"wallClock", "Clock_Wall"},
                                 {"objBookFather", "Desk_Office/Slot_01/Book_Father"}, {"objRevolver", "Revolver_Father"},
                                 {"genericBooks", books}, {"bookPhysicsRigidBody", "OFFICE_ITEMS/BOOKS/Book_Single"},
                                 {"parentLightsDream", "Lights_Dream"}, {"parentLightsReal", "Lights_Real"},
                                 {"lightClockReal", "Light_ClockReal"}, {"wayPointFatherStart", "WAYPOINTS/wayPointFatherStart"},
                                 {"hotspotOffice", "WAYPOINTS/hotspotOffice"}, {"endStruggleFloorRef", "FloorRef_EndStruggle"},
                                 {"obiCollisionParent", "ObiCollision"},
                                 {"shadowPlaneCollisionTargets", {"ShadowTargets/Target_Office"}}})
                      .Comp("NavMeshSurface", NavMeshSettings()));
  roots.push_back(RoomVolume(OfficeRoom(), "", "Window_Office"));
  roots.push_back(ObjectNode({"Window_Office", Kind::Static, Use::None, Id::Window, {3.92, 0, 0.0}, -90, {1.2, 1.2, 0.1}, 1.5},
                             Json::object())
                      .Child(Trigger("Pivot", {0, 0, 0.65})));
  // The chair shares its place and yaw with ACTOR_PLAYER further down; move both together.
  // SitPivot lies on the chair's root and GoTo 0.65 to its side, which is (0.65, 0, -1.4) in the
  // room while the yaw is 0.
  roots.push_back(ObjectNode({"Chair_Office", Kind::Sit, Use::None, Id::ChairOffice, {0, 0, -1.4}, 0, {0.5, 1.0, 0.5}, 0.5},
                             Json{{"sitProperties", {{"type", 4}}}, {"sitProperties.objAnimator", "Chair_Office"},
                                  {"basicProperties.staticPivotList", {"Chair_Office/SitPivot"}}})
                      .Comp("Animator", Json{{"controller", "OfficeChair"}})
                      .Child(Trigger("SitPivot", {0, 0, 0}).Child(Trigger("GoTo", {0.65, 0, 0}))));
  {
    // The collider is 0.05 thick around height 0.75, so its top is at 0.775 and the slots at 0.78
    // lie just above it.
    Node desk = ObjectNode({"Desk_Office", Kind::DropSurface, Use::None, Id::DropSurface, {0, 0, 0}, 0, {1.8, 0.05, 0.9}, 0.75},
                           Json::object());
    desk.Child(Trigger("Pivot_01", {1.3, 0, 0}));
    // The path is both the pick-up's own place and its animator reference, so it has to follow the
    // names of the desk and the slot it hangs under.
    const std::string book = "Desk_Office/Slot_01/Book_Father";
    desk.Child(Marker("Slot_01", {0.4, 0.78, 0.1})
                   .Tag("Slot_Object")
                   .Child(PickUp(book, Use::Book, Id::Book, Json{{"bookVariables.objAnimator", book}})
                              .Comp("Animator", Json{{"controller", "Book"}})));
    desk.Child(Marker("Slot_02", {-0.4, 0.78, 0.1}).Tag("Slot_Object"));
    // Nodes are stored by value: this copies the desk, and a child added to it afterwards would
    // not reach the scene.
    roots.push_back(desk);
  }
  // The muzzle flash and fire paths name the two children added right here.
  roots.push_back(PickUp("Revolver_Father", Use::Gun, Id::Revolver,
                         Json{{"gunVariables.muzzleFlash", "Revolver_Father/MuzzleFlash"},
                              {"gunVariables.fireTransform", "Revolver_Father/Fire"}},
                         6)
                      .Child(Node("MuzzleFlash").Inactive())
                      .Child(Marker("Fire", {0, 0.03, 0.2})));
  roots.push_back(StaticClock({"Clock_Wall", Kind::Static, Use::Clock, Id::Clock, {0, 0, 3.92}, 180, {0.5, 0.5, 0.05}, 1.9}));
  {
    Node items("OFFICE_ITEMS");
    // Clock_Wall has no hands of its own, so they stand here at the same height of 1.9. With z
    // 3.88 against the clock's 3.92 they sit 0.04 nearer the room, in front of the face.
    items.Child(Node("CLOCK HANDS")
                    .At({0, 1.9, 3.88})
                    .Child(Node("ClockFrame_Hand_Minutes"))
                    .Child(Node("ClockFrame_Hand_Seconds")));
    Node shelf("BOOKS");
    shelf.At({-3.7, 0, 0});
    // The row runs along z in steps of 0.3, from -1.0 for the first book to 0.5 for the sixth,
    // which leaves Book_Single clear at 1.0. Kinematic bodies ignore forces and gravity, so the
    // books stay on the shelf until that flag is cleared.
    for (int i = 1; i <= kShelfBooks; ++i)
      shelf.Child(Node("Book_0" + std::to_string(i))
                      .At({0, 1.6, -1.0 + 0.3 * (i - 1)})
                      .Comp("BoxCollider", Box({0.2, 0.28, 0.05}))
                      .Comp("Rigidbody", Json{{"mass", 0.6}, {"isKinematic", true}}));
    shelf.Child(Node("Book_Single").At({0, 1.6, 1.0}).Comp("BoxCollider", Box({0.2, 0.28, 0.05})).Comp(
        "Rigidbody", Json{{"mass", 0.6}, {"isKinematic", true}}));
    items.Child(shelf);
    roots.push_back(items);
  }
  roots.push_back(Node("Lights_Dream").Child(Node("Light_Dream_01").At({0, 2.6, 0}).Comp("Light", Json{{"intensity", 1.2}})));
  roots.push_back(Node("Lights_Real").Child(Node("Light_Real_01").At({0, 2.6, 0}).Comp("Light", Json{{"intensity", 0.8}})));
  roots.push_back(Node("Light_ClockReal").At({0, 2.2, 3.5}).Comp("Light", Json{{"intensity", 0.5}}));
  // The father's start has the same place and yaw as ACTOR_FATHER below.
  roots.push_back(Node("WAYPOINTS")
                      .Child(Marker("wayPointFatherStart", {0, 0, 1.3}, 180))
                      .Child(Marker("hotspotOffice", {0, 0, -2.6})));
  FloorSpotDef spot{"FloorRef_EndStruggle", 0, {-1.8, 0, -2.0}, 90};
  roots.push_back(FloorSpot(spot));
  roots.push_back(FluidColliders({{"Floor", {0, 0, 0}}, {"Desk", {1, 0.75, -1}}}));
  // At the shadow plane's height; the office shows no shadow plane.
  roots.push_back(Node("ShadowTargets").Child(Marker("Target_Office", {0, 2.6387, 0})));
  for (Node& n : AmbienceEmitters({{200, {0, 1.5, 3.5}}, {201, {-3.5, 1.5, 0}}, {202, {3.5, 1.5, 0}}, {203, {0, 1.5, -3.5}}}))
    roots.push_back(n);
  // These are filled by position: after the yaw come the player flag and then the active flag. The
  // officer's wife sets both to false and stands well outside the room.
  roots.push_back(Actor({"ACTOR_PLAYER", "Prefabs/Actors/Model_Player", Layer::Player, {0, 0, -1.4}, 0, true}));
  roots.push_back(Actor({"ACTOR_FATHER", "Prefabs/Actors/Model_Father", Layer::Burglar, {0, 0, 1.3}, 180}));
  roots.push_back(Actor({"ACTOR_COP_WIFE", "Prefabs/Actors/Model_CopWife", 0, {-20.0, 0, 10.0}, 0, false, false}));
  return SceneText(roots);
}

std::vector<GeneratedFile> OfficeFloorMeshes() { return {FloorMesh(OfficeRoom())}; }

std::string LibraryStaticScene() {
  // The four walls lie on the edges of OfficeRoom's floor, two at z 4 and -4 and two at x 4 and
  // -4, without gaps. They are typed in separately, so a resized room needs new numbers here.
  const WallDef walls[] = {{true, 4.0, -4.0, 4.0, {}}, {true, -4.0, -4.0, 4.0, {}}, {false, -4.0, -4.0, 4.0, {}},
                           {false, 4.0, -4.0, 4.0, {}}};
  std::vector<Node> roots = FloorsAndWalls("Library_", {OfficeRoom()}, {std::begin(walls), std::end(walls)});
  roots.push_back(Node("Library_Ceiling").Layer(Layer::Ceiling).At({0, 2.8, 0}));
  roots.push_back(Node("Library_Shelves").At({-3.75, 0, 0}).Comp("MeshRenderer"));
  return SceneText(roots);
}

}  // namespace SceneBuild
