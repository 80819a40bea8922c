/*
 * Checks the path from injected device events to the interface: Inject queues an event, Poll takes
 * it in for one frame, and ReadActionStates turns the result into UIActionStates. The last test
 * goes through the runtime's own input service and frames instead, up to a button's click.
 */
#include "engine/ui/UIInput.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

using test::Scene;

// SDL is off, so the tests' injected events are the input. Without the map the named actions are
// missing. The returned system is constructed directly in the caller's variable.
input::InputSystem Devices(bool withMap) {
    input::InputSettings settings;
    settings.useSdl = false;
    if (withMap) settings.inputMapPath = GAME_CONTENT_DIR "/Settings/InputMap.json";
    return input::InputSystem(settings);
}

TEST(UIInput, NamedActionsBecomeSubmitAndMove) {
    input::InputSystem in(Devices(true));
    in.Inject(input::InputEvent::Key(input::KeyCode::Return, true));
    in.Inject(input::InputEvent::Key(input::KeyCode::DownArrow, true));
    in.Inject(input::InputEvent::MouseMove({120, 80}));
    in.Poll(0.016f);
    const UIActionStates s = ReadActionStates(in, 0.016f);
    EXPECT_TRUE(s.submitPressed);
    EXPECT_FALSE(s.cancelPressed);
    EXPECT_NEAR(s.move.y, -1, 1e-5);
    EXPECT_EQ(s.pointerPosition, Vector2(120, 80));
    EXPECT_FALSE(s.pointerHeld);
    // Return was never released, yet a second poll without new events must end the press.
    in.Poll(0.016f);
    EXPECT_FALSE(ReadActionStates(in, 0.016f).submitPressed) << "pressed only in the frame it went down";
}

TEST(UIInput, MissingActionsReadAsReleasedWithoutErrors) {
    LogCapture log;
    input::InputSystem in(Devices(false));
    in.Inject(input::InputEvent::MouseButton(0, true, {10, 10}));
    in.Poll(0.016f);
    const UIActionStates s = ReadActionStates(in, 0.016f);
    EXPECT_FALSE(s.submitPressed);
    EXPECT_EQ(s.move, Vector2(0, 0));
    // The mouse button is read even though no action map was loaded.
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_FALSE(log.HasErrors());
}

TEST(UIInput, EventSystemReadsTheRuntimeInputService) {
    Scene s;
    UseInputSystem(*s.events);
    RectTransform* r = s.Box("Continue", s.root, 100, 100, 200, 50);
    Scene::Add<Image>(r);
    auto* button = Scene::Add<Button>(r);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto& in = s.runtime.GetService<input::InputSystem>();
    // The point lies inside the button, which spans 100 to 300 by 100 to 150. Press and release
    // get a frame each, and together they count as one click.
    in.Inject(input::InputEvent::MouseButton(0, true, {150, 120}));
    s.runtime.RunFrames(1);
    in.Inject(input::InputEvent::MouseButton(0, false, {150, 120}));
    s.runtime.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
