// The frame state: edges of keys and buttons, touch phases (from fingers and,
// in touch mode, from the mouse), controllers and the last active device.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

using namespace engine::input;
using engine::Vector2;

namespace {

// No SDL and no input map: these tests read raw keys, mouse, touches and controllers, fed by
// Inject. Touch mode is on unless a test turns it off.
InputSystem Offline(bool mouseAsTouch = true) {
  InputSettings s;
  s.useSdl = false;
  s.mouseAsTouch = mouseAsTouch;
  return InputSystem(s);
}

}  // namespace

TEST(InputEdges, KeysAreDownOneFrameHeldUntilReleasedAndUpOneFrame) {
  InputSystem in = Offline();
  in.Inject(InputEvent::Key(KeyCode::Escape, true));
  in.Poll();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
  EXPECT_TRUE(in.anyKeyDown());
  // Nothing was injected, so this frame shows what lasts (the held key) and what does not (the
  // edge).
  in.Poll();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
  EXPECT_FALSE(in.anyKeyDown());
  EXPECT_TRUE(in.anyKey());
  in.Inject(InputEvent::Key(KeyCode::Escape, false));
  in.Poll();
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.GetKey(KeyCode::Escape));
  // The up edge lasts one frame as well, and after it nothing is held.
  in.Poll();
  EXPECT_FALSE(in.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.anyKey());
}

// A release that arrives in the same frame as its press is held back until the next one. Otherwise
// a quick tap would show both edges at once and would not read as held in any frame.
TEST(InputEdges, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
  InputSystem in = Offline();
  in.Inject(InputEvent::Key(KeyCode::X, true));
  in.Inject(InputEvent::Key(KeyCode::X, false));
  in.Inject(InputEvent::MouseButton(1, true, {5, 5}));
  in.Inject(InputEvent::MouseButton(1, false, {5, 5}));
  in.Poll();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::X));
  EXPECT_TRUE(in.GetKey(KeyCode::X));
  EXPECT_FALSE(in.GetKeyUp(KeyCode::X));
  EXPECT_TRUE(in.GetMouseButtonDown(1));
  // No new events: the releases from the frame before take effect here.
  in.Poll();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::X));
  EXPECT_FALSE(in.GetKey(KeyCode::X));
  EXPECT_TRUE(in.GetKeyUp(KeyCode::X));
  EXPECT_TRUE(in.GetMouseButtonUp(1));
  // The late up edge lasts its one frame too.
  in.Poll();
  EXPECT_FALSE(in.GetKeyUp(KeyCode::X));
  EXPECT_FALSE(in.GetMouseButtonUp(1));
  EXPECT_FALSE(in.anyKey());
}

TEST(InputEdges, MousePositionDeltaAndWheelAreThisFramesOnly) {
  InputSystem in = Offline();
  // The pointer starts at (0, 0), so the two moves give a delta of (10, 20) + (5, 6) = (15, 26).
  // The wheel adds up in the same way, 1 + 2 = 3.
  in.Inject(InputEvent::MouseMove({10, 20}));
  in.Inject(InputEvent::MouseMove({15, 26}));
  in.Inject(InputEvent::Wheel({0, 1}));
  in.Inject(InputEvent::Wheel({0, 2}));
  in.Poll();
  EXPECT_EQ(in.mousePosition(), Vector2(15, 26));
  EXPECT_EQ(in.mousePositionDelta(), Vector2(15, 26));
  EXPECT_EQ(in.mouseScrollDelta(), Vector2(0, 3));
  // The position lasts until the next move, but both deltas start again from zero.
  in.Poll();
  EXPECT_EQ(in.mousePosition(), Vector2(15, 26));
  EXPECT_EQ(in.mousePositionDelta(), Vector2(0, 0));
  EXPECT_EQ(in.mouseScrollDelta(), Vector2(0, 0));
}

// One frame of a mouse-driven touch: the events fed, then what touch 0 reads.
struct MouseTouchStep {
  std::vector<InputEvent> events;
  // When this is 0, the phase, position and delta below are not compared.
  int touchCount;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

TEST(InputTouches, MousePressesArriveAsTouchesInTouchMode) {
  // The steps run in order on one system, so each builds on the one before. Two moves in a frame
  // count as one, from (100, 50) to (110, 40), giving (10, -10). A move to the same spot leaves
  // the touch Stationary, and a release at a new spot still reports its delta, 112 - 110 = 2.
  const std::vector<MouseTouchStep> steps = {
      {{InputEvent::MouseButton(0, true, {100, 50})}, 1, TouchPhase::Began, {100, 50}, {0, 0}},
      {{}, 1, TouchPhase::Stationary, {100, 50}, {0, 0}},
      {{InputEvent::MouseMove({104, 47}), InputEvent::MouseMove({110, 40})}, 1, TouchPhase::Moved, {110, 40}, {10, -10}},
      {{InputEvent::MouseMove({110, 40})}, 1, TouchPhase::Stationary, {110, 40}, {0, 0}},
      {{InputEvent::MouseButton(0, false, {112, 40})}, 1, TouchPhase::Ended, {112, 40}, {2, 0}},
      {{}, 0, TouchPhase::Began, {}, {}},
      // A click inside one frame: begun, then ended the next frame.
      {{InputEvent::MouseButton(0, true, {7, 8}), InputEvent::MouseButton(0, false, {7, 8})}, 1, TouchPhase::Began, {7, 8}, {0, 0}},
      {{}, 1, TouchPhase::Ended, {7, 8}, {0, 0}},
      {{}, 0, TouchPhase::Began, {}, {}},
      // Other buttons never touch.
      {{InputEvent::MouseButton(1, true, {1, 1})}, 0, TouchPhase::Began, {}, {}},
  };
  InputSystem in = Offline(true);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    for (const auto& e : steps[i].events) in.Inject(e);
    in.Poll();
    ASSERT_EQ(in.touchCount(), steps[i].touchCount);
    // GetTouch would give only a default touch here, so there is nothing to check.
    if (steps[i].touchCount == 0) continue;
    const Touch t = in.GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    // Names instead of enum values, so a failed check prints readable phases.
    EXPECT_EQ(TouchPhaseName(t.phase), TouchPhaseName(steps[i].phase));
    EXPECT_EQ(t.position, steps[i].position);
    EXPECT_EQ(t.deltaPosition, steps[i].delta);
  }
}

TEST(InputTouches, MouseMakesNoTouchesOutsideTouchMode) {
  InputSystem in = Offline(false);
  in.Inject(InputEvent::MouseButton(0, true, {100, 50}));
  in.Poll();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  // The button is still down from before the switch. It is released and pressed again to make a
  // press that happens in touch mode, and the second Poll leaves room for an edge held over to the
  // next frame.
  in.SetMouseAsTouch(true);
  in.Inject(InputEvent::MouseButton(0, false, {100, 50}));
  in.Inject(InputEvent::MouseButton(0, true, {100, 50}));
  in.Poll();
  in.Poll();
  EXPECT_EQ(in.touchCount(), 1) << "the setting can change at run time";
}

TEST(InputTouches, FingersTakeTheLowestFreeIdAndCarryRadius) {
  InputSystem in = Offline();
  // 9001 and 9002 are the device's finger ids. The game sees small ids instead, given out from 0
  // in order of arrival.
  in.Inject(InputEvent::Finger(InputEventType::TouchDown, 9001, {10, 10}, 12.0f, 3.0f));
  in.Inject(InputEvent::Finger(InputEventType::TouchDown, 9002, {20, 20}, 8.0f, 1.0f));
  in.Poll();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  EXPECT_EQ(in.GetTouch(0).radius, 12.0f);
  EXPECT_EQ(in.GetTouch(0).radiusVariance, 3.0f);
  EXPECT_TRUE(in.anyKeyDown()) << "a touch that begins counts as a press";

  // A cancelled touch stays in the list for one frame, with the phase Canceled, and leaves on the
  // next Poll. That frees id 0 in time for finger 9003.
  in.Inject(InputEvent::Finger(InputEventType::TouchCancel, 9001, {10, 10}));
  in.Poll();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  in.Inject(InputEvent::Finger(InputEventType::TouchDown, 9003, {30, 30}));
  in.Poll();
  ASSERT_EQ(in.touchCount(), 2);
  // The list keeps the order of arrival, not of ids: finger 9002 moves up to index 0 with id 1,
  // and the new touch follows with id 0. Code that follows a finger must therefore go by fingerId,
  // not by index.
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).fingerId, 0) << "the freed id is reused";
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(5).phase, TouchPhase::Began) << "out of range reads a default touch";
}

TEST(InputControllers, ConnectionsButtonsAxesAndTheLastActiveDevice) {
  InputSystem in = Offline();
  std::vector<ControllerConnection> seen;
  std::vector<ActiveController> active;
  in.AddConnectionHandler([&](const ControllerConnection& c) { seen.push_back(c); });
  // The returned handle is what RemoveHandler needs later.
  const int h = in.AddLastActiveControllerChangedHandler([&](const ActiveController& a) { active.push_back(a); });

  EXPECT_FALSE(in.AreAnyControllersConnected());
  in.Inject(InputEvent::ControllerAdded(4, "Pad Four", "0300abcd"));
  in.Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].connected);
  EXPECT_EQ(seen[0].name, "Pad Four");
  EXPECT_EQ(seen[0].hardwareGuid, "0300abcd");
  ASSERT_TRUE(in.AreAnyControllersConnected());
  EXPECT_TRUE(active.empty()) << "connecting is not using";

  in.Inject(InputEvent::Button(4, ControllerButton::X, true));
  in.Inject(InputEvent::Axis(4, ControllerAxis::RightX, -0.75f));
  // A button and an axis of the same controller change in this frame, yet the handler hears of one
  // change only, because the active device changed once.
  in.Poll();
  EXPECT_TRUE(in.GetControllerButtonDown(4, ControllerButton::X));
  EXPECT_TRUE(in.GetControllerButtonDown(kAnyController, ControllerButton::X));
  // No controller 5 is connected, and asking for it reads as not pressed.
  EXPECT_FALSE(in.GetControllerButtonDown(5, ControllerButton::X));
  EXPECT_EQ(in.GetControllerAxis(4, ControllerAxis::RightX), -0.75f);
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].kind, ControllerKind::Joystick);
  EXPECT_EQ(active[0].controllerId, 4);
  EXPECT_EQ(active[0].hardwareGuid, "0300abcd");

  in.Inject(InputEvent::Key(KeyCode::A, true));
  in.Poll();
  EXPECT_EQ(in.lastActiveController().kind, ControllerKind::Keyboard);
  // Removing the handler does not stop the tracking: the mouse still becomes the active device.
  // The list stays at two entries, the controller and the keyboard.
  in.RemoveHandler(h);
  in.Inject(InputEvent::MouseMove({3, 3}));
  in.Poll();
  EXPECT_EQ(in.lastActiveController().kind, ControllerKind::Mouse);
  EXPECT_EQ(active.size(), 2u) << "removed handlers hear nothing";

  // The last argument limits how long the motors run. After one step of 0.3 they are still on;
  // after the second, 0.6 in all is past the 0.5 and they stop.
  EXPECT_TRUE(in.SetMotorSpeeds(4, 0.25f, 0.75f, 0.5f));
  float lo = 0, hi = 0;
  ASSERT_TRUE(in.GetMotorSpeeds(4, &lo, &hi));
  EXPECT_EQ(lo, 0.25f);
  EXPECT_EQ(hi, 0.75f);
  in.Poll(0.3f);
  in.GetMotorSpeeds(4, &lo, &hi);
  EXPECT_EQ(hi, 0.75f);
  in.Poll(0.3f);
  in.GetMotorSpeeds(4, &lo, &hi);
  EXPECT_EQ(hi, 0.0f) << "a timed vibration ends by itself";
  EXPECT_FALSE(in.SetMotorSpeeds(5, 1, 1)) << "no such controller";

  // The event carries only the id, so the name in the report has to be remembered from the
  // connection.
  in.Inject(InputEvent::ControllerRemoved(4));
  in.Poll();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].connected);
  EXPECT_EQ(seen[1].name, "Pad Four");
  EXPECT_FALSE(in.AreAnyControllersConnected());
  // X was pressed and never released in this test, so removing the controller must also clear its
  // held buttons.
  EXPECT_FALSE(in.GetControllerButton(kAnyController, ControllerButton::X));
}
