#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawingService.h"
#include "engine/rendering/Letterbox.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"

namespace engine {
namespace {

const Color32 kBackground{20, 40, 200, 255};
const Color32 kFloorGrey{128, 128, 128, 255};
const Color32 kRed{230, 20, 20, 255};
const Color32 kGreen{20, 200, 60, 255};
const Color32 kBlack{0, 0, 0, 255};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Screen coordinates: origin at the bottom left.
  Color32 At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  // Lines are one pixel wide: look around the point.
  bool Near(const Vector3& screen, Color32 c, int reach = 1) const {
    const int cx = static_cast<int>(std::floor(screen.x));
    const int cy = static_cast<int>(std::floor(screen.y));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (At(cx + dx, cy + dy) == c) return true;
    return false;
  }
  Color32 AtPoint(const Vector3& screen) const {
    return At(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
  }
};

Picture Read(RenderTarget& t) { return {t.width(), t.height(), t.ReadPixels()}; }

std::shared_ptr<Material> Colored(Color32 c) {
  auto m = std::make_shared<Material>();
  m->SetColor(static_cast<Color>(c));
  return m;
}

class SceneDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(400, 300); }
  void TearDown() override { Screen::Reset(); }

  Camera* MakeCamera(const Vector3& position, const Vector3& lookAt, const std::string& name = "Camera_Main") {
    GameObject* go = GameObject::Create(name);
    go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    go->transform().SetRotation(Quaternion::LookRotation(lookAt - position));
    auto* cam = go->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(static_cast<Color>(kBackground));
    return cam;
  }

  // A wide floor slab whose top is at y = 0.
  void MakeFloor() {
    GameObject* go = GameObject::Create("Floor");
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter({0, -0.1f, 0});
    box->SetSize({60, 0.2f, 60});
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Colored(kFloorGrey));
  }

  GameObject* MakeMarker(const Vector3& at, Color32 color, const std::string& name = "Marker") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(0.3f);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Colored(color));
    return go;
  }

  Picture Draw() { return Read(rt_.GetService<DrawingService>().DrawFrame()); }

  Runtime rt_{{.fixedStep = 1.0f / 60.0f}};
};

// The pixel where the camera's projection puts a world point is where the
// drawing shows it, for a view from straight above and an oblique one.
TEST_F(SceneDrawingTest, AWorldPointIsDrawnWhereTheCameraProjectsIt) {
  struct Pose {
    const char* name;
    Vector3 position;
    Vector3 lookAt;
  };
  const Pose poses[] = {
      {"from above", {0, 12, 0.001f}, {0, 0, 0}},
      {"oblique", {4, 9, -7}, {0, 0, 1}},
  };
  const Vector3 points[] = {{0, 0.3f, 0}, {3, 0.3f, 2}, {-4, 0.3f, -1.5f}};
  MakeFloor();
  for (const Pose& pose : poses) {
    Camera* cam = MakeCamera(pose.position, pose.lookAt);
    for (const Vector3& p : points) {
      SCOPED_TRACE(std::string(pose.name) + " at " + std::to_string(p.x) + ", " + std::to_string(p.z));
      GameObject* marker = MakeMarker(p, kRed);
      const Picture pic = Draw();
      const Vector3 screen = cam->WorldToScreenPoint(p);
      EXPECT_EQ(pic.AtPoint(screen), kRed);
      // Well away from the marker the floor shows.
      EXPECT_EQ(pic.AtPoint(screen + Vector3(25, 25, 0)), kFloorGrey);
      DestroyImmediate(marker);
    }
    DestroyImmediate(&cam->gameObject());
  }
}

TEST_F(SceneDrawingTest, ActorsAreDiscsFacingTheirWayAndMovingObjectsOutlines) {
  MakeFloor();
  Camera* cam = MakeCamera({0, 12, 0.001f}, {0, 0, 0});

  GameObject* actor = GameObject::Create("ACTOR");
  actor->transform().SetPosition({-3, 0, 0});
  actor->transform().SetRotation(Quaternion::LookRotation(Vector3::right));
  actor->AddComponent<NavMeshAgent>()->radius = 0.6f;
  GameObject* body = GameObject::Create("Body");
  body->transform().SetParent(&actor->transform(), false);
  body->AddComponent<SkinnedMeshRenderer>()->SetSharedMaterial(Colored(kGreen));

  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetPosition({3, 0.5f, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>()->isKinematic = true;
  crate->AddComponent<MeshRenderer>()->SetSharedMaterial(Colored(kRed));

  const Picture pic = Draw();
  // The disc, its facing line towards +x, and not its body's own outline.
  EXPECT_EQ(pic.AtPoint(cam->WorldToScreenPoint({-3, 0, 0.3f})), kGreen);
  EXPECT_TRUE(pic.Near(cam->WorldToScreenPoint({-3 + 0.8f, 0, 0}), kBlack));
  EXPECT_FALSE(pic.Near(cam->WorldToScreenPoint({-3, 0, -0.8f}), kBlack, 0));
  // A moving box: its edges in its colour, the floor inside.
  EXPECT_TRUE(pic.Near(cam->WorldToScreenPoint({3.5f, 1.0f, 0.5f}), kRed));
  EXPECT_EQ(pic.AtPoint(cam->WorldToScreenPoint({3.0f, 1.0f, 0.1f})), kFloorGrey);
}

TEST_F(SceneDrawingTest, CullingMaskHidesALayer) {
  MakeFloor();
  Camera* cam = MakeCamera({0, 12, 0.001f}, {0, 0, 0});
  GameObject* hidden = MakeMarker({1, 0.3f, 1}, kRed, "Hidden");
  hidden->SetLayer(5);
  cam->SetCullingMask(~(1 << 5));
  EXPECT_EQ(Draw().AtPoint(cam->WorldToScreenPoint({1, 0.3f, 1})), kFloorGrey);
  cam->SetCullingMask(-1);
  EXPECT_EQ(Draw().AtPoint(cam->WorldToScreenPoint({1, 0.3f, 1})), kRed);
}

// A ceiling over the floor is drawn while it casts shadows and is drawn;
// casting shadows only, it leaves the floor in view.
TEST_F(SceneDrawingTest, StaticGeometryCastingShadowsOnlyIsLeftOut) {
  MakeFloor();
  Camera* cam = MakeCamera({0, 12, 0.001f}, {0, 0, 0});
  GameObject* ceiling = GameObject::Create("Ceiling");
  ceiling->transform().SetPosition({0, 2.6f, 0});
  ceiling->AddComponent<BoxCollider>()->SetSize({4, 0.1f, 4});
  auto* renderer = ceiling->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(Colored(kRed));
  const Vector3 under = cam->WorldToScreenPoint({0.5f, 0.0f, 0.5f});
  for (auto [mode, drawn] : {std::pair{ShadowCastingMode::On, true}, std::pair{ShadowCastingMode::TwoSided, true},
                             std::pair{ShadowCastingMode::Off, true}, std::pair{ShadowCastingMode::ShadowsOnly, false}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    renderer->shadowCastingMode = mode;
    EXPECT_EQ(Draw().AtPoint(under), drawn ? kRed : kFloorGrey);
  }
  // A renderer below it is not its own: the ceiling shows in the default colour.
  renderer->shadowCastingMode = ShadowCastingMode::On;
  DestroyImmediate(renderer);
  GameObject* mesh = GameObject::Create("Mesh");
  mesh->transform().SetParent(&ceiling->transform(), false);
  mesh->AddComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
  EXPECT_NE(Draw().AtPoint(under), kFloorGrey);
}

TEST_F(SceneDrawingTest, LetterboxedCamerasLeaveBlackBars) {
  MakeFloor();
  Camera* cam = MakeCamera({0, 12, 0.001f}, {0, 0, 0});
  Letterbox::Refit();  // 400 x 300 at 16:9: 400 x 225 from y = 37
  const Picture pic = Draw();
  EXPECT_EQ(pic.At(200, 10), kBlack);
  EXPECT_EQ(pic.At(200, 290), kBlack);
  EXPECT_EQ(pic.At(200, 40), kFloorGrey);
  GameObject* marker = MakeMarker({2, 0.3f, 1}, kRed);
  (void)marker;
  EXPECT_EQ(Draw().AtPoint(cam->WorldToScreenPoint({2, 0.3f, 1})), kRed);
}

TEST_F(SceneDrawingTest, ACameraWithARenderTextureDrawsIntoItAndCanBeReadBack) {
  MakeFloor();
  Camera* main = MakeCamera({0, 12, 0.001f}, {0, 0, 0});
  Camera* closeUp = MakeCamera({6, 3, 0.001f}, {6, 0, 0}, "Camera_Secondary");
  RenderTexture::Create("CloseUp", 64, 48);
  closeUp->SetTargetTexture("CloseUp");
  MakeMarker({6, 0.3f, 0}, kRed);

  const Picture screen = Draw();
  const Picture texture{64, 48, RenderTexture::Find("CloseUp")->ReadPixels()};
  const Vector3 inTexture = closeUp->WorldToScreenPoint({6, 0.3f, 0});
  EXPECT_NEAR(inTexture.x, 32, 1);
  EXPECT_EQ(texture.AtPoint(inTexture), kRed);
  // The main camera still shows the screen from above; the close-up is not on it.
  EXPECT_EQ(screen.AtPoint(main->WorldToScreenPoint({0, 0, 0})), kFloorGrey);
  EXPECT_EQ(screen.AtPoint(main->WorldToScreenPoint({6, 0.3f, 0})), kRed);
}

// Enabled point and spot lights brighten the floor within their range by
// their colour and intensity over the ambient light; a disabled one adds
// nothing, and a scene without any light is drawn flat.
TEST_F(SceneDrawingTest, LightsBrightenWhatLiesWithinTheirRange) {
  MakeFloor();
  Camera* cam = MakeCamera({0, 12, 0.001f}, {0, 0, 0});
  const Vector3 under = cam->WorldToScreenPoint({-3, 0, 0});
  const Vector3 away = cam->WorldToScreenPoint({4, 0, 3});
  EXPECT_EQ(Draw().AtPoint(under), kFloorGrey) << "flat without lights";

  auto lamp = [](const std::string& name, const Vector3& at, const Color& color, LightType type = LightType::Point) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    Light* light = go->AddComponent<Light>();
    light->type = type;
    light->color = color;
    light->range = 3.0f;
    return light;
  };
  Light* red = lamp("Lamp_Red", {-3, 1, 0}, Color::red);
  const Picture lit = Draw();
  const Color32 a = lit.AtPoint(under), b = lit.AtPoint(away);
  EXPECT_GT(a.r, b.r + 40) << "under the lamp against out of its reach";
  EXPECT_GT(a.r, a.g + 40) << "in its colour";
  EXPECT_NEAR(b.r, 128 * 0.212f, 2) << "out of reach, the ambient light alone";

  // Brighter for a stronger light; a disabled one (or a directional one) adds nothing.
  red->intensity = 2.0f;
  EXPECT_GT(Draw().AtPoint(under).r, a.r);
  red->intensity = 1.0f;
  Light* green = lamp("Lamp_Green", {-3, 1, 0}, Color::green);
  EXPECT_GT(Draw().AtPoint(under).g, a.g + 40);
  green->SetEnabled(false);
  lamp("Sun", {-3, 1, 0}, Color::white, LightType::Directional);
  const Picture again = Draw();
  EXPECT_EQ(again.AtPoint(under), a);
  EXPECT_EQ(again.AtPoint(away), b);
  // The cleared background is no surface: it stays unlit.
  DestroyImmediate(GameObject::Find("Floor"));
  EXPECT_EQ(Draw().AtPoint(under), kBackground);
}

// A mesh renderer's triangles as they are now, in its colour blended by its
// alpha, over what lies below; an empty mesh shows nothing at all.
TEST_F(SceneDrawingTest, ARunTimeMeshIsFilledInItsColour) {
  MakeFloor();
  Camera* cam = MakeCamera({0, 12, 0.001f}, {0, 0, 0});
  GameObject* go = GameObject::Create("Shade");
  auto* filter = go->AddComponent<MeshFilter>();
  auto* renderer = go->AddComponent<MeshRenderer>();
  MaterialPropertyBlock block;
  block.SetColor("_Color", {0, 0, 0, 0.5f});
  renderer->SetPropertyBlock(block);
  Mesh* mesh = filter->mesh();
  const Picture bare = Draw();
  go->transform().SetPosition({100, 0, 100});
  EXPECT_EQ(Draw().rgba, bare.rgba) << "an empty mesh shows no outline nor name anywhere";
  go->transform().SetPosition(Vector3::zero);

  mesh->SetVertices({{-2, 2.6f, -2}, {-2, 2.6f, 2}, {2, 2.6f, 2}, {2, 2.6f, -2}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  const Picture shaded = Draw();
  const Color32 inside = shaded.AtPoint(cam->WorldToScreenPoint({1, 2.6f, -1}));
  EXPECT_NEAR(inside.r, 64, 2) << "half the floor's grey";
  EXPECT_EQ(shaded.AtPoint(cam->WorldToScreenPoint({4, 0, 4})), kFloorGrey);
  // Wound the other way it still shows from above.
  mesh->SetTriangles({2, 1, 0, 3, 2, 0});
  EXPECT_EQ(Draw().rgba, shaded.rgba);
  mesh->Clear();
  EXPECT_EQ(Draw().rgba, bare.rgba);
}

}  // namespace
}  // namespace engine
