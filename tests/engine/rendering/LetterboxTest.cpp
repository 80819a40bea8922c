#include "engine/rendering/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Screen.h"

namespace engine {
namespace {

struct AreaCase {
  int width;
  int height;
  float aspect;
  Rect area;
};

TEST(Letterbox, AreaOfTheScreenThatShowsTheGame) {
  const AreaCase cases[] = {
      {1920, 1080, 16.0f / 9.0f, {0, 0, 1920, 1080}},   // the same shape: no bars
      {2400, 1080, 16.0f / 9.0f, {240, 0, 1920, 1080}},  // wider: bars left and right
      {1024, 768, 16.0f / 9.0f, {0, 96, 1024, 576}},     // taller: bars above and below
      {2268, 1020, 16.0f / 9.0f, {227, 0, 1813, 1020}},  // odd spare pixel to the right bar
      {801, 600, 4.0f / 3.0f, {0, 0, 800, 600}},         // one spare pixel: a bar on the right only
      {1080, 1920, 16.0f / 9.0f, {0, 656, 1080, 608}},   // portrait
      {1280, 720, 0.0f, {0, 0, 1280, 720}},              // no target: the whole screen
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Rect r = Letterbox::Compute(c.width, c.height, c.aspect);
    EXPECT_FLOAT_EQ(r.x, c.area.x);
    EXPECT_FLOAT_EQ(r.y, c.area.y);
    EXPECT_FLOAT_EQ(r.width, c.area.width);
    EXPECT_FLOAT_EQ(r.height, c.area.height);
  }
}

class LetterboxTest : public ::testing::Test {
 protected:
  void TearDown() override { Screen::Reset(); }
  Camera* MakeCamera(const char* name) { return GameObject::Create(name)->AddComponent<Camera>(); }
  Runtime rt_;
};

TEST_F(LetterboxTest, RefitMovesEveryScreenCameraOntoTheArea) {
  Camera* main = MakeCamera("Main");
  Camera* closeUp = MakeCamera("CloseUp");
  closeUp->SetEnabled(false);  // a disabled camera is refitted too, for when it comes back
  Camera* mirror = MakeCamera("Mirror");
  RenderTexture::Create("Mirror", 128, 128);
  mirror->SetTargetTexture("Mirror");
  mirror->SetRect({0.25f, 0.25f, 0.5f, 0.5f});

  Screen::SetResolution(2400, 1080, FullScreenMode::FullScreenWindow);
  // Nothing moves until the keeper is asked.
  EXPECT_FLOAT_EQ(main->rect().x, 0.0f);
  Letterbox::Refit();
  for (Camera* c : {main, closeUp}) {
    EXPECT_FLOAT_EQ(c->rect().x, 0.1f);
    EXPECT_FLOAT_EQ(c->rect().width, 0.8f);
    EXPECT_FLOAT_EQ(c->rect().height, 1.0f);
  }
  EXPECT_FLOAT_EQ(main->pixelRect().x, 240.0f);
  EXPECT_FLOAT_EQ(main->pixelRect().width, 1920.0f);
  EXPECT_FLOAT_EQ(main->aspect(), 16.0f / 9.0f);
  EXPECT_FLOAT_EQ(mirror->rect().x, 0.25f);

  // A change of resolution and mode, then the refit again.
  Screen::SetResolution(1024, 768, FullScreenMode::Windowed);
  Letterbox::Refit();
  EXPECT_FLOAT_EQ(main->pixelRect().y, 96.0f);
  EXPECT_FLOAT_EQ(main->pixelRect().height, 576.0f);
  EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
}

TEST_F(LetterboxTest, PointerAndScreenSizeWithinTheArea) {
  Screen::SetResolution(2400, 1080);
  EXPECT_EQ(Letterbox::areaSize(), Vector2(1920, 1080));
  EXPECT_EQ(Letterbox::ToAreaPoint({240, 0}), Vector2(0, 0));
  EXPECT_EQ(Letterbox::ToAreaPoint({1200, 540}), Vector2(960, 540));
  EXPECT_TRUE(Letterbox::Contains({2160, 1080}));
  EXPECT_FALSE(Letterbox::Contains({100, 540}));   // on the left bar
  EXPECT_FALSE(Letterbox::Contains({2200, 540}));  // on the right bar

  Letterbox::SetTargetAspect(0.0f);
  EXPECT_EQ(Letterbox::areaSize(), Vector2(2400, 1080));
  EXPECT_EQ(Letterbox::ToAreaPoint({100, 540}), Vector2(100, 540));
}

TEST_F(LetterboxTest, TheRuntimesEndPutsTheDisplayStateBack) {
  Screen::SetResolution(800, 600, FullScreenMode::ExclusiveFullScreen, 75);
  // Without a display the only resolution on offer is the current one.
  EXPECT_EQ(Screen::resolutions(), std::vector<Resolution>{(Resolution{800, 600, 75})});
  Screen::SetSupportedResolutions({{1280, 720, 60}, {1920, 1080, 60}});
  EXPECT_EQ(Screen::resolutions().size(), 2u);
  Letterbox::SetTargetAspect(4.0f / 3.0f);
  Screen::Reset();
  EXPECT_EQ(Screen::resolutions(), std::vector<Resolution>{(Resolution{1920, 1080, 60})});
  EXPECT_EQ(Screen::currentResolution(), (Resolution{1920, 1080, 60}));
  EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
  EXPECT_FLOAT_EQ(Letterbox::targetAspect(), 16.0f / 9.0f);
}

}  // namespace
}  // namespace engine
