/*
 * Checks the timeline player on its own, without a runtime: time moves only when a test calls
 * Advance or SetTime. Calls that can raise something take a list owned by the caller and append
 * their notifications to it, and Names turns that list into strings to compare. The shared asset
 * lasts 3 s and has the AtOne marker at 1 s, from which the step counts follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/timeline/TimelinePlayer.h"

namespace engine {
namespace {

using K = TimelineNotification::Kind;

// The function-local static loads the file once, on first use, and the tests share that one const
// asset. A null result would be kept as well, which is why ReadsTheFixture asserts on it before
// reading any field.
std::shared_ptr<const TimelineAsset> Fixture() {
  static auto a = TimelineAsset::LoadFromFile(GAME_TEST_FIXTURES "/animation/Timelines/TestCutscene.json");
  return a;
}

// Signals appear under their marker's own name, so an expected list can mix them with state
// changes in order. The marker is read only for the Signal kind.
std::vector<std::string> Names(const TimelinePlayer::Out& out) {
  std::vector<std::string> v;
  for (const auto& n : out) {
    switch (n.kind) {
      case K::Played: v.push_back("played"); break;
      case K::Paused: v.push_back("paused"); break;
      case K::Stopped: v.push_back("stopped"); break;
      case K::Signal: v.push_back(n.marker->signal); break;
    }
  }
  return v;
}

// Pairs a player with its output. The list is never cleared, so every expectation covers the whole
// history since construction. Setting the asset on a fresh player must add nothing, as "played" is
// expected first.
struct Playing {
  TimelinePlayer player;
  TimelinePlayer::Out out;
  explicit Playing(DirectorWrapMode mode = DirectorWrapMode::None) {
    player.extrapolationMode = mode;
    player.SetAsset(Fixture(), out);
  }
  void Steps(int n, double dt) {
    for (int i = 0; i < n; ++i) player.Advance(dt, out);
  }
};

TEST(TimelinePlayerTest, ReadsTheFixture) {
  ASSERT_NE(Fixture(), nullptr);
  EXPECT_EQ(Fixture()->name, "TestCutscene");
  EXPECT_FLOAT_EQ(Fixture()->duration, 3.f);
  ASSERT_NE(Fixture()->FindTrack("Signals"), nullptr);
  EXPECT_EQ(Fixture()->FindTrack("Signals")->binding, "Director Receiver");
}

TEST(TimelinePlayerTest, PlaysToItsDurationRaisingTheSignalOnceThenStops) {
  Playing r;
  r.player.Play(r.out);
  EXPECT_EQ(r.player.state(), PlayState::Playing);
  r.Steps(11, 0.25);  // 2.75 s
  EXPECT_EQ(Names(r.out), (std::vector<std::string>{"played", "AtOne"}));
  r.Steps(1, 0.25);  // 3 s: the end
  EXPECT_EQ(Names(r.out), (std::vector<std::string>{"played", "AtOne", "stopped"}));
  EXPECT_EQ(r.player.state(), PlayState::Paused);
  // Reaching the end in the default mode rewinds to 0, and the state then reads Paused, the same
  // as after a pause.
  EXPECT_DOUBLE_EQ(r.player.time(), 0.0);
  r.Steps(20, 0.25);
  EXPECT_EQ(r.out.size(), 3u) << "nothing more once stopped";
}

TEST(TimelinePlayerTest, PausedRaisesNothingAndResumesWhereItWas) {
  Playing r;
  r.player.Play(r.out);
  r.Steps(2, 0.25);
  r.player.Pause(r.out);
  r.Steps(40, 0.25);
  EXPECT_EQ(Names(r.out), (std::vector<std::string>{"played", "paused"}));
  EXPECT_DOUBLE_EQ(r.player.time(), 0.5);
  r.player.Play(r.out);
  r.Steps(2, 0.25);
  // Playback resumes at 0.5 s and the second step ends exactly on 1.0 s. A marker on the end point
  // of a step belongs to that step.
  EXPECT_EQ(Names(r.out), (std::vector<std::string>{"played", "paused", "played", "AtOne"}));
}

TEST(TimelinePlayerTest, StoppedEarlyRaisesItsStopThenAndOnlyOnce) {
  Playing r;
  r.player.Play(r.out);
  r.Steps(2, 0.25);
  r.player.Stop(r.out);
  r.player.Stop(r.out);
  EXPECT_EQ(Names(r.out), (std::vector<std::string>{"played", "stopped"}));
  // Stopping a timeline that never played raises nothing.
  Playing idle;
  idle.player.Stop(idle.out);
  EXPECT_TRUE(idle.out.empty());
}

TEST(TimelinePlayerTest, HoldStaysAtTheEndAndLoopStartsOver) {
  Playing hold(DirectorWrapMode::Hold);
  hold.player.Play(hold.out);
  hold.Steps(20, 0.25);
  EXPECT_EQ(Names(hold.out), (std::vector<std::string>{"played", "AtOne"}));
  // 20 steps make 5 s, yet time is held at 3 s. Hold never raises "stopped", and the state stays
  // Playing.
  EXPECT_DOUBLE_EQ(hold.player.time(), 3.0);
  EXPECT_EQ(hold.player.state(), PlayState::Playing);

  Playing loop(DirectorWrapMode::Loop);
  loop.player.Play(loop.out);
  loop.Steps(1, 7.0);  // two full passes and one more second
  // 7 s = 3 + 3 + 1, so the marker is met at 1, 4 and 7 s of total time. The last is exactly where
  // the step ends, and still counts.
  EXPECT_EQ(Names(loop.out), (std::vector<std::string>{"played", "AtOne", "AtOne", "AtOne"}));
  EXPECT_DOUBLE_EQ(loop.player.time(), 1.0);
}

TEST(TimelinePlayerTest, SetTimeSkipsSignalsAndPlayWithoutAssetFails) {
  Playing r;
  r.player.Play(r.out);
  // The jump from 0 to 2 s passes the marker without raising it, and the step to 2.5 s meets no
  // other.
  r.player.SetTime(2.0);
  r.Steps(1, 0.5);
  EXPECT_EQ(Names(r.out), (std::vector<std::string>{"played"}));
  r.player.SetTime(99.0);
  // Times past the end are clamped to the 3 s duration.
  EXPECT_DOUBLE_EQ(r.player.time(), 3.0);

  // Has to exist before Play is called, so that the error is captured.
  LogCapture log;
  TimelinePlayer empty;
  TimelinePlayer::Out out;
  empty.Play(out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(empty.state(), PlayState::Paused);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no timeline asset is set"));
}

}  // namespace
}  // namespace engine
