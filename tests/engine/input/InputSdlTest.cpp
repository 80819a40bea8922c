// Real SDL underneath: a virtual game controller (no hardware needed) is seen
// connecting, pressing, moving its sticks, rumbling and leaving.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/VirtualController.h"

using namespace engine::input;

TEST(InputSdl, VirtualControllerDrivesActionsAxesAndVibration) {
  InputSettings settings;
  // useSdl keeps its default here, unlike in the tests that only inject events, so SDL really
  // supplies the devices.
  settings.headless = true;
  settings.inputMapPath = std::string(GAME_CONTENT_DIR) + "/Settings/InputMap.json";
  InputSystem in(settings);
  // A machine where SDL cannot start skips the test instead of failing it.
  if (!in.sdlAvailable()) GTEST_SKIP() << "SDL input could not start here";

  std::vector<ControllerConnection> seen;
  in.AddConnectionHandler([&](const ControllerConnection& c) { seen.push_back(c); });
  VirtualController pad("Test Virtual Pad");
  ASSERT_TRUE(pad.attached());
  // The connection may take more than one frame to come through. The loop stops at the first
  // report and gives up after three polls.
  for (int i = 0; i < 3 && seen.empty(); ++i) in.Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].connected);
  EXPECT_EQ(seen[0].name, "Test Virtual Pad");
  // SDL writes its 16-byte GUID as two hex digits a byte, which makes 32.
  EXPECT_EQ(seen[0].hardwareGuid.size(), 32u) << seen[0].hardwareGuid;
  ASSERT_EQ(in.controllers().size(), 1u);
  // The system's own id for the pad, needed for the vibration calls below.
  const int id = in.controllers()[0].id;

  pad.SetButton(ControllerButton::A, true);
  pad.SetAxis(ControllerAxis::LeftY, -1.0f);
  in.Poll();
  EXPECT_TRUE(in.GetButtonDown("Submit"));
  EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1.0f) << "SDL's up is negative; the map inverts it";
  EXPECT_EQ(in.lastActiveController().kind, ControllerKind::Joystick);
  EXPECT_EQ(in.lastActiveController().controllerId, id);
  in.Poll();
  EXPECT_FALSE(in.GetButtonDown("Submit"));
  EXPECT_TRUE(in.GetButton("Submit"));
  pad.SetButton(ControllerButton::A, false);
  in.Poll();
  EXPECT_TRUE(in.GetButtonUp("Submit"));

  ASSERT_TRUE(in.SetMotorSpeeds(id, 0.25f, 0.75f));
  EXPECT_EQ(pad.rumbleRequests(), 1);
  // SDL passes motor strengths as 16-bit integers, so 0.25 comes back rounded by less than 0.0001.
  // Zero survives exactly, which is why the checks after stopping use equality.
  EXPECT_NEAR(pad.lowMotor(), 0.25f, 1e-4f);
  EXPECT_NEAR(pad.highMotor(), 0.75f, 1e-4f);
  in.StopVibration(id);
  EXPECT_EQ(pad.lowMotor(), 0.0f);
  EXPECT_EQ(pad.highMotor(), 0.0f);

  pad.Detach();
  for (int i = 0; i < 3 && seen.size() < 2; ++i) in.Poll();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].connected);
  EXPECT_FALSE(in.AreAnyControllersConnected());
}

// A replay owns the devices: without a window nothing is read from SDL's
// queue (no poll calls a frame); with one, its events still come through.
TEST(InputSdl, AReplayWithoutAWindowLeavesSDLsQueueAlone) {
  InputSettings settings;
  settings.headless = true;
  InputSystem in(settings);
  if (!in.sdlAvailable()) GTEST_SKIP() << "SDL input could not start here";
  // An empty replay is enough to take over the devices.
  in.StartReplay({});
  VirtualController pad("Replayed Pad");
  ASSERT_TRUE(pad.attached());
  // The same three polls that the test above allows for a pad to appear.
  for (int i = 0; i < 3; ++i) in.Poll();
  EXPECT_TRUE(in.controllers().empty()) << "the queue was read";
  // The pad's connection is still waiting in the queue, so opening the window lets it through.
  in.SetWindowOpen(true);
  for (int i = 0; i < 3 && in.controllers().empty(); ++i) in.Poll();
  EXPECT_EQ(in.controllers().size(), 1u) << "a window's queue is read, and real connections pass";
}
