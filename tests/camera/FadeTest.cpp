// The screen fade, frame by frame: its alpha is what the camera, the level
// start and the cutscenes wait for, so every fade must end on exactly 0 or 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/Fade.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

using Type = Fade::FadeType;
using Status = Fade::FadePlaneStatus;
using Lines = std::vector<std::string>;

// SetUp hands this path to the fade before InitializeFade(). The canvas test then expects a clone
// named after the last part of the path, "Canvas_Fade(Clone)".
constexpr const char* kCanvasFade = "Prefabs/UI/Canvas_Fade";

// A hub object with the fade on the game's content, stepped by 50 ms frames.
class FadeTest : public ::testing::Test {
 protected:
  // Loads PersistentData before InitializeFade() because the first test looks for the canvas in
  // that scene. The prefab path must also be set by then, since the canvas is made from it.
  void SetUp() override {
    RegisterGameComponents();
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR, .fixedStep = 0.05f});
    engine::SceneManager::LoadScene("PersistentData", engine::LoadSceneMode::Single);
    engine::GameObject* object = engine::GameObject::Create("Hub");
    hub = object->AddComponent<Manager>();
    fade = object->AddComponent<Fade>();
    fade->canvasFadePrefab = kCanvasFade;
    fade->InitializeFade();
    runtime->RunFrame();  // components start
    // Drops whatever the setup logged, so tests that compare the whole list of warnings or errors
    // see their own messages only.
    log.Clear();
  }
  // Time scale and worldDeltaTime are static and outlive the fixture. Left at 15, the scale of the
  // fast-time test would make the fades of the next test end too early.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    World_Interactions::worldDeltaTime = 0.0f;
    runtime.reset();
  }

  // ForceFadeAlpha() alone leaves a running fade running, so the fade values are reset after it.
  // Together they give a known alpha with no fade in progress.
  void From(float alpha) {
    fade->ForceFadeAlpha(alpha);
    fade->ResetFadeValues();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame();
  }
  // Both halves count: a fade can be stopped and still have a target on record, which is the state
  // the forced-end test builds by hand.
  bool Idle() const { return !fade->isFading && fade->targetFade == Type::None; }

  engine::LogCapture log;
  std::unique_ptr<engine::Runtime> runtime;
  // Both components belong to the Hub object. The fixture only borrows them, and they must not be
  // used once TearDown has reset the runtime.
  Manager* hub = nullptr;
  Fade* fade = nullptr;
};

TEST_F(FadeTest, TheCanvasComesFromItsTemplateAndOnlyTheFirstFadeRegisters) {
  EXPECT_EQ(Fade::use, fade);
  engine::ui::Image* image = fade->fadeImage.get();
  ASSERT_NE(image, nullptr);
  engine::GameObject& canvas = image->transform().parent()->gameObject();
  EXPECT_EQ(canvas.name(), "Canvas_Fade(Clone)");
  EXPECT_EQ(canvas.scene(), engine::SceneManager::GetSceneByName("PersistentData"));
  const engine::ui::Canvas* sorted = canvas.GetComponent<engine::ui::Canvas>();
  ASSERT_NE(sorted, nullptr);
  EXPECT_GT(sorted->sortingOrder, 100) << "above every other canvas";
  EXPECT_EQ(image->color, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(fade->alpha(), 0.0f);

  auto* second = engine::GameObject::Create("Other")->AddComponent<Fade>();
  second->InitializeFade();
  EXPECT_EQ(Fade::use, fade);
  EXPECT_EQ(log.Warnings(), Lines{"Only one instance of the Fade script in a scene is allowed"});
}

// The order of the steps carries the check. White after Opaque keeps alpha 1, Transparent after
// White keeps the white, and Black after Transparent keeps alpha 0, so a status that changed both
// parts would fail at one of them.
TEST_F(FadeTest, APlaneStatusChangesAlphaOrColourAndTheImageShowsIt) {
  // Each step starts from the previous one: alpha and colour change apart.
  const struct {
    Status status;
    engine::Color expected;
  } steps[] = {{Status::Opaque, {0, 0, 0, 1}},
               {Status::White, {1, 1, 1, 1}},
               {Status::Transparent, {1, 1, 1, 0}},
               {Status::Black, {0, 0, 0, 0}},
               {Status::Opaque, {0, 0, 0, 1}}};
  for (const auto& step : steps) {
    fade->SetFadePlane(step.status);
    SCOPED_TRACE(static_cast<int>(step.status));
    EXPECT_EQ(fade->planeColor(), step.expected);
    EXPECT_EQ(fade->fadeImage->color, step.expected);
  }
}

TEST_F(FadeTest, AFadeRunsOnFrameTimeAndEndsOnExactlyItsValue) {
  const struct Case {
    const char* name;
    Type type;
    float seconds;
    float start;
    // The duration divided by the step: 0.1 s / 0.05 s = 2 frames. From 0.6 to 1 in 0.2 s takes 4
    // frames of 0.1 alpha each, not fewer because the way is shorter.
    int frames;  // 50 ms frames until it ends
    float end;
  } cases[] = {
      {"to the scene in 0.1 s from opaque", Type::FadeToScene, 0.1f, 1.0f, 2, 0.0f},
      {"a part of the way takes the whole time", Type::FadeToOpaque, 0.2f, 0.6f, 4, 1.0f},
      {"end of the day", Type::FadeToOpaqueEndDay, 0.15f, 0.0f, 3, 1.0f},
      {"no duration ends at the first step", Type::FadeToScene, 0.0f, 1.0f, 1, 0.0f},
      {"a negative duration too", Type::FadeToOpaque, -1.0f, 0.3f, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fade->SetFadePlane(Status::White);  // lifts the end-of-day lock of the case before
    // Comes after SetFadePlane(), which lifts the lock and sets only the colour. The white it
    // leaves is what the check of the red channel relies on at the end.
    From(c.start);
    fade->Alpha(c.type, c.seconds);
    EXPECT_EQ(fade->fadeStart, c.start);
    EXPECT_EQ(fade->targetFade, c.type);
    EXPECT_EQ(fade->alpha(), c.start) << "nothing moves before the first step";
    // Stops one frame short of the end, so a case of one frame skips the loop. These middle values
    // get a tolerance, while the last frame is compared exactly.
    for (int frame = 1; frame < c.frames; ++frame) {
      Frames(1);
      ASSERT_TRUE(fade->isFading) << "frame " << frame;
      const float expected = c.start + (c.end - c.start) * static_cast<float>(frame) / static_cast<float>(c.frames);
      EXPECT_NEAR(fade->alpha(), expected, 1e-5f) << "frame " << frame;
    }
    Frames(1);
    EXPECT_EQ(fade->alpha(), c.end);
    EXPECT_EQ(fade->fadeImage->color.a, c.end);
    EXPECT_EQ(fade->fadeImage->color.r, 1.0f) << "a fade leaves the colour alone";
    EXPECT_TRUE(Idle());
    // One more frame shows that an ended fade stays where it is and does not overshoot.
    Frames(1);
    EXPECT_EQ(fade->alpha(), c.end);
  }
  // A fade that runs normally must reach its end value by itself, without the forced correction
  // that logs an error.
  EXPECT_EQ(log.Errors(), Lines{});
}

// The lock is isRestartFade. While it is set, Alpha() leaves the current target alone, and the end
// of the fade does not clear it; SetFadePlane() does.
TEST_F(FadeTest, TheEndOfDayFadeRefusesEveryOtherFadeUntilThePlaneIsSet) {
  fade->Alpha(Type::FadeToOpaqueEndDay, 0.1f);
  EXPECT_TRUE(fade->isRestartFade);
  fade->Alpha(Type::FadeToScene, 0.1f);  // a camera switch, say
  EXPECT_EQ(fade->targetFade, Type::FadeToOpaqueEndDay);
  Frames(2);
  EXPECT_EQ(fade->alpha(), 1.0f);
  fade->Alpha(Type::FadeToScene, 0.1f);
  Frames(2);
  EXPECT_EQ(fade->alpha(), 1.0f) << "still locked after it ended";
  EXPECT_TRUE(Idle());

  // Black changes only the colour, so alpha is still 1 here and the fade to the scene has a full
  // way to go.
  fade->SetFadePlane(Status::Black);
  EXPECT_FALSE(fade->isRestartFade);
  fade->Alpha(Type::FadeToScene, 0.1f);
  Frames(2);
  EXPECT_EQ(fade->alpha(), 0.0f);
}

TEST_F(FadeTest, TheColourChangesAtOnceWhileAFadeGoesOn) {
  fade->SetFadePlane(Status::White);
  fade->Alpha(Type::FadeToOpaque, 0.2f);
  // One frame is 0.05 s of 0.2 s, a quarter of the way, hence the alpha of 0.25 that the colour
  // change must keep.
  Frames(1);
  fade->SetFadePlane(Status::Black);
  EXPECT_EQ(fade->fadeImage->color, engine::Color(0, 0, 0, 0.25f));
  EXPECT_TRUE(fade->isFading);
  Frames(3);
  EXPECT_EQ(fade->fadeImage->color, engine::Color(0, 0, 0, 1));
  EXPECT_TRUE(Idle());
}

TEST_F(FadeTest, ALevelLoadHoldsTheFadeWhichThenFinishes) {
  fade->Alpha(Type::FadeToOpaque, 0.2f);
  Frames(1);
  hub->isLoadingNewLevel = true;
  // Only three frames of the fade remain, so five would have finished it if the load did not hold
  // it.
  Frames(5);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.25f);
  // currentFadeTime is the part of the fade done, not seconds: 0.05 s / 0.2 s = 0.25.
  EXPECT_FLOAT_EQ(fade->currentFadeTime, 0.25f);
  EXPECT_TRUE(fade->isFading);
  hub->isLoadingNewLevel = false;
  Frames(3);
  EXPECT_EQ(fade->alpha(), 1.0f);
  EXPECT_TRUE(Idle());
}

// The step is scaled by the time scale: 0.05 s * 15 = 0.75 s, half of the 1.5 s fade. With
// worldDeltaTime at 0, a fade that ran on world time would not move at all.
TEST_F(FadeTest, FastTimeSpeedsTheFadeAndAWorldPauseDoesNotStopIt) {
  World_Interactions::worldDeltaTime = 0.0f;  // the world paused
  engine::Time::SetTimeScale(15.0f);
  fade->Alpha(Type::FadeToOpaque, 1.5f);  // 0.75 s of frame time a frame
  Frames(1);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.5f);
  Frames(1);
  EXPECT_EQ(fade->alpha(), 1.0f);
  EXPECT_TRUE(Idle());
}

// Writes the fade's fields directly to get a target on record with no fade running. The next frame
// must then force the end value and log it, unless alpha is already there or the target is None.
TEST_F(FadeTest, AFadeRecordedWithoutItsEndValueIsForcedThereAndReported) {
  const struct Case {
    Type target;
    float alpha;
    float forced;
    Lines errors;
  } cases[] = {
      {Type::FadeToOpaque, 0.5f, 1.0f, {"FADE error - END of FadeToOpaque and alpha is NOT 1.0f"}},
      {Type::FadeToOpaqueEndDay, 0.0f, 1.0f, {"FADE error - END of FadeToOpaqueEndDay and alpha is NOT 1.0f"}},
      {Type::FadeToScene, 0.5f, 0.0f, {"FADE error - END of FadeToScene and alpha is NOT 0.0f (forcing it to 0.0f)"}},
      {Type::FadeToOpaque, 1.0f, 1.0f, {}},
      {Type::FadeToScene, 0.0f, 0.0f, {}},
      {Type::None, 0.5f, 0.5f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Fade::FadeTypeName(c.target) + std::string(" at ") + std::to_string(c.alpha));
    // A capture of its own per case, so errors of earlier cases do not count.
    engine::LogCapture errors;
    fade->ForceFadeAlpha(c.alpha);
    fade->targetFade = c.target;
    fade->isFading = false;
    // Not zero, so that the 0 expected after a correction shows that the values were really reset.
    fade->totalFadeTime = 0.5f;
    Frames(1);
    EXPECT_EQ(fade->alpha(), c.forced);
    EXPECT_EQ(errors.Errors(), c.errors);
    if (!c.errors.empty()) {
      EXPECT_TRUE(Idle());
      EXPECT_EQ(fade->totalFadeTime, 0.0f);
    }
  }
}

// Forcing an alpha replaces the 0.25 reached so far but leaves the fade running. Stopping goes to
// alpha 0, not to the fade's target of 1, and clears the times as well.
TEST_F(FadeTest, StoppingAtOnceClearsTheFadeAndForcingAnAlphaDoesNot) {
  fade->Alpha(Type::FadeToOpaque, 0.2f);
  Frames(1);
  fade->ForceFadeAlpha(0.8f);
  EXPECT_TRUE(fade->isFading);
  EXPECT_EQ(fade->alpha(), 0.8f);
  fade->ImmediatelyStopFade();
  EXPECT_EQ(fade->alpha(), 0.0f);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(fade->currentFadeTime, 0.0f);
  EXPECT_EQ(fade->totalFadeTime, 0.0f);
}

// Builds its own runtime, since the fixture would already have set up a working canvas. Alpha
// lives in the fade itself, so fades still run to their end with no image to show them.
TEST(FadeWithoutCanvas, AMissingTemplateOrImageIsReportedAndFadesStillEnd) {
  RegisterGameComponents();
  engine::Runtime runtime(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR, .fixedStep = 0.05f});
  const struct {
    const char* path;
    const char* error;
  } cases[] = {
      {"", "InitializeFade() ERROR: the fade canvas () could not be created!"},
      {"Prefabs/UI/NoSuchCanvas", "InitializeFade() ERROR: the fade canvas (Prefabs/UI/NoSuchCanvas) could not be created!"},
      {"Prefabs/Managers/AudioListener", "InitializeFade() ERROR: AudioListener(Clone) has no image to fade!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::LogCapture log;
    auto* fade = engine::GameObject::Create("Hub")->AddComponent<Fade>();
    fade->canvasFadePrefab = c.path;
    fade->InitializeFade();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_EQ(fade->fadeImage.get(), nullptr);
    EXPECT_EQ(fade->planeColor(), engine::Color(0, 0, 0, 0)) << "without a plane nothing is covered";
    fade->Alpha(Fade::FadeType::FadeToOpaque, 0.1f);
    // The fade needs two frames of 0.05 s; the third is spare.
    runtime.RunFrames(3);
    EXPECT_EQ(fade->alpha(), 1.0f);
    EXPECT_FALSE(fade->isFading);
    engine::Destroy(&fade->gameObject());
    // Runs a frame after Destroy(), so the object can go before the next case creates its own Hub.
    runtime.RunFrame();
  }
}

}  // namespace
