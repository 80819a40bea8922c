// The shadow plane from the apartment's outline and the visibility fan.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "animation/Player_Properties.h"
#include "camera/ShadowRayScan.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/HubFixture.h"
#include "core/ToolsScenes.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Mesh.h"
#include "narrative/ActorProperty.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Scan = ShadowRayScanForTargets;

// The points in the quad tests lie at this height, so only x and z decide the results.
constexpr float h = Scan::kPlaneHeight;
// Half the size of the rectangle around the player: 6 to each side along x and 5 along z.
const Vector2 kLimits{6.0f, 5.0f};

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(ShadowPlaneQuads, AnEdgeTurnedAwayFromThePlayerReachesTheRectangleAroundHim) {
  // With the player at the origin, a limit point is simply the corner scaled outwards, which keeps
  // the expected numbers easy to check.
  const Vector3 P{0, h, 0};
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  // Two points make the edge both ways: (2, 3) to (-2, 3) first (from the
  // last point to the first), then its reverse, which casts nothing.
  Scan::BuildQuads({{-2, h, 3}, {2, h, 3}}, P, kLimits, vertices, triangles);
  ASSERT_EQ(vertices.size(), 4u);
  // The order is edge start, its limit point, the end's limit point, edge end. For (2, 3) the line
  // from the player is stretched until x reaches 6, a factor of 3, so z becomes 9. That lies past
  // the z limit of 5.
  const std::vector<Vector3> expected{{2, h, 3}, {6, h, 9}, {-6, h, 9}, {-2, h, 3}};
  for (std::size_t i = 0; i < 4; ++i) ExpectNear(vertices[i], expected[i], "quad");
  // Two triangles share the diagonal from vertex 0 to vertex 2. The index order sets the winding,
  // and so the side from which the quad is seen.
  EXPECT_EQ(triangles, (std::vector<int>{3, 2, 0, 0, 2, 1}));

  // Both ends out of the rectangle: nothing.
  vertices.clear();
  // At z = 30 both ends are far past the limit of 5. The list was emptied first, so anything in it
  // would come from this call.
  Scan::BuildQuads({{-2, h, 30}, {2, h, 30}}, P, kLimits, vertices, triangles);
  EXPECT_TRUE(vertices.empty());
}

TEST(ShadowPlaneQuads, LimitPointsStayFiniteOnTheAxes) {
  const Vector3 P{0, h, 0};
  struct Case {
    Vector3 q, expected;
  };
  // On an axis one component of the direction is zero, and dividing by it would give an infinite
  // or undefined point. On the player both are zero, so there is no direction to follow and the
  // point stays.
  const std::vector<Case> cases = {
      {{0, h, 3}, {0, h, 5}},      // straight ahead: the z side
      {{0, h, -3}, {0, h, -5}},    // straight behind
      {{3, h, 0}, {6, h, 0}},      // to the right: the x side
      {{-3, h, 0}, {-6, h, 0}},
      {{2, h, 3}, {6, h, 9}},      // the rule's own choice by world coordinates
      {{0, h, 0}, {0, h, 0}},      // on the player: stays
  };
  for (const Case& c : cases) {
    const Vector3 l = Scan::LimitPoint(c.q, P, kLimits);
    EXPECT_TRUE(std::isfinite(l.x) && std::isfinite(l.y) && std::isfinite(l.z));
    ExpectNear(l, c.expected, "limit");
  }
  // The edge (0, 3) to (-2, 3): A' on the z side.
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  // The edge from the last point to the first starts at (0, 3), so vertex 1 is the limit point of
  // that start: z goes from 3 to 5 and x stays 0.
  Scan::BuildQuads({{-2, h, 3}, {0, h, 3}}, P, kLimits, vertices, triangles);
  ASSERT_EQ(vertices.size(), 4u);
  ExpectNear(vertices[1], {0, h, 5}, "A'");
}

TEST(ShadowPlaneQuads, TheViewRectangleCountsEachSideFromThePlayer) {
  // The player is off the origin so that a test against world coordinates would fail. The
  // rectangle runs from -5 to 7 in x and from -4 to 6 in z: x = 6.9 is in, x = 7.1 is out, z =
  // -4.1 is out.
  const Vector3 P{1, h, 1};
  EXPECT_TRUE(Scan::InViewRectangle({6.9f, h, 5.9f}, P, kLimits));
  EXPECT_FALSE(Scan::InViewRectangle({7.1f, h, 1}, P, kLimits));
  EXPECT_TRUE(Scan::InViewRectangle({-4.9f, h, -3.9f}, P, kLimits));
  EXPECT_FALSE(Scan::InViewRectangle({1, h, -4.1f}, P, kLimits));
}

// ---- on the authored apartment

class ShadowPlaneTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub = BootIntoLevel(SceneType::Apartment);
    ASSERT_NE(hub, nullptr);
    plane = hub->shadowPlane.get();
    ASSERT_TRUE(plane && plane->staticShadowMesh && plane->staticShadowMesh->mesh);
    player = hub->actorPlayerProperties.get();
    ASSERT_TRUE(player && player->isInsideApartment);
  }
  // Looks the mesh up on each call instead of keeping it, because setting the scan up again
  // replaces the plane and its mesh.
  const engine::Mesh& mesh() const { return *plane->staticShadowMesh->mesh; }

  Manager* hub = nullptr;
  ShadowRayScanForTargets* plane = nullptr;
  Player_Properties* player = nullptr;
};

TEST_F(ShadowPlaneTest, TheLevelSetUpMakesAnUnparentedPlaneAndLeavesThePlayerWhereHeIs) {
  engine::GameObject* shown = engine::GameObject::Find("ShadowPlane_staticShadowMesh");
  ASSERT_NE(shown, nullptr);
  // With no parent and at the origin, the plane adds no offset to the mesh points, which are
  // computed from world positions.
  EXPECT_EQ(shown->transform().parent(), nullptr);
  EXPECT_TRUE(shown->transform().position() == Vector3::zero);
  EXPECT_EQ(plane->staticShadowMesh->planeObject.get(), shown);
  EXPECT_TRUE(plane->actorIsActive);
  EXPECT_FALSE(plane->staticShadowMesh->allTargets.empty());
  EXPECT_FLOAT_EQ(plane->transform().localPosition().y, 0.0f) << "the scan only reads its x and z";
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ShadowPlaneTest, OnlyAnActivePlayerOutsideTheApartmentGetsAShadow) {
  player->transform().SetPosition({3.0f, 0.0f, -7.0f});  // the hallway, facing the front wall
  player->isInsideApartment->state = false;
  // The shadow is rebuilt during a frame, so the new position and state have no effect on the mesh
  // until one has run.
  runtime->RunFrame();
  // The height comes from the plane and not from the player, who stands at 0; x is taken over as
  // it is.
  EXPECT_FLOAT_EQ(plane->playerPos.y, h);
  EXPECT_FLOAT_EQ(plane->playerPos.x, 3.0f);
  ASSERT_FALSE(mesh().triangles().empty());
  EXPECT_EQ(mesh().vertexCount() % 4, 0);
  // Each quad has 4 vertices and 6 indices, so 8 vertices must come with 12 indices.
  EXPECT_EQ(mesh().triangles().size(), static_cast<std::size_t>(mesh().vertexCount() / 4 * 6));

  struct Case {
    const char* what;
    bool active, inside;
    SceneType scene;
  };
  // Each row breaks exactly one of the three conditions, so an empty mesh can be put down to that
  // one.
  for (const Case& c : {Case{"inside the apartment", true, true, SceneType::Apartment},
                        Case{"switched off", false, false, SceneType::Apartment},
                        Case{"another scene", true, false, SceneType::Office}}) {
    plane->actorIsActive = c.active;
    player->isInsideApartment->state = c.inside;
    ToolsScenes::activeSceneType = c.scene;
    runtime->RunFrame();
    // The mesh has to be emptied, not just left alone, or the last shadow would stay on show.
    EXPECT_TRUE(mesh().triangles().empty() && mesh().vertices().empty()) << c.what;
    // Puts all three conditions back and expects the shadow again. This shows that hiding it is
    // not final, and gives the next row a working start.
    plane->actorIsActive = true;
    player->isInsideApartment->state = false;
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime->RunFrame();
    EXPECT_FALSE(mesh().triangles().empty()) << c.what << ", and back";
  }
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  runtime->RunFrame();
  EXPECT_FALSE(mesh().triangles().empty()) << "the apartment alone too";
  // The scene type is static, so it is put back for whatever runs after this.
  ToolsScenes::activeSceneType = SceneType::Apartment;
}

TEST_F(ShadowPlaneTest, AnOutlineAtTheWrongHeightIsReportedAndStillBuilt) {
  ASSERT_GE(plane->defaultTargets.size(), 2u);
  plane->defaultTargets.front()->SetPosition({3.0f, 2.5f, -5.5f});
  // Setting up a second time reads the moved point, reports its height and makes a new plane in
  // place of the one from the level's start.
  plane->InitializeScript({});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShadowPlane() SHADOWPLANE_TARGETS Height is incorrect! (2.5)"));
  runtime->RunFrame();  // the replaced plane goes at the frame's end
  int planes = 0;
  for (const engine::MeshFilter* f : engine::FindObjectsOfType<engine::MeshFilter>())
    planes += f->gameObject().name() == "ShadowPlane_staticShadowMesh";
  EXPECT_EQ(planes, 1) << "one plane, the new one";
  player->isInsideApartment->state = false;
  player->transform().SetPosition({3.0f, 0.0f, -7.0f});
  runtime->RunFrame();
  bool lowPoint = false;
  // Exact comparison works here because 2.5 has an exact float value and the point's height goes
  // into the mesh unchanged.
  for (const Vector3& v : mesh().vertices()) lowPoint = lowPoint || v.y == 2.5f;
  EXPECT_TRUE(lowPoint) << "built at the points' own heights";
}

// ---- the visibility fan

class FanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A wall 3 m ahead along +z, a post on the right; the fan's holder is
    // moved and turned, so its local space differs from the world.
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1, 3});
    // The wall is 4 wide and 0.2 thick, so seen from the eye at the origin its near face lies at z
    // = 2.9 and spans x from -2 to 2.
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.2f});
    engine::GameObject* post = engine::GameObject::Create("Post");
    post->transform().SetPosition({2, 1, 0});
    post->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 2, 0.3f});
    holder = engine::GameObject::Create("LightMesh");
    holder->transform().SetPosition({0.5f, 0.2f, -0.5f});
    holder->transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
    holder->AddComponent<engine::MeshFilter>();
    engine::GameObject* eye = engine::GameObject::Create("Scan");
    // The eye is inactive while the scan is added and given its holder. Switching it on starts the
    // scan, which builds its mesh at once and needs the holder for that.
    eye->SetActive(false);
    eye->transform().SetPosition({0, 1, 0});
    scan = eye->AddComponent<ShadowRayScan>();
    scan->lightmeshHolder = holder;
    eye->SetActive(true);
  }
  // Repeats the scan's ray directions: ray 0 points along +z, ray 256 along +x and ray 512 along
  // -z.
  Vector3 Direction(int i) const {
    const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 1024.0f;
    return {std::sin(a), 0, std::cos(a)};
  }

  engine::Runtime runtime{{}};
  engine::GameObject* holder = nullptr;
  ShadowRayScan* scan = nullptr;
};

TEST_F(FanTest, TheFanIsOneVertexPerRayAndTheCentre) {
  ASSERT_NE(scan->mesh, nullptr);
  const engine::Mesh& mesh = *scan->mesh;
  EXPECT_EQ(mesh.vertexCount(), 1025);
  EXPECT_EQ(mesh.uv().size(), 1025u);
  ASSERT_EQ(mesh.triangles().size(), 1024u * 3);
  // Each triangle joins two neighbouring rays with the centre, which is the last vertex, 1024. The
  // final one runs from 1023 back to 0 and closes the circle.
  EXPECT_EQ(std::vector<int>(mesh.triangles().begin(), mesh.triangles().begin() + 3), (std::vector<int>{0, 1, 1024}));
  EXPECT_EQ(std::vector<int>(mesh.triangles().end() - 3, mesh.triangles().end()), (std::vector<int>{1023, 0, 1024}));
  EXPECT_EQ(scan->vertices2d.size(), 1024u);
  // Before the first frame a miss ends one unit from the holder.
  const Vector3 back = holder->transform().InverseTransformPoint(holder->transform().position() + Direction(512));
  // Ray 512 points along -z, where neither box stands, so it is sure to be a miss.
  ExpectNear(mesh.vertices()[512], {back.x, 0, back.z}, "first miss");
}

TEST_F(FanTest, EachRayEndsWhereASingleRaycastEndsOrFifteenOut) {
  runtime.RunFrame();
  const engine::Transform& t = holder->transform();
  const Vector3 origin{0, 1, 0};
  int hits = 0;
  for (int i = 0; i < 1024; ++i) {
    engine::RaycastHit hit;
    const bool struck = engine::Physics::Raycast(origin, Direction(i), hit, 15.0f);
    // A hit ends at the struck point, but a miss is measured 15 units from the holder's position,
    // not from the eye. Height is dropped only after the change to local space.
    Vector3 end = t.InverseTransformPoint(struck ? hit.point : t.position() + Direction(i) * 15.0f);
    end.y = 0;
    hits += struck;
    ASSERT_TRUE(scan->vertices[static_cast<std::size_t>(i)] == end) << i;
    ASSERT_TRUE(scan->vertices2d[static_cast<std::size_t>(i)] == Vector2(end.x, end.z)) << i;
  }
  // The wall and the post together cover about 220 of the 1024 rays. The wide bounds only guard
  // against a scene where all rays hit or all miss, which would leave one branch untested.
  EXPECT_GT(hits, 100) << "the wall and the post stop some";
  EXPECT_LT(hits, 900) << "the rest run out";
  // The centre is the eye in the holder's space and keeps its height there, 0.8, while the ray
  // ends lie at 0.
  ExpectNear(scan->vertices.back(), t.InverseTransformPoint(origin), "centre");
  ExpectNear(scan->mesh->vertices()[0], scan->vertices[0], "written back");
}

TEST_F(FanTest, ThreeRaysMakeTheSmallestFanAndFewerNone) {
  // Three rays give three ends and the centre, so 4 vertices. Two rays cannot enclose an area, so
  // both 2 and 0 leave the vertex list empty and make no mesh.
  for (auto [rays, vertices] : std::vector<std::pair<int, int>>{{3, 4}, {2, 0}, {0, 0}}) {
    engine::GameObject* eye = engine::GameObject::Create("Scan_" + std::to_string(rays));
    eye->SetActive(false);
    auto* small = eye->AddComponent<ShadowRayScan>();
    small->lightmeshHolder = engine::GameObject::Create("Holder_" + std::to_string(rays));
    small->lightmeshHolder->AddComponent<engine::MeshFilter>();
    // The ray count, like the holder, has to be set before the eye is switched on, as the arrays
    // and the mesh are sized from it at the start.
    small->RaysToShoot = rays;
    eye->SetActive(true);
    runtime.RunFrame();
    EXPECT_EQ(static_cast<int>(small->vertices.size()), vertices) << rays;
    EXPECT_EQ(small->mesh != nullptr, vertices > 0) << rays;
    if (small->mesh) {
      // The centre is vertex 3, and the third triangle already wraps from ray 2 back to ray 0.
      EXPECT_EQ(small->mesh->triangles(), (std::vector<int>{0, 1, 3, 1, 2, 3, 2, 0, 3}));
    }
  }
}

}  // namespace
