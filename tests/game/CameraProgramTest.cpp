// The booted game's cameras: the director set up on the level with its
// cameras, effects and the player's reference cameras, the main camera
// following the player into the kitchen, and what it shows there, drawn
// against a committed picture (tests/engine/rendering/GoldenPicture.h says how
// to renew it): the kitchen from above with its ceiling left out.
#include <string>

#include "core/save/GamePrefs.h"

#include "ProgramFixture.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraEffects.h"
#include "engine/rendering/GoldenPicture.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/Screen.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"

namespace programtest {
namespace {

const std::string kGoldens = GAME_TEST_FIXTURES;

class CameraProgramTest : public ProgramTest {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    ProgramTest::TearDown();
  }
  static std::shared_ptr<Hotspot> Room(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find("Hotspot_" + name);
    const Hotspot_Properties* room = object ? object->GetComponent<Hotspot_Properties>() : nullptr;
    return room ? room->hotspot : nullptr;
  }
  // What the menu's start does: the world starts the level on the main camera.
  static void StartPlay(Manager& hub) {
    ASSERT_TRUE(hub.worldInteractions);
    hub.worldInteractions->StartActiveScene(true);
  }
  static bool RigOver(const Camera_Controller& cams, const Hotspot& room) {
    const engine::Vector3 rig = cams.transform().position();
    const engine::Vector3 target = room.cameraTarget->position();
    return std::abs(rig.x - target.x) < 1e-4f && std::abs(rig.z - target.z) < 1e-4f;
  }
  static enginetest::Picture DrawMainView(const Camera_Controller& cams) {
    engine::Screen::SetResolution(1280, 720);
    engine::RenderTarget target(1280, 720);
    engine::DrawCameraView(*cams.mainCam, target);
    return enginetest::Picture::Of(target);
  }
};

TEST_F(CameraProgramTest, TheDirectorIsSetUpOnTheLevel) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Camera_Controller* cams = hub->cameraController.get();
  ASSERT_NE(cams, nullptr);
  EXPECT_EQ(cams->playerProperties.get(), hub->actorPlayerProperties.get());
  ASSERT_TRUE(cams->mainCam && cams->secondaryCam && cams->searchActorCam && cams->inventoryCam);
  ASSERT_TRUE(cams->mainMenuCam) << "the cutscene table's menu camera";
  ASSERT_TRUE(cams->headCamRef && cams->pelvisCamRef);
  EXPECT_TRUE(cams->headCamRef->transform().IsChildOf(*hub->actorPlayer));
  EXPECT_FALSE(cams->headCamRef->enabled());
  EXPECT_FALSE(cams->pelvisCamRef->enabled());
  EXPECT_FLOAT_EQ(cams->mainCam->fieldOfView(), 50.0f);
  EXPECT_EQ(cams->mainCam->cullingMask(), hub->maskMainCam);
  for (engine::Camera* camera : {cams->mainCam.get(), cams->secondaryCam.get(), cams->searchActorCam.get()}) {
    SCOPED_TRACE(camera->gameObject().name());
    EXPECT_TRUE(camera->GetComponent<engine::CameraPostProcessing>());
    EXPECT_TRUE(camera->GetComponent<engine::AmbientOcclusionEffect>());
    auto* volumetric = camera->GetComponent<engine::VolumetricLightCamera>();
    ASSERT_NE(volumetric, nullptr);
    ASSERT_TRUE(Manager::currentGamePrefs);
    EXPECT_EQ(volumetric->enabled(), Manager::currentGamePrefs->qualityLevel == 0) << "on only at the highest level";
  }
  EXPECT_TRUE(cams->mainCamVHSProComponent && cams->secondaryCamVHSProComponent && cams->searchActorCamVHSProComponent);
  // Behind the menu the intro plays on the menu camera, which sees the ceilings.
  ASSERT_FALSE(hub->ceilingMeshList.empty());
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainMenuCam.get());
  for (auto& ceiling : hub->ceilingMeshList) EXPECT_EQ(ceiling->shadowCastingMode, engine::ShadowCastingMode::On);
  // The main camera shows and follows a room, not the template's pose.
  StartPlay(*hub);
  ASSERT_TRUE(RunUntil([&] { return cams->currentActiveCam == cams->mainCam && cams->mainCameraHotspotTarget; }, 600));
  for (auto& ceiling : hub->ceilingMeshList)
    EXPECT_EQ(ceiling->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly) << "the level is played from above";
  ASSERT_TRUE(cams->mainCameraHotspotTarget->cameraTarget);
  ASSERT_TRUE(RunUntil([&] { return RigOver(*cams, *cams->mainCameraHotspotTarget); }, 600));
}

TEST_F(CameraProgramTest, TheKitchenSeenFromAbove) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Camera_Controller* cams = hub->cameraController.get();
  ASSERT_TRUE(cams && hub->storyPlayer);
  StartPlay(*hub);
  ASSERT_TRUE(RunUntil([&] { return cams->currentActiveCam == cams->mainCam; }, 600));
  std::shared_ptr<Hotspot> kitchen = Room("Kitchen");
  ASSERT_TRUE(kitchen && kitchen->cameraTarget);

  // The evening's intro is over: the player stands in the kitchen.
  hub->storyPlayer->introUsingKeyLockOnDoor = true;
  const engine::Vector3 centre = kitchen->cameraTarget->position();
  ToolsActors::SnapActorToPoint(hub->actorPlayer.get(), {centre.x, 0.0f, centre.z}, false);
  ASSERT_TRUE(RunUntil([&] { return cams->mainCameraHotspotTarget == kitchen && RigOver(*cams, *kitchen); }, 60));
  EXPECT_TRUE(cams->transform().rotation() == kitchen->cameraTarget->rotation());

  const enginetest::Picture view = DrawMainView(*cams);
  enginetest::ExpectMatchesGolden(view, kGoldens + "/kitchen-from-above.png");

  // A ceiling left drawn covers the view.
  for (auto& ceiling : hub->ceilingMeshList) ceiling->shadowCastingMode = engine::ShadowCastingMode::On;
  EXPECT_GT(enginetest::DifferingPixels(DrawMainView(*cams), view), 0);
}

}  // namespace
}  // namespace programtest
