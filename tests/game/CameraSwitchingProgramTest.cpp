// The booted game's camera changes: the cameras carry their post-processing
// views and the close-up its lens, the level opens on the main camera's
// apartment view, a change to the closet's close-up is drawn darkening to
// black, showing the close-up and coming back, and the peephole's close-up
// looks through its lens.
#include <memory>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/LensCAAndDistortion.h"
#include "camera/quality/PostProcessingProfileSelector.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Runtime.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawingService.h"
#include "engine/rendering/GoldenPicture.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/Screen.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

// Adds no state of its own to the booted program: a way into play, and ways to measure what is
// drawn. The tests ask for a camera change, run frames until the controller and the fade agree
// that it is over, and only then look at the screen.
class CameraSwitchingProgramTest : public ProgramTest {
 protected:
  void TearDown() override {
    // The resolution is set through static calls on the screen, so it is not tied to this fixture;
    // without the reset, a test's 320 by 180 could carry over into the next test.
    engine::Screen::Reset();
    ProgramTest::TearDown();
  }
  // The level in play on the main camera, the screen clear.
  Camera_Controller* StartPlay(Manager& hub) {
    Camera_Controller* cams = hub.cameraController.get();
    // Null stands for both a missing controller or world and a level that did not get ready within
    // the limit, so callers assert on the result before using it.
    if (!cams || !hub.worldInteractions) return nullptr;
    hub.worldInteractions->StartActiveScene(true);
    // All three conditions are needed: the main camera can be active while the fade is still dark,
    // and a pending camera would mix an earlier change with the one a test is about to start. The
    // fade is tested for null first because it is read through a static pointer.
    const bool ready = RunUntil([&] {
      return cams->currentActiveCam == cams->mainCam && Fade::use && Fade::use->alpha() == 0.0f &&
             !cams->currentCameraBeingEnabled;
    }, 600);
    return ready ? cams : nullptr;
  }
  // The screen as the game draws it now: cameras, their effects and the canvases with the fade.
  static enginetest::Picture Drawn() {
    return enginetest::Picture::Of(engine::Runtime::Current().GetService<engine::DrawingService>().DrawFrame());
  }
  // Sums red, green and blue and skips every fourth value, the alpha, but divides by the count of
  // all values. An opaque white pixel of 255s gives 765 / 4 = 191.25. The result is exactly 0 only
  // when every colour value is 0, which lets the tests compare with 0.0 directly. The picture must
  // not be empty, or the division is 0 / 0.
  static double Brightness(const enginetest::Picture& picture) {
    double total = 0.0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) total += picture.rgba[i] + picture.rgba[i + 1] + picture.rgba[i + 2];
    return total / static_cast<double>(picture.rgba.size());
  }
  // Null means either no post-processing component or no profile on it, so the tests assert on it
  // before reading the name.
  static const engine::PostProcessingProfile* ProfileOf(const engine::Camera& camera) {
    const auto* post = camera.GetComponent<engine::CameraPostProcessing>();
    return post ? post->profile.get() : nullptr;
  }
};

TEST_F(CameraSwitchingProgramTest, TheCamerasCarryTheirViewsAndTheLevelOpensOnTheApartmentView) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Camera_Controller* cams = StartPlay(*hub);
  ASSERT_NE(cams, nullptr);

  auto* mainViews = cams->mainCam->GetComponent<Kestrune::MainCameraPostProcessingProfileSelector>();
  ASSERT_TRUE(mainViews && mainViews->apartmentSelector && mainViews->officeSelector);
  EXPECT_TRUE(mainViews->apartmentSelector->enabled()) << "the apartment's set-up";
  EXPECT_FALSE(mainViews->officeSelector->enabled());
  ASSERT_NE(ProfileOf(*cams->mainCam), nullptr);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: a name like Main_Apartment_X gives 0, X_Main_Apartment gives npos.
  EXPECT_EQ(ProfileOf(*cams->mainCam)->name.rfind("Main_Apartment", 0), 0u) << ProfileOf(*cams->mainCam)->name;

  auto* closeViews = cams->secondaryCam->GetComponent<Kestrune::SecondaryCameraPostProcessingProfileSelector>();
  ASSERT_TRUE(closeViews && closeViews->defaultSelector && closeViews->peepholeSelector && closeViews->closetSelector);
  for (const Kestrune::PostProcessingProfileSelector* selector :
       {closeViews->defaultSelector.get(), closeViews->peepholeSelector.get(), closeViews->closetSelector.get()})
    EXPECT_TRUE(selector->postProcessingPlatformProfile.get()) << "each view has its profile set";
  auto* lens = cams->secondaryCam->GetComponent<LensCAAndDistortion>();
  ASSERT_NE(lens, nullptr);
  // The lens is present on the close-up camera from the start but switched off, with its shader
  // already named; the peephole is what turns it on.
  EXPECT_FALSE(lens->enabled());
  EXPECT_FALSE(lens->LensShader.empty());

  auto* menuViews = cams->mainMenuCam->GetComponent<Kestrune::MainMenuPostProcessingProfileSelector>();
  ASSERT_TRUE(menuViews && menuViews->defaultSelector && menuViews->optionsSelector);
  EXPECT_TRUE(menuViews->defaultSelector->enabled());
  EXPECT_FALSE(menuViews->optionsSelector->enabled());
}

TEST_F(CameraSwitchingProgramTest, AChangeIsDrawnThroughBlack) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Camera_Controller* cams = StartPlay(*hub);
  ASSERT_NE(cams, nullptr);
  Apartment_Manager* apartment = hub->apartmentManager.get();
  ASSERT_TRUE(apartment && apartment->cameraCloset);
  // Set before the first picture, so that the pictures compared below have the same size, and
  // small because every frame of the change is drawn.
  engine::Screen::SetResolution(320, 180);
  const enginetest::Picture before = Drawn();
  ASSERT_GT(Brightness(before), 0.0) << "the main camera's view is drawn";

  apartment->SetClosetCameraState(true);
  std::vector<double> fadeOut;
  int blackFrames = 0;
  // The change counts as running while a camera is waiting to be enabled. Each pass draws before
  // it runs a frame, so the first sample shows the screen right after the request. The limit is
  // checked after the sample is stored, so a change that never finishes fails at the 60th sample
  // instead of looping forever.
  while (cams->currentCameraBeingEnabled) {
    const enginetest::Picture frame = Drawn();
    fadeOut.push_back(Brightness(frame));
    if (Brightness(frame) == 0.0) ++blackFrames;
    ASSERT_LT(fadeOut.size(), 60u);
    ASSERT_TRUE(program->RunFrame());
  }
  ASSERT_GE(fadeOut.size(), 5u) << "about 0.2 s of frames";
  // The samples stop when the pending camera is cleared, so the brightening afterwards is not
  // among them. Equal neighbours are allowed: 40, 25, 25, 0 passes, while 40, 25, 26 fails.
  for (std::size_t i = 1; i < fadeOut.size(); ++i) EXPECT_LE(fadeOut[i], fadeOut[i - 1]) << "darkening, frame " << i;
  EXPECT_GE(blackFrames, 1);
  EXPECT_EQ(cams->currentActiveCam.get(), cams->secondaryCam.get());
  EXPECT_EQ(cams->activeSecondaryCamRef.get(), apartment->cameraCloset.get());

  // The camera has already changed here, so the fade alone is awaited; a picture taken while still
  // black would differ from the first one without showing the closet.
  ASSERT_TRUE(RunUntil([] { return Fade::use->alpha() == 0.0f; }, 30));
  const enginetest::Picture closeUp = Drawn();
  EXPECT_GT(Brightness(closeUp), 0.0);
  EXPECT_GT(enginetest::DifferingPixels(closeUp, before), 0) << "the closet's view, not the room from above";

  apartment->SetClosetCameraState(false);
  // The fade may still be clear from the close-up when this wait begins, so the active camera is
  // tested as well.
  ASSERT_TRUE(RunUntil([&] { return cams->currentActiveCam == cams->mainCam && Fade::use->alpha() == 0.0f; }, 60));
  EXPECT_GT(Brightness(Drawn()), 0.0) << "back to the scene";
}

TEST_F(CameraSwitchingProgramTest, ThePeepholeIsSeenThroughItsLens) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Camera_Controller* cams = StartPlay(*hub);
  ASSERT_NE(cams, nullptr);
  Obj_Properties_Class* peephole = hub->objPeephole.get();
  ASSERT_TRUE(peephole && peephole->basicProperties.detailCam);
  auto* lens = cams->secondaryCam->GetComponent<LensCAAndDistortion>();
  ASSERT_NE(lens, nullptr);

  // The peephole's own camera is passed in, but the one that becomes active is the secondary
  // camera, which stands in for the requested view.
  cams->EnableSelectedCam(peephole->basicProperties.detailCam.get());
  ASSERT_TRUE(RunUntil([&] { return cams->currentActiveCam == cams->secondaryCam && Fade::use->alpha() == 0.0f; }, 60));
  EXPECT_TRUE(lens->enabled());
  EXPECT_TRUE(peephole->peepHoleProperties.peepHoleHigh->activeSelf());
  auto* views = cams->secondaryCam->GetComponent<Kestrune::SecondaryCameraPostProcessingProfileSelector>();
  EXPECT_TRUE(views->peepholeSelector->enabled());
  ASSERT_NE(ProfileOf(*cams->secondaryCam), nullptr);
  EXPECT_EQ(ProfileOf(*cams->secondaryCam)->name.rfind("Secondary_Peephole", 0), 0u);
  engine::Screen::SetResolution(320, 180);
  // The picture itself is not needed: drawing is what gives the lens its material, which the next
  // checks read.
  Drawn();
  ASSERT_NE(lens->curMaterial, nullptr) << "the drawing ran the lens";
  // The shader receives the zoom with its sign turned: a Zoom of 0.5 must arrive as -0.5.
  EXPECT_FLOAT_EQ(lens->curMaterial->GetFloat("_Zoom"), -lens->Zoom);

  // Going back to the main camera first matters for the last wait: the secondary camera is already
  // active for the peephole, so that condition would hold before the next close-up had begun.
  cams->EnableSelectedCam(cams->mainCam.get());
  ASSERT_TRUE(RunUntil([&] { return cams->currentActiveCam == cams->mainCam && Fade::use->alpha() == 0.0f; }, 60));
  EXPECT_TRUE(peephole->peepHoleProperties.peepHoleLow->activeSelf());
  // The next close-up puts the lens away.
  cams->EnableSelectedCam(cams->headCamRef.get());
  ASSERT_TRUE(RunUntil([&] { return cams->currentActiveCam == cams->secondaryCam && Fade::use->alpha() == 0.0f; }, 60));
  EXPECT_FALSE(lens->enabled());
  EXPECT_EQ(lens->curMaterial, nullptr);
}

}  // namespace
}  // namespace programtest
