// The head-mounted display's camera takes the close-up camera's view.
#include "WorldFixture.h"
#include "camera/Camera_Controller.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/VR_Support.h"
#include "engine/rendering/Camera.h"

namespace worldtest {
namespace {

// Checks what VR_Support does the moment its object becomes active. AddSupport builds the object
// inactive and assigns VRCamera before switching it on, because both tests read the results
// straight after activation without running a frame. The first test passes a camera and expects
// the close-up settings on it; the second passes null and expects one logged error.
VR_Support* AddSupport(engine::Camera* vrCamera) {
  engine::GameObject* object = engine::GameObject::Create("VR");
  object->SetActive(false);
  auto* support = object->AddComponent<VR_Support>();
  support->VRCamera = vrCamera;
  object->SetActive(true);
  return support;
}

TEST_F(WorldTest, VRSupportCopiesTheCloseUpViewAndDropsTheInventoryCamera) {
  Camera_Controller* controller = hub->cameraController.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->gameObject().name(), "Camera_Main");
  ASSERT_TRUE(controller->secondaryCam && controller->inventoryCam && hub->shadowPlane);
  controller->secondaryCam->SetCullingMask(0x0F0F);
  controller->secondaryCam->SetDepth(3.0f);
  controller->inventoryCam->SetEnabled(true);
  // The plane's state is read first because the test expects it flipped, whichever way it started.
  const bool planeActive = hub->shadowPlane->gameObject().activeSelf();
  auto* vrCamera = engine::GameObject::Create("VRCamera")->AddComponent<engine::Camera>();

  VR_Support* support = AddSupport(vrCamera);
  EXPECT_EQ(support->manager.get(), hub);
  EXPECT_EQ(vrCamera->cullingMask(), 0x0F0F);
  EXPECT_EQ(vrCamera->depth(), 3.0f);
  EXPECT_FALSE(controller->inventoryCam->enabled());
  EXPECT_NE(hub->shadowPlane->gameObject().activeSelf(), planeActive);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(WorldTest, VRSupportWithoutItsCameraReportsAndStops) {
  Camera_Controller* controller = hub->cameraController.get();
  controller->inventoryCam->SetEnabled(true);
  VR_Support* support = AddSupport(nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Missing VR Cams!"});
  EXPECT_EQ(support->manager.get(), hub);
  // The missing camera is noticed after manager is set but before the inventory camera is switched
  // off, so that one stays on.
  EXPECT_TRUE(controller->inventoryCam->enabled());
}

}  // namespace
}  // namespace worldtest
