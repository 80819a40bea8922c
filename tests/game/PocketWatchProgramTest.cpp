// The game's clocks: the booted apartment's pocket watch and the menu clock
// are set up by the level, their hands follow the world clock in the game's
// own frames, the watch plays its sequences on its own director, and a fade
// to the office started on it ends the day.
#include "ProgramFixture.h"
#include "animation/Timeline_PocketWatch.h"
#include "core/Manager.h"
#include "engine/timeline/PlayableDirector.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "world/Clock_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using Mode = Clock_Manager::ClockModes;

TEST_F(ProgramTest, TheApartmentsPocketWatchAndTheMenuClockRunInTheGame) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->currentPocketWatch);
  auto& watch = hub->currentPocketWatch->clockVariables;
  ASSERT_TRUE(watch.clockManager && watch.clockColor && watch.clockBlack);
  Clock_Manager* face = watch.clockManager.get();
  EXPECT_TRUE(face->isInitialized);
  EXPECT_TRUE(face->isWorldObject);
  EXPECT_EQ(face->dynamicAnimatedElements.size(), 5u);
  ASSERT_TRUE(watch.timelinePocketWatch);
  ASSERT_TRUE(watch.timelinePocketWatch->playableDirector);
  EXPECT_EQ(watch.timelinePocketWatch->pocketWatch.get(), hub->currentPocketWatch.get());
  ASSERT_TRUE(hub->wallClockManager);
  EXPECT_TRUE(hub->wallClockManager->isInitialized);
  EXPECT_EQ(hub->wallClockManager->minuteSnapAngles.size(), 61u);

  // The game's frames drive the watch by the world clock.
  face->currentClockMode = Mode::GameTime;
  Story_World::worldTime = Story_World::scaledWorldTime = 90.0f;
  ASSERT_TRUE(program->RunFrame());
  EXPECT_NEAR(face->handMinutes->localEulerAngles().z, 9.0f, 1e-2f);

  // The observe shake plays on the watch's director; its end sets the minute hand to 1800 s.
  face->currentClockMode = Mode::Stopped;
  face->SetClockTime(0.0f, true, true, false);
  watch.PlaySequence(Obj_Properties_Class::PocketWatchSequences::ObserveWatchShake);
  EXPECT_EQ(watch.activeWatchSequence, Obj_Properties_Class::PocketWatchSequences::ObserveWatchShake);
  ASSERT_TRUE(RunUntil([&] { return watch.activeWatchSequence == Obj_Properties_Class::PocketWatchSequences::None; }));
  EXPECT_NEAR(face->handMinutes->localEulerAngles().z, 180.0f, 1e-3f);

  // Once the flashback is lived, a fade started on the watch ends the day after 30 s.
  Story_Player* story = hub->storyPlayer.get();
  ASSERT_TRUE(story && story->livedOfficeFlashback && story->restartFlashbackOffice);
  story->livedOfficeFlashback->state = true;
  hub->currentPocketWatch->StartApartmentFadeToOfficeFlashback();
  Story_World::worldTime = Story_World::scaledWorldTime = 120.0f;
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(story->restartSelectedKnowledge, story->restartFlashbackOffice);
  EXPECT_FALSE(watch.startedApartmentFadeToOfficeFlashback);
  Story_World::worldTime = Story_World::scaledWorldTime = 0.0f;
}

}  // namespace
}  // namespace programtest
