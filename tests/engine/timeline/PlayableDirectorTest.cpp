/*
 * Runs a director component on a runtime with a fixed step of 0.25 s and checks on which frame its
 * signals and stop events arrive. The signal reaction and the stopped event append to one shared
 * log, stamped with the frame number, so one comparison covers both order and timing. Frames move
 * the director in its game-time modes, while Manual mode moves it only through Advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

class PlayableDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The object's name has to match the binding of the asset's "Signals" track, which is how the
    // signal finds this receiver.
    receiver = GameObject::Create("Director Receiver")->AddComponent<SignalReceiver>();
    receiver->On("AtOne", [this] { log.push_back("AtOne@" + std::to_string(Time::frameCount())); });
    director = GameObject::Create("Cutscenes")->AddComponent<PlayableDirector>();
    director->stopped.Add([this](PlayableDirector& d) {
      log.push_back("stopped@" + std::to_string(Time::frameCount()) + " " + d.playableAsset()->name);
    });
    ASSERT_TRUE(director->SetPlayableAsset("TestCutscene"));
  }
  // Constructed before SetUp runs, so the objects are created while a runtime exists.
  Runtime rt{{.contentDir = GAME_TEST_FIXTURES "/animation", .fixedStep = 0.25f}};
  SignalReceiver* receiver = nullptr;
  PlayableDirector* director = nullptr;
  std::vector<std::string> log;
};

TEST_F(PlayableDirectorTest, RaisesTheSignalOnTheBoundObjectAndStopsAfterItsDuration) {
  director->Play();
  rt.RunFrames(20);
  // The marker at 1 s is 4 steps of 0.25 s, and the 3 s duration is 12. The other 8 frames must
  // add nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"AtOne@4", "stopped@12 TestCutscene"}));
  EXPECT_EQ(director->state(), PlayState::Paused);
}

TEST_F(PlayableDirectorTest, PausedRaisesNothingAndStoppedEarlyRaisesItsStop) {
  director->Play();
  rt.RunFrames(2);
  director->Pause();
  rt.RunFrames(20);
  EXPECT_TRUE(log.empty());
  EXPECT_DOUBLE_EQ(director->time(), 0.5);
  director->Stop();
  // Stop raises the event during the call, without waiting for a frame, so the stamp is still 2 +
  // 20 = 22.
  EXPECT_EQ(log, (std::vector<std::string>{"stopped@22 TestCutscene"}));
}

TEST_F(PlayableDirectorTest, UnscaledAndManualTime) {
  Time::SetTimeScale(0.f);
  director->Play();
  rt.RunFrames(2);
  EXPECT_DOUBLE_EQ(director->time(), 0.0) << "game time is frozen";
  director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  rt.RunFrames(2);
  EXPECT_DOUBLE_EQ(director->time(), 0.5);
  director->timeUpdateMode = DirectorUpdateMode::Manual;
  rt.RunFrames(2);
  director->Advance(0.75);
  // The two frames in Manual mode add nothing, so 0.5 + 0.75 = 1.25. That one jump passes the
  // marker at 1 s, hence the single log entry.
  EXPECT_DOUBLE_EQ(director->time(), 1.25);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(PlayableDirectorTest, MissingTimelineIsLoggedAndKeepsTheCurrentOne) {
  LogCapture capture;
  EXPECT_FALSE(director->SetPlayableAsset("NoSuchTimeline"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "timeline \"NoSuchTimeline\" could not be loaded"));
  EXPECT_EQ(director->playableAsset()->name, "TestCutscene");
}

}  // namespace
}  // namespace engine
