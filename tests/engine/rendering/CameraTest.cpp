/*
 * Checks how a camera maps between world, viewport and screen space, what its matrices produce,
 * and which camera counts as the main one. The fixture sets a 1920 x 1080 screen before each test
 * body, so expected pixels such as the centre (960, 540) follow from that size. The floor tests
 * turn a screen point into a ray and meet it with the plane y = 0, while the round trip projects
 * world points and brings them back. Comparisons use tolerances, wider for values in pixels than
 * for directions and matrices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Plane.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "math/MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(1920, 1080); }
  void TearDown() override { Screen::Reset(); }

  // The default tag keeps a camera from being picked by Camera::main(); tests that need a main
  // camera pass "MainCamera".
  Camera* MakeCamera(const Vector3& position, const Quaternion& rotation, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    return go->AddComponent<Camera>();
  }

  // Raycast reports the distance along the ray in enter, and GetPoint turns it into a world
  // position. A miss is recorded with EXPECT because gtest's ASSERT macros cannot be used in a
  // function that returns a value, so the caller still gets a point.
  Vector3 FloorHit(const Camera& cam, const Vector3& screen) {
    Ray ray = cam.ScreenPointToRay(screen);
    float enter = 0;
    Plane floor(Vector3::up, Vector3::zero);
    EXPECT_TRUE(floor.Raycast(ray, enter)) << screen;
    return ray.GetPoint(enter);
  }

  Runtime rt_{{.fixedStep = 1.0f / 60.0f}};
};

TEST_F(CameraTest, ScreenPointsOfACameraLookingDownHitTheFloorWhereExpected) {
  Camera* cam = MakeCamera({0, 10, 0}, Quaternion::Euler(90, 0, 0));
  EXPECT_NEAR(cam->aspect(), 1920.0f / 1080.0f, 1e-6f);
  // 10 * tan(30 degrees) is about 5.774, and times 16/9 gives a halfW of about 10.264. Pixel
  // (1440, 810) lies halfway from the centre to the top right corner, so it must hit about (5.132,
  // 0, 2.887).
  const float halfH = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);  // fov 60 at 10 units
  const float halfW = halfH * 1920.0f / 1080.0f;
  // The camera's up is world forward, its right world right.
  const struct {
    Vector3 screen, floor;
  } cases[] = {
      {{960, 540, 0}, {0, 0, 0}},
      {{960, 1080, 0}, {0, 0, halfH}},
      {{1920, 540, 0}, {halfW, 0, 0}},
      {{0, 0, 0}, {-halfW, 0, -halfH}},
      {{1440, 810, 0}, {halfW / 2, 0, halfH / 2}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(FloorHit(*cam, c.screen), c.floor, 1e-3f)) << c.screen;

  Ray center = cam->ScreenPointToRay({960, 540, 0});
  // The ray starts on the near plane, not at the camera's position, hence the origin below y = 10.
  EXPECT_TRUE(Near(center.origin, {0, 10 - cam->nearClipPlane(), 0}));
  EXPECT_TRUE(Near(center.direction, Vector3::down));
}

TEST_F(CameraTest, TiltedCameraCentreRayHitsItsTarget) {
  Vector3 target{3, 0, 4};
  Vector3 eye{3, 8, -2};
  // target - eye is (0, -8, 6), whose length is 10. A screen point's z is depth along forward, and
  // it equals the distance here only because the target lies on the camera's axis.
  Camera* cam = MakeCamera(eye, Quaternion::LookRotation(target - eye));
  EXPECT_TRUE(Near(FloorHit(*cam, {960, 540, 0}), target, 1e-3f));
  Vector3 s = cam->WorldToScreenPoint(target);
  EXPECT_TRUE(Near(s, {960, 540, Vector3::Distance(eye, target)}, 1e-2f));
}

TEST_F(CameraTest, WorldScreenRoundTrip) {
  Camera* cam = MakeCamera({1, 12, -6}, Quaternion::Euler(60, 20, 0));
  cam->SetFieldOfView(40);
  const Vector3 points[] = {{0, 0, 0}, {2, 1, 3}, {-4, 0.5f, 6}, {5, -1, 1}};
  for (const auto& p : points) {
    // s.z has to be kept: a pixel alone names a whole ray, and the depth selects the one point on
    // it that ScreenToWorldPoint should return.
    Vector3 s = cam->WorldToScreenPoint(p);
    EXPECT_GT(s.z, 0.0f) << p;
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint(s), p, 1e-3f)) << p << " via " << s;
    Vector3 v = cam->WorldToViewportPoint(p);
    EXPECT_TRUE(Near(cam->ViewportToWorldPoint(v), p, 1e-3f)) << p;
    EXPECT_TRUE(Near(cam->ViewportToScreenPoint(v), s, 1e-2f)) << p;
    // The z of a screen point is the distance along the camera's forward.
    EXPECT_NEAR(s.z, Vector3::Dot(p - cam->transform().position(), cam->transform().forward()), 1e-3f);
  }
  // A point behind the camera reports a negative depth.
  EXPECT_LT(cam->WorldToScreenPoint(cam->transform().position() - cam->transform().forward()).z, 0.0f);
}

TEST_F(CameraTest, ViewportRectLimitsTheScreenArea) {
  Camera* cam = MakeCamera({0, 10, 0}, Quaternion::Euler(90, 0, 0));
  // The rect is in fractions of the screen: the right half covers pixels 960 to 1920, so the
  // centre of the view moves to x = 960 + 480 = 1440.
  cam->SetRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(cam->pixelRect(), Rect(960, 0, 960, 1080));
  EXPECT_EQ(cam->pixelWidth(), 960);
  EXPECT_NEAR(cam->aspect(), 960.0f / 1080.0f, 1e-6f);
  EXPECT_TRUE(Near(FloorHit(*cam, {1440, 540, 0}), Vector3::zero, 1e-3f));
  EXPECT_TRUE(Near(cam->WorldToScreenPoint(Vector3::zero), {1440, 540, 10}, 1e-2f));
  // An aspect set by hand overrides the one derived from the pixel rect until ResetAspect.
  cam->SetAspect(2.0f);
  EXPECT_EQ(cam->aspect(), 2.0f);
  cam->ResetAspect();
  EXPECT_NEAR(cam->aspect(), 960.0f / 1080.0f, 1e-6f);
}

TEST_F(CameraTest, MatricesFollowTheUsualConvention) {
  Camera* cam = MakeCamera({0, 0, -5}, Quaternion::identity);
  cam->SetNearClipPlane(1);
  cam->SetFarClipPlane(100);
  // Camera space looks down -z.
  EXPECT_TRUE(Near(cam->worldToCameraMatrix().MultiplyPoint(Vector3::zero), {0, 0, -5}));
  EXPECT_TRUE(Near(cam->worldToCameraMatrix().MultiplyPoint({1, 2, -5}), {1, 2, 0}));
  Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
  // With the camera at z = -5, the near plane is at -5 + 1 = -4 and the far plane at -5 + 100 =
  // 95. They map to depth -1 and 1 after the perspective divide.
  EXPECT_NEAR(vp.MultiplyPoint({0, 0, -4}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(vp.MultiplyPoint({0, 0, 95}).z, 1.0f, 1e-3f);
}

TEST_F(CameraTest, MainAndAllCamerasFollowEnabledState) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = MakeCamera(Vector3::zero, Quaternion::identity);
  Camera* first = MakeCamera(Vector3::zero, Quaternion::identity, "MainCamera");
  Camera* second = MakeCamera(Vector3::zero, Quaternion::identity, "MainCamera");
  EXPECT_EQ(Camera::allCamerasCount(), 3);
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), second);  // re-enabled cameras go to the back

  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  // second is still inactive, so with first gone no tagged camera is left, and only the untagged
  // one stays in the list.
  DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

}  // namespace
