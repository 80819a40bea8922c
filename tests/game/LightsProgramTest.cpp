// The booted game's light quality, door fader, effects quality and shadow
// plane: the level's switched lights carry their adjusters and profiles, the
// bathroom light its fader, the main camera its volumetric adjuster, the hub
// its blood settings; the drawing shows the kitchen darker with its switch
// off, the bathroom dimming behind its closing door, and the shadow plane
// darkening the apartment seen from the hallway.
#include <string>

#include "ProgramFixture.h"
#include "actions/ActionTypes.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "camera/BloodQualityProfiles.h"
#include "camera/Camera_Controller.h"
#include "camera/ShadowRayScanForTargets.h"
#include "camera/quality/LightDoorFader.h"
#include "camera/quality/LightQualityAdjuster.h"
#include "camera/quality/VolumetricsQualityAdjuster.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraEffects.h"
#include "engine/rendering/GoldenPicture.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/Screen.h"
#include "narrative/ActorProperty.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using DoorState = Obj_Properties_Class::DoorState;

// Boots the game into active play and measures light by drawing it: a test places its own camera
// over a floor point, changes a switch, door or the shadow plane, and compares the summed pixel
// brightness before and after. StartInTheApartment has to come first and may return null, so the
// tests assert on it before touching the level. Draw changes the global screen size, which
// TearDown puts back. Sums can be compared just between pictures taken with the same camera and
// point.
class LightsProgramTest : public ProgramTest {
 protected:
  void TearDown() override {
    // The resolution set by Draw is global state, so it is reset here before the base fixture
    // takes the program down.
    engine::Screen::Reset();
    ProgramTest::TearDown();
  }
  Manager* StartInTheApartment() {
    Manager* hub = BootIntoTheApartment();
    if (!hub || !hub->worldInteractions) return nullptr;
    hub->worldInteractions->StartActiveScene(true);
    Camera_Controller* cams = hub->cameraController.get();
    // Starting the scene does not by itself prove that the main camera is active, so the game runs
    // until the controller reports it, and a timeout becomes a null hub.
    if (!RunUntil([&] { return cams && cams->currentActiveCam == cams->mainCam; }, 600)) return nullptr;
    return hub;
  }
  static engine::Light* LightNamed(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Light>() : nullptr;
  }
  // A camera of the test's own straight above a point, not drawn by the game.
  static engine::Camera* Overhead(const engine::Vector3& over) {
    engine::GameObject* object = engine::GameObject::Create("Camera_Test");
    object->transform().SetPosition(over + engine::Vector3(0, 9, 0.001f));
    // The direction is the exact reverse of the position offset, so the camera looks right at the
    // point. The 0.001 in z keeps the view from being parallel to the up axis, where a look
    // rotation has no defined roll.
    object->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3(0, -9, -0.001f)));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    camera->SetFieldOfView(50);
    return camera;
  }
  static enginetest::Picture Draw(const engine::Camera& camera) {
    // The screen gets the same size as the target, so the screen points that Brightness computes
    // match the picture's pixels. Draw runs as an argument of Brightness, hence before that
    // computation.
    engine::Screen::SetResolution(640, 360);
    engine::RenderTarget target(640, 360);
    engine::DrawCameraView(camera, target);
    return enginetest::Picture::Of(target);
  }
  // The summed brightness of a square of pixels round a world point.
  static long Brightness(const enginetest::Picture& picture, const engine::Camera& camera, const engine::Vector3& at) {
    const engine::Vector3 s = camera.WorldToScreenPoint(at);
    long sum = 0;
    for (int dy = -40; dy <= 40; ++dy)
      for (int dx = -40; dx <= 40; ++dx) {
        const int x = static_cast<int>(s.x) + dx, y = static_cast<int>(s.y) + dy;
        // Pixels off the picture are skipped and add nothing. A point at (320, 180) uses x 280 to
        // 360 and y 140 to 220, or 81 by 81 pixels; at 765 per pixel the sum stays at or below
        // 5,019,165, which fits a 32-bit long.
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        const engine::Color32 c = picture.At(x, y);
        sum += c.r + c.g + c.b;
      }
    return sum;
  }
};

TEST_F(LightsProgramTest, TheLevelTheHubAndTheMainCameraCarryTheirQualityComponents) {
  Manager* hub = StartInTheApartment();
  ASSERT_NE(hub, nullptr);
  for (const char* name : {"Light_LivingRoom", "Light_Bedroom", "Light_Bathroom"}) {
    SCOPED_TRACE(name);
    engine::Light* light = LightNamed(name);
    ASSERT_NE(light, nullptr);
    auto* adjuster = light->GetComponent<Kestrune::Lights::LightQualityAdjuster>();
    ASSERT_NE(adjuster, nullptr);
    EXPECT_EQ(adjuster->lightComponent.get(), light);
    // Both results are checked for null before they are compared, because a null beside real
    // settings would also count as different.
    ASSERT_NE(adjuster->SelectAppropriateQuality(Manager::currentLocation::Kitchen), nullptr);
    ASSERT_NE(adjuster->SelectAppropriateQuality(Manager::currentLocation::Outside), nullptr);
    EXPECT_NE(adjuster->SelectAppropriateQuality(Manager::currentLocation::Kitchen),
              adjuster->SelectAppropriateQuality(Manager::currentLocation::Outside))
        << "the camera's room picks the settings";
    EXPECT_EQ(adjuster->apartmentManager.get(), hub->apartmentManager.get());
  }
  // The loop above has already ended the test if this light is missing, so the lookup is used
  // without another check.
  auto* fader = LightNamed("Light_Bathroom")->GetComponent<Kestrune::Lights::LightDoorFader>();
  ASSERT_NE(fader, nullptr);
  EXPECT_EQ(fader->door.get(), hub->apartmentManager->doorBathroom.get());
  EXPECT_TRUE(fader->enabled()) << "its settings run it";

  ASSERT_TRUE(hub->bloodProfiles);
  EXPECT_EQ(&hub->bloodProfiles->gameObject(), &hub->gameObject());
  ASSERT_TRUE(hub->bloodProfiles->CurrentSettings);
  EXPECT_EQ(hub->bloodProfiles->CurrentSettings->obiBloodPoolEmitterPrefab, "Prefabs/Blood/Blood_Pool");

  Camera_Controller* cams = hub->cameraController.get();
  auto* volumetric = cams->mainCam->GetComponent<Kestrune::Lights::Volumetrics::VolumetricsQualityAdjuster>();
  ASSERT_NE(volumetric, nullptr);
  EXPECT_EQ(volumetric->volumetricCamera.get(), cams->mainCam->GetComponent<engine::VolumetricLightCamera>());
  EXPECT_NE(volumetric->SelectAppropriateQuality(Manager::currentLocation::Kitchen), nullptr);

  ASSERT_TRUE(hub->shadowPlane && hub->shadowPlane->staticShadowMesh);
  EXPECT_EQ(hub->shadowPlane->staticShadowMesh->allTargets.size(), 8u) << "the apartment's outline";
  EXPECT_TRUE(hub->shadowPlane->staticShadowMesh->mesh);
}

TEST_F(LightsProgramTest, TheKitchenIsDarkerWithItsSwitchOff) {
  Manager* hub = StartInTheApartment();
  ASSERT_NE(hub, nullptr);
  Obj_Properties_Class* lightSwitch = hub->apartmentManager->switchLivingRoom.get();
  engine::Light* light = LightNamed("Light_LivingRoom");
  ASSERT_TRUE(lightSwitch && light);
  const engine::Vector3 kitchen{light->transform().position().x, 0, light->transform().position().z};
  engine::Camera* camera = Overhead(kitchen);
  // The switch is set on explicitly, so the test does not depend on the state the level starts in.
  // No frame runs between the switch calls and the drawings: the light must follow within the
  // call, and nothing else in the scene moves on, which lets the last check ask for an exactly
  // equal sum.
  lightSwitch->UpdateSwitchState(true, Obj_Properties_Class::ObjectTriggerMode::Remote);
  ASSERT_TRUE(light->enabled());
  const long on = Brightness(Draw(*camera), *camera, kitchen);
  lightSwitch->UpdateSwitchState(false, Obj_Properties_Class::ObjectTriggerMode::Remote);
  EXPECT_FALSE(light->enabled());
  const long off = Brightness(Draw(*camera), *camera, kitchen);
  // The evening daylight still comes in: darker, not dark.
  EXPECT_LT(off, on);
  lightSwitch->UpdateSwitchState(true, Obj_Properties_Class::ObjectTriggerMode::Remote);
  EXPECT_EQ(Brightness(Draw(*camera), *camera, kitchen), on) << "on again as before";
}

TEST_F(LightsProgramTest, AClosingBathroomDoorDimsTheBathroomOverItsFade) {
  Manager* hub = StartInTheApartment();
  ASSERT_NE(hub, nullptr);
  Obj_Properties_Class* door = hub->apartmentManager->doorBathroom.get();
  engine::Light* light = LightNamed("Light_Bathroom");
  ASSERT_TRUE(door && light);
  auto* fader = light->GetComponent<Kestrune::Lights::LightDoorFader>();
  ASSERT_TRUE(fader && fader->enabled());
  hub->apartmentManager->switchBathroom->UpdateSwitchState(true, Obj_Properties_Class::ObjectTriggerMode::Remote);
  door->doorProperties.SetDoorState(PlayerActionParameter::Open, nullptr);
  ASSERT_TRUE(RunUntil([&] { return door->doorProperties.doorState == DoorState::Open; }, 300));
  // An open door must leave the light at its full default, the starting value from which the fade
  // below is reckoned.
  EXPECT_FLOAT_EQ(light->intensity, fader->defaultIntensity);
  const engine::Vector3 bathroom{light->transform().position().x, 0, light->transform().position().z};
  engine::Camera* camera = Overhead(bathroom);
  const long open = Brightness(Draw(*camera), *camera, bathroom);

  door->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  ASSERT_EQ(door->doorProperties.doorState, DoorState::Closing);
  // Half way through the 1.8 s fade at the game's 30 frames a second.
  for (int i = 0; i < 27 && door->doorProperties.doorState == DoorState::Closing; ++i) program->RunFrame();
  // The loop above stops early if the door finishes closing, and the half-way checks apply just
  // while it is still moving.
  if (door->doorProperties.doorState == DoorState::Closing) {
    // The rate 0.5555556 is 1 / 1.8 per second, and 27 frames at 30 a second last 0.9 s, so the
    // light has lost 0.5: a default of 1 would stand at 0.5. The tolerance of 0.05 allows for
    // between two and three frames of drift.
    EXPECT_NEAR(light->intensity, fader->defaultIntensity - 0.5555556f * 0.9f, 0.05f);
    const long half = Brightness(Draw(*camera), *camera, bathroom);
    EXPECT_LT(half, open);
  }
  ASSERT_TRUE(RunUntil([&] { return door->doorProperties.doorState == DoorState::Closed; }, 300));
  EXPECT_EQ(light->intensity, 0.0f);
  EXPECT_LT(Brightness(Draw(*camera), *camera, bathroom), open);
}

TEST_F(LightsProgramTest, FromTheHallwayTheShadowPlaneDarkensTheApartment) {
  Manager* hub = StartInTheApartment();
  ASSERT_NE(hub, nullptr);
  ShadowRayScanForTargets* plane = hub->shadowPlane.get();
  ASSERT_TRUE(plane && plane->staticShadowMesh && plane->staticShadowMesh->mesh);
  plane->actorIsActive = true;
  ToolsActors::SnapActorToPoint(hub->actorPlayer.get(), {3.0f, 0.0f, -7.0f}, false);
  ASSERT_TRUE(RunUntil([&] { return !hub->actorPlayerProperties->isInsideApartment->state; }, 60));
  // One more frame runs after the player counts as outside, so the mesh read next comes from a
  // frame that began with that state.
  program->RunFrame();
  ASSERT_FALSE(plane->staticShadowMesh->mesh->triangles().empty());
  const engine::Vector3 behindTheWall{3.0f, 0.0f, -4.0f};
  // The camera hangs midway between the player at z -7 and the measured point at z -4, and stays
  // put for both drawings.
  engine::Camera* camera = Overhead({3.0f, 0.0f, -5.5f});
  const long shaded = Brightness(Draw(*camera), *camera, behindTheWall);
  // The player stays in the hallway while the plane is switched off; a frame must run before its
  // mesh is empty. The second picture thus serves as the unshaded reference.
  plane->actorIsActive = false;
  program->RunFrame();
  EXPECT_TRUE(plane->staticShadowMesh->mesh->triangles().empty());
  const long clear = Brightness(Draw(*camera), *camera, behindTheWall);
  // In whole numbers this asks for less than 80% of the clear brightness: with clear at 1000, a
  // shaded sum of 799 passes and 800 fails. A slight difference is therefore not enough.
  EXPECT_LT(shaded * 10, clear * 8) << "shaded " << shaded << ", clear " << clear;
}

}  // namespace
}  // namespace programtest
