// The world clock, its thresholds, the world's wait and the restart tasks.
#include "StoryFixture.h"
#include "core/World_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

// Ten frames leave worldTime at exactly 0 until worldTimeStarted is set, and the next ten carry it
// past 0.1.
TEST_F(StoryTest, TheClockIsOffUntilStartedThenRunsByWorldTime) {
  EXPECT_FALSE(World().worldTimeStarted->state);
  Frames(10);
  EXPECT_EQ(Story_World::worldTime, 0.0f);
  World().worldTimeStarted->state = true;
  Frames(10);
  EXPECT_GT(Story_World::worldTime, 0.1f);
  EXPECT_EQ(Story_World::scaledWorldTime, Story_World::worldTime);
  world->PauseWorld(PauseType::InGamePause);
  // One frame runs between the pause and the reading, so a last step taken while the pause takes
  // hold cannot upset the exact comparison.
  Frames(1);
  const float before = Story_World::worldTime;
  Frames(10);
  EXPECT_EQ(Story_World::worldTime, before) << "no world time passes while paused";
}

TEST_F(StoryTest, TheAloneApartmentWrapsTheClockAndTheOfficeHoldsItForBackToReality) {
  World().worldTimeStarted->state = true;
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  // 59.99 sits just under the limit, so two frames carry the clock over 60 and it must come out
  // below 1.
  Story_World::worldTime = 59.99f;
  Frames(2);
  EXPECT_LT(Story_World::worldTime, 1.0f) << "past 60 the alone scene starts at 0 again";

  ToolsScenes::activeSceneType = SceneType::Office;
  Story_Father father;
  father.startBackToRealityStory = std::make_shared<ActorProperty>("startBackToRealityStory");
  father.startBackToRealityStory->state = true;
  // The hub now points at a local object, so the pointer has to be cleared before the test returns
  // and father is destroyed.
  hub->storyFather = &father;
  // Holding means being set to 0, not left standing: -50 becomes exactly 0 while
  // startBackToRealityStory is set.
  Story_World::worldTime = -50.0f;
  World().WorldTimeUpdate();
  EXPECT_EQ(Story_World::worldTime, 0.0f);
  father.startBackToRealityStory->state = false;
  // No frame runs here, so the time step is set by hand. With the hold released, one update adds
  // it: 0 + 0.5 = 0.5.
  World_Interactions::worldDeltaTime = 0.5f;
  World().WorldTimeUpdate();
  EXPECT_EQ(Story_World::worldTime, 0.5f);
  hub->storyFather = nullptr;
  ToolsScenes::activeSceneType = SceneType::Apartment;
}

struct ThresholdCase {
  float time;
  bool debug;
  bool stormFar, stormStart, bigThunder;
};

class Thresholds : public StoryTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Thresholds, ActOnTheFirstRunningFrameAndStaySet) {
  const ThresholdCase& c = GetParam();
  hub->debugMode = c.debug;
  world->PauseWorld(PauseType::InGamePause);
  // The clock is not started in this test, so the running frame sees exactly the value set here.
  // That makes 100.0 a true boundary case.
  Story_World::worldTime = c.time;
  Frames(1);
  world->UnPauseWorld(PauseType::InGamePause);
  Frames(1);
  // The time drops below the thresholds before the flags are read. A flag worked out afresh from
  // the current time would be lost here; only one that latches passes.
  Story_World::worldTime = 0.0f;
  Frames(1);
  EXPECT_EQ(World().timingStormFar->state, c.stormFar);
  EXPECT_EQ(World().timingStormStart->state, c.stormStart);
  EXPECT_EQ(World().timingBigThunder->state, c.bigThunder);
  hub->debugMode = false;
}

// The limit at 100 is strict: 100.0 sets nothing, 100.5 sets timingStormFar. Debug mode holds back
// timingStormStart alone, so at 360.5 the other two flags are set with or without it.
INSTANTIATE_TEST_SUITE_P(Day, Thresholds,
                         ::testing::Values(ThresholdCase{100.0f, false, false, false, false},
                                           ThresholdCase{100.5f, false, true, false, false},
                                           ThresholdCase{285.5f, false, true, true, false},
                                           ThresholdCase{285.5f, true, true, false, false},
                                           ThresholdCase{360.5f, true, true, false, true},
                                           ThresholdCase{360.5f, false, true, true, true}));

TEST_F(StoryTest, AWorldWaitNeverExpiresWhileTheWorldStandsAndThenRunsTheBody) {
  ActorTask& task = WorldTask("DoStormFar");
  task.taskAction();
  EXPECT_TRUE(World().waitingAction->state);
  EXPECT_FLOAT_EQ(World().waitingAction->total, 0.1f);
  EXPECT_EQ(task.step, 2);
  world->PauseWorld(PauseType::InGamePause);
  Frames(30);
  EXPECT_TRUE(World().waitingAction->state) << "paused: no world time, no expiry";
  EXPECT_EQ(task.step, 2);
  world->UnPauseWorld(PauseType::InGamePause);
  // The wait runs out although this test never starts the clock. The following wait is also 0.1,
  // so ten frames may run more than one step, which is why the check is for at least 3.
  Frames(10);
  EXPECT_GE(task.step, 3) << "the expiry ran the next step";
}

TEST_F(StoryTest, TheFarStormWaitsItsFlashesAndEndsKnowingTheStorm) {
  ActorTask& task = WorldTask("DoStormFar");
  // Each call runs one step and sets the wait before the next: calls 1 to 4 leave step at 2, 3, 4
  // and 5.
  const float waits[] = {0.1f, 0.1f, 0.1f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    // Clearing the flag by hand stands in for the wait running out, so the steps are driven by
    // direct calls and no frames are needed.
    World().waitingAction->state = false;
    task.taskAction();
    EXPECT_EQ(task.step, i + 2);
    EXPECT_FLOAT_EQ(World().waitingAction->total, waits[i]) << "step " << i + 1;
  }
  ASSERT_FALSE(hub->allWindowsList.empty()) << "the apartment has its windows";
  for (const auto& window : hub->allWindowsList)
    EXPECT_EQ(window->baseDescription.objDescription, "StormGettingCloser") << window->gameObject().name();
  EXPECT_EQ(hub->apartmentManager->currentRainState, Apartment_Manager::RainState::Medium);
  ASSERT_TRUE(Player().knowsAboutStorm);
  // The windows and the rain have changed by now, but the knowledge comes only with the fifth
  // call, after the 1.0 wait.
  EXPECT_FALSE(Player().knowsAboutStorm->state);
  task.taskAction();
  EXPECT_TRUE(Player().knowsAboutStorm->state);
  const int afterEnd = task.step;
  task.step = 9;
  task.taskAction();
  EXPECT_EQ(task.step, 9) << "a step without a case changes nothing";
  (void)afterEnd;
}

TEST_F(StoryTest, TheIntrosStartTheClockAndThePlayersFirstDayOnceAtTheirFirstStep) {
  const struct {
    const char* body;
    // A pointer to member lets one loop check a different story flag of the player for each intro.
    std::shared_ptr<ActorProperty> Story_Player::*story;
  } intros[] = {{"DoFirstDayIntro", &Story_Player::startFirstDayStory},
                {"DoFirstDayIntroAlone", &Story_Player::startFirstDayAloneStory}};
  for (const auto& intro : intros) {
    SCOPED_TRACE(intro.body);
    // The first intro leaves the clock started, so both flags are cleared before each round.
    World().worldTimeStarted->state = false;
    (Player().*intro.story)->state = false;
    // The later step is tried first, while both flags are still false; after the first step has
    // set them, a wrong write here would go unnoticed.
    ActorTask& later = WorldTask(intro.body, 2);
    later.taskAction();
    EXPECT_FALSE(World().worldTimeStarted->state) << "only its first step acts";
    EXPECT_FALSE((Player().*intro.story)->state);
    ActorTask& first = WorldTask(intro.body, 1);
    first.taskAction();
    EXPECT_TRUE(World().worldTimeStarted->state);
    EXPECT_TRUE((Player().*intro.story)->state);
  }
}

TEST_F(StoryTest, TheOngoingRestartReplaysTheEveningsStartOnlyAfterTheFirstBetrayalOrConfession) {
  for (const bool replay : {true, false}) {
    Timeline().inCutscene = false;
    Player().startGetHomeStory->state = false;
    World().worldTimeStarted->state = false;
    // A copy, so changing total below leaves the player's own restartBetrayWife as it was.
    auto last = std::make_shared<ActorKnowledge>(*Player().restartBetrayWife);
    // A total of 1 stands for the first time and gives the cutscene; with 2 the same call goes
    // straight on to start the get-home story and the clock.
    last->total = replay ? 1 : 2;
    hub->knowledgeManager->lastRestartKnowledge = last;
    ActorTask& task = WorldTask("DoRestartDayOngoing");
    task.taskAction();
    EXPECT_EQ(Timeline().inCutscene, replay);
    EXPECT_EQ(task.step, 2);
    EXPECT_EQ(Player().startGetHomeStory->state, !replay) << "without the cutscene step 2 runs at once";
    EXPECT_EQ(World().worldTimeStarted->state, !replay);
  }
}

}  // namespace
}  // namespace storytest
