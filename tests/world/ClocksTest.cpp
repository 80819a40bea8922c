// A clock's hands and rings: by the world clock, by its modes, by the
// player's drag of the minute hand and by a cutscene's interpolations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "core/ToolsScenes.h"
#include "core/input/Input_Manager.h"
#include "core/save/ActorKnowledge.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "world/Clock_Manager.h"

namespace {

using Mode = Clock_Manager::ClockModes;

// The hands and rings turn about their local z axis. Angles read back from 0 to 360, so a hand
// turned to -9 shows as 351. The overloads below take the reference types the clock holds.
float Z(const engine::Transform* t) { return t->localEulerAngles().z; }
float Z(const engine::Ref<engine::Transform>& t) { return Z(t.get()); }
float Z(const engine::Ref<engine::GameObject>& o) { return Z(&o->transform()); }

// Tests build a clock with MakeClock, set its mode and the shared game state, then call its update
// or its pointer step directly and read the angles. World time, scene type and the input record
// are static and outlive a test, so they are reset around each one.
class Clocks : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    // Layers are looked up by name in MakeClock and in the mask checks, so the table has to be
    // loaded first.
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    Story_World::worldTime = Story_World::scaledWorldTime = 0.0f;
    Input_Manager::inputPlayerAction = nullptr;
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so the input record is let go while the
    // runtime and its Input_Manager still exist.
    Input_Manager::inputPlayerAction = nullptr;
    ToolsScenes::activeSceneType = SceneType::None;
  }

  // A face at the origin looking along +z, seen by a camera 1 unit in front.
  Clock_Manager* MakeClock(bool worldObject) {
    // Clocks made earlier in a test stay where they are, at the same place, each with its own
    // camera.
    engine::GameObject* face = engine::GameObject::Create("Clock");
    face->SetLayer(engine::LayerMask::NameToLayer("MainMenu"));
    auto* clock = face->AddComponent<Clock_Manager>();
    // Has to be set before InitializeClockManager, which picks the mask and the starting mode by
    // it.
    clock->isWorldObject = worldObject;
    auto part = [&](const char* name) {
      engine::GameObject* o = engine::GameObject::Create(name);
      o->transform().SetParent(&face->transform(), false);
      // The parts share the face's layer, which is in the raycast mask of both kinds of clock, so
      // the pointer can find the hand.
      o->SetLayer(face->layer());
      return o;
    };
    clock->ringInner = part("Ring_Inner");
    clock->ringMiddle = part("Ring_Middle");
    clock->ringOuter = part("Ring_Outer");
    engine::GameObject* minutes = part("Hand_Minutes");
    clock->handMinutes = &minutes->transform();
    clock->handSeconds = &part("Hand_Seconds")->transform();
    auto* grip = minutes->AddComponent<engine::BoxCollider>();
    // The box reaches from the centre 0.2 up the hand and lies at z -0.03 to -0.01. The frame's
    // front is at -0.005, so a ray from the camera at z = -1 meets the hand before the face. As
    // the collider sits on the hand, it turns with it.
    grip->SetSize({0.02f, 0.2f, 0.02f});
    grip->SetCenter({0.0f, 0.1f, -0.02f});
    clock->handCollider = grip;
    auto* frame = face->AddComponent<engine::BoxCollider>();
    frame->SetSize({0.6f, 0.6f, 0.01f});
    clock->frameCollider = frame;
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform().SetPosition({0.0f, 0.0f, -1.0f});
    clock->parentCamera = camera->AddComponent<engine::Camera>();
    // Called by hand, so the clock is ready before any frame has run. The scene type must already
    // be set by then.
    clock->InitializeClockManager(false);
    return clock;
  }

  // The pointer over a world point, with its flags for this frame.
  void Pointer(const Clock_Manager* clock, const engine::Vector3& world, bool held, bool down = false) {
    // Made on first use, so a test can run the clock without an input record until it calls this.
    if (!Input_Manager::inputPlayerAction) Input_Manager::inputPlayerAction = std::make_shared<Input_Manager::InputKey>(input(), "action");
    auto& key = *Input_Manager::inputPlayerAction;
    // Projected through the clock's own camera, so the ray the clock casts back passes through the
    // given point.
    key.rawPosition = clock->parentCamera->WorldToScreenPoint(world);
    key.state = held;
    key.triggerDown = down;
    // Cleared on each call; a test that needs the release frame sets it afterwards.
    key.triggerUp = false;
  }
  Input_Manager& input() {
    if (!inputManager) inputManager = engine::GameObject::Create("Input")->AddComponent<Input_Manager>();
    return *inputManager;
  }

  engine::LogCapture log;
  std::unique_ptr<engine::Runtime> runtime;
  Input_Manager* inputManager = nullptr;
};

}  // namespace

// The arguments of SetClockTime are a time in seconds, whether to set the minute hand, whether to
// set the second hand, and whether to turn backwards. The minute hand turns 0.1 degrees a second
// and the second hand 6, so 1800 s gives 180 and 10800.
TEST_F(Clocks, HandsShowAClockTimeEitherWayRound) {
  Clock_Manager* clock = MakeClock(true);
  clock->SetClockTime(1800.0f, true, true, false);
  EXPECT_NEAR(Z(clock->handMinutes), 180.0f, 1e-3f);
  // 10800 degrees: thirty whole turns.
  EXPECT_TRUE(clock->handSeconds->localRotation() == engine::Quaternion::Euler(0, 0, 10800.0f));
  // Zero may be read back as just under 360. Adding 1 first turns 359.999 into 0.999, close to the
  // expected 1.
  EXPECT_NEAR(std::fmod(Z(clock->handSeconds) + 1.0f, 360.0f), 1.0f, 1e-2f);
  EXPECT_NEAR(clock->desiredManualHandAngle, 180.0f, 1e-3f);

  clock->SetClockTime(600.0f, true, true, true);  // ten minutes back
  EXPECT_NEAR(Z(clock->handMinutes), 300.0f, 1e-3f);
  // The drag target takes the angle as 300, not as -60.
  EXPECT_NEAR(clock->desiredManualHandAngle, 300.0f, 1e-3f);
  clock->SetClockTime(-5.0f, false, true, false);  // a negative time also turns back
  // -5 s x 6 degrees is -30, read back as 330.
  EXPECT_NEAR(Z(clock->handSeconds), 330.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->handMinutes), 300.0f, 1e-3f);  // left alone

  // Only the minute hand moves the drag target.
  clock->desiredManualHandAngle = 12.0f;
  clock->SetClockTime(30.0f, false, true, false);
  EXPECT_EQ(clock->desiredManualHandAngle, 12.0f);

  // Hiding does not switch the hands off; it points both of them straight down, at 180.
  clock->HideClockHands();
  EXPECT_NEAR(Z(clock->handMinutes), 180.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->handSeconds), 180.0f, 1e-3f);
}

// The modes read scaledWorldTime; worldTime stays at zero here.
TEST_F(Clocks, EachModeDrivesTheHandsItsOwnWay) {
  struct Case {
    const char* what;
    Mode mode;
    float minutes, seconds;
  };
  // 90 s of world time: the minute hand at 9, the second hand at 540 (180).
  const std::vector<Case> cases = {{"game time", Mode::GameTime, 9.0f, 180.0f},
                                   {"negative", Mode::GameTimeNegative, 351.0f, 180.0f},
                                   {"stopped", Mode::Stopped, 42.0f, 24.0f},
                                   {"cutscene without interpolations", Mode::Cutscene, 42.0f, 24.0f}};
  Clock_Manager* clock = MakeClock(true);
  Story_World::scaledWorldTime = 90.0f;
  for (const Case& c : cases) {
    // Known angles before each case: 420 s puts the minute hand at 42 and 4 s puts the second hand
    // at 24. Modes that leave the hands alone must show these again, and nothing carries over from
    // the case before.
    clock->SetClockTime(7.0f * 60.0f, true, false, false);
    clock->SetClockTime(4.0f, false, true, false);
    clock->currentClockMode = c.mode;
    clock->UpdateClockMode();
    EXPECT_NEAR(Z(clock->handMinutes), c.minutes, 1e-2f) << c.what;
    EXPECT_NEAR(Z(clock->handSeconds), c.seconds, 1e-2f) << c.what;
  }
}

// Only two pairings move the second hand: a world clock in ApartmentAlone follows world time, and
// a menu clock in MainMenu follows its own minute hand. There 33 x 10 = 330 s, times 6 is 1980
// degrees, five turns and 180.
TEST_F(Clocks, ManualModeRunsTheSecondHandByItsKindAndScene) {
  Story_World::scaledWorldTime = 10.0f;  // the second hand at 60
  struct Case {
    const char* what;
    bool worldObject;
    SceneType scene;
    float seconds;
  };
  const std::vector<Case> cases = {
      {"watch, apartment alone", true, SceneType::ApartmentAlone, 60.0f},
      {"watch, apartment", true, SceneType::Apartment, 0.0f},
      // The menu clock's second hand: the minute hand's world angle (33) x 10 seconds.
      {"menu clock, main menu", false, SceneType::MainMenu, 180.0f},
      {"menu clock, apartment", false, SceneType::Apartment, 0.0f},
  };
  for (const Case& c : cases) {
    Clock_Manager* clock = MakeClock(c.worldObject);
    clock->handMinutes->SetLocalEulerAngles({0, 0, 33.0f});
    clock->handSeconds->SetLocalEulerAngles({0, 0, 0.0f});
    // The drag target matches the hand, so manual mode has nowhere to ease it and the 33 stays
    // exact.
    clock->desiredManualHandAngle = 33.0f;
    ToolsScenes::activeSceneType = c.scene;
    clock->currentClockMode = Mode::Manual;
    clock->UpdateClockMode();
    EXPECT_NEAR(std::fmod(Z(clock->handSeconds) + 360.0f, 360.0f), c.seconds, 1e-2f) << c.what;
  }
}

// Pins what InitializeClockManager derives from the kind of clock and the active scene.
TEST_F(Clocks, SetUpByKindAndScene) {
  Clock_Manager* watch = MakeClock(true);
  EXPECT_EQ(watch->maskMouseRaycastClock, engine::LayerMask::GetMask({"MainMenu", "DynamicObjs"}));
  EXPECT_EQ(watch->currentClockMode, Mode::GameTime);
  EXPECT_TRUE(watch->isInitialized);
  EXPECT_EQ(watch->officeTimeLoopAngle, 348.0f);
  // Every 6 degrees from -180 to 180 with both ends included: 360 / 6 + 1 = 61 angles.
  ASSERT_EQ(watch->minuteSnapAngles.size(), 61u);
  for (size_t i = 0; i < watch->minuteSnapAngles.size(); ++i)
    EXPECT_EQ(watch->minuteSnapAngles[i], -180 + 6 * static_cast<int>(i));
  ASSERT_EQ(watch->dynamicAnimatedElements.size(), 5u);
  using Part = Clock_Manager::ClockPartType;
  const std::vector<std::pair<engine::Transform*, Part>> order = {
      {&watch->ringInner->transform(), Part::Ring},   {&watch->ringMiddle->transform(), Part::Ring},
      {&watch->ringOuter->transform(), Part::Ring},   {watch->handMinutes.get(), Part::HandMinutes},
      {watch->handSeconds.get(), Part::HandSeconds}};
  // The rings come first, from inner to outer, then the minute hand and the second hand.
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(watch->dynamicAnimatedElements[i]->targetAsset.get(), order[i].first) << i;
    EXPECT_EQ(watch->dynamicAnimatedElements[i]->clockPart, order[i].second) << i;
  }

  Clock_Manager* menu = MakeClock(false);
  EXPECT_EQ(menu->maskMouseRaycastClock, engine::LayerMask::GetMask({"MainMenu"}));
  EXPECT_EQ(menu->currentClockMode, Mode::Cutscene);
  EXPECT_EQ(menu->GetOfficeTimeLoopAngle(), 348.0f);

  // Set before the clocks are made, because the mode is chosen during initialization. In this
  // scene the world clock starts in manual mode at half past, with its drag target there too,
  // while the menu clock starts as in any other case here.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Clock_Manager* alone = MakeClock(true);
  EXPECT_EQ(alone->currentClockMode, Mode::Manual);
  EXPECT_NEAR(Z(alone->handMinutes), 180.0f, 1e-3f);
  EXPECT_NEAR(alone->desiredManualHandAngle, 180.0f, 1e-3f);
  Clock_Manager* menuAlone = MakeClock(false);
  EXPECT_EQ(menuAlone->currentClockMode, Mode::Cutscene);
  EXPECT_NEAR(Z(menuAlone->handMinutes), 0.0f, 1e-3f);
}

// State 0 turns a ring to 180, state 1 to 0, and state 2 leaves it as it is.
TEST_F(Clocks, RingsFollowTheirStatesAndThePlayersKnowledge) {
  Clock_Manager* clock = MakeClock(true);
  clock->ringInner->transform().SetLocalEulerAngles({0, 0, 45.0f});
  Clock_Manager::InternalSetTargetRingsState(clock->ringInner.get(), 2);
  EXPECT_NEAR(Z(clock->ringInner), 45.0f, 1e-3f);
  Clock_Manager::InternalSetTargetRingsState(clock->ringInner.get(), 0);
  EXPECT_NEAR(Z(clock->ringInner), 180.0f, 1e-3f);
  Clock_Manager::InternalSetTargetRingsState(clock->ringInner.get(), 1);
  EXPECT_NEAR(Z(clock->ringInner), 0.0f, 1e-3f);
  // The outer ring gets 2 and so keeps its angle.
  clock->SetCustomClockRingsState(0, 1, 2);
  EXPECT_NEAR(Z(clock->ringInner), 180.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->ringMiddle), 0.0f, 1e-3f);

  Story_Player* player = engine::GameObject::Create("Story")->AddComponent<Story_Player>();
  clock->SetClockRingsStateFromKnowledge(nullptr);  // nothing happens
  EXPECT_NEAR(Z(clock->ringMiddle), 0.0f, 1e-3f);
  // Facts not yet built count as not granted.
  clock->SetClockRingsStateFromKnowledge(player);
  for (auto* ring : {&clock->ringInner, &clock->ringMiddle, &clock->ringOuter}) EXPECT_NEAR(Z(*ring), 180.0f, 1e-3f);

  // The inner and middle rings go by their facts, the outer one by the player's stored flag, which
  // needs no fact object.
  player->setInnerRing = std::make_shared<ActorKnowledge>();
  player->setInnerRing->state = true;
  player->setMiddleRing = std::make_shared<ActorKnowledge>();  // not granted
  player->storedOuterRingState = true;
  clock->SetClockRingsStateFromKnowledge(player);
  EXPECT_NEAR(Z(clock->ringInner), 0.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->ringMiddle), 180.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->ringOuter), 0.0f, 1e-3f);
}

// Ties go up: 3 lies midway between 0 and 6 and gives 6, and -3 gives 0, not -6. Past the ends
// there is no wrapping, so 200 stops at 180.
TEST_F(Clocks, ADragSnapsToTheNearestAngleTheLaterOfTwo) {
  Clock_Manager* clock = MakeClock(false);
  const std::vector<std::pair<float, float>> cases = {{3.0f, 6.0f}, {2.9f, 0.0f}, {-3.0f, 0.0f}, {-179.0f, -180.0f},
                                                      {200.0f, 180.0f}, {44.0f, 42.0f}};
  for (const auto& [raw, snapped] : cases) EXPECT_EQ(clock->NearestSnapAngle(raw), snapped) << raw;
}

// Follows one drag from hover to release, a pointer step at a time.
TEST_F(Clocks, ThePointerGrabsTheMinuteHandAndDragsItRoundTheFace) {
  ToolsScenes::activeSceneType = SceneType::MainMenu;
  Clock_Manager* clock = MakeClock(false);
  clock->currentClockMode = Mode::Manual;
  clock->handMinutes->SetLocalEulerAngles({0, 0, 0});
  clock->desiredManualHandAngle = 0.0f;

  // Without an input record nothing is hit.
  clock->ManualClockHandControl();
  EXPECT_FALSE(clock->hoveringMinuteHand);

  // A point on the front of the hand's collider while the hand stands at zero.
  const engine::Vector3 grip{0.0f, 0.15f, -0.03f};
  Pointer(clock, grip, false);
  clock->ManualClockHandControl();
  EXPECT_TRUE(clock->hoveringMinuteHand);
  EXPECT_FALSE(clock->hasManualControl);
  // Hovering alone gives no control; it takes the press while over the hand.
  Pointer(clock, grip, true, true);
  clock->ManualClockHandControl();
  EXPECT_TRUE(clock->hasManualControl);

  // Held over the face's right edge: a quarter turn the clock's way round.
  clock->currentClockMode = Mode::Stopped;  // the frame's own step stays out
  // Gives the clock a frame time above zero, which the easing is scaled by.
  runtime->RunFrames(1);
  Pointer(clock, {0.25f, 0.0f, 0.0f}, true);
  clock->ManualClockHandControl();
  // The hand still stands near the top, so the ray passes it and meets the frame, whose half width
  // is 0.3. Control is kept although the pointer has left the hand.
  EXPECT_FALSE(clock->hoveringMinuteHand);
  EXPECT_EQ(clock->desiredManualHandAngle, -90.0f);
  // The hand eases there by dampRate x frame time.
  const engine::Quaternion eased = engine::Quaternion::Slerp(
      engine::Quaternion::identity, engine::Quaternion::Euler(0, 0, -90.0f), 3.0f * engine::Time::deltaTime());
  EXPECT_TRUE(clock->handMinutes->localRotation() == eased);
  // With a zero frame time the eased rotation would equal the start, and the check above would
  // pass without any movement.
  EXPECT_GT(engine::Time::deltaTime(), 0.0f);

  // Off the clock the target stays.
  Pointer(clock, {3.0f, 3.0f, 0.0f}, true);
  clock->ManualClockHandControl();
  EXPECT_EQ(clock->desiredManualHandAngle, -90.0f);
  // Let go: the menu clock moves off the quarter hour.
  Pointer(clock, {3.0f, 3.0f, 0.0f}, false);
  clock->ManualClockHandControl();
  EXPECT_FALSE(clock->hasManualControl);
  // 90 is moved by 18 degrees towards zero, with its sign kept.
  EXPECT_EQ(clock->desiredManualHandAngle, -72.0f);
}

// Between 72 and 108 on either side, both bounds excluded, the menu clock falls back to 72: 107
// gives 72 but 108 stays. World clocks keep the angle they were left at.
TEST_F(Clocks, LettingGoOfTheMenuClockNearAQuarterHourMovesItOff) {
  struct Case {
    bool worldObject;
    float released, kept;
  };
  const std::vector<Case> cases = {{false, 90.0f, 72.0f},   {false, -90.0f, -72.0f}, {false, 108.0f, 108.0f},
                                   {false, -108.0f, -108.0f}, {false, 72.0f, 72.0f}, {false, 107.0f, 72.0f},
                                   {true, 90.0f, 90.0f},    {true, -90.0f, -90.0f}};
  for (const Case& c : cases) {
    Clock_Manager* clock = MakeClock(c.worldObject);
    // Control is given directly, without a grab, and the pointer is kept off the clock so that no
    // drag changes the released angle.
    clock->hasManualControl = true;
    clock->desiredManualHandAngle = c.released;
    Pointer(clock, {5.0f, 5.0f, 0.0f}, false);
    clock->ManualClockHandControl();
    EXPECT_FALSE(clock->hasManualControl);
    EXPECT_EQ(clock->desiredManualHandAngle, c.kept) << c.released << (c.worldObject ? " world" : " menu");
  }
  // Still held, or released this frame: kept in hand.
  Clock_Manager* clock = MakeClock(false);
  clock->hasManualControl = true;
  clock->desiredManualHandAngle = 90.0f;
  Pointer(clock, {5.0f, 5.0f, 0.0f}, false);
  // Set after Pointer, which clears it. On the release frame itself the hand is still held, so 90
  // is not yet moved.
  Input_Manager::inputPlayerAction->triggerUp = true;
  clock->ManualClockHandControl();
  EXPECT_TRUE(clock->hasManualControl);
  EXPECT_EQ(clock->desiredManualHandAngle, 90.0f);
}

// The menu clock starts in cutscene mode, so UpdateClockMode runs the interpolations at the
// director's time. Hand values are clock times in seconds; ring values are plain degrees.
TEST_F(Clocks, CutsceneInterpolationsTurnTheirPartsAlongTheTimeline) {
  Clock_Manager* clock = MakeClock(false);
  auto* director = engine::GameObject::Create("Director")->AddComponent<engine::PlayableDirector>();
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->duration = 100.0f;
  director->SetPlayableAsset(asset);
  // References into the clock: copies would not see the changes UpdateClockMode makes.
  auto& minutes = clock->handMinutesInterpolation;
  auto& ring = clock->outerRingInterpolation;
  clock->handMinutes->SetLocalEulerAngles({0, 0, 42.0f});
  minutes.SetStartInterpolation(director, 600.0f, 1200.0f, 10.0f, 20.0f);  // 60° to 120°
  ring.SetStartInterpolation(director, 180.0f, 0.0f, 10.0f, 20.0f);
  // Active from the call on, even though the director has not yet reached the start time.
  EXPECT_TRUE(minutes.activeAnimatedInterpolation);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SetStartInterpolation(Hand_Minutes)"));

  director->SetTime(10.0);  // at the start: nothing yet
  clock->UpdateClockMode();
  // The start value of 60 is not applied at exactly 10 s, so the hand keeps its own 42.
  EXPECT_NEAR(Z(clock->handMinutes), 42.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->ringOuter), 0.0f, 1e-3f);

  // Halfway from 10 to 20: the hand is midway from 60 to 120 and the ring midway from 180 to 0,
  // both at 90. The drag target moves along with the minute hand.
  director->SetTime(15.0);
  clock->UpdateClockMode();
  EXPECT_NEAR(Z(clock->handMinutes), 90.0f, 1e-2f);
  EXPECT_NEAR(clock->desiredManualHandAngle, 90.0f, 1e-2f);
  EXPECT_NEAR(Z(clock->ringOuter), 90.0f, 1e-2f);

  director->SetTime(20.5);  // past the end: exactly the end, then cleared
  clock->UpdateClockMode();
  EXPECT_NEAR(Z(clock->handMinutes), 120.0f, 1e-3f);
  EXPECT_NEAR(Z(clock->ringOuter), 0.0f, 1e-2f);
  EXPECT_FALSE(minutes.activeAnimatedInterpolation);
  EXPECT_EQ(minutes.targetPlayableDirector.get(), nullptr);
  EXPECT_EQ(minutes.targetEndClockTime, 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ResetClockHandInterpolationVariables(Hand_Minutes)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ResetClockHandInterpolationVariables(Ring_Outer)"));

  // Equal start and end times: the end value on the first frame past the start.
  clock->handSeconds->SetLocalEulerAngles({0, 0, 0});
  // There is no span to divide by here, so the end value must be used outright: 15 s x 6 = 90
  // degrees.
  clock->handSecondsInterpolation.SetStartInterpolation(director, 0.0f, 15.0f, 30.0f, 30.0f);
  director->SetTime(30.0);
  clock->UpdateClockMode();
  EXPECT_NEAR(Z(clock->handSeconds), 0.0f, 1e-3f);
  director->SetTime(30.1);
  clock->UpdateClockMode();
  EXPECT_NEAR(Z(clock->handSeconds), 90.0f, 1e-3f);
  EXPECT_FALSE(clock->handSecondsInterpolation.activeAnimatedInterpolation);

  // A reset clears every active one.
  minutes.SetStartInterpolation(director, 0.0f, 60.0f, 50.0f, 60.0f);
  // The director is at 30.1, before this interpolation's start at 50, so only the reset can have
  // cleared it.
  clock->ResetAllActiveAnimatedInterpolations();
  EXPECT_FALSE(minutes.activeAnimatedInterpolation);
}
