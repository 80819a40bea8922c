// The keys and their reset, controller kinds by hardware identity, vibration
// from the authored sets, the keyboard and gamepad paths and the cursor.
#include <string>
#include <vector>

#include "InputFixture.h"
#include "core/input/Vibration.h"

using namespace inputtest;
using Type = Input_Manager::ControllerType;
using Kestrune::Vibration::VibrationEventType;

TEST_F(InputTest, TheKeysAreMadeOnceInTheirOrderAndResetAtEveryLevelSetup) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->inputManager, nullptr);
  Input_Manager& im = *hub->inputManager;
  ASSERT_TRUE(im.inputKeysInitialized());
  const auto& keys = im.availableInputKeys;
  // The count and the five positions below fix the order of the list; index 40 is the last, so a
  // key inserted in the middle shows up here.
  ASSERT_EQ(keys.size(), 41u);
  EXPECT_EQ(keys.front(), Input_Manager::inputPlayerAction.get());
  EXPECT_EQ(keys[2], im.inputToggleMainMenu.get());
  EXPECT_EQ(keys[21], im.inputTimeScaleFast.get());
  EXPECT_EQ(keys[37], im.inputBackButton.get());
  EXPECT_EQ(keys.back(), im.inputKeyAlternateFullScreenMode.get());

  // All keys are made dirty first, so the clean values after the restart can only come from the
  // reset.
  for (Key* key : keys) {
    key->triggerDown = key->triggerUp = key->state = true;
    key->duration = 2.0f;
  }
  im.touchCount = 2;
  im.touchRadius = 30.0f;
  Input_Manager::CurrentTouchMode = Input_Manager::TouchMode::Menu;
  // The pointer is kept to show that the restart resets the same key objects. Code that holds a
  // Key* across a restart relies on this.
  Key* first = keys.front();
  hub->StartSelectedScene(SceneType::Apartment);  // a restart in place
  EXPECT_EQ(im.availableInputKeys.size(), 41u);
  EXPECT_EQ(im.availableInputKeys.front(), first) << "a restart keeps the keys";
  for (Key* key : im.availableInputKeys) {
    SCOPED_TRACE(key->description);
    EXPECT_FALSE(key->triggerDown || key->triggerUp || key->state);
    EXPECT_EQ(key->duration, 0.0f);
  }
  EXPECT_EQ(im.touchCount, 0);
  EXPECT_EQ(im.touchRadius, 0.0f);
  EXPECT_EQ(Input_Manager::CurrentTouchMode, Input_Manager::TouchMode::PlayerRest);
}

TEST_F(InputTest, TheModeIsTouchAndTheViewportOfTheMainCameraIsKept) {
  // Keyboard is set before the boot so that finding Touch afterwards proves the boot chose it.
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  EXPECT_EQ(Input_Manager::currentInputMode, Input_Manager::InputMode::Touch);
  EXPECT_FLOAT_EQ(im->mainCameraViewport.width, 1.0f);
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // A pad pressed in touch mode does not switch the mode.
  Send(InputEvent::ControllerAdded(3, "Pad", "guid"));
  Send(InputEvent::Button(3, engine::input::ControllerButton::A, true));
  // In keyboard mode one frame is enough for a pad press to switch the mode, so two frames without
  // a change show that touch mode holds.
  Frame();
  Frame();
  EXPECT_EQ(Input_Manager::currentInputMode, Input_Manager::InputMode::Touch);
}

namespace {

// One row per controller kind: the identity that goes in, and the type and vibration set path that
// must come out. The name doubles as the pad's reported name and the trace label.
struct KindCase {
  const char* name;
  std::string guid;
  Type type;
  const char* vibrationSet;
};

}  // namespace

TEST_F(InputTest, ControllersAreKnownByTheirHardwareIdentity) {
  const std::vector<KindCase> cases = {
      {"Xbox One S", "030000005e040000ea02000000000000", Type::XboxOne, "Settings/Vibration/XboxOne"},
      {"DualSense", "030000004c050000e60c000000000000", Type::Playstation, "Settings/Vibration/Playstation"},
      {"Switch Pro", "030000007e0500000920000000000000", Type::Switch, "Settings/Vibration/Switch"},
      {"some pad", "03000000aaaa0000bbbb000000000000", Type::Unknown, "Settings/Vibration/Default"},
  };
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  std::vector<Type> raised;
  // Collects the raised types in order, so the end of the test can check both the sequence and
  // that repeats stay silent.
  im->ControllerTypeChanged.Subscribe([&](Type t) { raised.push_back(t); });
  int id = 10;
  // The ids run from 11 to 14, a new one for each row, so lastJoystickId cannot pass with a value
  // left by the row before.
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::input::ActiveController pad{engine::input::ControllerKind::Joystick, ++id, c.name, c.guid};
    im->OnLastActiveControllerChanged(pad);
    EXPECT_EQ(Input_Manager::currentControllerType, c.type);
    ASSERT_NE(im->currentGamePadDefinition, nullptr);
    EXPECT_EQ(im->currentGamePadDefinition->VibrationTypeSet, c.vibrationSet);
    EXPECT_EQ(im->lastJoystickId, id);
    // The same kind again raises nothing.
    im->OnLastActiveControllerChanged(pad);
  }
  // A device that is not a pad must clear the definition, otherwise the settings of the last pad
  // would stay in force.
  im->OnLastActiveControllerChanged({engine::input::ControllerKind::Mouse, -1, "", ""});
  EXPECT_EQ(Input_Manager::currentControllerType, Type::MouseKeyboard);
  EXPECT_EQ(im->currentGamePadDefinition, nullptr);
  // Nine calls were made, two for each of the four pads and one for the mouse, yet only the five
  // real changes are raised.
  EXPECT_EQ(raised, (std::vector<Type>{Type::XboxOne, Type::Playstation, Type::Switch, Type::Unknown,
                                        Type::MouseKeyboard}));
}

// A pad connected to the input system and made the controller in use.
class VibrationTest : public InputTest {
 protected:
  // Connects a pad as id 7 and presses A, then runs a frame so that lastActiveController() has the
  // pad to pass on by hand. Returns null when the boot fails, which callers must check.
  Input_Manager* BootWithPad(const std::string& guid) {
    Input_Manager* im = BootInput();
    if (!im) return nullptr;
    Send(InputEvent::ControllerAdded(7, "Pad", guid));
    Send(InputEvent::Button(7, engine::input::ControllerButton::A, true));
    Frame();
    im->OnLastActiveControllerChanged(input().lastActiveController());
    return im;
  }
  // Reads the motors of id 7, the id BootWithPad connects, whichever controller is in use. The
  // speeds start at -1, so a failed read cannot pass for a motor at rest.
  float LowMotor() {
    float low = -1.0f, high = -1.0f;
    EXPECT_TRUE(input().GetMotorSpeeds(7, &low, &high));
    EXPECT_EQ(low, high) << "both motors run at the low amplitude";
    return low;
  }
};

TEST_F(VibrationTest, PadsRumbleWithTheAuthoredSettingsOfTheirSet) {
  struct Case {
    const char* name;
    std::string guid;
    const char* set;
  };
  const std::vector<Case> cases = {
      {"Xbox", "030000005e040000ea02000000000000", "Settings/Vibration/XboxOne"},
      {"unknown pad", "03000000aaaa0000bbbb000000000000", "Settings/Vibration/Default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input_Manager* im = BootWithPad(c.guid);
    ASSERT_NE(im, nullptr);
    // The expected amplitude and duration come from the same authored set, so retuning the content
    // does not break the test.
    const auto set = Kestrune::Vibration::LoadVibrationTypeSet(c.set);
    ASSERT_NE(set, nullptr);
    const auto& gun = set->GetSettings(VibrationEventType::Gun_Fire);
    // With an amplitude of zero, a pad that never rumbled would pass both checks below.
    ASSERT_GT(gun.lowAmplitude, 0.0f);
    im->VibrateController(VibrationEventType::Gun_Fire);
    EXPECT_FLOAT_EQ(LowMotor(), gun.lowAmplitude);
    // The motors stop once the duration has run out.
    Wait(gun.duration + 0.1f);
    EXPECT_EQ(LowMotor(), 0.0f);
    // A fresh fixture for the next pad: no rumble, controller or mode carries over, and im must
    // not be used past this point. The last SetUp leaves a live fixture for the TearDown that the
    // framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(VibrationTest, NoRumbleWhenSwitchedOffOrWithoutAPad) {
  Input_Manager* im = BootWithPad("030000005e040000ea02000000000000");
  ASSERT_NE(im, nullptr);
  im->gamepadVibration = false;
  im->VibrateController(VibrationEventType::Door_Break);
  EXPECT_EQ(LowMotor(), 0.0f);
  // Vibration is switched back on first, so the silence that follows can only come from the
  // keyboard being the active device. Pad 7 is still connected, which lets LowMotor read it.
  im->gamepadVibration = true;
  im->OnLastActiveControllerChanged({engine::input::ControllerKind::Keyboard, -1, "", ""});
  im->VibrateController(VibrationEventType::Door_Break);
  EXPECT_EQ(LowMotor(), 0.0f);
}

TEST(VibrationTypeSetTest, AnEventTypeWithoutSettingsTakesTheSetsDefault) {
  Kestrune::Vibration::VibrationTypeSet set;
  set.Default.lowAmplitude = 0.2f;
  // Two entries share a type on purpose: the lookup gives 0.9 from the first and ignores 0.1.
  // Thunder_Far has no entry and falls back to the 0.2 of Default.
  set.VibrationSet.push_back({VibrationEventType::Gun_Fire, 0.9f, 0, 0, 0, 0.3f});
  set.VibrationSet.push_back({VibrationEventType::Gun_Fire, 0.1f, 0, 0, 0, 0.3f});
  EXPECT_FLOAT_EQ(set.GetSettings(VibrationEventType::Gun_Fire).lowAmplitude, 0.9f) << "the first match";
  EXPECT_FLOAT_EQ(set.GetSettings(VibrationEventType::Thunder_Far).lowAmplitude, 0.2f);
}

TEST_F(InputTest, AMissingVibrationSetIsReportedAndNothingRumbles) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  // The path has to change before the pad becomes active, because that is when the pad's
  // definition takes its set. The identity used below matches no known kind, so the default set
  // applies.
  im->VibrationDefaultTypeSet = "Settings/Vibration/Missing";
  Send(InputEvent::ControllerAdded(7, "Pad", "unknown"));
  Frame();
  im->OnLastActiveControllerChanged({engine::input::ControllerKind::Joystick, 7, "Pad", "unknown"});
  im->VibrateController(VibrationEventType::Gun_Fire);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadVibrationTypeSet(Settings/Vibration/Missing)"));
  // Starting from -1 shows that the zero was really read from the pad.
  float low = -1, high = -1;
  ASSERT_TRUE(input().GetMotorSpeeds(7, &low, &high));
  EXPECT_EQ(low, 0.0f);
}

TEST_F(InputTest, KeyboardAndMouseFeedTheirKeys) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  // A boot leaves the mode at Touch, so keyboard input needs the mode set by hand.
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  using engine::input::KeyCode;
  Send(InputEvent::MouseButton(0, true, {320, 240}));
  Send(InputEvent::MouseButton(1, true, {320, 240}));
  Send(InputEvent::Key(KeyCode::Escape, true));
  Frame();
  EXPECT_TRUE(Input_Manager::inputPlayerAction->triggerDown);
  EXPECT_FLOAT_EQ(Input_Manager::inputPlayerAction->rawPosition.x, 320.0f);
  // One Escape press triggers two keys at once, the main menu and the cutscene exit; the game's
  // state has to decide which one acts.
  EXPECT_TRUE(im->inputToggleMainMenu->triggerDown);
  EXPECT_TRUE(im->inputToggleExitCutscene->triggerDown);
  EXPECT_FALSE(im->inputKeyAlternateFullScreenMode->triggerDown);
  // Alt and Return arrive before the same frame, and together they trigger the full screen key,
  // which stayed quiet without them.
  Send(InputEvent::Key(KeyCode::LeftAlt, true));
  Send(InputEvent::Key(KeyCode::Return, true));
  Frame();
  EXPECT_TRUE(im->inputKeyAlternateFullScreenMode->triggerDown);
  // The mouse button was never released, so state stays true, while triggerDown lasts only for the
  // frame of the press.
  EXPECT_TRUE(Input_Manager::inputPlayerAction->state);
  EXPECT_FALSE(Input_Manager::inputPlayerAction->triggerDown);
  // Debug keys only with the shortcuts on.
  Send(InputEvent::Key(KeyCode::LeftAlt, false));
  Send(InputEvent::Key(KeyCode::Alpha1, true));
  Frame();
  EXPECT_FALSE(im->inputSnapActorWife->state);
  im->keyboardShortcutsEnabled = true;
  // Alpha1 is still down and no new event is sent: state follows the held key as soon as the
  // shortcuts are allowed.
  Frame();
  EXPECT_TRUE(im->inputSnapActorWife->state);
}

TEST_F(InputTest, HoldingShiftXInALevelSwitchesTheDebugOptionsOn) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  using engine::input::KeyCode;
  Send(InputEvent::Key(KeyCode::LeftShift, true));
  Send(InputEvent::Key(KeyCode::X, true));
  Frame();
  EXPECT_FALSE(im->inputToggleDebugMenu->triggerDown) << "off until the options are on";
  // The two waits bracket the hold time: still off after about 4.8 seconds, on after about 5.2, so
  // the threshold lies between them.
  Wait(4.8f);
  EXPECT_FALSE(im->debugOptionsEnabled);
  Wait(0.4f);
  EXPECT_TRUE(im->debugOptionsEnabled);
  // X has to be let go and pressed again, since triggerDown marks a new press and the long hold
  // does not count as one. Shift stays down throughout.
  Send(InputEvent::Key(KeyCode::X, false));
  Frame();
  Frame();
  Send(InputEvent::Key(KeyCode::X, true));
  Frame();
  EXPECT_TRUE(im->inputToggleDebugMenu->triggerDown);
}

TEST_F(InputTest, APadSwitchesKeyboardToGamepadAndTheMouseSwitchesBack) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  std::vector<Input_Manager::InputMode> modes;
  // Records the changes as they are raised, so a switch back and forth between two checks would
  // not go unnoticed.
  im->InputModeChanged.Subscribe([&](Input_Manager::InputMode m) { modes.push_back(m); });
  using Button = engine::input::ControllerButton;
  Send(InputEvent::ControllerAdded(2, "Pad", "guid"));
  Send(InputEvent::Button(2, Button::A, true));
  Frame();
  EXPECT_EQ(Input_Manager::currentInputMode, Input_Manager::InputMode::Gamepad);
  // The first frame switches the mode; the pad's button is checked on the action key one frame
  // later.
  Frame();
  // "Submit" is the pad's A: the action key is held.
  EXPECT_TRUE(Input_Manager::inputPlayerAction->state);
  // The mouse moves while a key is held: the switch waits.
  Send(InputEvent::MouseMove({100, 100}));
  Frame();
  EXPECT_EQ(Input_Manager::currentInputMode, Input_Manager::InputMode::Gamepad);
  // With A released and two frames run, no key is held any more, and the next mouse movement is
  // free to switch the mode.
  Send(InputEvent::Button(2, Button::A, false));
  Frame();
  Frame();
  Send(InputEvent::MouseMove({150, 120}));
  Frame();
  EXPECT_EQ(Input_Manager::currentInputMode, Input_Manager::InputMode::Keyboard);
  // Exactly two changes: the movement made while A was held raised none.
  EXPECT_EQ(modes, (std::vector<Input_Manager::InputMode>{Input_Manager::InputMode::Gamepad,
                                                          Input_Manager::InputMode::Keyboard}));
}

TEST_F(InputTest, TheVirtualCursorMovesWithTheStickInPointerMode) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
  im->SetGamePadMode(Input_Manager::GamePadMode::Pointer);
  // A zero offset puts the cursor at kWidth / 2, the starting point of the distance measured
  // below.
  im->CenterCursorOnScreen({0.0f, 0.0f});
  Send(InputEvent::ControllerAdded(2, "Pad", "guid"));
  Send(InputEvent::Axis(2, engine::input::ControllerAxis::LeftX, 1.0f));
  Frame();
  // At full tilt and a sensitivity of 1 the cursor covers half the screen height per second, so on
  // a screen 720 high it would move 360 pixels in a second, and one frame gets its kFrame share.
  // Horizontal speed uses the height too.
  const float expected = kFrame * kHeight * 0.5f * im->cursorSensitivity;
  EXPECT_NEAR(im->cursorPosition.x, kWidth / 2.0f + expected, 0.5f);
  im->SetCurorSnapped(true, im->cursorPosition);
  const float before = im->cursorPosition.x;
  // No new axis event is needed, as the stick keeps its last value; only the snapped scale changes
  // the distance.
  Frame();
  EXPECT_NEAR(im->cursorPosition.x - before, expected * im->SnappedCursorSpeedScale, 0.5f);
  // The stick is still fully pushed, so an unchanged position shows that the lock itself stops the
  // cursor.
  im->LockCursor(true);
  const float locked = im->cursorPosition.x;
  Frame();
  EXPECT_FLOAT_EQ(im->cursorPosition.x, locked);
}

TEST_F(InputTest, CursorPlacementAndSensitivity) {
  Input_Manager* im = BootInput();
  ASSERT_NE(im, nullptr);
  struct Case {
    engine::Vector2 offset;
    float x, y;
  };
  // Offsets run from -1 to 1 around the centre, with positive y pointing up while pixel y grows
  // downwards: {1, 1} lands at x = kWidth, y = 0. An offset of {3, -3} is treated as {1, -1} and
  // gives the bottom right corner.
  const std::vector<Case> cases = {
      {{0, 0}, kWidth / 2.0f, kHeight / 2.0f},
      {{1, 1}, kWidth, 0.0f},
      {{-1, -1}, 0.0f, kHeight},
      {{3, -3}, kWidth, kHeight},  // clamped
  };
  for (const Case& c : cases) {
    im->CenterCursorOnScreen(c.offset);
    EXPECT_FLOAT_EQ(im->cursorPosition.x, c.x);
    EXPECT_FLOAT_EQ(im->cursorPosition.y, c.y);
  }
  im->SetCursorSensitivity(0.5f);
  // The normalized setting is stored as a speed factor one higher: 0.5 reads back as 1.5 here and
  // as 0.5 from the normalized getter.
  EXPECT_FLOAT_EQ(im->GetCursorSensitivity(), 1.5f);
  EXPECT_FLOAT_EQ(im->GetNormalizedCursorSensitivity(), 0.5f);
  im->SetCursorSensitivity(2.0f);
  // The factor stops at 2: an input of 2.0 gives 2.0 and not 3.0.
  EXPECT_FLOAT_EQ(im->GetCursorSensitivity(), 2.0f);
}
