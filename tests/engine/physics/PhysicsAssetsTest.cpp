// Physic materials and collision meshes named by asset path in scene and
// template files: loaded once and shared, written back as their path, and a
// missing or broken asset refused with the field kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/scene/ComponentRegistry.h"

using namespace engine;

namespace {

// Gives each test a content folder of its own with one good material, one good mesh and one broken
// mesh, and a runtime that reads from it.
class PhysicsAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: the tests may run side by side.
    dir = std::filesystem::temp_directory_path() /
          (std::string("physics_assets_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "Physics/Materials");
    std::filesystem::create_directories(dir / "Physics/Meshes");
    std::ofstream(dir / "Physics/Materials/TestRubber.json")
        << R"({"name": "Rubber", "dynamicFriction": 0.9, "staticFriction": 1.0, "bounciness": 0.7})";
    std::ofstream(dir / "Physics/Meshes/TestRamp.json")
        << R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 1]], "triangles": [0, 1, 2]})";
    // A single vertex allows only index 0, so the indices 1 and 2 of this triangle point at
    // nothing.
    std::ofstream(dir / "Physics/Meshes/TestBroken.json") << R"({"vertices": [[0, 0, 0]], "triangles": [0, 1, 2]})";
    // Started only after the files are written, with the folder as its content root. Asset paths
    // in the tests are relative to that root and leave off the .json ending.
    runtime = std::make_unique<Runtime>(RuntimeConfig{.contentDir = dir});
    RegisterPhysicsComponentTypes();
  }
  void TearDown() override {
    // The runtime goes first, so that nothing is still using the folder when it is deleted.
    runtime.reset();
    std::error_code ignored;
    // The overload taking an error code does not throw when the folder cannot be removed, so a
    // failed cleanup does not fail the test.
    std::filesystem::remove_all(dir, ignored);
  }
  // Reads a field back through the getter registered for it, as JSON text, so a string comes with
  // its quotes. An unknown type or field gives a marker text that matches no expected value, which
  // makes the failing comparison readable.
  static std::string Written(const Component& component, const char* field) {
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(component);
    const ComponentField* f = type ? type->FindField(field) : nullptr;
    if (!f) return "<no field>";
    Json::Value value;
    f->get(component, value);
    return value.dump();
  }

  std::filesystem::path dir;
  std::unique_ptr<Runtime> runtime;
  LogCapture log;
};

TEST_F(PhysicsAssetsTest, AMaterialIsLoadedOnceSharedAndWrittenBackAsItsPath) {
  auto& registry = ComponentRegistry::Instance();
  auto* floor = GameObject::Create("Floor")->AddComponent<BoxCollider>();
  auto* wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
  // SetField takes JSON text, hence the inner quotes: without them the path would not be a JSON
  // string.
  ASSERT_TRUE(registry.SetField(*floor, "sharedMaterial", R"("Physics/Materials/TestRubber")"));
  ASSERT_TRUE(registry.SetField(*wall, "sharedMaterial", R"("Physics/Materials/TestRubber")"));
  ASSERT_TRUE(floor->sharedMaterial());
  EXPECT_EQ(floor->sharedMaterial(), wall->sharedMaterial()) << "one material for every collider naming it";
  // The name comes from inside the file, not from the file name TestRubber, while writing back
  // uses the path.
  EXPECT_EQ(floor->sharedMaterial()->name, "Rubber");
  EXPECT_FLOAT_EQ(floor->sharedMaterial()->dynamicFriction, 0.9f);
  EXPECT_FLOAT_EQ(floor->sharedMaterial()->bounciness, 0.7f);
  EXPECT_EQ(Written(*floor, "sharedMaterial"), R"("Physics/Materials/TestRubber")");

  // A missing asset or a value of the wrong kind is refused; the material stays.
  const auto kept = floor->sharedMaterial();
  for (const char* bad : {R"("Physics/Materials/NoSuchMaterial")", "12", R"("")"}) {
    EXPECT_FALSE(registry.SetField(*floor, "sharedMaterial", bad)) << bad;
    EXPECT_EQ(floor->sharedMaterial(), kept) << bad;
  }
  // null clears it.
  EXPECT_TRUE(registry.SetField(*floor, "sharedMaterial", "null"));
  EXPECT_FALSE(floor->sharedMaterial());
  EXPECT_EQ(Written(*floor, "sharedMaterial"), "null");
}

TEST_F(PhysicsAssetsTest, AMeshColliderTakesItsMeshByPathAndRefusesABrokenOne) {
  auto& registry = ComponentRegistry::Instance();
  auto* ramp = GameObject::Create("Ramp")->AddComponent<MeshCollider>();
  ASSERT_TRUE(registry.SetField(*ramp, "sharedMesh", R"("Physics/Meshes/TestRamp")"));
  // Stops the test here if no mesh was set, since the next lines read through the pointer.
  ASSERT_TRUE(ramp->sharedMesh);
  EXPECT_EQ(ramp->sharedMesh->vertices.size(), 3u);
  EXPECT_EQ(ramp->sharedMesh->triangles, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Written(*ramp, "sharedMesh"), R"("Physics/Meshes/TestRamp")");

  const auto kept = ramp->sharedMesh;
  // Emptied so that the message checked below can only come from loading the broken mesh.
  log.Clear();
  EXPECT_FALSE(registry.SetField(*ramp, "sharedMesh", R"("Physics/Meshes/TestBroken")"));
  // The broken file is rejected before the field changes, so the collider keeps its working mesh.
  EXPECT_EQ(ramp->sharedMesh, kept);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PhysicsAssets.LoadMesh (Physics/Meshes/TestBroken) ERROR: its triangles are no "
                                            "index triples of its 1 vertices"));
}

}  // namespace
