// Recorded input: the file's events land on their frames, the same way on
// every run, through a bare input system and through the runtime's frames.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

using namespace engine::input;

namespace {

const std::string kRecording = std::string(GAME_TEST_FIXTURES) + "/input/playthrough.jsonl";

// What one frame showed, as text, for whole-run comparisons.
std::string Describe(const InputSystem& in) {
  // Stays empty for a frame with nothing to show, and the callers use that to keep only eventful
  // frames. Just three keys are watched, and touches give their x alone, cut to a whole number.
  std::string s;
  for (KeyCode k : {KeyCode::Escape, KeyCode::Space, KeyCode::Alpha1}) {
    if (in.GetKeyDown(k)) s += std::string(KeyCodeName(k)) + " down;";
    if (in.GetKeyUp(k)) s += std::string(KeyCodeName(k)) + " up;";
  }
  // A touch is listed in every frame it exists, even when it rests, so a Stationary one also makes
  // a frame count as eventful.
  for (const Touch& t : in.touches())
    s += "touch " + std::to_string(t.fingerId) + " " + std::string(TouchPhaseName(t.phase)) + " " +
         std::to_string(static_cast<int>(t.position.x)) + ";";
  if (in.GetButtonDown("Submit")) s += "Submit;";
  for (const auto& c : in.connectionsThisFrame()) s += "connected " + c.name + ";";
  return s;
}

// Builds a new input system for each call, so a second run cannot inherit keys, touches or a frame
// count from the first. The result maps frame numbers to their descriptions.
std::map<std::int64_t, std::string> Replay(int frames) {
  InputSettings settings;
  settings.useSdl = false;
  settings.inputMapPath = std::string(GAME_CONTENT_DIR) + "/Settings/InputMap.json";
  InputSystem in(settings);
  // EXPECT rather than ASSERT, because a fatal check may only be used in a function that returns
  // void.
  EXPECT_TRUE(in.LoadReplay(kRecording));
  std::map<std::int64_t, std::string> seen;
  for (int i = 0; i < frames; ++i) {
    in.Poll();
    const std::string d = Describe(in);
    if (!d.empty()) seen[in.frame()] = d;
  }
  // Holds only if the caller asked for enough frames to deliver every recorded event.
  EXPECT_TRUE(in.replayFinished());
  return seen;
}

}  // namespace

TEST(InputReplay, RecordingProducesTheSamePressesOnTheSameFramesEveryRun) {
  const auto first = Replay(20);
  // Space is bound to Submit, so frame 5 shows both. On frame 12 Submit goes down without any
  // watched key, one frame after the pad connects. The last entry is on frame 15, within the 20
  // frames played.
  const std::map<std::int64_t, std::string> expected = {
      {2, "Escape down;"},
      {3, "Escape up;"},
      {5, "Space down;Submit;"},
      {7, "touch 0 Began 100;"},
      {8, "touch 0 Moved 110;"},
      {9, "Space up;touch 0 Stationary 110;"},
      {10, "touch 0 Ended 110;"},
      {11, "connected Recorded Pad;"},
      {12, "Submit;"},
      {14, "Alpha1 down;"},
      {15, "Alpha1 up;"},
  };
  EXPECT_EQ(first, expected);
  EXPECT_EQ(Replay(20), first);
}

TEST(InputReplay, RuntimeFramesFeedTheRecordingThroughTheInputPhase) {
  engine::Runtime rt({.contentDir = GAME_CONTENT_DIR});
  // A reference to the runtime's own input system. The test does not call Poll; RunFrame does that
  // as part of the frame.
  auto& in = rt.GetService<InputSystem>();
  ASSERT_TRUE(in.LoadReplay(kRecording));
  std::map<std::int64_t, std::string> seen;
  // Sixteen frames are enough to reach frame 15, where the last of the eleven entries falls.
  for (int i = 0; i < 16; ++i) {
    rt.RunFrame();
    const std::string d = Describe(in);
    if (!d.empty()) seen[in.frame()] = d;
  }
  EXPECT_EQ(seen.at(2), "Escape down;");
  EXPECT_EQ(seen.at(5), "Space down;Submit;") << "the runtime's input map is the shipped one";
  EXPECT_EQ(seen.at(12), "Submit;");
  EXPECT_EQ(seen.size(), 11u);
}

TEST(InputReplay, BadLinesAreLoggedWithTheirLineAndSkipped) {
  // Only the first and last lines are good. The six between them each break a different rule, and
  // the numbers in the messages count lines from 1.
  const std::string text =
      "{\"frame\": 1, \"event\": \"KeyDown\", \"key\": \"A\"}\n"
      "{\"frame\": 2, \"event\": \"KeyDown\", \"key\": \"Hyper\"}\n"
      "not json\n"
      "{\"event\": \"KeyUp\", \"key\": \"A\"}\n"
      "{\"frame\": 3, \"event\": \"Teleport\"}\n"
      "{\"frame\": -1, \"event\": \"KeyUp\", \"key\": \"A\"}\n"
      "{\"frame\": 4, \"event\": \"ControllerButtonDown\", \"button\": \"Jump\"}\n"
      "{\"frame\": 5, \"event\": \"KeyUp\", \"key\": \"A\"}\n";
  engine::LogCapture log;
  std::vector<TimedInputEvent> events;
  // Bad lines do not make the parse fail; it returns true with the good events.
  ASSERT_TRUE(ParseInputRecording(text, "rec", &events));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].frame, 1);
  EXPECT_EQ(events[1].frame, 5);
  const std::vector<std::string> want = {
      "InputRecording(rec:2) unknown key \"Hyper\"; event skipped",
      "InputRecording(rec:3) is not valid JSON",
      "InputRecording(rec:4) needs a whole \"frame\"; event skipped",
      "InputRecording(rec:5) unknown event \"Teleport\"; event skipped",
      "InputRecording(rec:6) a negative frame; event skipped",
      "InputRecording(rec:7) unknown controller button \"Jump\"; event skipped",
  };
  ASSERT_EQ(log.Errors().size(), want.size());
  // rfind from position 0 tests for a prefix, so a message may go on after the wanted text, for
  // instance with details of a JSON error.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(log.Errors()[i].rfind(want[i], 0), 0u) << log.Errors()[i];

  // A whole JSON array reads the same way.
  ASSERT_TRUE(ParseInputRecording(R"([{"frame": 3, "event": "KeyUp", "key": "A"},
                                      {"frame": 1, "event": "TouchDown", "finger": 2, "x": 5, "y": 6, "radius": 4}])",
                                  "array", &events));
  // Still two although the vector already held two, so a parse replaces its contents instead of
  // adding to them.
  ASSERT_EQ(events.size(), 2u);
  // The touch is written second but belongs to frame 1, so it comes before the key of frame 3.
  EXPECT_EQ(events[0].event.type, InputEventType::TouchDown) << "sorted by frame";
  EXPECT_EQ(events[0].event.radius, 4.0f);
  EXPECT_FALSE(LoadInputRecording("/nonexistent/rec.jsonl", &events));
}

TEST(InputReplay, ReplayIgnoresLiveInjectionNeverButTakesOverTheDevices) {
  // Injected events still arrive during a replay (tests drive both).
  InputSettings settings;
  // No map is set, since this test reads keys directly and not actions.
  settings.useSdl = false;
  InputSystem in(settings);
  // An event for frame 0 is due at the first Poll, the same one that takes the injected key.
  in.StartReplay({{0, InputEvent::Key(KeyCode::Q, true)}});
  in.Inject(InputEvent::Key(KeyCode::W, true));
  in.Poll();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Q));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::W));
  // A replay whose events have all been delivered is finished but still in force, so the two
  // questions have separate answers.
  EXPECT_TRUE(in.replaying());
  EXPECT_TRUE(in.replayFinished());
}
