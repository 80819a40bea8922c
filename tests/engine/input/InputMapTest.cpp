// Named actions and axes from the authored map, on keyboard and controllers.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

using namespace engine::input;

namespace {
// SDL is off, so input comes only from injected events, while the bindings are the real ones from
// the game's content.
InputSystem WithShippedMap() {
  InputSettings s;
  s.useSdl = false;
  s.inputMapPath = std::string(GAME_CONTENT_DIR) + "/Settings/InputMap.json";
  return InputSystem(s);
}
}  // namespace

TEST(InputActions, ShippedMapNamesEveryActionAndAxisTheGameReads) {
  // Capturing starts before the system is built, so errors from loading the map are counted as
  // well.
  engine::LogCapture log;
  InputSystem in = WithShippedMap();
  EXPECT_FALSE(log.HasErrors());
  for (const char* a : {"Submit", "Pause", "Back", "Shoulder Left", "Shoulder Right"})
    EXPECT_NE(in.inputMap().FindAction(a), nullptr) << a;
  for (const char* a : {"Horizontal", "Vertical", "UI Horizontal", "UI Vertical"})
    EXPECT_NE(in.inputMap().FindAxis(a), nullptr) << a;
}

TEST(InputActions, KeyboardKeysDriveTheirActions) {
  struct Case {
    const char* action;
    KeyCode key;
  };
  const Case cases[] = {{"Submit", KeyCode::Return}, {"Submit", KeyCode::Space}, {"Pause", KeyCode::Escape},
                        {"Back", KeyCode::Backspace}, {"Shoulder Left", KeyCode::Q}, {"Shoulder Right", KeyCode::E}};
  // Each case gets a fresh system, so a key from an earlier case cannot be held over.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " by " + std::string(KeyCodeName(c.key)));
    InputSystem in = WithShippedMap();
    // An injected event waits for the next Poll, which starts a new frame and makes the press
    // visible.
    in.Inject(InputEvent::Key(c.key, true));
    in.Poll();
    EXPECT_TRUE(in.GetButtonDown(c.action));
    EXPECT_TRUE(in.GetButton(c.action));
    // A frame without events drops the down edge but keeps the button held.
    in.Poll();
    EXPECT_FALSE(in.GetButtonDown(c.action));
    EXPECT_TRUE(in.GetButton(c.action));
    in.Inject(InputEvent::Key(c.key, false));
    in.Poll();
    EXPECT_TRUE(in.GetButtonUp(c.action));
    EXPECT_FALSE(in.GetButton(c.action));
    // Looks at the release frame for a key that also drives another action; each key listed here
    // must belong to one action only.
    for (const char* other : {"Submit", "Pause", "Back", "Shoulder Left", "Shoulder Right"}) {
      if (std::string(other) != c.action) {
        EXPECT_FALSE(in.GetButtonUp(other)) << other;
      }
    }
  }
}

TEST(InputActions, KeyboardAxesReadMinusOneToOne) {
  struct Case {
    std::vector<KeyCode> held;
    const char* axis;
    float value;
  };
  // Opposite keys add up: A gives -1 and D gives 1, so both together read 0. The arrow keys move
  // only the UI axes, so DownArrow leaves "Vertical" at 0.
  const Case cases[] = {{{KeyCode::D}, "Horizontal", 1.0f},
                        {{KeyCode::A}, "Horizontal", -1.0f},
                        {{KeyCode::A, KeyCode::D}, "Horizontal", 0.0f},
                        {{KeyCode::W}, "Vertical", 1.0f},
                        {{KeyCode::DownArrow}, "UI Vertical", -1.0f},
                        {{KeyCode::DownArrow}, "Vertical", 0.0f},
                        {{KeyCode::RightArrow}, "UI Horizontal", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    InputSystem in = WithShippedMap();
    for (KeyCode k : c.held) in.Inject(InputEvent::Key(k, true));
    in.Poll();
    // Exact equality holds because keys give whole values, with no smoothing over several frames.
    EXPECT_EQ(in.GetAxis(c.axis), c.value);
  }
}

TEST(InputActions, ControllerButtonsAndSticksThroughTheDeadZone) {
  InputSystem in = WithShippedMap();
  // The controller is announced first, and the events after it refer to it by the same id.
  in.Inject(InputEvent::ControllerAdded(1, "Pad", "guid"));
  in.Inject(InputEvent::Button(1, ControllerButton::A, true));
  in.Inject(InputEvent::Axis(1, ControllerAxis::LeftX, 0.1f));
  in.Inject(InputEvent::Axis(1, ControllerAxis::LeftY, -0.6f));
  in.Poll();
  EXPECT_TRUE(in.GetButtonDown("Submit"));
  EXPECT_FALSE(in.GetButtonDown("Pause"));
  EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f) << "inside the dead zone";
  // The result fits a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5. The sign flips because the
  // stick reports up as negative.
  EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 0.5f) << "stick up reads positive, rescaled past the dead zone";
  in.Inject(InputEvent::Button(1, ControllerButton::DPadLeft, true));
  // The stick now reads 1 and the pad's left -1, equally strong. Changing the order of the sources
  // in the map would turn the result round.
  in.Inject(InputEvent::Axis(1, ControllerAxis::LeftX, 1.0f));
  in.Poll();
  EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(in.GetAxis("UI Horizontal"), 1.0f) << "the stick and the pad tie; the first source listed wins";
  // With the stick back at 0, the pad's -1 is the stronger source. The pad's button needs no new
  // event, since it stays held until released.
  in.Inject(InputEvent::Axis(1, ControllerAxis::LeftX, 0.0f));
  in.Poll();
  EXPECT_EQ(in.GetAxis("UI Horizontal"), -1.0f) << "the pad's left";
}

TEST(InputActions, UnknownNamesLogOnceAndReadNothing) {
  InputSystem in = WithShippedMap();
  // Capturing starts after the map has loaded, so only errors from the reads below are counted.
  engine::LogCapture log;
  in.Poll();
  EXPECT_FALSE(in.GetButtonDown("Jump"));
  EXPECT_FALSE(in.GetButton("Jump"));
  EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
  // Three reads but two errors: the second read of "Jump" stays silent, since the name was already
  // reported.
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[0], "InputSystem: the input map has no action \"Jump\"");
  EXPECT_EQ(log.Errors()[1], "InputSystem: the input map has no axis \"Mouse X\"");
}

TEST(InputActions, BadMapEntriesAreLoggedAndSkipped) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each text has a single entry with a single mistake, so one error is expected and nothing is
  // left in the map.
  const Case cases[] = {
      {R"({"actions":[{"keyboardMouse":["A"]}]})", "action 0: an action needs a \"name\""},
      {R"({"actions":[{"name":"X","keyboardMouse":["Hyper"]}]})", "unknown key \"Hyper\""},
      {R"({"actions":[{"name":"X","controller":["Z"]}]})", "unknown controller button \"Z\""},
      {R"({"axes":[{"name":"X","controller":[{"axis":"LeftZ"}]}]})", "unknown controller axis \"LeftZ\""},
      {R"({"axes":[{"name":"X","keyboardMouse":[{"axis":"LeftX"}]}]})", "keyboard and mouse have no axis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::LogCapture log;
    InputMap m;
    // A bad entry does not make Parse fail: it is logged and dropped, and the result is still
    // true. Load returns false for a file that cannot be opened.
    EXPECT_TRUE(m.Parse(c.json, "test"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(c.message), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(m.actions().empty());
    EXPECT_TRUE(m.axes().empty());
  }
  engine::LogCapture log;
  InputMap m;
  EXPECT_FALSE(m.Load("/nonexistent/InputMap.json"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be opened"));
}
