// The templates the levels name: the inventory with the actors' slot parents,
// the actors' models, their IK targets and the physic materials.
#include "LevelParts.h"
#include "SceneContent.h"

namespace SceneBuild {

std::vector<GeneratedFile> TemplateFiles();

namespace {

// A bone with a capsule around it: centre, radius, length and axis (0 x, 1 y).
struct BoneDef {
  const char* name;
  const char* parent;
  V3 local;
  V3 capsuleCentre;
  double radius, height;
  int axis;
};

// A humanoid skeleton in the pose the models are authored in (arms out),
// named by humanoid role so the animator binds it without an avatar map.
const std::vector<BoneDef>& Skeleton() {
  static const std::vector<BoneDef> bones{
      {"Hips", "", {0, 1.0, 0}, {0, 0, 0}, 0.16, 0.34, 0},
      {"Spine", "Hips", {0, 0.12, 0}, {0, 0.08, 0}, 0.15, 0.3, 0},
      {"Chest", "Spine", {0, 0.18, 0}, {0, 0.1, 0}, 0.17, 0.36, 0},
      {"Neck", "Chest", {0, 0.24, 0}, {0, 0, 0}, 0, 0, 1},
      {"Head", "Neck", {0, 0.1, 0}, {0, 0.1, 0}, 0.11, 0.26, 1},
      {"LeftShoulder", "Chest", {-0.06, 0.2, 0}, {0, 0, 0}, 0, 0, 0},
      {"LeftUpperArm", "LeftShoulder", {-0.14, 0, 0}, {-0.14, 0, 0}, 0.055, 0.3, 0},
      {"LeftLowerArm", "LeftUpperArm", {-0.3, 0, 0}, {-0.13, 0, 0}, 0.045, 0.26, 0},
      {"LeftHand", "LeftLowerArm", {-0.27, 0, 0}, {-0.08, 0, 0}, 0.04, 0.16, 0},
      {"RightShoulder", "Chest", {0.06, 0.2, 0}, {0, 0, 0}, 0, 0, 0},
      {"RightUpperArm", "RightShoulder", {0.14, 0, 0}, {0.14, 0, 0}, 0.055, 0.3, 0},
      {"RightLowerArm", "RightUpperArm", {0.3, 0, 0}, {0.13, 0, 0}, 0.045, 0.26, 0},
      {"RightHand", "RightLowerArm", {0.27, 0, 0}, {0.08, 0, 0}, 0.04, 0.16, 0},
      {"RightIndexProximal", "RightHand", {0.1, 0, 0.02}, {0, 0, 0}, 0, 0, 0},
      {"LeftUpperLeg", "Hips", {-0.1, -0.06, 0}, {0, -0.21, 0}, 0.075, 0.44, 1},
      {"LeftLowerLeg", "LeftUpperLeg", {0, -0.43, 0}, {0, -0.2, 0}, 0.06, 0.42, 1},
      {"LeftFoot", "LeftLowerLeg", {0, -0.41, 0}, {0, -0.04, 0.06}, 0.045, 0.2, 2},
      {"RightUpperLeg", "Hips", {0.1, -0.06, 0}, {0, -0.21, 0}, 0.075, 0.44, 1},
      {"RightLowerLeg", "RightUpperLeg", {0, -0.43, 0}, {0, -0.2, 0}, 0.06, 0.42, 1},
      {"RightFoot", "RightLowerLeg", {0, -0.41, 0}, {0, -0.04, 0.06}, 0.045, 0.2, 2},
  };
  return bones;
}

// The spine and the head carry the orientation the head look expects of a
// humanoid rig: the bone's local +y faces forward, its local -x points up
// (the bone's rotation times Euler(-90, -180, -90) is the body's own frame).
bool Oriented(const BoneDef& bone) { return std::string(bone.name) == "Spine" || std::string(bone.name) == "Head"; }
// A world-aligned offset in an oriented bone's frame.
V3 IntoOriented(V3 v) { return {-v.y, v.z, -v.x}; }
int IntoOrientedAxis(int axis) { return axis == 0 ? 2 : axis == 1 ? 0 : 1; }

Node BoneTree(const BoneDef& bone, int layer, bool parentOriented = false) {
  const bool oriented = Oriented(bone);
  Node n(bone.name);
  n.Tag("Bone").Layer(layer).At(parentOriented ? IntoOriented(bone.local) : bone.local);
  if (oriented && !parentOriented) n.Rot({0, -90, -90});
  if (!oriented && parentOriented) n.Rot({-90, -180, -90});
  if (bone.radius > 0)
    n.Comp("CapsuleCollider", Json{{"sharedMaterial", kActorMaterial},
                                   {"center", Vec(oriented ? IntoOriented(bone.capsuleCentre) : bone.capsuleCentre)},
                                   {"radius", bone.radius},
                                   {"height", bone.height},
                                   {"direction", oriented ? IntoOrientedAxis(bone.axis) : bone.axis}});
  for (const BoneDef& child : Skeleton())
    if (std::string(child.parent) == bone.name) n.Child(BoneTree(child, layer, oriented));
  if (std::string(bone.name) == "Hips") n.Child(Node("GunBone").Tag("Bone").Layer(layer).At({0.18, -0.05, 0.02}));
  return n;
}

struct ModelDef {
  const char* name;
  int layer;
  std::vector<const char*> meshes;  // the head, the wound overlays, the cloth
};

Node Model(const ModelDef& m) {
  Node model(m.name);
  model.Layer(m.layer).Comp("Animator", Json{{"controller", "Actor"}, {"applyRootMotion", true}});
  model.Child(BoneTree(Skeleton().front(), m.layer));
  Node meshes("Meshes");
  meshes.Layer(m.layer);
  for (const char* mesh : m.meshes) {
    Node n(mesh);
    n.Layer(m.layer).Comp("SkinnedMeshRenderer");
    const std::string name = mesh;
    const bool cloth = name.find("Cloth") != std::string::npos;
    // The tie, the coat's tail and the hair swing, lightly damped.
    if (cloth) n.Comp("Cloth", Json{{"damping", 0.2}});
    if (name != "Head" && name != "Arms" && !cloth) n.Inactive();
    meshes.Child(n);
  }
  model.Child(meshes);
  return model;
}

Node InventoryTemplate() {
  Node root("Inventory");
  root.Layer(Layer::UI).Comp("Inventory_Manager", Json{{"cameraInventory", "Inventory/Camera_Inventory"}});
  root.Child(Node("Camera_Inventory").Layer(Layer::Inventory).At({0, 0, -2.0}).Comp("Camera"));
  // One row of slots per actor, seen by the inventory camera.
  const std::pair<const char*, int> parents[] = {{"Player_UI", 8}, {"Wife_UI", 6}, {"Cop_UI", 8}, {"Father_UI", 4}};
  double y = 0.6;
  for (const auto& [name, count] : parents) {
    Node parent(name);
    parent.Layer(Layer::Inventory).At({0, y, 0});
    for (int i = 1; i <= count; ++i)
      parent.Child(Node("Slot_0" + std::to_string(i)).Tag("Slot_Actor").Layer(Layer::Inventory).At({-0.7 + 0.2 * (i - 1), 0, 0}));
    root.Child(parent);
    y -= 0.4;
  }
  return root;
}

Json Material(const std::string& name, double friction) {
  return Json{{"name", name}, {"dynamicFriction", friction}, {"staticFriction", friction}, {"bounciness", 0.0}};
}

}  // namespace

std::vector<GeneratedFile> TemplateFiles() {
  std::vector<GeneratedFile> files;
  files.push_back({"Prefabs/UI/Inventory.json", TemplateText(InventoryTemplate())});
  const ModelDef models[] = {
      {"Model_Player", Layer::Player,
       {"Head", "Arms", "Tie_Cloth", "playerSuicideFail", "playerSuicideHead", "playerStabTorso", "playerSliceNeck",
        "playerWifeBloodStains"}},
      {"Model_Wife", Layer::Wife, {"Head", "Wife_Hair_Cloth_Bottom", "wifeShotInHead", "wifeStabbedChest", "wifeSlicedNeck"}},
      {"Model_Cop", Layer::Burglar,
       {"Head", "Cop_Final_Cloth", "copShotHead", "copShotLeg_Left", "copShotLeg_Right", "copShotArm_Left",
        "copShotArm_Right", "copShotTorso"}},
      {"Model_Father", Layer::Burglar, {"Head", "fatherShotTorso"}},
      {"Model_CopWife", 0, {"Head"}},
  };
  for (const ModelDef& m : models) files.push_back({std::string("Prefabs/Actors/") + m.name + ".json", TemplateText(Model(m))});
  // The IK targets every actor takes apart at its IK set-up.
  Node targets("Final_IK_Targets");
  for (const char* name : {"IK_RightFoot", "IK_LeftFoot", "IK_Head", "IK_RightHand"}) targets.Child(Node(name));
  files.push_back({"Prefabs/Actors/Final_IK_Targets.json", TemplateText(targets)});
  // Blood of each kind: the solver, its emitter on the first child.
  const std::pair<const char*, double> bloods[] = {
      {"Blood_Default", 40.0}, {"Blood_Pool", 20.0}, {"Blood_Spurt", 120.0}, {"Blood_Punch", 80.0}};
  for (const auto& [name, rate] : bloods) {
    Node blood(name);
    blood.Comp("FluidSolver").Child(Node("Emitter").Comp("FluidEmitter", Json{{"emissionRate", rate}}));
    files.push_back({std::string("Prefabs/Blood/") + name + ".json", TemplateText(blood)});
  }
  // The shadow plane: its mesh is filled at run time, dark and half seen through.
  files.push_back({std::string(kShadowPlanePrefab) + ".json",
                   TemplateText(Node("ShadowPlane")
                                    .Layer(Layer::ShadowPlane)
                                    .Comp("MeshFilter")
                                    .Comp("MeshRenderer", Json{{"shadowCastingMode", 0},
                                                               {"receiveShadows", false},
                                                               {"color", {0.0, 0.0, 0.0, 0.8}}}))});
  // A floor's surface kind for the footstep sound is its dynamic friction, a whole number.
  const std::pair<const char*, double> materials[] = {{"Actor", 0.0}, {"Wood", 1.0}, {"Tiles", 2.0}, {"Carpet", 3.0}, {"Metal", 4.0}};
  for (const auto& [name, friction] : materials)
    files.push_back({std::string("Physics/Materials/") + name + ".json", JsonText(Material(name, friction))});
  return files;
}

}  // namespace SceneBuild
