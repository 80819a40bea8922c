// Touch gestures: the two-finger tap, the tap as the action key, the
// inventory swipe and the cutscene skip slider.
#include <memory>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/objects/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "world/Inventory_Manager.h"

using namespace inputtest;

namespace {

// Distances are in inches and become pixels through kDpi. A gap of zero means that both lifts are
// injected before the same frame.
struct TwoFingerCase {
  const char* name;
  float apartInches;
  float gapSeconds;  // between lifting the first and the second finger
  bool toggles;
};

}  // namespace

// The rows bracket the limits: fingers 1.4 in apart still count and 1.5 in do not; a second lift
// 0.1 s late counts and 0.3 s does not. All rows share one booted manager, so each must end back
// in PlayerRest.
TEST_F(InputTest, TwoFingerTapTogglesTheMenuAndLeavesTheCutsceneOnce) {
  const std::vector<TwoFingerCase> cases = {
      {"close, lifted together", 1.0f, 0.0f, true},
      {"close, second lifted 0.1 s later", 1.4f, 0.1f, true},
      {"1.5 in apart", 1.5f, 0.0f, false},
      {"far apart", 3.0f, 0.0f, false},
      {"second lifted 0.3 s later", 1.0f, 0.3f, false},
  };
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  for (const TwoFingerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // At 100 pixels per inch, 1.4 in puts the second finger at x = 740 and 1.5 in at x = 750.
    const engine::Vector2 a(600, 900), b(600 + c.apartInches * kDpi, 900);  // above the menu's entries
    Down(0, a);
    Down(1, b);
    Frame();
    EXPECT_EQ(Input_Manager::CurrentTouchMode, Input_Manager::TouchMode::Menu);
    Wait(0.1f);
    int menuToggles = 0, cutsceneExits = 0;
    // Runs after each frame from the first lift on, so a trigger that stays up for two frames
    // counts twice and fails the row.
    auto count = [&] {
      menuToggles += im->inputToggleMainMenu->triggerUp ? 1 : 0;
      cutsceneExits += im->inputToggleExitCutscene->triggerUp ? 1 : 0;
    };
    Up(1, b);
    // With a gap, the first frame takes in the lone lift and the loop adds the gap itself, about 6
    // frames for 0.1 s. Without one, both lifts reach the same frame.
    if (c.gapSeconds > 0.0f) {
      Frame();
      count();
      for (int i = 0; i < static_cast<int>(c.gapSeconds / kFrame); ++i) {
        Frame();
        count();
      }
    }
    Up(0, a);
    for (int i = 0; i < 4; ++i) {
      Frame();
      count();
    }
    EXPECT_EQ(menuToggles, c.toggles ? 1 : 0);
    EXPECT_EQ(cutsceneExits, c.toggles ? 1 : 0);
    EXPECT_EQ(Input_Manager::CurrentTouchMode, Input_Manager::TouchMode::PlayerRest);
  }
}

namespace {

struct TapCase {
  const char* name;
  float holdSeconds;
  float moveInches;
  bool isTap;
};

}  // namespace

// The limits lie between 0.3 s and 0.5 s of holding and between 0.1 in and 0.25 in of movement.
// Exceeding either one is enough to lose the tap, while the action key goes down and up in all
// rows.
TEST_F(InputTest, ATapIsShortAndMovesLittle) {
  const std::vector<TapCase> cases = {
      {"0.3 s, moved 0.1 in", 0.3f, 0.1f, true},
      {"quick and still", 0.05f, 0.0f, true},
      {"held 0.5 s", 0.5f, 0.0f, false},
      {"0.1 s, moved 0.25 in", 0.1f, 0.25f, false},
  };
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector2 start(800, 300);
    Down(0, start);
    Frame();
    // A reference to the live key, so the checks below see its state change from frame to frame.
    const Key& action = *Input_Manager::inputPlayerAction;
    EXPECT_TRUE(action.triggerDown);
    EXPECT_TRUE(action.state);
    EXPECT_EQ(Input_Manager::CurrentTouchMode, Input_Manager::TouchMode::PlayerAction);
    const engine::Vector2 end(start.x + c.moveInches * kDpi, start.y);
    // Adding one half rounds to the nearest frame: 0.3 s gives 18 frames, 0.05 s gives 3.
    const int frames = static_cast<int>(c.holdSeconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // The finger jumps to its end point in the first held frame and rests there: 0.25 in takes x
      // from 800 to 825.
      if (i == 0 && c.moveInches > 0.0f) Move(0, end);
      Frame();
      EXPECT_FALSE(action.triggerDown);
      EXPECT_TRUE(action.state);
    }
    Up(0, end);
    Frame();
    EXPECT_TRUE(action.triggerUp);
    EXPECT_FLOAT_EQ(action.rawPosition.x, end.x);
    // The verdict is read in the frame of the lift, when the hold time and the distance are both
    // final.
    EXPECT_EQ(im->wasTapAction, c.isTap);
    EXPECT_EQ(im->storeRevealedObjects, c.isTap);
    Frame();
    EXPECT_FALSE(action.triggerUp);
    EXPECT_FALSE(action.state);
  }
}

TEST_F(InputTest, TheTouchRadiusIsAtLeastAQuarterInch) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  // The last two arguments add up to the radius: 10 + 2 = 12 pixels is raised to the floor of 25,
  // while 30 + 5 = 35 further down passes unchanged.
  Send(InputEvent::Finger(InputEventType::TouchDown, 0, {500, 500}, 10.0f, 2.0f));
  Frame();
  EXPECT_FLOAT_EQ(im->touchRadius, kDpi * 0.25f);
  Send(InputEvent::Finger(InputEventType::TouchUp, 0, {500, 500}));
  Frame();
  Frame();
  Send(InputEvent::Finger(InputEventType::TouchDown, 0, {500, 500}, 30.0f, 5.0f));
  Frame();
  EXPECT_FLOAT_EQ(im->touchRadius, 35.0f);
}

namespace {

// The start height is a fraction of the screen height with y growing upwards: 0.8 gives y = 864
// and 0.6 gives y = 648.
struct SwipeCase {
  const char* name;
  float startHeightFactor;
  float downInches;
  float seconds;
  bool inventoryBusy;
  bool opens;
};

}  // namespace

TEST_F(InputTest, ADownwardSwipeFromTheTopOpensTheInventory) {
  const std::vector<SwipeCase> cases = {
      {"from the top, 0.5 in in 0.5 s", 0.8f, 0.5f, 0.5f, false, true},
      {"too short", 0.8f, 0.4f, 0.5f, false, false},
      {"too slow", 0.8f, 0.5f, 1.0f, false, false},
      {"from the middle", 0.6f, 0.5f, 0.5f, false, false},
      {"inventory open or dragging", 0.8f, 0.5f, 0.5f, true, false},
  };
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  Inventory_Manager* inventory = im->manager->inventoryManager.get();
  ASSERT_NE(inventory, nullptr);
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas type is static, so an inventory opened by one row would otherwise still be open
    // in the next.
    Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::None;
    inventory->isFullyOpen = c.inventoryBusy;
    const engine::Vector2 start(900, c.startHeightFactor * kHeight);
    Down(0, start);
    Frame();
    const int frames = static_cast<int>(c.seconds / kFrame + 0.5f);
    for (int i = 1; i <= frames; ++i) {
      // Spreads the way evenly over the frames: 0.5 in over 0.5 s is 50 pixels in 30 moves, and
      // the last move lands exactly on the end point.
      Move(0, {start.x, start.y - c.downInches * kDpi * static_cast<float>(i) / static_cast<float>(frames)});
      Frame();
    }
    // The finger is still down here: the swipe must open the inventory without waiting for the
    // lift.
    Wait(0.1f);
    EXPECT_EQ(Inventory_Manager::currentCanvasType == Inventory_Manager::CanvasType::Inventory, c.opens);
    EXPECT_EQ(im->InventorySwipe, c.opens);
    EXPECT_FALSE(im->wasTapAction);
    Up(0, start);
    Wait(0.1f);
  }
  inventory->isFullyOpen = false;
}

// A playing credits director on the menu timeline and the skip button.
class SkipSliderTest : public InputTest {
 protected:
  // Builds the scene in the order the tests need: boot, find the director, create the button and
  // its slider, load the level, then play. The input manager is not handed these objects, so it
  // has to find them itself. Returns null when the boot or the timeline is missing.
  Input_Manager* BootWithSkipButton() {
    Manager* hub = Boot();
    if (!hub) return nullptr;
    engine::GameObject* timeline = engine::GameObject::Find("MainMenu_Timeline");
    if (!timeline) return nullptr;
    director = timeline->GetComponent<engine::PlayableDirector>();
    if (!director) director = timeline->AddComponent<engine::PlayableDirector>();
    button = engine::GameObject::Create("SkipButtonCanvas");
    group = button->AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject* sliderObject = engine::GameObject::Create("Slider");
    sliderObject->transform().SetParent(&button->transform());
    slider = sliderObject->AddComponent<engine::ui::Slider>();
    RequestLevel(*hub, SceneType::Apartment);
    RunUntilLoaded(*hub);
    // Ten minutes outlast each test by far, so the cutscene does not end by itself in the middle
    // of one.
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->name = "Credits";
    asset->duration = 600.0f;
    director->Play(asset);
    return hub->inputManager.get();
  }

  // Frames until the exit key is set (at most `limit`); -1 when never.
  int FramesUntilExit(Input_Manager& im, int limit) {
    // The index counts from zero: an exit seen after the first frame returns 0.
    for (int i = 0; i < limit; ++i) {
      Frame();
      if (im.inputToggleExitCutscene->triggerUp) return i;
    }
    return -1;
  }

  // Borrowed from the scene and null until BootWithSkipButton has filled them.
  engine::PlayableDirector* director = nullptr;
  engine::GameObject* button = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Slider* slider = nullptr;
};

// The value starts at 0.17 and each release adds 0.18. The first tap gives 0.35, the next ones
// 0.53, 0.71 and 0.89, and the fifth would give 1.07, which is held at SliderMax.
TEST_F(SkipSliderTest, HoldingShowsTheButtonAndTapsFillTheSlider) {
  Input_Manager* im = BootWithSkipButton();
  ASSERT_NE(im, nullptr);
  ASSERT_EQ(director->state(), engine::PlayState::Playing);
  const engine::Vector2 p(900, 500);
  Down(0, p);
  Frame();
  EXPECT_NEAR(slider->value(), Input_Manager::SliderDefault, 1e-4);
  // The fade in: 0.25 s then 0.15 s, a frame at each boundary.
  Wait(0.5f);
  EXPECT_TRUE(im->ButtonVisible);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  // One tap so far: holding does not fill.
  EXPECT_NEAR(slider->value(), Input_Manager::SliderDefault, 1e-4);
  Up(0, p);
  Frame();
  EXPECT_NEAR(slider->value(), Input_Manager::SliderDefault + Input_Manager::AddedValuePerTap, 1e-4);
  // Four more quick taps reach the top.
  bool exited = false;
  // The trigger is sampled after the press and after the release, since it may show in either
  // frame and be gone in the next.
  for (int tap = 0; tap < 4 && !exited; ++tap) {
    Down(0, p);
    Frame();
    exited = exited || im->inputToggleExitCutscene->triggerUp;
    Up(0, p);
    Frame();
    exited = exited || im->inputToggleExitCutscene->triggerUp;
  }
  EXPECT_TRUE(exited);
  EXPECT_FLOAT_EQ(slider->value(), Input_Manager::SliderMax);
}

TEST_F(SkipSliderTest, HoldingAfterTwoTapsFillsTheSliderOverTime) {
  Input_Manager* im = BootWithSkipButton();
  ASSERT_NE(im, nullptr);
  const engine::Vector2 p(900, 500);
  Down(0, p);
  Wait(0.5f);
  ASSERT_TRUE(im->ButtonVisible);
  Up(0, p);
  Frame();
  Down(0, p);  // the second tap, held
  // 0.17 + 0.18 left 0.65 to fill at one per second of unscaled time.
  const int frames = FramesUntilExit(*im, 120);
  ASSERT_GE(frames, 0);
  // 0.65 s is 39 frames; the tolerance allows 3 frames either way.
  EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.65f, 0.05f);
}

TEST_F(SkipSliderTest, WithNoFingerTheSliderSinksAndTheButtonFadesOut) {
  Input_Manager* im = BootWithSkipButton();
  ASSERT_NE(im, nullptr);
  const engine::Vector2 p(900, 500);
  Down(0, p);
  Wait(0.5f);
  Up(0, p);
  Frame();
  const float after = slider->value();
  ASSERT_NEAR(after, 0.35f, 1e-4);
  // Still for the first quarter second.
  Wait(0.2f);
  EXPECT_NEAR(slider->value(), after, 1e-4);
  // Then down at one per second: empty after about 0.35 s more.
  Wait(0.5f);
  // Counted from the lift, the sinking starts at 0.25 s and ends near 0.6 s. This check comes at
  // about 0.7 s, too early for the fade out.
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(im->ButtonVisible);
  // More than a second at zero, then the 0.4 s fade out.
  Wait(1.1f);
  // About 1.8 s after the lift the slider has been empty for some 1.2 s, so the fade is running or
  // done.
  EXPECT_TRUE(im->FadingOut || !im->ButtonVisible);
  Wait(0.6f);
  EXPECT_FALSE(im->ButtonVisible);
  EXPECT_FALSE(im->FadingOut);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(im->skipTapCount, 0);
}

// Eight taps are more than the five that leave a playing cutscene. The slider stays at 0 and does
// not even take its starting value of 0.17.
TEST_F(SkipSliderTest, NothingHappensWhileNoCutscenePlays) {
  Input_Manager* im = BootWithSkipButton();
  ASSERT_NE(im, nullptr);
  director->Stop();
  const engine::Vector2 p(900, 500);
  for (int tap = 0; tap < 8; ++tap) {
    Down(0, p);
    Frame();
    Up(0, p);
    Frame();
    EXPECT_FALSE(im->inputToggleExitCutscene->triggerUp);
  }
  EXPECT_FALSE(im->ButtonVisible);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}
